// A chart title that its font turns stands on the picture, over the plot, on every device: the layout gives
// it the room it takes turned, and the drawing hangs it from its box's top.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "charts/chart_fixture.h"
#include "support/device_pictures.h"
#include "support/svg_document.h"

namespace kx::test {
namespace {

class TurnedTitle : public ::testing::Test {
 protected:
  void SetUp() override { InitQRVLIB(); }
  void TearDown() override { FiniQRVLIB(); }
};

struct InkBox {
  int count = 0, left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

// The pixels that the title's text inks: those that change when its text is taken away, the layout kept.
InkBox titleInk(GraphPtr graph, PictureDevice device, int width, int height, PageGround ground) {
  const Image shown = devicePicture(graph, device, width, height, false, true, ground);
  SetGraphTitle(graph, "");
  const Image bare = devicePicture(graph, device, width, height, false, true, ground);
  SetGraphTitle(graph, "Quarterly");
  InkBox ink;
  if (shown.pixels.size() != size_t(width) * size_t(height) || bare.pixels.size() != shown.pixels.size())
    return ink;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (channelChange(bare.at(x, y), shown.at(x, y)) > 96) {
        ++ink.count;
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
  return ink;
}

// The pixel row of the plot frame's top, from its virtual top (the page's virtual height is 32767 units).
int frameTopRow(GraphPtr graph, int height) {
  Box frame{};
  EXPECT_EQ(GetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_PLOT_FRAME_BOX, &frame), 1);
  return int((16383.0 - frame.top) * height / 32767);
}

// The title "Quarterly" at a large size, with no face named, turned each way the font orientation names,
// laid out for each picture: its ink stands within the picture, clear of its edges, above the plot frame, and
// is no less than half of what the level title inks on that device; turned upright, it stands upright. Turned
// about its box's top left corner, the title stood above the picture: the devices inked nothing, or the
// bitmap device a row of it.
TEST_F(TurnedTitle, StandsWithinThePictureAboveThePlot) {
  struct Turn {
    uint16_t orientation;
    int16_t angle;  // with orientation 7
    const char* name;
  };
  const Turn turns[] = {{0, 0, "level"},       {2, 0, "90 degrees"}, {3, 0, "180 degrees"},
                        {4, 0, "270 degrees"}, {5, 0, "45 degrees"}, {6, 0, "315 degrees"},
                        {7, 30, "30 degrees"}};
  struct Size {
    int width, height;
  };
  const Size sizes[] = {{320, 240}, {800, 600}};
  for (const Size& size : sizes)
    for (const PictureDevice device : kPictureDevices)
      for (const PageGround ground : kPageGrounds) {
        InkBox level;
        for (const Turn& turn : turns) {
          SCOPED_TRACE(testing::Message() << turn.name << ", " << nameOf(device) << ", " << size.width
                                          << " by " << size.height << ", " << pageName(ground));
          Chart chart(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, {{4538}});
          chart.hideLegend();
          ASSERT_EQ(chart.set(KX_ATTR_FONT_SIZE, int16_t{1200}, KX_OBJ_TITLE), 1);
          ASSERT_EQ(chart.set(KX_ATTR_FONT_ORIENTATION, turn.orientation, KX_OBJ_TITLE), 1);
          if (turn.angle) {
            ASSERT_EQ(chart.set(KX_ATTR_FONT_ANGLE, turn.angle, KX_OBJ_TITLE), 1);
          }
          SetGraphTitle(chart.get(), "Quarterly");
          SetGraphDocSize(chart.get(), int16_t(size.width * 2540 / 96), int16_t(size.height * 2540 / 96));
          ASSERT_EQ(
              ZR_PlaceDefaultElements(chart.get(), 0x807F7F, 0, uint16_t(size.width), uint16_t(size.height)),
              E00_OK);
          const InkBox ink = titleInk(chart.get(), device, size.width, size.height, ground);
          if (turn.orientation == 0) level = ink;
          if (ink.count == 0) {
            ADD_FAILURE() << "the title inks nothing";
            continue;
          }
          // Turned, a thin stroke's smoothed pixels change less: half of the level ink is a whole title.
          EXPECT_GE(ink.count * 2, level.count)
              << "the title inks " << ink.count << " of the level " << level.count;
          // Every device turns a title upright, the built-in font too.
          if (turn.orientation == 2) {
            EXPECT_GT(ink.bottom - ink.top, 2 * (ink.right - ink.left));
          }
          EXPECT_GT(ink.left, 0);
          EXPECT_GT(ink.top, 0);
          EXPECT_LT(ink.right, size.width - 1);
          EXPECT_LT(ink.bottom, frameTopRow(chart.get(), size.height)) << "the title inks into the plot";
        }
      }
}

// Quarterly abstraction from a river at three intakes, as a host charts it: long group names, values to
// about 6000, a side legend of long series names, and a title and a footnote larger than the defaults.
struct RiverChart {
  Chart chart{
      KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE,
      {{4200, 5100, 5900, 4800, 3900}, {2100, 2600, 3300, 2900, 2400}, {1500, 1800, 2200, 1700, 1600}}};
  static constexpr const char* kTitle = "Water abstracted from the river each quarter";
  static constexpr const char* kFootnote = "Source: river authority returns";

