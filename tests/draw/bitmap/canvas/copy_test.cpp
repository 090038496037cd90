/*
 * Checks copying, stretching, merging and comparing of canvases, and the XBM reader, on images a
 * few pixels wide. Canvases are built from and turned back into rows of characters, where a digit
 * is the pixel's blue value and a dot is the ground, so expected results can be read as pictures.
 */
#include "draw/bitmap/canvas/copy.h"

#include <gmock/gmock.h>

#include "draw/bitmap/canvas/xbm.h"
#include "support/canvas_art.h"

namespace kx::test {
namespace {

TEST(CanvasCopy, MapsColorsAndSkipsTheTransparentOne) {
  auto source = pxImageCreate(3, 1, kPaletteMode);
  for (int x = 0; x < 3; ++x) source->setColorAt(x, 0, pxImageColorAllocate(*source, 0, 0, 5 + x));
  pxImageColorTransparent(*source, 1);
  for (const int mode : {kPaletteMode, kTrueColorMode}) {
    auto im = canvasOf({"9999", "9999"}, mode);
    pxImageCopy(*im, *source, 1, 1, 0, 0, 3, 1);
    EXPECT_EQ(artOf(*im), (Art{"9999", "9597"}));
  }
}

TEST(CanvasCopy, StretchesByWholePixels) {
  // Source column i fills the target from i * width / columns up to where i + 1 starts: three
  // columns over 7 pixels start at 0, 2 and 4, and of four over 2 only the second and fourth get a
  // pixel. A width of 99 from x = 3 is first cut to the 4 pixels that remain.
  const struct {
    const char* source;
    int x, width;
    const char* expected;
  } cases[] = {{"123", 0, 7, "1122333"},
               {"1234", 0, 2, "24....."},
               {"12", 3, 99, "...1122"},
               {"1.2", 0, 6, "11..22."},
               {"12", 0, 0, "......."}};
  for (const auto copy : {pxImageCopyResized, pxImageCopyResizedBytes}) {
    for (const auto& test : cases) {
      auto source = canvasOf({test.source}), im = artCanvas(7, 2);
      copy(*im, *source, test.x, 0, 0, 0, test.width, 2, source->sx, 1);
      EXPECT_EQ(artOf(*im), Art(2, test.expected));
    }
  }
}

TEST(CanvasCopy, MergesWithTheGroundOrItsGrey) {
  auto source = canvasOf({"8"}), im = artCanvas(2, 1);
  for (const int x : {0, 1}) im->setColorAt(x, 0, pxImageColorObtain(*im, 200, 0, 0));
  pxImageCopyMerge(*im, *source, 0, 0, 0, 0, 1, 1, 25);
  // The ground turns grey before mixing: 0.299 * 200 = 59.8, of which 75% is 44.85, and blue adds
  // 25% of 8. Fractions are dropped, giving 44, 44 and 46.
  pxImageCopyMergeGray(*im, *source, 1, 0, 0, 0, 1, 1, 25);
  EXPECT_EQ(im->paletteEntry(im->colorAt(0, 0)), (Rgba{150, 0, 2, 0}));
  EXPECT_EQ(im->paletteEntry(im->colorAt(1, 0)), (Rgba{44, 44, 46, 0}));
}

TEST(CanvasCopy, CompareSaysWhatDiffers) {
  const auto im = canvasOf({"12"});
  EXPECT_EQ(pxImageCompare(*im, *canvasOf({"12"})), 0);
  // The result is a set of bits: 17 is 16 + 1 and 13 is 8 + 4 + 1, while a true-colour twin with
  // equal pixels gives 2 without the 1.
  EXPECT_EQ(pxImageCompare(*im, *canvasOf({"12", "34"})), 17);
  EXPECT_EQ(pxImageCompare(*im, *canvasOf({"133"})), 13);
  EXPECT_EQ(pxImageCompare(*im, *canvasOf({"12"}, kTrueColorMode)), 2);
}

TEST(Xbm, RowsStartOnAByteAndCutFilesFail) {
  const auto read = [](std::string text) {
    const CHandle<std::FILE, std::fclose> file(fmemopen(text.data(), text.size(), "r"));
    return pxImageCreateFromXbm(file.get());
  };
  const std::string head = "#define x_width 9\n#define x_height 2\nstatic char x_bits[] = {\n";
  // Nine columns take two bytes a row, lowest bit leftmost: 0xa0 sets columns 5 and 7, and of 0xfe
  // only the lowest bit, a 0, belongs to the image.
  const auto im = read(head + "0x03, 0x01, 0xa0, 0xfe};");
  ASSERT_TRUE(im);
  EXPECT_EQ(artOf(*im), (Art{"11......1", ".....1.1."}));
  EXPECT_FALSE(read(head + "0x03, 0x01, 0xa0"));
  EXPECT_FALSE(read("#define x_width -9\n#define x_height 2\n\n0x00"));
}

}  // namespace
}  // namespace kx::test
