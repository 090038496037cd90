// The colours that a host gives its looks, in every bitmap format and on both kinds of canvas, and the
// pictures behind them, read back by independent decoders.
#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "charts/chart_fixture.h"
#include "draw/bitmap/look_colours.h"
#include "kxsdk/kxsdk.h"
#include "support/image_files.h"
#include "support/scratch_folder.h"

namespace kx::test {
namespace {

// Exports charts in several bitmap formats and compares the decoded pixels with a true-colour PNG
// or with colours known beforehand. The tests build a chart, give it a page through setPage(), and
// export it with exportedImage() or deviceExport(). The library is started before each test and
// shut down after it, so charts are locals of the test body and are gone by the time TearDown
// runs.
class LookColours : public ::testing::Test {
 protected:
  void SetUp() override {
    InitQRVLIB();
    GloSetDefaultFontName("LiberationSans-Regular.ttf");
  }
  void TearDown() override { FiniQRVLIB(); }
};

// Each 16-bit channel repeats one byte, 0xE3E3 for 0xE3, so the step down to 8 bits is exact and
// pixels can be compared for equality.
constexpr Rgb kSouth{0xE3E3, 0x9B9B, 0x3232}, kEast{0x5C5C, 0xA8A8, 0x4040};

std::unique_ptr<Chart> areasOnAGradient() {
  auto chart = std::make_unique<Chart>(
      KX_VARIANT_VERTICAL_AREA_ABSOLUTE,
      std::vector<std::vector<double>>{{3, 7, 2, 9, 4, 6}, {5, 1, 8, 2, 6, 3}, {2, 4, 3, 5, 7, 1}});
  // Series 0 keeps its default colour; only series 1 and 2 are counted in the test.
  chart->color(1, kSouth);
  chart->color(2, kEast);
  setPage(chart->get(), Page::gradient, "");
  return chart;
}

TEST_F(LookColours, SeriesOnAGradientPageKeepTheirColoursInEveryFormat) {
  const auto chart = areasOnAGradient();
  const Image reference = exportedImage(chart->get(), Format::png24, kWidth, kHeight);
  // The colours must cover a large area in the reference, or the nine tenths asked for below would
  // say little.
  for (const Rgb color : {kSouth, kEast}) ASSERT_GT(countOf(reference, color.argb()), 10000);
  for (const Format format : kPaletteFormats) {
    const Image image = exportedImage(chart->get(), format, kWidth, kHeight);
    for (const Rgb color : {kSouth, kEast}) {
      // JPEG is lossy, so a channel may be off by 24 there; every other format has to hit the
      // colour exactly.
      const int within = format == Format::jpeg ? 24 : 0;
      EXPECT_GT(countNear(image, color.argb(), within), countOf(reference, color.argb()) * 9 / 10)
          << nameOf(format) << " " << std::hex << color.argb();
    }
    // The gradient has to share the palette with the series. 35 dB allows a mean squared error of
    // about 20.6, or some 4.5 levels a channel; JPEG is left out because its own loss counts as
    // well.
    if (format != Format::jpeg) {
      EXPECT_GE(psnr(image, reference), 35.0) << nameOf(format);
    }
  }
}

// Four series of bars, each in a gradient of its own or in a plain colour.
std::unique_ptr<Chart> barsIn(bool gradients) {
  auto chart = std::make_unique<Chart>(
      KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE,
      std::vector<std::vector<double>>{
          {3, 7, 2, 9, 4, 6}, {5, 1, 8, 2, 6, 3}, {2, 4, 3, 5, 7, 1}, {6, 2, 5, 3, 1, 8}});
  // Plain bars use just the first colour of each pair, so series 0 is either solid red or a
  // gradient that starts from red.
  const RGB16 ends[][2] = {{{0xFFFF, 0, 0}, {0x2020, 0, 0x8080}},
                           {{0, 0xC0C0, 0}, {0xFFFF, 0xFFFF, 0}},
                           {{0, 0, 0xFFFF}, {0, 0xFFFF, 0xFFFF}},
                           {{0x8080, 0x4040, 0}, {0xFFFF, 0xA0A0, 0xC0C0}}};
  for (int16_t series = 0; series < 4; ++series) {
    if (!gradients) {
      chart->color(series, {ends[series][0].red, ends[series][0].green, ends[series][0].blue});
      continue;
    }
    EffectDescriptor fill{};
    fill.kind = KX_EFFECT_PRESET_GRADIENT;
    fill.settings.preset = {ends[series][0], ends[series][1], {}, 1, 2, 0};
    EXPECT_EQ(chart->set(KX_ATTR_AREA_EFFECT, fill, KX_OBJ_DATA_ITEM, series), 1);
  }
  return chart;
}

// A true-colour device on a transparent page: the GIF leaves transparent, and the BMP paints in the page's
// colour, exactly the pixels that the PNG leaves transparent, however many colours the bars show.
TEST_F(LookColours, ATransparentPageStaysTransparentInAGifOrBmpOfAnyNumberOfColours) {
  for (const bool gradients : {false, true}) {
    SCOPED_TRACE(gradients ? "gradients" : "plain colours");
    const auto chart = barsIn(gradients);
    // The true-colour PNG has real alpha and serves as the map of which pixels are page.
    const Image png = decodeImage(deviceExport(chart->get(), KX_OUTPUT_PNG, 1, 320, 240, 1));
    ASSERT_EQ(png.pixels.size(), 320u * 240u);
    std::set<Argb> colors;
    for (const Argb pixel : png.pixels)
      if (pixel >> 24 != 0) colors.insert(pixel);
    // More than 256 visible colours force the GIF and BMP to merge some, which is where a visible
    // colour could slip into the page's entry or the page into another.
    EXPECT_GT(colors.size(), gradients ? 256u : 4u);
    const Image gif = decodeImage(deviceExport(chart->get(), KX_OUTPUT_GIF, 1, 320, 240, 1));
    const Image bmp = decodeImage(deviceExport(chart->get(), KX_OUTPUT_BMP, 1, 320, 240, 1));
    ASSERT_EQ(gif.pixels.size(), png.pixels.size());
    ASSERT_EQ(bmp.pixels.size(), png.pixels.size());
    int invisible = 0, wrongGif = 0, wrongBmp = 0;
    for (size_t i = 0; i < png.pixels.size(); ++i) {
      const bool clear = png.pixels[i] >> 24 == 0;
      invisible += clear;
      wrongGif += clear != (gif.pixels[i] >> 24 == 0);
      // The comparison counts errors both ways: a page pixel painted in another colour, and a
      // visible pixel painted in exactly the page's colour.
      wrongBmp += clear != (bmp.pixels[i] == kTransparentPageInBmp);
    }
    // At least a quarter of the picture, 19200 pixels, must be page, so that the zero counts below
    // rest on enough pixels.
    EXPECT_GT(invisible, 320 * 240 / 4);
    EXPECT_EQ(wrongGif, 0);
    EXPECT_EQ(wrongBmp, 0);
    EXPECT_EQ(bmp.at(0, 0), kTransparentPageInBmp);
  }
}

// A photo of more colours than a palette holds, with white stars below the colours that fill it.
TEST_F(LookColours, WhiteOfAPicturePageStaysOpaqueWithoutTransparency) {
  const ScratchFolder folder;
  // The fixed seed repeats the same photo on every run.
  std::minstd_rand random(7);
  const Image photo = makeImage(200, 150, [&](int x, int y) {
    // The stars start at row 101, on every ninth diagonal. The other pixels stay below 200 in each
    // channel, so none of them comes near white.
    if (y > 100 && (x + y) % 9 == 0) return argb(255, 255, 255);
    return argb(random() % 200, random() % 200, random() % 200);
  });
  const Bytes jpeg = encodeJpeg(photo);
  folder.write("photo.jpg", {reinterpret_cast<const char*>(jpeg.data()), jpeg.size()});
  Chart chart(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, {{3, 7, 2}, {5, 1, 8}});
  setPage(chart.get(), Page::picture, folder.path("photo.jpg"));
  // No transparency is passed, so the page is opaque and not one pixel may come back with alpha 0.
  for (const Format format : {Format::png, Format::gif, Format::raw, Format::devicePng}) {
    const Image image = exportedImage(chart.get(), format, 200, 150);
    ASSERT_EQ(image.pixels.size(), 200u * 150u) << nameOf(format);
    const auto invisible =
        std::count_if(image.pixels.begin(), image.pixels.end(), [](Argb pixel) { return pixel >> 24 == 0; });
    EXPECT_EQ(invisible, 0) << nameOf(format);
  }
}

TEST_F(LookColours, FiveBitChannelsOfAPictureReachWhite) {
  const ScratchFolder folder;
  // All 16 pixels use the single white entry. A 5-bit channel tops out at 31: shifted up by 3 it
  // gives only 248, and white needs the top bits repeated below, 248 + 7 = 255.
  const Bytes bmp = encodeBmp({4, 4, {argb(255, 255, 255)}, Bytes(16, 0)}, {16});
  folder.write("white.bmp", {reinterpret_cast<const char*>(bmp.data()), bmp.size()});
  Chart chart(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, {{3, 7, 2}});
  setPage(chart.get(), Page::picture, folder.path("white.bmp"));
  for (const Format format : {Format::png24, Format::png}) {
    const Image image = exportedImage(chart.get(), format, 200, 150);
    EXPECT_EQ(image.at(2, 2), argb(255, 255, 255)) << nameOf(format);
  }
}

// A frame of 50 by 50 at x 25 on a screen of 75 by 50: the page shows the frame on its right two thirds.
TEST_F(LookColours, AGifFrameLiesOnItsScreenAtItsOffset) {
  const ScratchFolder folder;
  // Every pixel of the frame is index 0, red, and the screen's background is index 1, blue, so the
  // two areas can be told apart.
  const Bytes gif = encodeGif({50, 50, {argb(255, 0, 0), argb(0, 0, 255)}, Bytes(50 * 50, 0)}, false, -1,
                              {.width = 75, .height = 50, .left = 25, .background = 1});
  folder.write("frame.gif", {reinterpret_cast<const char*>(gif.data()), gif.size()});
  Chart chart(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, {{3, 7, 2}});
  setPage(chart.get(), Page::picture, folder.path("frame.gif"));
  for (const Format format : {Format::png24, Format::png}) {
    const Image image = exportedImage(chart.get(), format, 300, 200);
    ASSERT_EQ(image.width, 300) << nameOf(format);
    // The page is four times the screen, 300 by 200 against 75 by 50, so the frame's offset of 25
    // lands at x 100 and its right edge at 299. Left of it, x 50 shows the screen's background.
    const PixelBox red = pixelsOf(image, argb(255, 0, 0));
    EXPECT_EQ(red.left, 100) << nameOf(format);
    EXPECT_EQ(red.right, 299) << nameOf(format);
    EXPECT_EQ(image.at(50, 2), argb(0, 0, 255)) << nameOf(format);
  }
}

}  // namespace
}  // namespace kx::test
