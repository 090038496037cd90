// A wide series line with spikes of every steepness, drawn on the bitmap device and on cairo: the bitmap's
// stroke must be one piece along the path, its ink where cairo's is to within a pixel.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "charts/chart_fixture.h"
#include "support/device_pictures.h"

namespace kx::test {
namespace {

// The library and the face are set up for each test alone: the other tests of this program draw with the
// library's own default face.
class WidePolylines : public ::testing::Test {
 protected:
  void SetUp() override { library_.SetUp(); }
  void TearDown() override { library_.TearDown(); }

 private:
  Library library_;
};

// How much of the pixel the red ink covers, on white: 0 to 1.
double redCover(Argb pixel) {
  const int red = pixel >> 16 & 255, green = pixel >> 8 & 255, blue = pixel & 255;
  if (red - std::max(green, blue) <= 20) return 0;
  return (255 - std::min(green, blue)) / 255.0;
}

bool inkNear(const Image& image, int x, int y, int reach) {
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const int px = x + dx, py = y + dy;
      if (px >= 0 && py >= 0 && px < image.width && py < image.height && redCover(image.at(px, py)) > 0)
        return true;
    }
  }
  return false;
}

// The pixels that one picture inks wholly (its stroke's inside) and that the other leaves without ink
// within a pixel.
std::vector<std::string> unmatched(const Image& full, const Image& other, double cover, const char* what) {
  std::vector<std::string> misses;
  for (int y = 0; y < full.height; ++y) {
    for (int x = 0; x < full.width; ++x) {
      if (redCover(full.at(x, y)) >= cover && !inkNear(other, x, y, 1))
        misses.push_back(std::string(what) + " at " + std::to_string(x) + "," + std::to_string(y));
    }
  }
  return misses;
}

// Spikes from a floor of 0 to heights that give the joins at their tips every angle from 5 to 175 degrees,
// each between two groups at the floor.
struct Spikes {
  std::vector<double> values;
  std::vector<double> angles;
};
Spikes spikes(double groupPixels, double valuePixels) {
  Spikes made;
  made.values.push_back(0);
  for (double angle = 5; angle <= 175; angle += 10) {
    const double rise = groupPixels / std::tan(angle / 2 * std::numbers::pi / 180);
    made.values.push_back(rise / valuePixels);
    made.values.push_back(0);
    made.angles.push_back(angle);
  }
  return made;
}

TEST_F(WidePolylines, StayWholeAtEveryJoinAngleAsCairoDrawsThem) {
  // The plot frame is 24,000 of the 32,766 units across and 18,000 up, on a tall picture.
  constexpr int kAcross = 600, kUp = 900;
  constexpr double kPlotWidth = kAcross * 24000.0 / 32766, kPlotHeight = kUp * 18000.0 / 32766;
  constexpr double kTop = 150;
  ASSERT_LT(spikes(kPlotWidth / 37, kPlotHeight / kTop).values[1], 0.9 * kTop);
  for (const uint16_t width : {uint16_t{90}, uint16_t{130}, uint16_t{210}}) {
    for (const int join : {KX_JOIN_ROUND, KX_JOIN_MITER, KX_JOIN_BEVEL}) {
      for (const auto& [trueColour, smoothed] : {std::pair{false, false}, {true, false}, {true, true}}) {
        // 37 groups of about 12 pixels.
        const Spikes made = spikes(kPlotWidth / 37, kPlotHeight / kTop);
        ASSERT_EQ(made.values.size(), 37u);
        Chart chart(KX_VARIANT_VERTICAL_LINE_ABSOLUTE, {made.values});
        chart.hideLegend();
        chart.valueRange(0, kTop);
        chart.seriesLine(0, kRed, width);
        // No attribute sets a line's joins: they are in the series' own line look.
        GetDataSerLine(chart.get(), 0, 0)->endStyle = static_cast<uint16_t>(join << 8);
        const Image bitmap = devicePicture(chart.get(), PictureDevice::bitmap, kAcross, kUp, smoothed,
                                           trueColour, PageGround::opaque);
        const Image cairo =
            devicePicture(chart.get(), PictureDevice::cairo, kAcross, kUp, false, true, PageGround::opaque);
        ASSERT_FALSE(bitmap.pixels.empty());
        ASSERT_FALSE(cairo.pixels.empty());
        const std::string test = "width " + std::to_string(width) + ", join " + std::to_string(join) +
                                 (trueColour ? ", true colour" : ", 256 colours") +
                                 (smoothed ? ", smoothed" : "");
        // Cairo inks the inside of its stroke wholly: the bitmap inks there or a pixel off, leaving no gap.
        EXPECT_THAT(unmatched(cairo, bitmap, 0.9, "no bitmap ink"), ::testing::IsEmpty()) << test;
        // And the bitmap inks nothing a pixel away from any of cairo's ink.
        EXPECT_THAT(unmatched(bitmap, cairo, 0.5, "no cairo ink"), ::testing::IsEmpty()) << test;
      }
    }
  }
}

}  // namespace
}  // namespace kx::test
