// Bar, line and area charts, drawn through the public calls and measured in the exported pixels.
#include <gmock/gmock.h>

#include <cstdlib>

#include "charts/chart_fixture.h"

namespace kx::test {
namespace {

const auto* const library = ::testing::AddGlobalTestEnvironment(new Library);

constexpr Rgb kFrameFill{65535, 65535, 0};

// Writes the image where KX_CHART_PICTURES names a folder, for a person to look at.
void keep(const Image& image, const char* name) {
  const char* folder = std::getenv("KX_CHART_PICTURES");
  if (!folder) return;
  Bytes samples;
  for (const Argb p : image.pixels) {
    samples.push_back(static_cast<uint8_t>(p >> 16));
    samples.push_back(static_cast<uint8_t>(p >> 8));
    samples.push_back(static_cast<uint8_t>(p));
  }
  const Bytes png = encodePng(image.width, image.height, samples, {.colorType = 2});
  if (FILE* f = std::fopen((std::string(folder) + "/" + name + ".png").c_str(), "wb")) {
    std::fwrite(png.data(), 1, png.size(), f);
    std::fclose(f);
  }
}

// Bars of 10, 20 and 40 on a fixed scale 0..50, each as long as its share of the frame; horizontal charts
// put the first group on top.
class BarFractionsTest : public ::testing::TestWithParam<int16_t> {};

TEST_P(BarFractionsTest, BarsTakeTheirShareOfTheFrame) {
  const bool vertical = GetParam() == 14;
  Chart chart(GetParam(), {{10, 20, 40}});
  chart.set(KX_ATTR_AREA_COLOR, kFrameFill, KX_OBJ_PLOT_FRAME);
  chart.valueRange(0, 50);
  chart.hideLegend();
  chart.set(KX_ATTR_GROUP_GAP, int16_t{30});
  chart.color(0, kRed);
  SetGraphTitle(chart.get(), "Sales");
  const Image image = chart.png();
  keep(image, vertical ? "bars" : "hbars");
  const PixelBox frame = pixelsOf(image, kFrameFill.argb());
  const int frameLength = vertical ? frame.height() : frame.width();
  const std::vector<PixelBar> bars = barsOf(image, kRed.argb(), vertical);
  ASSERT_EQ(bars.size(), 3u);
  const double shares[] = {0.2, 0.4, 0.8};
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(bars[i].length, shares[i] * frameLength, 1.0) << "bar " << i;
  bool dark = false;
  for (int y = 0; y < frame.top && !dark; ++y)
    for (int x = 0; x < image.width && !dark; ++x) dark = (image.at(x, y) & 0xffffff) < 0x404040;
  EXPECT_TRUE(dark) << "the title band above the frame holds the title";
}

INSTANTIATE_TEST_SUITE_P(Orientations, BarFractionsTest, ::testing::Values(14, 21));

}  // namespace
}  // namespace kx::test
