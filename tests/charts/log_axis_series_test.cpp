// Series on a logarithmic value axis, as a host draws them on every device: a radar's lines and areas, and
// stacked bars upright and on their side, with a value below 1 and an empty cell.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kxsdk/kxsdk.h"
#include "support/device_pictures.h"
#include "support/pushed_graph.h"

namespace kx::test {
namespace {

class LogAxisSeries : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    InitQRVLIB();
    GloSetDefaultFontName("LiberationSans-Regular.ttf");
  }
  static void TearDownTestSuite() { FiniQRVLIB(); }
};

constexpr int kGroups = 5;
// Series 0 and 1 in groups A to E, series 1 a decade below series 0 but in E, and without a value in C.
// Stacked, the groups reach 0.45, 43, 500, 6500 and 120000.
constexpr double kValues[2][kGroups] = {{0.4, 40, 500, 6000, 70000}, {0.05, 3, 0, 500, 50000}};
const char* const kNames[kGroups] = {"A", "B", "C", "D", "E"};
const Argb kColours[2] = {argb(0x3B, 0x6E, 0xA5), argb(0xE3, 0x9B, 0x32)};

GraphPtr logChart(int16_t variant, int width, int height) {
  const GraphPtr graph = graphOfSize(2, kGroups);
  SetGraphDocSize(graph, 16933, 12700);
  for (int16_t g = 0; g < kGroups; ++g) {
    for (int16_t s = 0; s < 2; ++s) SetGraphRowColData(graph, s, g, kValues[s][g]);
    SetGraphGroupsLabel(graph, g, kNames[g]);
  }
  _SetGraphRowColData(graph, 1, 2, nullptr);
  CreateRisers(graph, 2);
  ChangeGraphType(graph, variant);
  const uint16_t on = 1, width2 = 110, gap = 40;
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_GROUP_GAP, (void*)&gap);
  EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_Y1_LOGARITHMIC,
                         (void*)&on),
            1);
  for (int16_t s = 0; s < 2; ++s) {
    const Argb c = kColours[s];
    const SeriesColorValue colour{s, uint16_t((c >> 16 & 0xFF) * 257), uint16_t((c >> 8 & 0xFF) * 257),
                                  uint16_t((c & 0xFF) * 257)};
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_SERIES_COLOR,
                 (void*)&colour);
    const RGB16 line{colour.red, colour.green, colour.blue};
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_SERIES_LINE, s, KX_ALL, KX_ATTR_LINE_COLOR, (void*)&line);
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_SERIES_LINE, s, KX_ALL, KX_ATTR_LINE_WIDTH, (void*)&width2);
  }
  EXPECT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, 0, width, height), E00_OK);
  return graph;
}

bool isSeries(const Image& image, int x, int y, int s) {
  return channelChange(image.at(x, y), kColours[s]) <= 24;
}

// Pixels of the series' colour left of the legend, which stands in the picture's right fifth.
int inkOf(const Image& image, int s) {
  int count = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width * 4 / 5; ++x) count += isSeries(image, x, y, s);
  return count;
}

// A radar draws both series on a logarithmic axis, the value below 1 and the values beside the empty cell
// included, on every device at both sizes, on an opaque and a clear page.
TEST_F(LogAxisSeries, RadarLinesAndAreasShowEverySeries) {
  struct Case {
    int16_t variant;
    const char* name;
    bool bothSeries;  // an unstacked area radar draws series 0 over series 1, which it covers
  };
  const Case cases[] = {{KX_VARIANT_RADAR_LINE, "radar line", true},
                        {KX_VARIANT_RADAR_AREA_ABSOLUTE, "radar area", false},
                        {KX_VARIANT_RADAR_AREA_STACKED, "stacked radar area", true}};
  for (const Case& c : cases)
    for (const auto& [width, height] : {std::pair{320, 240}, std::pair{800, 600}}) {
      const GraphPtr graph = logChart(c.variant, width, height);
      for (const PictureDevice device : kPictureDevices)
        for (const PageGround page : kPageGrounds) {
          SCOPED_TRACE(::testing::Message() << c.name << " at " << width << " x " << height << " on "
                                            << nameOf(device) << ", " << pageName(page));
          const Image image = devicePicture(graph, device, width, height, false, false, page);
          ASSERT_EQ(image.width, width);
          // Each series' ink left of the legend: a series that draws nothing has none there.
          EXPECT_GT(inkOf(image, 0), width / 8);
          if (c.bothSeries) {
            EXPECT_GT(inkOf(image, 1), width / 16);
          }
        }
      FreeGraphPtr(graph);
    }
}

