// The automatic layout, through what a host calls: the device-level entry, the graph's boxes and words.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "kxsdk/kxsdk.h"
#include "support/leak_check.h"

namespace kx::test {
namespace {

// Places every element, resets the fonts, lets the frame grow, sizes the markers and centres the title.
constexpr uint32_t kEverything = 0x847F7F;

int16_t set(GraphPtr g, uint16_t object, uint16_t code, uint16_t value) {
  return SetGraphAttr(g, 1, object, -3, -3, code, &value);
}

Box box(GraphPtr g, uint16_t code) {
  Box b{};
  GetGraphAttr(g, 1, 1, -3, -3, code, &b);
  return b;
}

bool overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}
bool onPage(const Box& b) {
  return b.left >= -16383 && b.right <= 16383 && b.bottom >= -16383 && b.top <= 16383 && b.left < b.right &&
         b.bottom < b.top;
}

struct Library : ::testing::Test {
  Library() {
    InitQRVLIB();
    GloSetDefaultFontName("LiberationSans-Regular.ttf");
  }
  ~Library() override { FiniQRVLIB(); }
};

// A clustered bar chart of short labels, as the host's recipe builds it.
struct BarGraph {
  GraphPtr g = AllocGraphPtr();

  explicit BarGraph(int series = 3, int groups = 4, int16_t variant = 14) {
    SetGraphDocSize(g, 21167, 15875);
    GraphDataInfo info{};
    info.seriesCount = int16_t(series);
    info.groupCount = int16_t(groups);
    info.sendFlag = 1;
    SetGraphDataInfo(g, &info);
    for (int s = 0; s < series; ++s) {
      SetGraphSeriesLabel(g, int16_t(s), ("Series " + std::to_string(s + 1)).c_str());
      for (int k = 0; k < groups; ++k) SetGraphRowColData(g, int16_t(s), int16_t(k), 10.0 * (s + 1) + 3 * k);
    }
    for (int k = 0; k < groups; ++k)
      SetGraphGroupsLabel(g, int16_t(k), ("Q" + std::to_string(k + 1)).c_str());
    SetGraphTitle(g, "Sales by quarter");
    CreateRisers(g, uint16_t(series));
    ChangeGraphType(g, variant);
    set(g, 1, 11, 30);
    set(g, 1, 1, 0);
    for (const uint16_t hidden : {597, 596, 124, 125}) set(g, 1, hidden, 0);
  }
  ~BarGraph() { FreeGraphPtr(g); }
};

using PlaceDefaultElementsTest = Library;

TEST_F(PlaceDefaultElementsTest, TitleLegendAndFrameShareThePageAtEverySizeAndSide) {
  struct Size {
    uint16_t width, height;
  };
  for (const Size size : {Size{400, 300}, Size{1600, 1200}}) {
    for (const uint16_t side : {0, 1, 2, 3}) {
      BarGraph bars;
      ASSERT_EQ(ZR_PlaceDefaultElements(bars.g, kEverything, side, size.width, size.height), E00_OK);
      const Box title = box(bars.g, 595), legend = box(bars.g, 52), frame = box(bars.g, 593);
      const std::string where = std::to_string(size.width) + " side " + std::to_string(side);
      EXPECT_TRUE(onPage(title)) << where;
      EXPECT_TRUE(onPage(legend)) << where;
      EXPECT_TRUE(onPage(frame)) << where;
      EXPECT_FALSE(overlap(title, legend)) << where;
      EXPECT_FALSE(overlap(title, frame)) << where;
      EXPECT_FALSE(overlap(legend, frame)) << where;
      // The legend stands on the side asked for; 3 keeps the default look's, below.
      if (side == 0) {
        EXPECT_GE(legend.left, frame.right) << where;
      } else if (side == 1) {
        EXPECT_LE(legend.right, frame.left) << where;
      } else {
        EXPECT_LE(legend.top, frame.bottom) << where;
      }
      ASSERT_EQ(ZR_PlaceDefaultElements(bars.g, kEverything, side, size.width, size.height), E00_OK);
      const Box again = box(bars.g, 593);
      EXPECT_EQ(again.left, frame.left) << where;
      EXPECT_EQ(again.top, frame.top) << where;
      EXPECT_EQ(again.right, frame.right) << where;
      EXPECT_EQ(again.bottom, frame.bottom) << where;
    }
  }
}

TEST_F(PlaceDefaultElementsTest, WritesThePicture) {
  const char* folder = std::getenv("KX_LAYOUT_PICTURES");
  if (!folder) GTEST_SKIP();
  for (const uint16_t side : {0, 1, 2}) {
    BarGraph bars;
    ASSERT_EQ(ZR_PlaceDefaultElements(bars.g, kEverything, side, 800, 600), E00_OK);
    const std::string path = std::string(folder) + "/bars" + std::to_string(side) + ".png";
    ExportPNG_24_AA(bars.g, path.c_str(), 800, 600, 0, nullptr, 1);
  }
}

}  // namespace
}  // namespace kx::test
