// The room beside a stock or candlestick chart's frame for the scales of its other value axes, on the three
// devices: a scale that the chart draws there has its room on the picture, and one that it never draws
// leaves no empty band where its labels would stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "kxsdk/kxsdk.h"
#include "support/device_pictures.h"
#include "support/library_fixture.h"
#include "support/pushed_graph.h"

namespace kx::test {
namespace {

template <typename T>
void set(GraphPtr graph, uint16_t code, const T& value) {
  EXPECT_EQ(
      SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, code, const_cast<T*>(&value)), 1)
      << "attribute " << code;
}

// Six days of two shares, five columns a day: high, low, open, close and the volume traded.
constexpr int kDays = 6;
constexpr double kQuotes[2][kDays][5] = {{{48, 41, 43, 47, 1200},
                                          {52, 45, 47, 50, 1800},
                                          {55, 49, 54, 50, 1500},
                                          {53, 44, 50, 45, 2200},
                                          {49, 42, 45, 48, 1400},
                                          {57, 47, 48, 56, 2500}},
                                         {{31, 26, 27, 30, 900},
                                          {29, 24, 28, 25, 700},
                                          {28, 22, 23, 27, 1100},
                                          {33, 26, 27, 32, 1600},
                                          {35, 30, 31, 34, 800},
                                          {34, 29, 33, 30, 1000}}};

// How a host builds its chart: a stock variant or the candlestick chart over the first `columns` columns of
// each day; an axis beside it put on the right; and, where the chart draws that axis's scale, what makes it
// draw it: the volume pane shown in a band under the prices, or a second value axis (for the second share of
// a candlestick chart).
struct Host {
  std::string name;
  int16_t variant = 0;  // 0: the candlestick chart
  int columns = 4;
  uint16_t sideCode = KX_ATTR_Y2_SIDE;
  bool volumePane = false;
  bool secondAxis = false;
};

GraphPtr hostGraph(const Host& host) {
  const GraphPtr graph = graphOfSize(2, int16_t(kDays * host.columns));
  const char* const shares[] = {"Northwind", "Contoso"};
  const char* const days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  for (int s = 0; s < 2; ++s) {
    SetGraphSeriesLabel(graph, int16_t(s), shares[s]);
    for (int d = 0; d < kDays; ++d)
      for (int c = 0; c < host.columns; ++c)
        SetGraphRowColData(graph, int16_t(s), int16_t(d * host.columns + c), kQuotes[s][d][c]);
  }
  for (int d = 0; d < kDays; ++d) SetGraphGroupsLabel(graph, int16_t(d * host.columns), days[d]);
  CreateRisers(graph, 2);
  if (host.variant == 0) {
    EXPECT_EQ(SetGraphPresetType(graph, KX_PRESET_SPECIAL, KX_ENTRY_CANDLESTICK), 1);
    set(graph, KX_ATTR_DATA_FORMAT, uint16_t{3});
  } else {
    EXPECT_EQ(ChangeGraphType(graph, host.variant), 1);
  }
  // The titles of the other axes, which keep room for themselves while shown, are left out.
  for (const uint16_t code : {KX_ATTR_Y2_TITLE_SHOWN, KX_ATTR_Y3_TITLE_SHOWN, KX_ATTR_Y4_TITLE_SHOWN})
    set(graph, code, uint16_t{0});
  if (host.volumePane) {
    set(graph, KX_ATTR_DATA_FORMAT, uint16_t{16});
    set(graph, KX_ATTR_STOCK_PANE2, StockPaneValue{1, 3, "Volume"});
    set(graph, KX_ATTR_Y_AXIS_PANES, AxisPanesValue{{{35, 100}, {0, 28}, {0, 0}, {0, 0}}, 0, 0, 0});
    set(graph, KX_ATTR_Y2_DESCENDING, uint16_t{0});
  }
  if (host.secondAxis) {
    set(graph, KX_ATTR_Y_AXIS_PANES, AxisPanesValue{{{0, 100}, {0, 100}, {0, 0}, {0, 0}}, 1, 0, 0});
    set(graph, KX_ATTR_Y2_DESCENDING, uint16_t{0});
  }
  if (host.secondAxis && host.variant == 0) {
    const uint16_t second = 1;
    EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, 1, KX_ALL, KX_ATTR_SERIES_AXIS,
                           const_cast<uint16_t*>(&second)),
              1);
  }
  return graph;
}

// The host's chart with the axis on the left (0) or on the right (1), laid out on a page of the picture's
// size, as each device draws it.
Image pictureOf(const Host& host, uint16_t side, PictureDevice device, int width, int height, bool legend,
                bool redLabels = false) {
  const GraphPtr graph = hostGraph(host);
  if (redLabels) {
    const uint16_t red[] = {65535, 0, 0};
    EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_Y2_LABEL, KX_ALL, KX_ALL, KX_ATTR_FONT_COLOR,
                           const_cast<uint16_t*>(red)),
              1);
  }
  set(graph, host.sideCode, side);
  if (!legend) set(graph, KX_ATTR_LEGEND_FLAGS, uint16_t{0});
  SetGraphDocSize(graph, width * 2540.0 / 96, height * 2540.0 / 96);
  EXPECT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, PDE_SIDE_RIGHT, uint16_t(width), uint16_t(height)),
            E00_OK);
  Image picture = devicePicture(graph, device, width, height, false, true, PageGround::opaque);
  FreeGraphPtr(graph);
  return picture;
}

