// Circle markers of a scatter chart, measured by their ink on every device against the size and the place
// that their marker size and their point give them on the picture.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "charts/chart_fixture.h"

namespace kx::test {
namespace {

class CircleMarkers : public ::testing::Test {
 protected:
  void SetUp() override {
    InitQRVLIB();
    GloSetDefaultFontName("LiberationSans-Regular.ttf");
  }
  void TearDown() override { FiniQRVLIB(); }
};

// The red ink of a picture on white: how much of each pixel the red covers, summed, and its middle.
struct Ink {
  double amount = 0, x = 0, y = 0;
  double diameter() const { return std::sqrt(4 * amount / std::numbers::pi); }
};

Ink redInk(const Image& image) {
  Ink ink;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const Argb pixel = image.at(x, y);
      const int red = pixel >> 16 & 255, green = pixel >> 8 & 255, blue = pixel & 255;
      if (red - std::max(green, blue) <= 20) continue;
      const double cover = (255 - std::min(green, blue)) / 255.0;
      ink.amount += cover;
      ink.x += cover * (x + 0.5);
      ink.y += cover * (y + 0.5);
    }
  }
  if (ink.amount > 0) {
    ink.x /= ink.amount;
    ink.y /= ink.amount;
  }
  return ink;
}

// One red circle marker at (5.3, 5.3) on scales of 0 to 10, in a plot frame set by hand. The frame puts the
// point at (720, 540) in virtual units, and the page is 32,766 units across either way; the marker's box is
// its size across and is made square on the picture, so its side is the size taken at the shorter side's
// scale. A filled shape covers the edge pixels of its box, so its ink is a circle one pixel wider than the
// box, on the pixels about the point.
TEST_F(CircleMarkers, CoverTheirBoxAboutTheirPointOnEveryDevice) {
  struct Device {
    PictureDevice device;
    bool smoothed;
    const char* name;
  };
  const Device devices[] = {{PictureDevice::bitmap, false, "bitmap"},
                            {PictureDevice::bitmap, true, "smoothed bitmap"},
                            {PictureDevice::cairo, false, "cairo"},
                            {PictureDevice::svg, false, "SVG"}};
  constexpr double kSpan = 32766, kHalf = 16383;
  for (const auto& [width, height] : {std::pair{320, 240}, std::pair{800, 600}, std::pair{1600, 1200}}) {
    for (const int16_t size : {int16_t{100}, int16_t{160}, int16_t{220}, int16_t{400}, int16_t{1000}}) {
      const double side = size * height / kSpan;
      if (side < 1.5) continue;  // below a pixel and a half a marker is a dot or nothing
      Chart chart(KX_VARIANT_XY_SCATTER, {{5.3, 5.3}});
      chart.hideLegend();
      chart.color(0, kRed);
      RangeValue range{};
      range.mode = 1;
      range.second = 10;
      chart.set(KX_ATTR_X_RANGE, range);
      chart.set(KX_ATTR_Y1_RANGE, range);
      chart.set(KX_ATTR_SERIES_DISPLAY_MODE, SeriesWordValue{0, 1});
      chart.set(KX_ATTR_SERIES_SHAPE, uint16_t{4}, KX_OBJ_DATA_MARKER, 0);
      chart.set(KX_ATTR_MARKER_SIZE, size);
      const double x = (720 + kHalf) / kSpan * width, y = (kHalf - 540) / kSpan * height;
      for (const Device& d : devices) {
        const Ink ink =
            redInk(devicePicture(chart.get(), d.device, width, height, d.smoothed, true, PageGround::opaque));
        const std::string where = std::string(d.name) + ", size " + std::to_string(size) + " at " +
                                  std::to_string(width) + " x " + std::to_string(height);
        EXPECT_NEAR(ink.diameter(), side + 1, 0.8) << where;
        EXPECT_NEAR(ink.x, x, 1.0) << where;
        EXPECT_NEAR(ink.y, y, 1.0) << where;
      }
    }
  }
}

}  // namespace
}  // namespace kx::test
