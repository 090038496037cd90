// The colour slots and the fills behind them: patterns, dashes, gradients, pictures and effect blocks.
#include <gmock/gmock.h>
#include <png.h>

#include <cstring>
#include <set>

#include "bitmap_fixture.h"
#include "draw/bitmap/colours.h"
#include "kxsdk/objects.h"
#include "support/leak_check.h"
#include "support/scratch_folder.h"

namespace kx::test {
namespace {

constexpr Argb kRed = argb(255, 0, 0), kBlue = argb(0, 0, 255), kGreen = argb(0, 255, 0);

// Draws areas through the device and reads back the finished image. The effect block is a member
// because an area only points to it, so it has to outlive the drawing.
class BitmapColours : public BitmapDeviceTest {
 protected:
  // Fills the rectangle over a red canvas.
  Image filled(const AreaInst& area, const Rect& rect = {0, 0, 15, 15}) {
    // The red ground shows wherever the area under test leaves pixels clear, which tells a gap
    // from a painted background.
    const AreaInst red = solidArea(255, 0, 0);
    return drawn([&](DrawEnv& env) {
      DrawRectDevice(&env, &red, nullptr, 0, 0, 99, 99, KX_OBJ_NONE, 0, 0, nullptr, 0);
      DrawRectDevice(&env, &area, nullptr, wrap16(rect.left), wrap16(rect.top), wrap16(rect.right),
                     wrap16(rect.bottom), KX_OBJ_NONE, 0, 0, nullptr, 0);
    });
  }

  // Each call refills the one shared effect block, so an area from an earlier call then describes
  // the newer picture. Draw with one before asking for the next.
  AreaInst pictureArea(const char* name, int16_t placement) {
    // The blue stays in the area after its kind changes to an effect, and it is the colour
    // expected when the picture cannot be used.
    AreaInst area = solidArea(0, 0, 255);
    effect = {.headerKind = 1, .entryCount = 1};
    effect.entries[0].kind = KX_EFFECT_PICTURE;
    effect.entries[0].settings.picture.placement = placement;
    // The block was cleared just above and the last byte is never copied into, so the name ends in
    // a zero even when it is cut short.
    std::strncpy(effect.entries[0].settings.picture.name, name,
                 sizeof effect.entries[0].settings.picture.name - 1);
    area.color.kind = KX_COLOR_EFFECT;
    area.color.effect = &effect;
    return area;
  }

