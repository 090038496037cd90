// An area chart of more values than its plot has pixels, on every device: a run of zeros along the split of
// a split plot leaves the columns it spans without ink.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "charts/chart_fixture.h"

namespace kx::test {
namespace {

const auto* const library = ::testing::AddGlobalTestEnvironment(new Library);

constexpr int kDays = 365;
// The plot: about 145 pixels wide on a page 320 pixels wide, as a small page's plot of a year is.
constexpr Box kDenseFrame{-7250, 6000, 7250, -6000};
constexpr Rgb kFlowColor{0x3B3B, 0x6E6E, 0xA5A5}, kRainColor{0xE3E3, 0x9B9B, 0x3232};

// Dry spells of the summer, first and last day: each spans some pixels even on the small page.
constexpr std::pair<int, int> kDrySpells[] = {{190, 209}, {240, 251}, {280, 297}, {330, 341}};

bool dry(int day) {
  return std::ranges::any_of(kDrySpells,
                             [day](const auto& spell) { return spell.first <= day && day <= spell.second; });
}

bool wet(int day) { return !dry(day) && day % 3 != 1; }

// A year of daily flow over the split and of rain hanging from it, heavier in the winter, on two days in
// three outside the dry spells of the summer.
std::vector<std::vector<double>> year() {
  std::vector<double> flow(kDays), rain(kDays);
  for (int d = 0; d < kDays; ++d) {
    const double winter = 0.5 + 0.5 * std::cos(2 * M_PI * (d - 100) / kDays);
    rain[d] = wet(d) ? 4 + 30 * winter * ((d * 31 % 17) / 17.0) : 0;
    flow[d] = 10 + 60 * winter + 20 * ((d * 13 % 11) / 11.0);
  }
  return {flow, rain};
}

// Whether the pixel lies more than half-way from white towards the colour, and near it in hue.
bool inked(Argb pixel, Rgb color) {
  const Argb target = color.argb();
  double along = 0, length = 0, d[3], c[3];
  for (int k = 0; k < 3; ++k) {
    const int shift = 16 - 8 * k;
    d[k] = double(pixel >> shift & 255) - 255;
    c[k] = double(target >> shift & 255) - 255;
    along += d[k] * c[k];
    length += c[k] * c[k];
  }
  const double t = along / length;
  double off = 0;
  for (int k = 0; k < 3; ++k) off += (d[k] - t * c[k]) * (d[k] - t * c[k]);
  return t > 0.5 && off < 45 * 45;
}

int inkIn(const Image& image, int x, Rgb color) {
  int count = 0;
  for (int y = 0; y < image.height; ++y) count += inked(image.at(x, y), color);
  return count;
}

std::unique_ptr<Chart> hydrograph() {
  auto chart = std::make_unique<Chart>(KX_VARIANT_VERTICAL_AREA_BIPOLAR_ABSOLUTE, year());
  chart->set(KX_ATTR_PLOT_FRAME_BOX, kDenseFrame);
  chart->hideLegend();
  chart->color(0, kFlowColor);
  chart->color(1, kRainColor);
  EXPECT_EQ(chart->set(KX_ATTR_Y_SPLIT_POSITION, int16_t{35}, KX_OBJ_BACKGROUND), 1);
  chart->valueRange(0, 100);
  RangeValue rain{};
  rain.mode = 1;
  rain.first = 0;
  rain.second = 60;
  EXPECT_EQ(chart->set(KX_ATTR_Y2_RANGE, rain), 1);
  return chart;
}

// The columns of a dry spell, two pixels clear of its wet days on either side, have no rain on any
// device; the columns of the flow, which has a value every day, tell where the days lie.
TEST(DenseArea, DrySpellsInkNoRain) {
  const std::unique_ptr<Chart> chart = hydrograph();
  for (const auto& [width, height] : {std::pair{320, 240}, std::pair{800, 600}}) {
    for (const DrawingDevice& device : kDrawingDevices) {
      SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height) + " on the " + device.name);
      const Image picture = devicePicture(chart->get(), device.kind, width, height, device.smoothed, true);
      // The longest run of columns with flow, which the value labels beside the plot do not join.
      int left = 0, right = -1;
      for (int x = 0, start = 0; x < width; ++x) {
        if (inkIn(picture, x, kFlowColor) == 0) {
          start = x + 1;
        } else if (x - start > right - left) {
          left = start;
          right = x;
        }
      }
      ASSERT_GT(right - left, width / 3);
      const double step = double(right - left) / (kDays - 1);
      int clearColumns = 0, rainyColumns = 0;
      std::string inkedDry;  // the dry columns with rain, and how many pixels of it
      for (int x = left; x <= right; ++x) {
        bool nearWet = false;
        for (int d = 0; d < kDays && !nearWet; ++d) nearWet = wet(d) && std::abs(left + d * step - x) < 2;
        const int rain = inkIn(picture, x, kRainColor);
        if (!nearWet) {
          ++clearColumns;
          if (rain > 0) inkedDry += std::to_string(x) + ":" + std::to_string(rain) + " ";
        }
        rainyColumns += rain > 0;
      }
      EXPECT_EQ(inkedDry, "") << "of columns " << left << " to " << right;
      EXPECT_GT(clearColumns, 8);
      EXPECT_GT(rainyColumns, (right - left) / 2);
    }
  }
}

}  // namespace
}  // namespace kx::test