constexpr Argb kPage = argb(255, 255, 255);

// The columns at the picture's right edge in which nothing is drawn.
int emptyColumnsAtTheRight(const Image& picture) {
  for (int x = picture.width - 1; x >= 0; --x)
    for (int y = 0; y < picture.height; ++y)
      if (picture.at(x, y) != kPage) return picture.width - 1 - x;
  return picture.width;
}

struct Size {
  int width, height;
};
constexpr Size kSizes[] = {{320, 240}, {800, 600}};

// The dual-axis stock variants draw the second axis only with the volume pane, and no variant draws the axes
// of the third and fourth panes unless they are shown, nor the candlestick chart its second axis without a
// second value axis: put on the right, such an axis changes nothing of the picture, where its labels' room
// stood empty beside the frame, 18 to 19 pixels at 320 by 240 and 22 to 23 at 800 by 600.
TEST_F(Library, AStockScaleThatIsNeverDrawnTakesNoRoomBesideTheFrame) {
  const Host hosts[] = {
      {.name = "HiLo", .variant = KX_VARIANT_HILO_STOCK, .columns = 2},
      {.name = "HiLo dual-axis", .variant = KX_VARIANT_HILO_DUAL_AXIS_STOCK, .columns = 2},
      {.name = "HiLoOpen dual-axis", .variant = KX_VARIANT_HILO_OPEN_DUAL_AXIS_STOCK, .columns = 3},
      {.name = "HiLoOpenClose dual-axis", .variant = KX_VARIANT_HILO_OPEN_CLOSE_DUAL_AXIS_STOCK},
      {.name = "HiLoOpenClose dual-axis, Y3",
       .variant = KX_VARIANT_HILO_OPEN_CLOSE_DUAL_AXIS_STOCK,
       .sideCode = KX_ATTR_Y3_SIDE},
      {.name = "HiLoOpenClose dual-axis, Y4",
       .variant = KX_VARIANT_HILO_OPEN_CLOSE_DUAL_AXIS_STOCK,
       .sideCode = KX_ATTR_Y4_SIDE},
      {.name = "candlestick"},
  };
  for (const Host& host : hosts)
    for (const Size size : kSizes)
      for (const PictureDevice device : kPictureDevices) {
        const Image left = pictureOf(host, 0, device, size.width, size.height, true);
        const Image right = pictureOf(host, 1, device, size.width, size.height, true);
        ASSERT_EQ(left.width, size.width);
        EXPECT_EQ(largestDifference(left, right), 0)
            << host.name << " on " << nameOf(device) << " at " << size.width << ": the frame's edge "
            << emptyColumnsAtTheRight(pictureOf(host, 0, device, size.width, size.height, false))
            << " pixels from the picture's right edge with the axis on the left, "
            << emptyColumnsAtTheRight(pictureOf(host, 1, device, size.width, size.height, false))
            << " with it on the right";
      }
}

// Where the chart draws the second axis's scale, on the right, its labels (drawn red) have their room: they
// stand beside the plot, all on the picture, where without it they were left out or ran off its edge.
TEST_F(Library, AStockScaleThatIsDrawnKeepsItsRoom) {
  const Host hosts[] = {
      {.name = "volume pane", .variant = KX_VARIANT_HILO_OPEN_CLOSE_STOCK, .columns = 5, .volumePane = true},
      {.name = "dual-axis volume pane",
       .variant = KX_VARIANT_HILO_OPEN_CLOSE_DUAL_AXIS_STOCK,
       .columns = 5,
       .volumePane = true},
      {.name = "dual-axis with a second axis",
       .variant = KX_VARIANT_HILO_OPEN_CLOSE_DUAL_AXIS_STOCK,
       .secondAxis = true},
      {.name = "candlestick with a second axis", .secondAxis = true},
  };
  const auto reddish = [](Argb p) {
    const int r = int(p >> 16 & 255), g = int(p >> 8 & 255), b = int(p & 255);
    return r - std::max(g, b) > 40;
  };
  for (const Host& host : hosts)
    for (const Size size : kSizes)
      for (const PictureDevice device : kPictureDevices) {
        const Image picture = pictureOf(host, 1, device, size.width, size.height, false, true);
        int labelLeft = picture.width, labelRight = -1, plotRight = -1, labelPixels = 0;
        for (int y = 0; y < picture.height; ++y)
          for (int x = 0; x < picture.width; ++x) {
            const Argb p = picture.at(x, y);
            if (reddish(p)) {
              ++labelPixels;
              labelLeft = std::min(labelLeft, x);
              labelRight = std::max(labelRight, x);
            } else if (int(p >> 16 & 255) + int(p >> 8 & 255) + int(p & 255) < 600) {
              // Ink of the plot, without the light edges of the smoothed labels.
              plotRight = std::max(plotRight, x);
            }
          }
        const std::string at = host.name + " on " + nameOf(device) + " at " + std::to_string(size.width);
        EXPECT_GE(labelPixels, 20) << at << ": the scale is not drawn";
        EXPECT_GT(labelLeft, plotRight) << at << ": the scale stands in the plot";
        EXPECT_LT(labelRight, picture.width - 2) << at << ": the scale reaches the picture's edge";
      }
}

}  // namespace
}  // namespace kx::test
