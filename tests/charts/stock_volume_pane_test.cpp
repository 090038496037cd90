// A stock chart's volume pane on the three devices: its look is one for the graph, and a new graph's outline
// of its bars has width 0, which every device inks one pixel wide at every size.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "kxsdk/kxsdk.h"
#include "support/device_pictures.h"
#include "support/library_fixture.h"
#include "support/pushed_graph.h"

namespace kx::test {
namespace {

template <typename T>
void set(GraphPtr graph, uint16_t object, uint16_t code, const T& value) {
  EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, object, KX_ALL, KX_ALL, code, const_cast<T*>(&value)), 1)
      << "attribute " << code;
}

// Six days of one share: high, low, open, close and the volume traded.
constexpr int kDays = 6;
constexpr double kQuotes[kDays][5] = {{48, 41, 43, 47, 1200}, {52, 45, 47, 50, 1800}, {55, 49, 54, 50, 1500},
                                      {53, 44, 50, 45, 2200}, {49, 42, 45, 48, 1400}, {57, 47, 48, 56, 2500}};

// The bars' fill, which no other part of the chart takes.
constexpr uint16_t kGreen[3] = {0, 0xFFFF, 0};

// The pane of `shares` shares, the second trading half as many as the first at a price 20 lower.
GraphPtr volumeGraph(int shares) {
  const GraphPtr graph = graphOfSize(int16_t(shares), int16_t(kDays * 5));
  for (int s = 0; s < shares; ++s)
    for (int d = 0; d < kDays; ++d)
      for (int c = 0; c < 5; ++c)
        SetGraphRowColData(graph, int16_t(s), int16_t(d * 5 + c),
                           c == 4 ? kQuotes[d][c] / (1 + s) : kQuotes[d][c] - 20 * s);
  CreateRisers(graph, int16_t(shares));
  EXPECT_EQ(ChangeGraphType(graph, KX_VARIANT_HILO_OPEN_CLOSE_STOCK), 1);
  set(graph, KX_OBJ_BACKGROUND, KX_ATTR_DATA_FORMAT, uint16_t{16});
  set(graph, KX_OBJ_BACKGROUND, KX_ATTR_STOCK_PANE2, StockPaneValue{1, 3, "Volume"});
  set(graph, KX_OBJ_BACKGROUND, KX_ATTR_Y_AXIS_PANES,
      AxisPanesValue{{{35, 100}, {0, 28}, {0, 0}, {0, 0}}, 0, 0, 0});
  set(graph, KX_OBJ_BACKGROUND, KX_ATTR_Y2_DESCENDING, uint16_t{0});
  set(graph, KX_OBJ_BACKGROUND, KX_ATTR_LEGEND_FLAGS, uint16_t{0});
  set(graph, KX_OBJ_STOCK_PANE2, KX_ATTR_AREA_COLOR, kGreen);
  set(graph, KX_OBJ_STOCK_PANE2, KX_ATTR_LINE_DASH, uint16_t{0});
  return graph;
}

Image volumePicture(GraphPtr graph, PictureDevice device, int width, int height) {
  SetGraphDocSize(graph, width * 2540.0 / 96, height * 2540.0 / 96);
  EXPECT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, PDE_SIDE_RIGHT, uint16_t(width), uint16_t(height)),
            E00_OK);
  return devicePicture(graph, device, width, height, false, true, PageGround::opaque);
}

int red(Argb c) { return int(c >> 16 & 0xFF); }
int green(Argb c) { return int(c >> 8 & 0xFF); }
int blue(Argb c) { return int(c & 0xFF); }
bool isFill(Argb c) { return green(c) > 200 && red(c) < 60 && blue(c) < 60; }
bool isDark(Argb c) { return std::max({red(c), green(c), blue(c)}) < 128; }

