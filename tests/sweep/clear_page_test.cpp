// Charts of the type catalogue exported on a clear page, as a host lays them over its own backdrop: what the
// backdrop shows through is what an opaque page of the backdrop's colour shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "kxsdk/kxsdk.h"
#include "support/device_pictures.h"

extern "C" {
#include "catalogue.h"
#include "gallery.h"
}

namespace kx::test {
namespace {

class ClearPage : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    InitQRVLIB();
    GloSetDefaultFontName("LiberationSans-Regular.ttf");
  }
  static void TearDownTestSuite() { FiniQRVLIB(); }
};

// The picture laid over a backdrop of the colour: each pixel mixed with it by its opacity.
Image laidOver(const Image& picture, Argb backdrop) {
  return makeImage(picture.width, picture.height, [&](int x, int y) {
    const Argb pixel = picture.at(x, y);
    const uint32_t alpha = pixel >> 24;
    Argb mixed = argb(0, 0, 0);
    for (int shift = 0; shift < 24; shift += 8)
      mixed |= (((pixel >> shift & 0xFF) * alpha + (backdrop >> shift & 0xFF) * (255 - alpha) + 127) / 255)
               << shift;
    return mixed;
  });
}

// A chart of each family on a clear page, laid over a backdrop, is its chart on an opaque page of the
// backdrop's colour, but for the rounding of smoothed edges: on cairo and SVG, and on the bitmap device with
// an alpha channel, in true colour with and without smoothing, over a dark backdrop, where a smoothed edge
// mixed with white on the clear page would show as a light rim. The bitmap device's PNG of a clear page
// without an alpha channel marks a colour transparent and mixes smoothed edges with white, as a picture with
// one transparent colour must: over white it is the opaque page's.
TEST_F(ClearPage, LaidOverABackdropItIsTheOpaquePageOfTheBackdropsColour) {
  struct Output {
    PictureDevice device;
    PageGround page;
    bool antialiased, trueColour;
    Argb backdrop;
  };
  const Argb dark = argb(0x10, 0x20, 0x30), white = argb(255, 255, 255);
  const Output outputs[] = {
      {PictureDevice::cairo, PageGround::transparent, false, false, dark},
      {PictureDevice::svg, PageGround::transparent, false, false, dark},
      {PictureDevice::bitmap, PageGround::transparentWithAlpha, false, true, dark},
      {PictureDevice::bitmap, PageGround::transparentWithAlpha, true, true, dark},
      {PictureDevice::bitmap, PageGround::transparent, false, false, white},
      {PictureDevice::bitmap, PageGround::transparent, true, true, white},
  };
  const int16_t variants[] = {KX_VARIANT_VERTICAL_AREA_ABSOLUTE,
                              KX_VARIANT_VERTICAL_LINE_ABSOLUTE,
                              KX_VARIANT_RING_PIE,
                              KX_VARIANT_MULTIPLE_PROPORTIONAL_PIES,
                              KX_VARIANT_XY_SCATTER_WITH_LABELS,
                              KX_VARIANT_RADAR_AREA_ABSOLUTE,
                              KX_VARIANT_TABLE,
                              KX_VARIANT_3D_RISER_BARS,
                              KX_VARIANT_GAUGE,
                              KX_VARIANT_BOX_PLOT,
                              KX_VARIANT_SPECTRAL};
  constexpr int kWidth = 320, kHeight = 240;
  for (const int16_t variant : variants)
    for (const Output& o : outputs) {
      const std::string output = std::string(kx_GetGraphTypeName(variant)) + " on " + nameOf(o.device) +
                                 (o.trueColour ? " in true colour" : "") +
                                 (o.antialiased ? ", smoothed" : "") + " on " + pageName(o.page);
      int trueDepth = 0;
      const GraphPtr graph = catalogue_graph(variant, &trueDepth);
      ASSERT_NE(graph, nullptr);
      ASSERT_EQ(gallery_lay_out_at(graph, kWidth, kHeight, trueDepth), 0);
      // The page without a colour, as cairo and SVG draw a page that has one at transparency 1 too, and then,
      // on the opaque page, in the backdrop's colour.
      const auto set = [&](uint16_t code, const void* value) {
        EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, code,
                               const_cast<void*>(value)),
                  1)
            << output;
      };
      const uint16_t noColour = 1, coloured = 0;
      const uint16_t colour[3] = {uint16_t((o.backdrop >> 16 & 0xFF) * 257),
                                  uint16_t((o.backdrop >> 8 & 0xFF) * 257),
                                  uint16_t((o.backdrop & 0xFF) * 257)};
      set(KX_ATTR_AREA_NO_COLOR, &noColour);
      const Image clear =
          devicePicture(graph, o.device, kWidth, kHeight, o.antialiased, o.trueColour, o.page);
      set(KX_ATTR_AREA_COLOR, colour);
      set(KX_ATTR_AREA_NO_COLOR, &coloured);
      const Image opaque =
          devicePicture(graph, o.device, kWidth, kHeight, o.antialiased, o.trueColour, PageGround::opaque);
      FreeGraphPtr(graph);
      ASSERT_EQ(opaque.width, kWidth) << output;
      ASSERT_EQ(clear.width, kWidth) << output;
      EXPECT_GT(std::ranges::count_if(clear.pixels, [&](Argb p) { return isPage(p, o.page); }),
                kWidth * kHeight / 10)
          << output << ": the page does not show through";
      const Image over = laidOver(clear, o.backdrop);
      int differ = 0, first = 0;
      for (size_t i = 0; i < over.pixels.size(); ++i)
        if (channelChange(over.pixels[i], opaque.pixels[i]) > 24 && differ++ == 0) first = int(i);
      EXPECT_EQ(differ, 0) << output << ": the first at (" << first % kWidth << ", " << first / kWidth << ") "
                           << std::hex << over.pixels[size_t(first)] << " where the opaque page has "
                           << opaque.pixels[size_t(first)];
    }
}

}  // namespace
}  // namespace kx::test
