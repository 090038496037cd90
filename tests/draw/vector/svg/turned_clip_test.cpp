// A turned text drawn under a clip shows on the SVG where the bitmap device draws it. The clip rectangle is
// in page coordinates, while a viewer reads a clip named on an element after the element's own transform.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "charts/chart_fixture.h"
#include "support/device_pictures.h"

namespace kx::test {
namespace {

class SvgTurnedClip : public ::testing::Test {
 protected:
  // One face on every device, so that the labels' glyphs are of one size.
  void SetUp() override {
    InitQRVLIB();
    GloSetDefaultFontName("LiberationSans-Regular.ttf");
  }
  void TearDown() override { FiniQRVLIB(); }
};

// The pixels that the data labels change: the chart drawn with them against the chart drawn without.
std::vector<bool> labelInk(Chart& chart, PictureDevice device, int width, int height, PageGround ground) {
  chart.set(KX_ATTR_DATA_LABEL_FLAGS, uint16_t{0});
  const Image bare = devicePicture(chart.get(), device, width, height, false, true, ground);
  chart.set(KX_ATTR_DATA_LABEL_FLAGS, uint16_t{1});
  const Image labelled = devicePicture(chart.get(), device, width, height, false, true, ground);
  std::vector<bool> ink(size_t(width) * size_t(height), false);
  if (bare.pixels.size() != ink.size() || labelled.pixels.size() != ink.size()) return ink;
  for (size_t i = 0; i < ink.size(); ++i) ink[i] = channelChange(bare.pixels[i], labelled.pixels[i]) > 96;
  return ink;
}

// Of the SVG's label pixels, how many lie within `reach` pixels of one of the bitmap's.
int nearBitmap(const std::vector<bool>& svg, const std::vector<bool>& bitmap, int width, int height,
               int reach) {
  int near = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (!svg[size_t(y) * size_t(width) + size_t(x)]) continue;
      bool found = false;
      for (int v = std::max(0, y - reach); v <= std::min(height - 1, y + reach) && !found; ++v)
        for (int u = std::max(0, x - reach); u <= std::min(width - 1, x + reach) && !found; ++u)
          found = bitmap[size_t(v) * size_t(width) + size_t(u)];
      near += found;
    }
  return near;
}

// Upright bars with their values as data labels, turned a quarter or an eighth of a turn, with the value
// scale's off-scale values clipped to the plot (so that the labels are drawn under the plot's clip) or not.
TEST_F(SvgTurnedClip, TurnedDataLabelsShowWhereTheBitmapDeviceDrawsThem) {
  struct Case {
    uint16_t orientation;  // of the data labels' font: 2 a quarter turn, 5 an eighth
    uint16_t offScale;     // 2 clips the plot's contents
  };
  for (const Case c : {Case{2, 2}, Case{5, 2}, Case{2, 0}})
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{320, 240}})
      for (const PageGround ground : kPageGrounds) {
        Chart chart(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE,
                    {{4538, 2724, 3981, 5120, 4410}, {2724, 4538, 3120, 2890, 3675}});
        chart.hideLegend();
        chart.valueRange(0, 8000);
        chart.set(KX_ATTR_Y1_OFF_SCALE_MODE, c.offScale);
        chart.set(KX_ATTR_FONT_SIZE, int16_t{1200}, KX_OBJ_DATA_LABEL);
        chart.set(KX_ATTR_FONT_ORIENTATION, c.orientation, KX_OBJ_DATA_LABEL);
        const std::vector<bool> bitmap = labelInk(chart, PictureDevice::bitmap, width, height, ground);
        const std::vector<bool> svg = labelInk(chart, PictureDevice::svg, width, height, ground);
        const int bitmapInk = int(std::count(bitmap.begin(), bitmap.end(), true));
        const int svgInk = int(std::count(svg.begin(), svg.end(), true));
        SCOPED_TRACE(testing::Message()
                     << "orientation " << c.orientation << ", off-scale mode " << c.offScale << ", " << width
                     << " by " << height << ", " << pageName(ground));
        ASSERT_GT(bitmapInk, 100);
        EXPECT_GT(svgInk, bitmapInk / 2)
            << "the SVG's labels inked " << svgInk << " pixels, the bitmap's " << bitmapInk;
        EXPECT_GE(nearBitmap(svg, bitmap, width, height, 3), svgInk * 9 / 10);
      }
}

}  // namespace
}  // namespace kx::test
