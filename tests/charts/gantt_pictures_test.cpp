// Gantt charts as a host exports them on the bitmap, cairo and SVG devices: a bar past either end of a given
// time range stops at the plot's edge, or is left out, as the axis's off-scale mode says, and every device
// inks a bar's pixels alike.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "charts/chart_fixture.h"

namespace kx::test {
namespace {

constexpr Rgb kPlan{0x2000, 0x4000, 0xC000}, kActual{0xC000, 0x6000, 0x1000};

struct Size {
  int width, height;
};

// Virtual units run from -16384 to 16384 across the page; the frame's left and right edges as columns.
double columnOf(int x, int width) { return (x + 16384.0) * width / 32768; }

// The pixels of about the colour, fully inked (not an edge smoothed into the page), whose column lies in
// [from, to).
int inkBetween(const Image& image, Rgb c, double from, double to) {
  int count = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (x >= from && x < to && channelChange(image.at(x, y), c.argb()) <= 24) ++count;
  return count;
}
int ink(const Image& image, Rgb c) { return inkBetween(image, c, 0, image.width); }

// The pixels of one picture that are of about the colour where those of the other are not, or the other way.
int inkChanged(const Image& a, const Image& b, Rgb c) {
  if (a.pixels.size() != b.pixels.size()) return -1;
  int changed = 0;
  for (size_t k = 0; k < a.pixels.size(); ++k)
    if ((channelChange(a.pixels[k], c.argb()) <= 24) != (channelChange(b.pixels[k], c.argb()) <= 24))
      ++changed;
  return changed;
}

class GanttPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    InitQRVLIB();
    GloSetDefaultFontName("LiberationSans-Regular.ttf");
  }
  void TearDown() override { FiniQRVLIB(); }
};

// A plan of four tasks over a range of 0 to 100 given to the time axis: one within it, one from 80 running
// to 120, one from -30 to 20, and one wholly past the end, from 110 to 115. Under mode 0 the bars past an end
// are left out; under 1 they are pinned to it, and under 2 and 3 drawn where they fall and cut at the plot's
// edge: either way a bar from 80 to 120 shows as one from 80 to 100 would and one from -30 as one from 0. The
// one wholly beyond shows as a bar from 100 to 100 where it is pinned, and not at all where it is cut. No
// device inks a bar outside the frame.
TEST_F(GanttPictures, ABarPastTheRangeStopsAtThePlotsEdgeOrIsLeftOut) {
  constexpr double kMissing = NAN;
  const std::vector<double> past{10, 20, 80, 40, -30, 50, 110, 5};
  const std::vector<double> cut{10, 20, 80, 20, 0, 20, kMissing, kMissing};
  const std::vector<double> pinned{10, 20, 80, 20, 0, 20, 100, 0};
  const std::vector<double> dropped{10, 20, kMissing, kMissing, kMissing, kMissing, kMissing, kMissing};
  const auto chartOf = [](const std::vector<double>& plan, uint16_t mode) {
    auto chart = std::make_unique<Chart>(KX_VARIANT_GANTT, std::vector<std::vector<double>>{plan});
    chart->hideLegend();
    chart->color(0, kPlan);
    chart->valueRange(0, 100);
    chart->set(KX_ATTR_Y1_OFF_SCALE_MODE, mode);
    return chart;
  };
  for (const Size size : {Size{320, 240}, Size{800, 600}})
    for (const uint16_t mode : {0, 1, 2, 3}) {
      const auto drawn = chartOf(past, mode);
      const auto expected = chartOf(mode == 0 ? dropped : mode == 1 ? pinned : cut, mode);
      const double left = columnOf(kFrame.left, size.width), right = columnOf(kFrame.right, size.width);
      for (const PictureDevice device : kPictureDevices) {
        const std::string what = std::to_string(size.width) + " x " + std::to_string(size.height) + " mode " +
                                 std::to_string(mode) + " on " + nameOf(device);
        const Image image = devicePicture(drawn->get(), device, size.width, size.height);
        ASSERT_EQ(image.width, size.width) << what;
        const int total = ink(image, kPlan);
        EXPECT_GT(total, 0) << what;
        // A pixel's slack for an edge that falls within a pixel.
        EXPECT_EQ(total, inkBetween(image, kPlan, std::floor(left) - 1, std::ceil(right) + 1))
            << what << ": ink beyond the plot's edges";
        // The bars that reach the range's ends touch the frame's edges; under mode 0 nothing comes near.
        const int atTheStart = inkBetween(image, kPlan, left - 1, left + 3);
        const int atTheEnd = inkBetween(image, kPlan, right - 3, right + 1);
        if (mode == 0) {
          EXPECT_EQ(atTheStart + atTheEnd, 0) << what;
        } else {
          EXPECT_GT(atTheStart, 0) << what << ": the bar from before the start";
          EXPECT_GT(atTheEnd, 0) << what << ": the bar past the end";
        }
        const Image alike = devicePicture(expected->get(), device, size.width, size.height);
        EXPECT_EQ(inkChanged(image, alike, kPlan), 0) << what << ": not the bars of the range alone";
      }
    }
}

// Bars of two series over a dozen tasks, on each device and at each size, ink as many pixels of their
// colours as cairo's: the raster bars are neither thicker nor longer, and at 320 x 240, where a bar is two or
// three pixels thick, the vector devices fill them as solidly.
TEST_F(GanttPictures, EveryDeviceInksTheBarsAlike) {
  std::vector<double> plan, actual;
  for (int t = 0; t < 12; ++t) {
    plan.insert(plan.end(), {t * 7.5, 6.0 + t % 4 * 3});
    actual.insert(actual.end(), {t * 7.5 + 1.5, 5.0 + t % 3 * 4});
  }
  Chart chart(KX_VARIANT_GANTT, {plan, actual});
  chart.hideLegend();
  chart.color(0, kPlan);
  chart.color(1, kActual);
  for (const Size size : {Size{320, 240}, Size{640, 480}, Size{800, 600}})
    for (const Rgb colour : {kPlan, kActual}) {
      const int cairo =
          ink(devicePicture(chart.get(), PictureDevice::cairo, size.width, size.height), colour);
      ASSERT_GT(cairo, 0);
      for (const DrawingDevice& device : kDrawingDevices) {
        const int count =
            ink(devicePicture(chart.get(), device.kind, size.width, size.height, device.smoothed), colour);
        EXPECT_LE(std::abs(count - cairo), cairo * 3 / 100)
            << device.name << " at " << size.width << " x " << size.height << ": " << count
            << " pixels of the bar colour against cairo's " << cairo;
      }
    }
}

}  // namespace
}  // namespace kx::test