// The most common width of the runs of dark pixels that touch a bar's fill, on the row that crosses the most
// of the fill: the bars' sides, where an axis line beside a bar may widen one run.
int outlinePixels(const Image& picture) {
  int bestRow = -1, bestCount = 0;
  for (int y = 0; y < picture.height; ++y) {
    int count = 0;
    for (int x = 0; x < picture.width; ++x) count += isFill(picture.at(x, y));
    if (count > bestCount) bestCount = count, bestRow = y;
  }
  if (bestRow < 0) return -1;
  std::map<int, int> runs;
  for (int x = 0; x < picture.width;) {
    if (!isDark(picture.at(x, bestRow))) {
      ++x;
      continue;
    }
    int end = x;
    while (end < picture.width && isDark(picture.at(end, bestRow))) ++end;
    const bool touchesFill = (x > 0 && isFill(picture.at(x - 1, bestRow))) ||
                             (end < picture.width && isFill(picture.at(end, bestRow)));
    if (touchesFill) ++runs[end - x];
    x = end;
  }
  const auto most = std::max_element(runs.begin(), runs.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
  return most == runs.end() ? 0 : most->first;
}

// The SVG stroked a line of width 0 with 72 virtual units, 3 pixels at 1600 by 1200 where the raster devices
// ink a pixel: the volume bars read nearly black.
TEST_F(Library, AVolumeBarsOutlineOfWidthZeroIsOnePixelOnEveryDeviceAtEverySize) {
  struct Size {
    int width, height;
  };
  for (const Size size : {Size{320, 240}, Size{800, 600}, Size{1200, 900}, Size{1600, 1200}}) {
    for (const PictureDevice device : kPictureDevices) {
      const GraphPtr graph = volumeGraph(1);
      const int pixels = outlinePixels(volumePicture(graph, device, size.width, size.height));
      FreeGraphPtr(graph);
      EXPECT_GE(pixels, 1) << nameOf(device) << " at " << size.width << " by " << size.height;
      EXPECT_LE(pixels, 1) << nameOf(device) << " at " << size.width << " by " << size.height;
    }
  }
}

int pixelsOf(const Image& picture, Argb colour) {
  return int(std::count(picture.pixels.begin(), picture.pixels.end(), colour));
}

// The pane has one look for every share: a colour given for one share, which painted every share's bars and
// answered 1, is not taken and changes nothing; given for every series it paints all the bars.
TEST_F(Library, AVolumePaneTakesItsLookForEveryShareAndNoneForOne) {
  const uint16_t blue[3] = {0, 0, 0xFFFF};
  struct Case {
    uint16_t object;
    uint16_t code;
    int16_t series;
    int16_t answer;
  };
  for (const Case c : {Case{KX_OBJ_STOCK_PANE2, KX_ATTR_AREA_COLOR, 0, 0},
                       Case{KX_OBJ_STOCK_PANE2, KX_ATTR_AREA_COLOR, 1, 0},
                       Case{KX_OBJ_STOCK_PANE2_SWATCH, KX_ATTR_AREA_COLOR, 1, 0},
                       Case{KX_OBJ_STOCK_PANE2, KX_ATTR_LINE_COLOR, 1, 0},
                       Case{KX_OBJ_STOCK_PANE2, KX_ATTR_AREA_COLOR, KX_ALL, 1}}) {
    const std::string name = "object " + std::to_string(c.object) + " code " + std::to_string(c.code) +
                             " series " + std::to_string(c.series);
    for (const PictureDevice device : kPictureDevices) {
      const GraphPtr graph = volumeGraph(2);
      // Drawn once, so that the set finds the pane's bars of each share.
      (void)volumePicture(graph, device, 320, 240);
      EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, c.object, c.series, KX_ALL, c.code,
                             const_cast<uint16_t*>(blue)),
                c.answer)
          << name;
      uint16_t read[3] = {};
      EXPECT_EQ(GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_STOCK_PANE2, KX_ALL, KX_ALL, c.code, read), 1)
          << name;
      const bool taken = c.answer == 1;
      EXPECT_EQ(read[2] == 0xFFFF && read[1] == 0, taken) << name;
      const Image picture = volumePicture(graph, device, 320, 240);
      const int blues = pixelsOf(picture, argb(0, 0, 255)), greens = pixelsOf(picture, argb(0, 255, 0));
      if (c.code == KX_ATTR_AREA_COLOR && taken) {
        EXPECT_GT(blues, 100) << name << " on " << nameOf(device);
        EXPECT_EQ(greens, 0) << name << " on " << nameOf(device);
      } else if (c.code == KX_ATTR_AREA_COLOR) {
        EXPECT_EQ(blues, 0) << name << " on " << nameOf(device);
        EXPECT_GT(greens, 100) << name << " on " << nameOf(device);
      }
      FreeGraphPtr(graph);
    }
  }
}

}  // namespace
}  // namespace kx::test
