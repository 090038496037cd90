// The catalogue in the gallery's house style gives every series that a chart draws a colour of its own,
// the series that a chart adds to the host's data as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kxsdk/kxsdk.h"
#include "support/device_pictures.h"

extern "C" {
#include "catalogue.h"
#include "gallery.h"
#include "house_style.h"
}

namespace kx::test {
namespace {

class SeriesColours : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    InitQRVLIB();
    GloSetDefaultFontName("LiberationSans-Regular.ttf");
  }
  static void TearDownTestSuite() { FiniQRVLIB(); }
};

Argb paletteColour(int k) {
  const uint16_t* rgb = kHousePalette[k];
  return argb(rgb[0] >> 8, rgb[1] >> 8, rgb[2] >> 8);
}

// Every variant laid out as the catalogue draws it: the fill colours of the items it colours (its groups when
// it colours by group, else its series and the running share a Pareto chart adds) are all different.
TEST_F(SeriesColours, EveryCatalogueChartGivesEachSeriesAColourOfItsOwn) {
  for (int16_t variant = 0; variant < KX_VARIANT_COUNT; ++variant) {
    const std::string name = kx_GetGraphTypeName(variant);
    int trueDepth = 0;
    const GraphPtr graph = catalogue_graph(variant, &trueDepth);
    ASSERT_NE(graph, nullptr) << name;
    ASSERT_EQ(gallery_lay_out_at(graph, 320, 240, trueDepth), 0) << name;
    GraphDataInfo info{};
    GetGraphDataInfo(graph, &info);
    uint16_t colourBy = 0;
    GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_COLOR_BY, &colourBy);
    const int added = variant == KX_VARIANT_PARETO_PERCENT ? 1 : 0;
    const int items = colourBy == 2 ? info.groupCount : info.seriesCount + added;
    std::vector<Argb> seen;
    for (int16_t k = 0; k < items; ++k) {
      SeriesColorValue colour{k, 0, 0, 0};
      EXPECT_EQ(GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_SERIES_COLOR,
                             &colour),
                1)
          << name << ", item " << k;
      const Argb rgb = argb(colour.red >> 8, colour.green >> 8, colour.blue >> 8);
      const auto earlier = std::ranges::find(seen, rgb);
      EXPECT_TRUE(earlier == seen.end())
          << name << ": item " << k << " has the colour of item " << (earlier - seen.begin());
      seen.push_back(rgb);
    }
    FreeGraphPtr(graph);
  }
}

// The Pareto chart's legend, right of the share's axis, shows the bars' swatch in the first palette colour
// and the running share's swatch in the second, on every device, on the new device's page and on a clear
// page with an alpha channel.
TEST_F(SeriesColours, TheRunningShareHasItsOwnSwatchOnEveryDevice) {
  constexpr int kWidth = 800, kHeight = 600;
  const auto near = [](Argb pixel, Argb colour) { return channelChange(pixel, colour) <= 24; };
  for (const PictureDevice device : kPictureDevices)
    for (const PageGround page : {PageGround::asNewDevice, PageGround::transparentWithAlpha}) {
      SCOPED_TRACE(pageName(page));
      int trueDepth = 0;
      const GraphPtr graph = catalogue_graph(KX_VARIANT_PARETO_PERCENT, &trueDepth);
      ASSERT_NE(graph, nullptr);
      ASSERT_EQ(gallery_lay_out_at(graph, kWidth, kHeight, trueDepth), 0);
      const bool clear = page == PageGround::transparentWithAlpha;
      const Image picture = devicePicture(graph, device, kWidth, kHeight, false, clear, page);
      FreeGraphPtr(graph);
      ASSERT_EQ(picture.width, kWidth) << nameOf(device);
      int bars = 0, share = 0;
      for (int y = 0; y < kHeight; ++y)
        for (int x = kWidth * 4 / 5; x < kWidth; ++x) {
          bars += near(picture.at(x, y), paletteColour(0));
          share += near(picture.at(x, y), paletteColour(1));
        }
      EXPECT_GT(bars, 20) << nameOf(device);
      EXPECT_GT(share, 20) << nameOf(device) << ": the running share's swatch is not in its own colour";
      EXPECT_LT(bars, 3 * std::max(share, 1)) << nameOf(device);
    }
}

}  // namespace
}  // namespace kx::test
