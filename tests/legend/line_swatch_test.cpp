// A legend's line swatches as a host sees them drawn: a wide line with round or square ends keeps to the room
// of its swatch and clear of its entry's name, on every device and size.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <string>

#include "charts/chart_fixture.h"
#include "kxsdk/kxsdk.h"
#include "support/device_pictures.h"

namespace kx::test {
namespace {

constexpr Rgb kSeries[3] = {kRed, kGreen, kBlue};
constexpr const char* kNames[3] = {"Central", "Harbour", "University"};

class LegendLineSwatches : public ::testing::Test {
 protected:
  void SetUp() override {
    InitQRVLIB();
    GloSetDefaultFontName("LiberationSans-Regular.ttf");
  }
  void TearDown() override { FiniQRVLIB(); }
};

// Three series drawn as their lines alone, 400 units wide, with the given ends, laid out with the legend on
// the right for a page of the picture's size.
void drawAsLines(Chart& chart, int cap, int width, int height) {
  GraphPtr graph = chart.get();
  const SeriesWordValue lineAlone{KX_INDEX_EVERY, 2};
  chart.set(KX_ATTR_SERIES_DISPLAY_MODE, lineAlone);
  for (int16_t s = 0; s < 3; ++s) {
    SetGraphSeriesLabel(graph, s, kNames[s]);
    chart.seriesLine(s, kSeries[s], 400);
    GetDataSerLine(graph, 0, s)->endStyle = static_cast<uint16_t>(cap | KX_JOIN_MITER << 8);
  }
  SetGraphDocSize(graph, (width * 2540 + 48) / 96, (height * 2540 + 48) / 96);
  ASSERT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, PDE_SIDE_RIGHT, uint16_t(width), uint16_t(height)),
            E00_OK);
}

bool isColoured(Argb p) {
  const int r = p >> 16 & 0xFF, g = p >> 8 & 0xFF, b = p & 0xFF;
  return std::max({r, g, b}) - std::min({r, g, b}) >= 60;
}
bool isText(Argb p) {
  const int r = p >> 16 & 0xFF, g = p >> 8 & 0xFF, b = p & 0xFF;
  return std::max({r, g, b}) - std::min({r, g, b}) < 40 && std::max({r, g, b}) < 170;
}
// Whether the pixel's strongest channel is the series colour's: red, green or blue.
bool isOfSeries(Argb p, int series) {
  const int channel[3] = {int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)};
  return isColoured(p) && std::max_element(channel, channel + 3) - channel == series;
}

// An entry's swatch and name as drawn right of the plot frame: the columns of the swatch's ink, and the
// first column of the name's ink in the rows of the swatch and a few about them.
struct Entry {
  int swatchLeft = INT_MAX, swatchRight = -1, nameLeft = INT_MAX;
  int clear() const { return nameLeft - swatchRight - 1; }
};

Entry entryOf(const Image& picture, int fromColumn, int series) {
  Entry entry;
  int top = INT_MAX, bottom = -1;
  for (int y = 0; y < picture.height; ++y)
    for (int x = fromColumn; x < picture.width; ++x)
      if (isOfSeries(picture.at(x, y), series)) {
        entry.swatchLeft = std::min(entry.swatchLeft, x), entry.swatchRight = std::max(entry.swatchRight, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  const int reach = bottom - top + 2;
  for (int y = std::max(0, top - reach); y <= std::min(picture.height - 1, bottom + reach); ++y)
    for (int x = std::max(fromColumn, entry.swatchLeft); x < picture.width; ++x)
      if (isText(picture.at(x, y))) {
        entry.nameLeft = std::min(entry.nameLeft, x);
        break;
      }
  return entry;
}

// The first column right of the plot frame, on a device of the picture's size.
int rightOfFrame(GraphPtr graph, int width, int height) {
  Box frame{};
  GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_PLOT_FRAME_BOX, &frame);
  DrawEnv* env = kx_AllocDevice(KX_DEVICE_BITMAP);
  EXPECT_EQ(kx_SetSize(env, uint16_t(width), uint16_t(height)), E00_OK);
  Rect pixels{frame.left, frame.top, frame.right, frame.bottom};
  vdRect(env, &pixels);
  kx_FreeDevice(env);
  return std::max(pixels.left, pixels.right) + 3;
}

// A round or square end reaches half the line's width past the end it is drawn at: the devices that draw
// such ends draw the swatch's line shorter by that, so that its ink spans what a flat-ended line's does and
// stops short of the name.
TEST_F(LegendLineSwatches, WithRoundOrSquareEndsKeepToTheirRoomAndClearOfTheirNames) {
  const std::vector<std::vector<double>> rows = {
      {120, 410, 530, 260, 180}, {60, 150, 420, 110, 90}, {20, 90, 310, 470, 150}};
  for (const std::array<int, 2> size : {std::array{320, 240}, std::array{800, 600}, std::array{1600, 1200}})
    for (const PictureDevice device : kPictureDevices) {
      const int width = size[0], height = size[1];
      std::array<Entry, 3> flat{};
      for (const int cap : {KX_CAP_BUTT, KX_CAP_ROUND, KX_CAP_SQUARE}) {
        Chart chart(KX_VARIANT_VERTICAL_LINE_ABSOLUTE, rows);
        drawAsLines(chart, cap, width, height);
        const Image picture =
            devicePicture(chart.get(), device, width, height, true, true, PageGround::opaque);
        const int from = rightOfFrame(chart.get(), width, height);
        for (int s = 0; s < 3; ++s) {
          const Entry entry = entryOf(picture, from, s);
          const std::string where = std::string(nameOf(device)) + " at " + std::to_string(width) + ", cap " +
                                    std::to_string(cap) + ", " + kNames[s];
          ASSERT_GE(entry.swatchRight, 0) << where;
          ASSERT_LT(entry.nameLeft, INT_MAX) << where;
          EXPECT_GE(entry.clear(), 1) << where << ": the swatch's ink meets its name";
          if (cap == KX_CAP_BUTT) {
            flat[s] = entry;
            continue;
          }
          EXPECT_LE(std::abs(entry.swatchRight - flat[s].swatchRight), 1) << where;
          EXPECT_LE(std::abs(entry.swatchLeft - flat[s].swatchLeft), 1) << where;
        }
      }
    }
}

}  // namespace
}  // namespace kx::test