  static constexpr const char* kGroups[5] = {"Q1 2026", "Q2 2026", "Q3 2026", "Q4 2026",
                                             "Q1 2027 (provisional)"};

  RiverChart(uint16_t titleTurn, uint16_t footnoteTurn, uint16_t titlePoints, uint16_t footnotePoints,
             int width, int height) {
    GraphPtr graph = chart.get();
    const char* const* groups = kGroups;
    const char* const series[] = {"Abstraction at the Greta intake", "Abstraction at the Lune weir",
                                  "Abstraction at the Kent boreholes"};
    for (int16_t g = 0; g < 5; ++g) SetGraphGroupsLabel(graph, g, groups[g]);
    for (int16_t s = 0; s < 3; ++s) SetGraphSeriesLabel(graph, s, series[s]);
    SetGraphTitle(graph, kTitle);
    SetGraphSubTitle(graph, "");
    SetGraphFootNote(graph, kFootnote);
    // The sizes that the layout gives the texts, in hundredths of a point.
    LayoutFontSizes sizes{};
    EXPECT_EQ(GetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_LAYOUT_FONT_SIZES, &sizes), 1);
    sizes.title = titlePoints;
    sizes.footnote = footnotePoints;
    EXPECT_EQ(chart.set(KX_ATTR_LAYOUT_FONT_SIZES, sizes), 1);
    EXPECT_EQ(chart.set(KX_ATTR_FONT_ORIENTATION, titleTurn, KX_OBJ_TITLE), 1);
    EXPECT_EQ(chart.set(KX_ATTR_FONT_ORIENTATION, footnoteTurn, KX_OBJ_FOOTNOTE), 1);
    SetGraphDocSize(graph, int16_t(width * 2540 / 96), int16_t(height * 2540 / 96));
    EXPECT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, 0, uint16_t(width), uint16_t(height)), E00_OK);
  }
};

// Whether the pixel holds ink of its own: on white, a channel darker by more than a faint smoothed edge.
bool inked(Argb pixel) { return channelChange(pixel, argb(255, 255, 255)) > 96; }

// The title turned by 45 degrees, the footnote upright, or both, or the footnote turned by 45 or 270
// degrees, in the river chart laid out for each picture and drawn on each device: the title's and the
// footnote's ink, each found as the pixels that change when its text is taken away with the layout kept,
// stand within the picture with no other ink within a pixel of them, and the picture's last row holds no ink.
// The upright footnote reads up the picture, one turned otherwise stands level. Turned about its box's corner
// at the picture's foot, the upright footnote stood over the value scale's numbers at 480 by 360 and 800 by
// 600, and the others ran over the plot or off the picture; at 333 by 201 the names under the plot, squeezed
// under the title, were pushed down onto the footnote.
TEST_F(TurnedTitle, KeepsTheChartsTextsApart) {
  GloSetDefaultFontName("LiberationSans-Regular.ttf");
  // Font orientations: 2 turns by 90 degrees, 4 by 270, 5 by 45.
  struct Case {
    uint16_t titleTurn, footnoteTurn;
    const char* name;
  };
  const Case cases[] = {{5, 0, "the title at 45 degrees"},
                        {0, 2, "the footnote at 90 degrees"},
                        {5, 2, "the title at 45 and the footnote at 90 degrees"},
                        {0, 5, "the footnote at 45 degrees"},
                        {0, 4, "the footnote at 270 degrees"}};
  struct Points {
    uint16_t title, footnote;
  };
  const Points points[] = {{2000, 1600}, {2000, 2000}};
  struct Size {
    int width, height;
  };
  const Size sizes[] = {{320, 240}, {333, 201}, {480, 360}, {800, 600}};
  for (const Case& c : cases)
    for (const Points& p : points)
      for (const Size& size : sizes) {
        RiverChart river(c.titleTurn, c.footnoteTurn, p.title, p.footnote, size.width, size.height);
        GraphPtr graph = river.chart.get();
        const int w = size.width, h = size.height;
        for (const PictureDevice device : kPictureDevices) {
          SCOPED_TRACE(testing::Message()
                       << c.name << ", title and footnote of " << p.title / 100 << " and " << p.footnote / 100
                       << " points, " << nameOf(device) << ", " << w << " by " << h);
          const Image shown = devicePicture(graph, device, w, h, false, true, PageGround::opaque);
          ASSERT_EQ(shown.pixels.size(), size_t(w) * size_t(h));
          int lastRow = 0;
          for (int x = 0; x < w; ++x) lastRow += inked(shown.at(x, h - 1));
          EXPECT_EQ(lastRow, 0) << "ink on the picture's last row";
          struct Text {
            const char* name;
            void (*set)(GraphPtr, const char*);
            const char* text;
          };
          const Text texts[] = {
              {"title", [](GraphPtr g, const char* t) { SetGraphTitle(g, t); }, RiverChart::kTitle},
              {"footnote", [](GraphPtr g, const char* t) { SetGraphFootNote(g, t); }, RiverChart::kFootnote}};
          for (const Text& text : texts) {
            text.set(graph, "");
            const Image bare = devicePicture(graph, device, w, h, false, true, PageGround::opaque);
            text.set(graph, text.text);
            ASSERT_EQ(bare.pixels.size(), shown.pixels.size());
            InkBox ink;
            int touched = 0;
            for (int y = 0; y < h; ++y)
              for (int x = 0; x < w; ++x) {
                if (channelChange(bare.at(x, y), shown.at(x, y)) <= 96) continue;
                ++ink.count;
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
                bool near = false;
                for (int dy = -1; dy <= 1 && !near; ++dy)
                  for (int dx = -1; dx <= 1 && !near; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    near = nx >= 0 && ny >= 0 && nx < w && ny < h && inked(bare.at(nx, ny));
                  }
                touched += near;
              }
            ASSERT_GT(ink.count, 0) << "the " << text.name << " inks nothing";
            EXPECT_EQ(touched, 0) << "other ink within a pixel of " << touched << " of the " << text.name
                                  << "'s " << ink.count << " pixels, in " << ink.left << ".." << ink.right
                                  << " by " << ink.top << ".." << ink.bottom;
            // An upright footnote reads up the picture; one turned otherwise stands level along its foot.
            if (text.set == texts[1].set) {
              const int across = ink.right - ink.left, high = ink.bottom - ink.top;
              if (c.footnoteTurn == 2)
                EXPECT_GT(high, 2 * across) << "the footnote does not stand upright";
              else
                EXPECT_GT(across, 2 * high) << "the footnote does not stand level";
            }
            EXPECT_GT(ink.left, 0) << text.name;
            EXPECT_GT(ink.top, 0) << text.name;
            EXPECT_LT(ink.right, w - 1) << text.name;
            EXPECT_LT(ink.bottom, h - 1) << text.name;
          }
        }
      }
}

}  // namespace
}  // namespace kx::test

