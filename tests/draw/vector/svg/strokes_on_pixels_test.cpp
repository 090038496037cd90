// Thin lines in SVG, as librsvg renders them, on the pixels where the bitmap device inks them.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "charts/chart_fixture.h"
#include "support/device_pictures.h"

namespace kx::test {
namespace {

class StrokesOnPixels : public ::testing::Test {
 protected:
  void SetUp() override { InitQRVLIB(); }
  void TearDown() override { FiniQRVLIB(); }
};

constexpr Rgb kDark{0x4040, 0x4040, 0x4040}, kPale{0xdcdc, 0xdcdc, 0xdcdc}, kMiddle{0x7474, 0x7474, 0x7474};

struct Area {
  int left, top, right, bottom;
};
// Around the frame, in pixels.
constexpr Area kArea{100, 125, 700, 472};

int channelDifference(Argb a, Argb b) {
  int largest = 0;
  for (const int shift : {0, 8, 16})
    largest = std::max(largest, std::abs(int(a >> shift & 255) - int(b >> shift & 255)));
  return largest;
}

// A bubble chart with no bubble on its scales: the frame in a dark line, whose top edge the top grid line
// covers in a pale one, the other grid lines, and quadrant lines across the middle, all of one width.
TEST_F(StrokesOnPixels, FrameGridAndQuadrantLinesLieOnTheBitmapDevicesRows) {
  for (const uint16_t width : {uint16_t{20}, uint16_t{55}, uint16_t{110}, uint16_t{164}, uint16_t{218}}) {
    Chart chart(KX_VARIANT_BUBBLE, {{-50, 50, 10}});
    chart.hideLegend();
    RangeValue range{};
    range.mode = 1;
    range.first = 0;
    range.second = 100;
    chart.set(KX_ATTR_X_RANGE, range);
    chart.set(KX_ATTR_Y1_RANGE, range);
    chart.set(KX_ATTR_Z_RANGE, range);
    chart.set(KX_ATTR_QUADRANT_ROWS, int16_t{2});
    chart.set(KX_ATTR_QUADRANT_COLUMNS, int16_t{2});
    chart.set(KX_ATTR_QUADRANT_ROW_SPLIT, int16_t{50});
    chart.set(KX_ATTR_QUADRANT_COLUMN_SPLIT, int16_t{50});
    for (const auto& [object, color] :
         {std::pair{KX_OBJ_PLOT_FRAME, kDark}, std::pair{KX_OBJ_Y1_MAJOR_GRID, kPale},
          std::pair{KX_OBJ_QUADRANT_LINE, kMiddle}}) {
      chart.set(KX_ATTR_LINE_COLOR, color, object);
      chart.set(KX_ATTR_LINE_WIDTH, width, object);
    }
    const Image bitmap = devicePicture(chart.get(), PictureDevice::bitmap, kWidth, kHeight);
    const Image svg = devicePicture(chart.get(), PictureDevice::svg, kWidth, kHeight);
    ASSERT_EQ(bitmap.width, svg.width);
    // The rows and columns that the bitmap device inks across most of the frame.
    const auto inked = [&](int x, int y) {
      return channelDifference(bitmap.at(x, y), argb(255, 255, 255)) > 16;
    };
    std::vector<int> rows, columns;
    for (int y = kArea.top; y < kArea.bottom; ++y) {
      int count = 0;
      for (int x = kArea.left; x < kArea.right; ++x) count += inked(x, y);
      if (count > (kArea.right - kArea.left) * 3 / 4) rows.push_back(y);
    }
    for (int x = kArea.left; x < kArea.right; ++x) {
      int count = 0;
      for (int y = kArea.top; y < kArea.bottom; ++y) count += inked(x, y);
      if (count > (kArea.bottom - kArea.top) * 3 / 4) columns.push_back(x);
    }
    ASSERT_GE(rows.size(), 3u) << width;
    ASSERT_GE(columns.size(), 3u) << width;
    const auto near = [](const std::vector<int>& lines, int at) {
      return std::ranges::any_of(lines, [at](int line) { return std::abs(line - at) <= 3; });
    };
    int differ = 0;
    for (int y = kArea.top; y < kArea.bottom; ++y)
      for (int x = kArea.left; x < kArea.right; ++x) {
        // Where two lines cross or one ends, the bitmap device inks the last pixel whole, cairo and SVG half.
        if (near(rows, y) && near(columns, x)) continue;
        if (channelDifference(bitmap.at(x, y), svg.at(x, y)) > 24) {
          if (differ < 5) ADD_FAILURE() << "width " << width << " at " << x << ", " << y;
          ++differ;
        }
      }
    EXPECT_EQ(differ, 0) << "width " << width;
  }
}

// The middle of a red line's ink in each column, weighted by how red each pixel is, over any grey; none for a
// column without red.
std::vector<std::optional<double>> redMiddles(const Image& image) {
  std::vector<std::optional<double>> middles(image.width);
  for (int x = 0; x < image.width; ++x) {
    double weight = 0, sum = 0;
    for (int y = 0; y < image.height; ++y) {
      const Argb p = image.at(x, y);
      const double red = std::max(0, int(p >> 16 & 255) - int(p >> 8 & 255)) / 255.0;
      weight += red;
      sum += red * (y + 0.5);
    }
    if (weight > 0.5) middles[x] = sum / weight;
  }
  return middles;
}

// A series line of a line chart from one point to another, at several widths and slopes: in the columns
// between its ends its ink lies where the bitmap device's does, within the bitmap device's own rounding of
// each column to a whole row and the width's.
TEST_F(StrokesOnPixels, SlantedSeriesLinesLieWhereTheBitmapDeviceDrawsThem) {
  struct Case {
    uint16_t width;
    double from, to;
  };
  for (const Case c : {Case{55, 10, 90}, Case{55, 40, 47}, Case{164, 85, 15}, Case{55, 10, 11}}) {
    Chart chart(KX_VARIANT_VERTICAL_LINE_ABSOLUTE, {{c.from, c.to}});
    chart.hideLegend();
    chart.valueRange(0, 100);
    chart.seriesLine(0, kRed, c.width);
    const Image bitmap = devicePicture(chart.get(), PictureDevice::bitmap, kWidth, kHeight);
    const Image svg = devicePicture(chart.get(), PictureDevice::svg, kWidth, kHeight);
    ASSERT_EQ(bitmap.width, svg.width);
    const auto expected = redMiddles(bitmap), drawn = redMiddles(svg);
    const auto first =
        std::ranges::find_if(expected, [](auto m) { return m.has_value(); }) - expected.begin();
    const auto last =
        expected.rend() -
        std::ranges::find_if(expected.rbegin(), expected.rend(), [](auto m) { return m.has_value(); }) - 1;
    // Away from the markers at the ends.
    double total = 0, largest = 0;
    int columns = 0;
    for (auto x = first + 20; x <= last - 20; ++x) {
      ASSERT_TRUE(expected[x] && drawn[x]) << x;
      const double off = *drawn[x] - *expected[x];
      total += off;
      largest = std::max(largest, std::fabs(off));
      ++columns;
    }
    ASSERT_GT(columns, 100);
    EXPECT_LT(std::fabs(total / columns), 0.15) << c.width << " " << c.from << " " << c.to;
    EXPECT_LT(largest, 0.6) << c.width << " " << c.from << " " << c.to;
  }
}

}  // namespace
}  // namespace kx::test
