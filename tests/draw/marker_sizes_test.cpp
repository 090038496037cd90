// Circle markers of a scatter chart, measured by their ink on every device against the size and the place
// that their marker size and their point give them on the picture.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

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

// One red marker of the shape at (5.3, 5.3) on scales of 0 to 10, in a plot frame set by hand.
class OneMarker {
 public:
  OneMarker(uint16_t shape, int16_t size) : chart_(KX_VARIANT_XY_SCATTER, {{5.3, 5.3}}) {
    chart_.hideLegend();
    chart_.color(0, kRed);
    RangeValue range{};
    range.mode = 1;
    range.second = 10;
    chart_.set(KX_ATTR_X_RANGE, range);
    chart_.set(KX_ATTR_Y1_RANGE, range);
    chart_.set(KX_ATTR_SERIES_DISPLAY_MODE, SeriesWordValue{0, 1});
    chart_.set(KX_ATTR_SERIES_SHAPE, shape, KX_OBJ_DATA_MARKER, 0);
    chart_.set(KX_ATTR_MARKER_SIZE, size);
  }
  Chart& chart() { return chart_; }
  Image picture(PictureDevice device, int width, int height) {
    return devicePicture(chart_.get(), device, width, height, false, true, PageGround::opaque);
  }

 private:
  Chart chart_;
};

// One red circle marker. The frame puts the point at (720, 540) in virtual units, and the page is 32,766
// units across either way; the marker's box is its size across and is made square on the picture, so its
// side is the size taken at the shorter side's scale. A filled shape covers the edge pixels of its box, so
// its ink is a circle one pixel wider than the box, on the pixels about the point.
TEST_F(CircleMarkers, CoverTheirBoxAboutTheirPointOnEveryDevice) {
  constexpr double kSpan = 32766, kHalf = 16383;
  for (const auto& [width, height] : {std::pair{320, 240}, std::pair{800, 600}, std::pair{1600, 1200}}) {
    for (const int16_t size : {int16_t{100}, int16_t{160}, int16_t{220}, int16_t{400}, int16_t{1000}}) {
      const double side = size * height / kSpan;
      if (side < 1.5) continue;  // below a pixel and a half a marker is a dot or nothing
      OneMarker marker(4, size);
      const double x = (720 + kHalf) / kSpan * width, y = (kHalf - 540) / kSpan * height;
      for (const DrawingDevice& d : kDrawingDevices) {
        const Ink ink = redInk(
            devicePicture(marker.chart().get(), d.kind, width, height, d.smoothed, true, PageGround::opaque));
        const std::string where = std::string(d.name) + ", size " + std::to_string(size) + " at " +
                                  std::to_string(width) + " x " + std::to_string(height);
        EXPECT_NEAR(ink.diameter(), side + 1, 0.8) << where;
        EXPECT_NEAR(ink.x, x, 1.0) << where;
        EXPECT_NEAR(ink.y, y, 1.0) << where;
      }
    }
  }
}

int pixelsOfColor(const Image& image, Argb color) {
  return static_cast<int>(std::count(image.pixels.begin(), image.pixels.end(), color));
}

// A marker whose box is narrower and lower than a pixel keeps its point visible, in its own colour, on every
// device and in every shape: it covers the pixels of its box as the rectangle marker does, where the plain
// bitmap device and cairo rounded a circle, a diamond or a triangle away and SVG left a faint speck.
TEST_F(CircleMarkers, UnderAPixelCoverTheirBoxAsTheSquareDoesOnEveryDevice) {
  const struct {
    int width, height;
    int16_t size;
  } cases[] = {{320, 240, 10}, {320, 240, 60}, {320, 240, 130}, {1600, 1200, 25}};
  for (const auto& [width, height, size] : cases) {
    ASSERT_LT(size * height / 32766.0, 1);
    OneMarker square(1, size);
    std::vector<Image> squares;
    for (const PictureDevice device : kPictureDevices)
      squares.push_back(square.picture(device, width, height));
    const int covered = pixelsOfColor(squares[0], kRed.argb());
    ASSERT_GE(covered, 1);
    ASSERT_LE(covered, 4);
    for (const uint16_t shape : {uint16_t{4}, uint16_t{5}, uint16_t{8}, uint16_t{51}}) {
      OneMarker marker(shape, size);
      for (size_t d = 0; d < std::size(kPictureDevices); ++d) {
        const Image picture = marker.picture(kPictureDevices[d], width, height);
        const std::string where = std::string(nameOf(kPictureDevices[d])) + ", shape " +
                                  std::to_string(shape) + ", size " + std::to_string(size) + " at " +
                                  std::to_string(width);
        EXPECT_EQ(pixelsOfColor(picture, kRed.argb()), covered) << where;
        EXPECT_TRUE(picture == squares[d]) << where;
      }
    }
    // A shape of lines alone outlines its box in its line, which shows on every device as a rectangle's
    // outline of that width does.
    OneMarker cross(46, size);
    cross.chart().set(KX_ATTR_LINE_COLOR, kBlue, KX_OBJ_DATA_MARKER, 0);
    cross.chart().set(KX_ATTR_LINE_WIDTH, uint16_t{50}, KX_OBJ_DATA_MARKER, 0);
    cross.chart().set(KX_ATTR_LINE_OPACITY, uint16_t{255}, KX_OBJ_DATA_MARKER, 0);
    for (const PictureDevice device : kPictureDevices) {
      const Image picture = cross.picture(device, width, height);
      const auto bluish = [](Argb p) {
        return int(p & 255) - int(std::max(p >> 16 & 255, p >> 8 & 255)) > 60;
      };
      EXPECT_GE(std::count_if(picture.pixels.begin(), picture.pixels.end(), bluish), 1)
          << nameOf(device) << ", size " << size << " at " << width;
    }
  }
}

// A marker's outline is its series' item border, set through the marker object: a new border, as each data
// item's, is transparent, and once given an opacity it outlines the marker on every device.
TEST_F(CircleMarkers, AreOutlinedByTheItemBorderOnEveryDevice) {
  const Argb blue = kBlue.argb();
  for (const uint16_t shape : {uint16_t{1}, uint16_t{4}, uint16_t{8}}) {
    for (const bool opaque : {false, true}) {
      OneMarker marker(shape, 1500);  // 27 pixels at 800 by 600
      EXPECT_EQ(marker.chart().set(KX_ATTR_LINE_COLOR, kBlue, KX_OBJ_DATA_MARKER, 0), 1);
      EXPECT_EQ(marker.chart().set(KX_ATTR_LINE_WIDTH, uint16_t{200}, KX_OBJ_DATA_MARKER, 0), 1);  // 3.7 px
      if (opaque) {
        EXPECT_EQ(marker.chart().set(KX_ATTR_LINE_OPACITY, uint16_t{255}, KX_OBJ_DATA_MARKER, 0), 1);
      }
      for (const PictureDevice device : kPictureDevices) {
        const Image picture = marker.picture(device, 800, 600);
        const std::string where =
            std::string(nameOf(device)) + ", shape " + std::to_string(shape) + (opaque ? ", opaque" : "");
        // The outline's ink: at least a pixel wide all round a shape some 27 pixels across, whose
        // perimeter is at least that of the triangle of its box.
        const int outline = pixelsOfColor(picture, blue);
        if (opaque) {
          EXPECT_GT(outline, 70) << where;
        } else {
          EXPECT_EQ(outline, 0) << where;
        }
        EXPECT_GT(pixelsOfColor(picture, kRed.argb()), 50) << where;
      }
    }
  }
}

}  // namespace
}  // namespace kx::test
