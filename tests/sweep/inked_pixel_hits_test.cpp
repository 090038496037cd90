// Hit tests at the pixels that a plain bitmap export inks: a host that clicks a pixel of a series' colour
// finds that series, at the edge rows of a line as well as inside it.
#include <gmock/gmock.h>

#include <cstring>
#include <string>

#include "charts/chart_fixture.h"
#include "kxsdk/kxsdk.h"

namespace kx::test {
namespace {

const Rgb kSeriesColors[] = {{0x3B3B, 0x6E6E, 0xA5A5}, {0xE3E3, 0x9B9B, 0x3232}, {0x5E5E, 0x9E9E, 0x6E6E}};

class InkedPixelHits : public ::testing::Test {
 protected:
  void SetUp() override {
    InitQRVLIB();
    GloSetDefaultFontName("LiberationSans-Regular.ttf");
  }
  void TearDown() override { FiniQRVLIB(); }
};

Image pictureOf(GraphPtr graph, uint16_t antialias) {
  ScratchFile file;
  EXPECT_EQ(ExportPNG_24_AA(graph, file.path(), kWidth, kHeight, 0, nullptr, antialias), E00_OK);
  return decodeImage(file.contents());
}

// The series of the element that a hit at a pixel finds, or a text naming what else it found.
std::string hitAt(DrawEnv* device, GraphPtr graph, int x, int y) {
  Point at{x, y};
  dvPoint(device, &at);
  DetNodeRef ref;
  std::memset(&ref, 0, sizeof ref);
  if (FindDetNode(device, graph, &at, &ref) != 1) return "nothing";
  const DetNode* node = LockDetNodeRef(&ref);
  const std::string found = !node                 ? "no node"
                            : node->seriesID >= 0 ? "series " + std::to_string(node->seriesID)
                                                  : "object " + std::to_string(node->objectID) +
                                                        " of series " + std::to_string(node->seriesID);
  UnlockDetNodeRef(&ref);
  return found;
}

// Line widths in virtual units: at 800 by 600 a pixel is some 55 units high.
TEST_F(InkedPixelHits, EveryPixelOfASeriesColourFindsThatSeries) {
  const struct {
    const char* name;
    int16_t variant;
    uint16_t lineWidth;
    // Whether no pixel of the page beside the shapes finds one: a line is found up to half a pixel from the
    // pixels inked for it, and a pie's rim and walls on the slices' exact ellipse.
    bool pageFindsNoSeries;
    uint16_t antialias = 0;
  } cases[] = {
      {"vertical bars", KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, 0, true},
      {"horizontal bars", KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE, 0, true},
      {"lines 2 pixels wide", KX_VARIANT_VERTICAL_LINE_ABSOLUTE, 110, false},
      {"lines 3 pixels wide", KX_VARIANT_VERTICAL_LINE_ABSOLUTE, 164, false},
      {"lines 4 pixels wide", KX_VARIANT_VERTICAL_LINE_ABSOLUTE, 220, false},
      {"horizontal lines 2 pixels wide", KX_VARIANT_HORIZONTAL_LINE_ABSOLUTE, 110, false},
      {"funnels", KX_VARIANT_FUNNEL, 0, true},
      {"a pie", KX_VARIANT_PIE, 0, false},
      {"a ring pie", KX_VARIANT_RING_PIE, 0, false},
      {"an antialiased pie", KX_VARIANT_PIE, 0, false, 1},
      {"an antialiased ring pie", KX_VARIANT_RING_PIE, 0, false, 1},
  };
  for (const auto& c : cases) {
    Chart chart(c.variant, {{42.5, 48.1, 51.7, 58.3}, {35.2, 33.9, 39.4, 44.0}, {21.8, 26.4, 30.1, 36.9}});
    chart.hideLegend();
    for (int16_t s = 0; s < 3; ++s) {
      chart.color(s, kSeriesColors[s]);
      if (c.lineWidth) chart.seriesLine(s, kSeriesColors[s], c.lineWidth);
    }
    // The one-call dry run draws as the last export drew: the antialiased pie in its oblique view.
    const Image picture = pictureOf(chart.get(), c.antialias);
    DrawEnv* device = ZR_DryRunTheGraph(chart.get(), 1, 1, 1, kWidth, kHeight);
    ASSERT_NE(device, nullptr) << c.name;
    int inked = 0, wrong = 0, page = 0;
    std::string first;
    const Argb pageColor = picture.at(0, 0);
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < picture.width; ++x) {
        if (c.pageFindsNoSeries && picture.at(x, y) == pageColor)
          page += hitAt(device, chart.get(), x, y).starts_with("series ");
        for (int s = 0; s < 3; ++s) {
          if (picture.at(x, y) != kSeriesColors[s].argb()) continue;
          ++inked;
          const std::string found = hitAt(device, chart.get(), x, y);
          if (found == "series " + std::to_string(s)) continue;
          if (wrong++ == 0)
            first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") of series " + std::to_string(s) +
                    " finds " + found;
        }
      }
    EXPECT_EQ(page, 0) << c.name << ": pixels of the page that find a series";
    EXPECT_GT(inked, 1000) << c.name;
    EXPECT_EQ(wrong, 0) << c.name << ": " << wrong << " of " << inked << " pixels, first " << first;
    kx_FreeDevice(device);
  }
}

}  // namespace
}  // namespace kx::test