namespace kx::test {
namespace {

// The river chart's names under the plot, squeezed under a title turned by 45 degrees with a footnote of 20
// points, laid out on each device: each name reads as its own quarter. Cut to keep the least frame, the last
// quarter read "Q1 ..." beside "Q1 2026" at 320 by 240 and 333 by 201, the quarter of another year; a cut
// name's start, before its mark, begins no other quarter's name, and no two names read alike.
TEST_F(TurnedTitle, NamesCutToKeepTheFrameReadApart) {
  GloSetDefaultFontName("LiberationSans-Regular.ttf");
  struct Size {
    int width, height;
  };
  const std::string mark = "...";
  for (const Size size : {Size{320, 240}, Size{333, 201}, Size{400, 300}})
    for (const PictureDevice device : kPictureDevices) {
      SCOPED_TRACE(testing::Message() << nameOf(device) << ", " << size.width << " by " << size.height);
      RiverChart river(5, 0, 2000, 2000, size.width, size.height);
      GraphPtr graph = river.chart.get();
      DrawEnv* env = kx_AllocDevice(device == PictureDevice::bitmap  ? KX_DEVICE_BITMAP
                                    : device == PictureDevice::cairo ? KX_DEVICE_CAIRO
                                                                     : KX_DEVICE_SVG);
      ASSERT_NE(env, nullptr);
      kx_SetSize(env, uint32_t(size.width), uint32_t(size.height));
      kx_SetOutputFormat(env, device == PictureDevice::svg ? KX_OUTPUT_SVG : KX_OUTPUT_PNG);
      EXPECT_EQ(kx_DrawBegin(env), E00_OK);
      EXPECT_EQ(PlaceDefaultElements(env, graph, 0x807F7F, 0), E00_OK);
      kx_DrawEnd(env);
      kx_FreeDevice(env);
      const Bytes file = deviceFile(graph, PictureDevice::svg, size.width, size.height);
      const SvgDocument svg(std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
      std::map<int, std::string> shown;
      for (const SvgElement& text : svg.texts({.object = KX_OBJ_CATEGORY_LABEL})) {
        std::string& name = shown[text.group];
        name += (name.empty() ? "" : " ") + text.text;
      }
      EXPECT_FALSE(shown.empty()) << "no names under the plot";
      for (const auto& [group, name] : shown) {
        for (const auto& [other, otherName] : shown)
          EXPECT_TRUE(other == group || otherName != name) << "\"" << name << "\" twice";
        if (!name.ends_with(mark)) continue;
        std::string kept = name.substr(0, name.size() - mark.size());
        while (!kept.empty() && kept.back() == ' ') kept.pop_back();
        for (int q = 0; q < 5; ++q)
          EXPECT_TRUE(q == group || !std::string_view(RiverChart::kGroups[q]).starts_with(kept))
              << "\"" << name << "\" reads as \"" << RiverChart::kGroups[q] << "\"";
      }
    }
}

}  // namespace
}  // namespace kx::test
