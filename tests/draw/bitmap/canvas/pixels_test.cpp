/*
 * Checks how a pixel's final colour is found and mixed, on palette and true-colour canvases alike.
 * Special colours such as pxStyled, pxTiled, pxBrushed and pxFilled stand for canvas state that
 * must be set before drawing and is then resolved pixel by pixel. Tests read the result back as
 * character art, or as RGB where palette indices would say too little. Rectangles and rows are
 * held to the same colours as single pixels.
 */
#include "draw/bitmap/canvas/pixels.h"

#include <gmock/gmock.h>

#include "draw/bitmap/canvas/cell_text.h"
#include "draw/bitmap/canvas/fills.h"
#include "draw/bitmap/canvas/spans.h"
#include "support/canvas_art.h"

namespace kx::test {
namespace {

constexpr int kModes[] = {kPaletteMode, kTrueColorMode};
constexpr RGB16 kBlack{}, kWhite{0xFFFF, 0xFFFF, 0xFFFF};

// Resolves the stored value through the canvas, so a palette index and a true colour can be
// compared.
pxColor rgbAt(const pxImage& im, int x, int y) { return packColor(im.channelsOf(im.colorAt(x, y))); }

// The fourth channel is transparency, 0 being opaque and 255 clear, and the first argument lies
// below the second.
TEST(Pixels, AlphaOverComposesTransparencies) {
  EXPECT_EQ(pxAlphaOver({9, 9, 9, 77}, {1, 2, 3, 0}), (Rgba{1, 2, 3, 0}));
  EXPECT_EQ(pxAlphaOver({9, 9, 9, 255}, {1, 2, 3, 255}), (Rgba{1, 2, 3, 255}));
  EXPECT_EQ(pxAlphaOver({9, 9, 9, 255}, {1, 2, 3, 100}), (Rgba{1, 2, 3, 100}));
  // Transparency 51 lets a fifth of the red through: 255 * 51 / 255 = 51, leaving 204 for the
  // green.
  EXPECT_EQ(pxAlphaOver({255, 0, 0, 0}, {0, 255, 0, 51}), (Rgba{51, 204, 0, 0}));
  // The transparencies multiply: 128 * 128 / 255 is 64. Red keeps 63.75 of the combined opacity of
  // 190.75, which gives 85.
  EXPECT_EQ(pxAlphaOver({255, 0, 0, 128}, {0, 255, 0, 128}), (Rgba{85, 169, 0, 64}));
}

TEST(Pixels, EveryTranslucentWriterMixesOnBothKindsOfCanvas) {
  for (const int mode : kModes) {
    auto im = artCanvas(6, 1, mode);
    const pxColor white = pxImageColorAllocate(*im, 255, 255, 255);
    pxImageBlendPixel(*im, 0, 0, white, 128);
    pxImageFilledRectangleBlend(*im, 1, -5, 1, 5, white, 128);
    // This call takes a transparency where the blends above take an opacity, so 127 here equals
    // 128 there.
    pxImageSetAAPixel(*im, 2, 0, white, 127);
    pxImageSetAntiAliased(*im, white);
    pxImageSetStyle(*im, 1, std::array<int8_t, 2>{1, 1}, pxAntiAliased, pxTransparent);
    pxImageSetPixelAlpha(*im, 3, 0, pxStyled, 127);
    // Falls on the style's transparent entry, so the pixel stays black.
    pxImageSetPixelAlpha(*im, 4, 0, pxStyled, 127);
    // Fully clear and out-of-range transparencies both leave the pixel alone.
    for (const int transparency : {-1, 255}) pxImageSetPixelAlpha(*im, 5, 0, white, transparency);
    for (int x = 0; x < 6; ++x) EXPECT_EQ(rgbAt(*im, x, 0), x < 4 ? 0x808080 : 0) << mode << ' ' << x;
  }
}

TEST(Pixels, TheQuickMixesAreExact) {
  for (int weight = 0; weight <= 255; ++weight) {
    auto im = pxImageCreate(255, 1, kTrueColorMode);
    // Opaque pixels, every seventh one clear: over a clear one the shape shows its colour at its opacity.
    for (int x = 0; x < 255; ++x)
      im->setColorAt(x, 0, packColor(makeRgba(x, 255, 0, x % 7 == 3 ? kChannelMax : 0)));
    // The 07 in the colour's top byte must not show in the result: weight alone sets the opacity.
    pxImageFilledRectangleBlend(*im, 0, 0, 254, 0, 0x07C8FF01, weight);
    for (int x = 0; x < 255; ++x) {
      const int rest = 255 - weight;
      if (x % 7 == 3) {
        ASSERT_EQ(unpackColor(im->colorAt(x, 0)), makeRgba(200, 255, 1, rest));
        continue;
      }
      // Each product is divided and cut separately. For weight 1 and x = 1 both give 0, while one
      // joint division would give 454 / 255 = 1.
      ASSERT_EQ(im->colorAt(x, 0), packColor(200 * weight / 255 + x * rest / 255, 255, weight / 255));
      // Here both products share one division, and weight is the transparency of the upper colour,
      // so the two roles are swapped.
      ASSERT_EQ(pxAlphaOver(makeRgba(x, 255, 1), makeRgba(200, 255, x, weight)),
                makeRgba((x * weight + 200 * rest) / 255, 255, (weight + x * rest) / 255));
    }
  }
}

TEST(Pixels, TilesOfEitherKindRepeatAndKeepTheirHoles) {
  for (const int mode : kModes) {
    for (const int tileMode : kModes) {
      auto tile = canvasOf({"12", "39"}, tileMode);
      pxImageColorTransparent(*tile, 9);
      auto im = artCanvas(5, 3, mode);
      pxImageSetTile(*im, tile.get());
      pxImageFilledRectangle(*im, INT32_MIN, INT32_MIN, 3, 1, pxTiled);
      // Tile positions come from the pixel's coordinates: (3, 2) reads column 1, row 0 of the
      // tile, which is 2, in step with the rectangle above.
      pxImageSetPixelAlpha(*im, 3, 2, pxTiled, 0);
      EXPECT_EQ(artOf(*im), (Art{"1212.", "3.3..", "...2."}));
    }
  }
  auto tile = pxImageCreate(1, 1, kTrueColorMode);
  tile->setColorAt(0, 0, 0xFE0000);
  auto im = artCanvas(1, 1);
  pxImageSetTile(*im, tile.get());
  pxImageSetPixelAlpha(*im, 0, 0, pxTiled, 0);
  // A tile colour must reach a palette canvas exactly, not as a near match.
  EXPECT_EQ(rgbAt(*im, 0, 0), 0xFE0000);
}

TEST(Pixels, ABrushReachesInFromOutside) {
  auto brush = canvasOf({".1.", "234", ".5."});
  pxImageColorTransparent(*brush, 0);
  auto im = canvasOf({"99999", "99999"});
  pxImageSetBrush(*im, brush.get());
  // The brush is centred on (-1, 0), so only its right column reaches the canvas. Its 4 lands on
  // (0, 0) and the hole below leaves the 9.
  pxImageFilledRectangle(*im, -1, 0, -1, 0, pxBrushed);
  pxImageSetStyle(*im, 1, std::array<int8_t, 2>{1, 1}, 1, 0);
  // The style's 1 stamps the brush at x = 3, and its 0 at x = 4 stamps nothing.
  pxImageHLine(*im, 3, 4, 1, pxStyledBrushed);
  EXPECT_EQ(artOf(*im), (Art{"49919", "99234"}));
}

TEST(Pixels, ClippedPixelsOfARectangleConsumeStyleEntries) {
  auto im = artCanvas(4, 2);
  pxImageSetStyle(*im, 1, std::array<int8_t, 2>{1, 2}, 1, 2);
  // The rectangle has 7 by 5 pixels, of which 8 are visible. Pixel (0, 0) comes after a full row
  // and one more pixel, so it takes entry 8 % 3 = 2, which is colour 2.
  pxImageFilledRectangle(*im, -1, -1, 5, 3, pxStyled);
  EXPECT_EQ(artOf(*im), (Art{"2122", "1221"}));
  EXPECT_EQ(im->stylePos, 35u % 3);
}

TEST(Pixels, AStyleThatLeadsBackToItselfDrawsNothing) {
  auto im = artCanvas(2, 1);
  // No style has been set yet, so there is no entry to look up.
  pxImageSetPixel(*im, 0, 0, pxStyled);
  pxImageSetAntiAliased(*im, pxStyled);
  // The smooth colour now names the style and the style names the smooth colour. The lookup has to
  // end without drawing.
  pxImageSetStyle(*im, 1, std::array<int8_t, 1>{1}, pxAntiAliased, 0);
  pxImageSetPixel(*im, 1, 0, pxStyled);
  EXPECT_EQ(artOf(*im), Art{".."});
}

TEST(FillColor, HatchCellsRunColumnByColumn) {
  for (const int mode : kModes) {
    auto im = canvasOf({"999", "999"}, mode);
    im->fill = {FillKind::Hatch,
                {.originX = 7, .originY = 8, .setColor = 1, .clearColor = wrap32(0xFF000002)}};
    // The origin is added to the position: (1, 1) becomes (8, 9), which is column 0, row 1 of the
    // eight-pixel cell. Counted down the columns that is bit 1; counted along the rows it would be
    // bit 8.
    im->fill.hatch.bits[1] = 1;
    pxImageFilledRectangle(*im, 0, 0, 2, 1, pxFilled);
    // The rectangle left this pixel at 9 because the clear colour's top byte is FF. A blend goes
    // by its own weight, so colour 2 appears.
    pxImageBlendPixel(*im, 2, 0, pxFilled, 255);
    EXPECT_EQ(artOf(*im), (Art{"992", "919"}));
  }
}

TEST(FillColor, GradientsRunOutwardsFromTheirCentre) {
  pxFillDesc fill{FillKind::Gradient};
  GradientFill& gradient = fill.gradient;
  // Each side of the position has its own reach: y = 20 is 10 of 20 and y = 5 is 5 of 10, both
  // halfway. Beyond the reach the end colour holds.
  gradient = {.shape = GradientShape::Vertical,
              .toColor = kWhite,
              .position = 10,
              .reachPlus = 20,
              .reachMinus = -10};
  for (const auto& [y, color] :
       {std::pair{10, 0}, {20, 0x7F7F7F}, {5, 0x7F7F7F}, {30, 0xFFFFFF}, {-7, 0xFFFFFF}}) {
    EXPECT_EQ(fillColorAt(fill, 3, y, false), color) << y;
  }
  // 1 / 20 of 32 steps is 1.6, cut to step 1, and 255 / 32 is cut to 7. Without steps it would be
  // 12.
  EXPECT_EQ(fillColorAt(fill, 3, 11, true), 0x070707);  // the first of 32 steps
  // A reach or a radius of zero must give the starting colour rather than a division by zero.
  gradient.reachMinus = 0;
  EXPECT_EQ(fillColorAt(fill, 3, 10, false), 0);
  gradient.shape = GradientShape::Radial;
  EXPECT_EQ(fillColorAt(fill, 0, 0, false), 0);
  gradient.radius = 10;
  EXPECT_EQ(fillColorAt(fill, 3, -4, false), 0x7F7F7F);
}

TEST(FillColor, RectanglesAgreeWithSinglePixels) {
  using enum GradientShape;
  for (const int mode : kModes) {
    for (const GradientShape shape : {Image, Radial, Slanted, Horizontal, Vertical, Unset}) {
      const auto makeCanvas = [&] {
        auto im = artCanvas(12, 12, mode);
        im->fill = {FillKind::Gradient,
                    {},
                    {2, 9, 2, 9, shape, pxAllocRows(8, 8, 4), kBlack, kWhite, 5, 5, 6, 1, 0, 0.7, 4, 6, -3}};
        pxImageGradientRect(im->fill.gradient.rows, 0, 0, 7, 7, kBlack, kWhite, 4);
        // The Unset round stands in for the hatch, whose clear colour is partly transparent and so
        // has to be mixed.
        if (shape == Unset)
          im->fill = {FillKind::Hatch, {3, 5, 0x102030, 0x40FFFFFF, {1, 0, 0, 1, 1, 0, 0, 0, 0, 1}}};
        return im;
      };
      auto whole = makeCanvas(), single = makeCanvas();
      pxImageFilledRectangle(*whole, 3, 1, 8, 11, pxFilled);
      pxImageHLine(*whole, 0, 11, 0, pxFilled);
      for (int i = 0; i < 144; ++i) {
        const int x = i % 12, y = i / 12;
        // Row 0 stands for the horizontal line, and columns 3 to 8 of the other rows for the
        // rectangle.
        if (y == 0 || (x >= 3 && x <= 8)) pxImageSetPixel(*single, x, y, pxFilled);
        ASSERT_EQ(rgbAt(*whole, x, y), rgbAt(*single, x, y)) << static_cast<int>(shape) << ' ' << i;
      }
    }
  }
}

TEST(CellText, AdvancesByCellsAcrossAndUpwards) {
  static constexpr uint8_t kInk[] = {1, 0, 0, 0, 0, 1, 1, 1};  // '?' and '@'
  constexpr pxFont kFont{2, '?', 2, 2, kInk};
  auto im = artCanvas(8, 6);
  // The two bytes of C3 A9 are one character and take one cell, drawn as '?'. The font has no 'z',
  // so its cell stays blank but still advances.
  pxImageString(*im, kFont, 0, 0, "@\xC3\xA9z@", 1);
  pxImageStringUp(*im, kFont, 0, 5, "@?", 2);
  // The low byte of 0x2040 is the code of '@'. Cutting the value to eight bits would draw a glyph
  // where a blank cell is expected.
  constexpr uint16_t kWide[] = {0x2040, '@', 0};
  EXPECT_EQ(pxImageString16(*im, kFont, 3, 4, kWide, 3), 2);
  EXPECT_EQ(artOf(*im), (Art{".11....1", "11....11", "........", "2.......", "22....3.", ".2...33."}));
}

}  // namespace
}  // namespace kx::test