// The automatic range of stacked bars on a logarithmic axis starts three decades below the power at or
// above the highest stack: stacks up to 120000 run over 1000 to 1000000. The stacks below 1000 lie off the
// scale and show as a line at the axis's foot; the others rise by the logarithms of their sums, so that
// series 0's bar in group D (1000 to 6000) stands log(6) / log(70) of its bar in group E (1000 to 70000),
// and series 1's bar in group E (70000 to 120000) log(12 / 7) / log(70) of it.
TEST_F(LogAxisSeries, StackedBarsRiseFromThreeDecadesBelowTheirTop) {
  const double d = std::log10(6.0) / std::log10(70.0), e = std::log10(12.0 / 7.0) / std::log10(70.0);
  for (const int16_t variant : {KX_VARIANT_VERTICAL_BAR_STACKED, KX_VARIANT_HORIZONTAL_BAR_STACKED}) {
    const bool upright = variant == KX_VARIANT_VERTICAL_BAR_STACKED;
    for (const auto& [width, height] : {std::pair{320, 240}, std::pair{800, 600}}) {
      const GraphPtr graph = logChart(variant, width, height);
      double low = 0, high = 0;
      uint16_t ticks = 0;
      EXPECT_EQ(GetAxisScaleMinMax(graph, 0, &low, &high, &ticks), E00_OK);
      EXPECT_NEAR(low, 1000, 1e-6);
      EXPECT_NEAR(high, 1e6, 1e-3);
      for (const PictureDevice device : kPictureDevices)
        for (const PageGround page : kPageGrounds) {
          SCOPED_TRACE(::testing::Message()
                       << (upright ? "upright" : "on their side") << " at " << width << " x " << height
                       << " on " << nameOf(device) << ", " << pageName(page));
          const Image image = devicePicture(graph, device, width, height, false, false, page);
          ASSERT_EQ(image.width, width);
          // Along the category axis, the runs of lines across it that hold either series' ink: one run a
          // group, each with the most pixels of either series that one line across it holds.
          const int along = upright ? width * 4 / 5 : height, across = upright ? height : width * 4 / 5;
          const auto at = [&](int i, int j, int s) {
            return upright ? isSeries(image, i, j, s) : isSeries(image, j, i, s);
          };
          struct Run {
            int first, last;
            int most[2];
          };
          std::vector<Run> runs;
          for (int i = 0; i < along; ++i) {
            int count[2] = {};
            for (int j = 0; j < across; ++j)
              for (int s = 0; s < 2; ++s) count[s] += at(i, j, s);
            if (count[0] + count[1] == 0) continue;
            if (runs.empty() || runs.back().last != i - 1) runs.push_back({i, i, {0, 0}});
            Run& run = runs.back();
            run.last = i;
            for (int s = 0; s < 2; ++s) run.most[s] = std::max(run.most[s], count[s]);
          }
          ASSERT_EQ(runs.size(), size_t{kGroups});
          for (int g = 0; g < 3; ++g) {
            EXPECT_LE(runs[g].most[0] + runs[g].most[1], 2) << "group " << g;
            EXPECT_GT(runs[g].last - runs[g].first, 4) << "group " << g;
          }
          const double full = runs[4].most[0];
          ASSERT_GT(full, across / 4);
          EXPECT_NEAR(runs[3].most[0] / full, d, 0.04);
          EXPECT_NEAR(runs[4].most[1] / full, e, 0.04);
        }
      FreeGraphPtr(graph);
    }
  }
}

}  // namespace
}  // namespace kx::test