  EffectBlock effect{};
};

TEST_F(BitmapColours, LooksWithoutColourOrOpacityAreNotDrawable) {
  AreaInst none = noArea();
  // A pattern number on an area without colour must not lead to a tile being built.
  none.pattern = 5;
  AreaInst clear = solidArea(255, 0, 0, 0);
  drawn([&](DrawEnv& env) {
    EXPECT_EQ(DevBmp_SetAreaColours(&env, nullptr), 0);
    EXPECT_EQ(DevBmp_SetAreaColours(&env, &none), 0);
    EXPECT_FALSE(record().patternTile);
    EXPECT_EQ(DevBmp_SetAreaColours(&env, &clear), 0);
    EXPECT_EQ(DevBmp_SetLineColours(&env, nullptr), 0);
    EXPECT_EQ(DevBmp_SetFontColours(&env, nullptr), 0);
  });
  DrawEnv* other = DevGen_AllocDevice(nullptr);
  // An environment that does not belong to a bitmap device gives -1, distinct from the 0 that
  // means there is nothing to draw.
  EXPECT_EQ(DevBmp_SetAreaColours(other, &clear), -1);
  DevGen_FreeDevice(other);
}

TEST_F(BitmapColours, APatternLiesOnItsGroundOrOnWhatIsBelow) {
  AreaInst hatched = solidArea(0, 0, 255);
  hatched.pattern = -1;  // the line along the top of each cell
  const Image clear = filled(hatched);
  EXPECT_EQ(clear.at(3, 0), kBlue);
  EXPECT_EQ(clear.at(3, 1), kRed);
  EXPECT_EQ(clear.at(3, 8), kBlue);
  // The same lines as -1, but the positive number also paints the ground between them. Row 1
  // therefore turns from red to green, while (20, 1) lies outside the rectangle and stays red.
  hatched.pattern = 1;
  hatched.patternBackground = {0, 65535, 0};
  const Image grounded = filled(hatched);
  EXPECT_EQ(grounded.at(3, 0), kBlue);
  EXPECT_EQ(grounded.at(3, 1), kGreen);
  EXPECT_EQ(grounded.at(20, 1), kRed);
}

TEST_F(BitmapColours, SmoothDashesAlternateTheSmoothColourWithGaps) {
  // Has to come before the line colours are set, since they choose the smooth slot or a plain
  // colour at that moment.
  DevBmp_SetAntialiasing(device, 1);
  LineInst dashed = solidLine(0, 0, 0, 1000);
  dashed.dashStyle = 2;
  drawn([&](DrawEnv& env) {
    EXPECT_EQ(DevBmp_SetLineColours(&env, &dashed), 1);
    const pxImage& canvas = *record().raster();
    EXPECT_EQ(record().lineColor, pxStyled);
    EXPECT_FALSE(canvas.style.empty());
    // The entries name the smooth slot rather than a colour of their own, so each dash pixel is
    // still resolved through the canvas's smooth colour.
    for (const pxColor entry : canvas.style) EXPECT_THAT(entry, testing::AnyOf(pxAntiAliased, pxTransparent));
    EXPECT_THAT(canvas.style, testing::Contains(pxAntiAliased));
    EXPECT_EQ(canvas.thick, 3);
  });
}

TEST_F(BitmapColours, PositionedGradientsTakeTheShapeOfTheirAngle) {
  struct Case {
    int16_t angle, style;
    GradientShape shape;
  };
  // All cases run on one canvas, and the order matters: an Unset case straight after Radial shows
  // that an unknown style clears the earlier shape instead of leaving it. Such a style still
  // returns 0, so callers cannot tell it from the return value.
  const Case cases[] = {
      {0, 1, GradientShape::Horizontal}, {90, 1, GradientShape::Vertical}, {45, 1, GradientShape::Slanted},
      {0, 9, GradientShape::Radial},     {0, 0, GradientShape::Unset},     {0, 15, GradientShape::Unset},
  };
  drawn([&](DrawEnv&) {
    BitmapDevice& bitmap = record();
    for (const Case& c : cases) {
      const AngledGradient gradient{.from = {0, 0, 0},
                                    .to = {65535, 0, 0},
                                    .centerX = 50,
                                    .centerY = 50,
                                    .angle = c.angle,
                                    .style = c.style};
      EXPECT_EQ(bmpSetPositionedGradient(bitmap, {10, 10, 50, 30}, gradient), 0) << c.angle << "/" << c.style;
      EXPECT_EQ(bitmap.raster()->fill.gradient.shape, c.shape) << c.angle << "/" << c.style;
    }
    const AngledGradient any{.style = 1};
    // The right edge at 150 lies beyond the canvas, which is reported as an error and not clipped.
    EXPECT_EQ(bmpSetPositionedGradient(bitmap, {10, 10, 150, 30}, any), E00_RANGE_ERROR);
  });
  // The same rectangle is refused once drawn() has returned, because a gradient can only be set
  // while a drawing is under way.
  EXPECT_EQ(bmpSetPositionedGradient(record(), {10, 10, 50, 30}, {}), E00_INVALID_PARAMETER);
}

TEST_F(BitmapColours, AGradientEffectVariesAcrossTheShapeAndOneOutsideFallsBack) {
  AreaInst area = solidArea(0, 0, 255);
  effect.entryCount = 1;
  effect.entries[0].kind = KX_EFFECT_PRESET_GRADIENT;
  effect.entries[0].settings.preset = {.from = {0, 0, 0}, .to = {65535, 65535, 65535}, .direction = 2};
  area.color.kind = KX_COLOR_EFFECT;
  area.color.effect = &effect;
  const Image inside = filled(area, {10, 10, 60, 60});
  EXPECT_NE(inside.at(12, 12), inside.at(58, 58));
  // No blue at all means that the fallback colour was not painted underneath the gradient.
  EXPECT_EQ(countPixels(inside, kBlue), 0);
  // This rectangle runs past the canvas, so the gradient cannot be set and the area's own blue is
  // used.
  const Image beyond = filled(area, {10, 10, 160, 60});
  EXPECT_EQ(beyond.at(30, 30), kBlue);
}

// Four different colours in four corners, so a picture that is flipped or has its axes swapped
// fails the checks.
Bytes twoByTwoPng() {
  // Red, green / blue, white.
  const Bytes samples = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
  return encodePng(2, 2, samples, {.colorType = PNG_COLOR_TYPE_RGB});
}

TEST_F(BitmapColours, APictureIsStretchedOverARectangleOrTiled) {
  const ScratchFile file(twoByTwoPng());
  // Each source pixel covers about 10 by 10 pixels of the 20 by 20 rectangle. The samples lie near
  // the corners, away from the middle where neighbouring colours might mix.
  const Image stretched = filled(pictureArea(file.path(), 0), {0, 0, 19, 19});
  EXPECT_EQ(stretched.at(2, 2), kRed);
  EXPECT_EQ(stretched.at(17, 2), kGreen);
  EXPECT_EQ(stretched.at(2, 17), kBlue);
  const Image tiled = filled(pictureArea(file.path(), KX_PICTURE_TILED), {0, 0, 19, 19});
  EXPECT_EQ(tiled.at(0, 0), kRed);
  // Unstretched, the picture repeats every two pixels: x = 3 is the right column, green, and (4,
  // 3) is the left column of the lower row, blue.
  EXPECT_EQ(tiled.at(3, 0), kGreen);
  EXPECT_EQ(tiled.at(4, 3), kBlue);
}

TEST_F(BitmapColours, APictureOfTheGraphsTableIsFoundByItsName) {
  PictureEntry& entry = graph->pictures.emplace_back();
  std::strcpy(entry.name, "stored.png");
  const Bytes png = twoByTwoPng();
  entry.data.assign(png.begin(), png.end());
  // Only the last part of the path matches the table entry, so the folder plays no part in the
  // search and no such file has to exist.
  const Image image = filled(pictureArea("C:\\pictures\\stored.png", 0), {0, 0, 19, 19});
  EXPECT_EQ(image.at(2, 2), kRed);
  EXPECT_EQ(image.at(17, 17), argb(255, 255, 255));
}

TEST_F(BitmapColours, APictureThatCannotBeReadIsTriedOnceAndFallsBack) {
  const ScratchFolder folder;
  const std::string missing = folder.path("missing.png");
  // Two kinds of failure: a path with nothing there, and a folder, which exists but is no picture.
  for (const std::string& name : {missing, folder.root()}) {
    const AreaInst area = pictureArea(name.c_str(), 0);
    const Image image = drawn([&](DrawEnv& env) {
      DrawRectDevice(&env, &area, nullptr, 0, 0, 19, 19, KX_OBJ_NONE, 0, 0, nullptr, 0);
      DrawRectDevice(&env, &area, nullptr, 30, 0, 49, 19, KX_OBJ_NONE, 0, 0, nullptr, 0);
      // Two rectangles asked for the picture, yet it is listed once. The count is 1 again in the
      // second round, so the list does not carry over from one drawing to the next.
      EXPECT_EQ(record().failedPictures.size(), 1u) << name;
      // An unreadable picture is not an error code: the call returns 0, and only the empty
      // pictureCanvas tells that nothing was loaded.
      EXPECT_EQ(bmpLoadPicture(record(), nullptr, name.c_str()), 0);
      EXPECT_FALSE(record().pictureCanvas);
    });
    EXPECT_EQ(image.at(10, 10), kBlue) << name;
    EXPECT_EQ(image.at(40, 10), kBlue) << name;
  }
  EXPECT_EQ(bmpLoadPicture(record(), nullptr, ""), E00_INVALID_PARAMETER);
}

// Smooth edges and translucent areas mix colours on a palette canvas; the looks drawn after them still get
// their own colour.
TEST_F(BitmapColours, MixedColoursLeaveRoomForTheLooksOfAPaletteCanvas) {
  DevBmp_SetUseRGBpalette(device, 0);
  DevBmp_SetBackgroundTransparency(device, 0);
  DevBmp_SetAntialiasing(device, 1);
  const Image image = drawn([&](DrawEnv& env) {
    for (int i = 0; i < 20; ++i) {
      // Every second area is half transparent, and each lies partly over the one before, so new
      // mixtures keep arising. The remainder keeps the blue channel within 0 to 255.
      const AreaInst area = solidArea(12 * i, 255 - 12 * i, (37 * i) % 256, i % 2 ? 255 : 128);
      const LineInst line = solidLine(255 - 12 * i, 6 * i, 12 * i);
      const Point16 topLeft = at(4 * i, i), bottomRight = at(4 * i + 30, i + 50);
      DrawEllipse(&env, &area, &line, topLeft.x, topLeft.y, bottomRight.x, bottomRight.y, KX_OBJ_NONE, 0, 0,
                  nullptr, 0);
    }
    // Drawn last, when the mixtures have already claimed their colours, and it must still come out
    // exactly rather than as the nearest existing entry.
    const AreaInst orange = solidArea(250, 130, 10);
    DrawRectDevice(&env, &orange, nullptr, 10, 70, 90, 95, KX_OBJ_NONE, 0, 0, nullptr, 0);
  });
  EXPECT_EQ(image.at(50, 80), argb(250, 130, 10));
  // The looks themselves have only 41 colours, 20 areas, 20 lines and the orange. More than 100
  // proves that mixing took place and that the check above was a real one.
  EXPECT_GT(std::set<Argb>(image.pixels.begin(), image.pixels.end()).size(), 100u);
}

TEST(EffectBlocks, ANewBlockHasOneEmptyEntry) {
  // Created before the block so that its allocation falls within the watched span.
  const LeakCheck leaks;
  SFXHandle block = NewSFXHandle();
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->headerKind, 1);
  EXPECT_EQ(block->entryCount, 1);
  EXPECT_EQ(block->entries[0].kind, 0);
  DisposeSFXHandle(block);
  // Disposing of a null handle is allowed and does nothing.
  DisposeSFXHandle(nullptr);
}

}  // namespace
}  // namespace kx::test
