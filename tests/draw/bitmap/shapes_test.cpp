// The shape slots and the colour slots, through the drawing calls of the front-end.
#include <gmock/gmock.h>

#include <set>

#include "bitmap_fixture.h"
#include "kxsdk/objects.h"

namespace kx::test {
namespace {

// Draws shapes and lines on the fixture's bitmap device and compares the pixels read back with
// values worked out beforehand. A test hands a callback to drawn(), makes its drawing calls inside
// it with the environment it receives, and inspects the image that comes back. Several tests loop
// over the one table built by filledShapes(), and this first suite runs once with smoothing off
// and once with it on, set before each test body. The suites for lines, rectangles and bevels
// leave the smoothing as the fixture set it up.
class BitmapShapes : public BitmapDeviceTest, public testing::WithParamInterface<uint16_t> {
 protected:
  void SetUp() override { DevBmp_SetAntialiasing(device, GetParam()); }
};

TEST_P(BitmapShapes, ADeviceRectangleCoversBothOfItsEdges) {
  const AreaInst red = solidArea(255, 0, 0);
  const Image image = drawn([&](DrawEnv& env) {
    DrawRectDevice(&env, &red, nullptr, 10, 20, 30, 25, KX_OBJ_NONE, 0, 0, nullptr, 0);
  });
  // Columns 10 to 30 are 21 and rows 20 to 25 are 6, and 21 * 6 = 126; with the right and bottom
  // edges left out it would be 20 * 5 = 100.
  EXPECT_EQ(countPixels(image, argb(255, 0, 0)), 126);
}

// Every filled shape, as a function of its area and line.
using Filled = std::function<void(DrawEnv&, const AreaInst*, const LineInst*)>;

struct FilledCase {
  const char* name;
  Filled draw;
};

// The functions returned outlive this call, so they capture the points and the box by value; a
// capture by reference would dangle. All four shapes cover pixel (60, 40), which the tests below
// sample: in that row the triangle spans columns 30 to 70, and the slice is the upper right
// quarter of its disc. A shape added here has to cover it too.
std::vector<FilledCase> filledShapes(const BitmapDeviceTest& test) {
  const Point16 a = test.at(20, 20), b = test.at(80, 20), c = test.at(50, 80);
  const Rect box{test.at(15, 15).x, test.at(15, 15).y, test.at(85, 85).x, test.at(85, 85).y};
  const Point start = test.pointAt(85, 50), end = test.pointAt(50, 15);
  return {
      {"polygon",
       [=](DrawEnv& env, const AreaInst* area, const LineInst* line) {
         const Point16 points[] = {a, b, c};
         DrawPolygon(&env, area, line, nullptr, 3, points, KX_OBJ_NONE, 0, 0, nullptr, 0, 0);
       }},
      {"ellipse",
       [=](DrawEnv& env, const AreaInst* area, const LineInst* line) {
         // The box was built from 16-bit points, so wrapping its sides back to 16 bits loses
         // nothing.
         DrawEllipse(&env, area, line, wrap16(box.left), wrap16(box.top), wrap16(box.right),
                     wrap16(box.bottom), KX_OBJ_NONE, 0, 0, nullptr, 0);
       }},
      {"slice",
       [=](DrawEnv& env, const AreaInst* area, const LineInst* line) {
         DrawSlice(&env, area, line, &box, &start, &end, 100, KX_OBJ_NONE, 0, 0, nullptr, 0);
       }},
      {"rectangle",
       [=](DrawEnv& env, const AreaInst* area, const LineInst* line) {
         DrawRectDevice(&env, area, line, 20, 20, 80, 80, KX_OBJ_NONE, 0, 0, nullptr, 0);
       }},
  };
}

TEST_P(BitmapShapes, AnAreaOfFullOpacityHasExactlyItsColour) {
  for (const FilledCase& shape : filledShapes(*this)) {
    const AreaInst area = solidArea(10, 120, 230, 65535);
    const Image image = drawn([&](DrawEnv& env) { shape.draw(env, &area, nullptr); });
    // The smallest shape is the slice, a quarter of a disc of radius 35 with some 960 pixels, so
    // 400 holds even when the smoothed edge pixels do not count.
    EXPECT_GT(countPixels(image, argb(10, 120, 230)), 400) << shape.name;
    // Anti-aliased edges mix with the invisible background; no other colour is opaque.
    for (const Argb pixel : image.pixels) {
      if (pixel >> 24 == 255) {
        EXPECT_EQ(pixel, argb(10, 120, 230)) << shape.name;
      }
    }
  }
}

// Only an opaque area takes its gradient: a translucent one is mixed in flat, so a new area's opacity of
// 65535 must count as opaque.
TEST_P(BitmapShapes, AGradientAreaOfFullOpacityKeepsItsGradient) {
  EffectBlock effect{.entryCount = 1};
  effect.entries[0].kind = KX_EFFECT_PRESET_GRADIENT;
  effect.entries[0].settings.preset = {.from = {0, 0, 0}, .to = {65535, 65535, 65535}, .direction = 2};
  // Blue is the flat colour beneath the gradient and cannot occur in a run from black to white, so
  // a blue pixel betrays a shape that was filled flat.
  AreaInst shaded = solidArea(0, 0, 255, 65535);
  shaded.color.kind = KX_COLOR_EFFECT;
  // The area holds a bare pointer to the block, which therefore has to live until the last shape
  // is drawn.
  shaded.color.effect = &effect;
  std::vector<FilledCase> shapes = filledShapes(*this);
  const Rect box{at(15, 15).x, at(15, 15).y, at(85, 85).x, at(85, 85).y};
  const Point start = pointAt(15, 50), end = pointAt(85, 50);
  // Added to this test's own copy of the table: a crust is the wall along the rim, here between
  // the left and the right end of the box, and the tests that sample (60, 40) need a shape with a
  // filled inside.
  shapes.push_back({"crust", [=](DrawEnv& env, const AreaInst* area, const LineInst* line) {
                      DrawSliceCrust(&env, area, line, &box, &start, &end, 3000, 100, KX_OBJ_NONE, 0, 0,
                                     nullptr, 0);
                    }});
  for (const FilledCase& shape : shapes) {
    const Image image = drawn([&](DrawEnv& env) { shape.draw(env, &shaded, nullptr); });
    std::set<Argb> opaque;
    for (const Argb pixel : image.pixels) {
      if (pixel >> 24 == 255) opaque.insert(pixel);
    }
    EXPECT_FALSE(opaque.contains(argb(0, 0, 255))) << shape.name;
    // A flat fill gives one opaque colour; more than five different ones show that the shades
    // really change across the shape.
    EXPECT_GT(opaque.size(), 5u) << shape.name;
  }
}

TEST_P(BitmapShapes, TranslucentWhiteOverBlackIsHalfGrey) {
  const AreaInst black = solidArea(0, 0, 0), white = solidArea(255, 255, 255, 128);
  for (const FilledCase& shape : filledShapes(*this)) {
    const Image image = drawn([&](DrawEnv& env) {
      // The backdrop makes the page opaque first, so the white mixes with black and not with a
      // transparent page.
      DrawRectDevice(&env, &black, nullptr, 0, 0, 99, 99, KX_OBJ_NONE, 0, 0, nullptr, 0);
      shape.draw(env, &white, nullptr);
    });
    // Opacity 128 of 255 turns white over black into 255 * 128 / 255 = 128. Without smoothing this
    // holds for all four shapes, with it for the polygon and the rectangle alone: the ellipse
    // under parameter 1 is expected at 255. The names are compared as string views, because == on
    // two char pointers would compare addresses.
    const bool blends = !GetParam() || std::string_view(shape.name) == "polygon" ||
                        std::string_view(shape.name) == "rectangle";
    if (blends) {
      EXPECT_EQ(image.at(60, 40), argb(128, 128, 128)) << shape.name;
    } else {
      // Anti-aliased slices and ellipses are drawn opaque.
      EXPECT_EQ(image.at(60, 40), argb(255, 255, 255)) << shape.name;
    }
  }
}

TEST_P(BitmapShapes, AnOutlinedTranslucentAreaWithoutColourLeavesItsInsideAlone) {
  const AreaInst red = solidArea(255, 0, 0);
  AreaInst none = noArea();
  // Set after noArea(), so that the area counts as translucent and has no colour at the same time;
  // the inside must still keep the red below it.
  none.color.opacity = 128;
  const LineInst blue = solidLine(0, 0, 255);
  for (const FilledCase& shape : filledShapes(*this)) {
    const Image image = drawn([&](DrawEnv& env) {
      DrawRectDevice(&env, &red, nullptr, 0, 0, 99, 99, KX_OBJ_NONE, 0, 0, nullptr, 0);
      shape.draw(env, &none, &blue);
    });
    EXPECT_EQ(image.at(60, 40), argb(255, 0, 0)) << shape.name;
    // Smooth outlines mix with what lies below them.
    EXPECT_GT(std::ranges::count_if(image.pixels, [](Argb pixel) { return (pixel & 0xFF) > 128; }), 0)
        << shape.name;
  }
}

TEST_P(BitmapShapes, AHiddenObjectIsNotPainted) {
  const AreaInst red = solidArea(255, 0, 0);
  const LineInst blue = solidLine(0, 0, 255);
  const Rect box{at(15, 15).x, at(15, 15).y, at(85, 85).x, at(85, 85).y};
  const Point rim = pointAt(85, 50);
  const Image image = drawn([&](DrawEnv& env) {
    // The object number -5 wraps to 65531 in the unsigned 16-bit parameter. The rectangle, the
    // slice face and the line each get it, and as counts cannot be negative, the sum below is 0
    // only if neither colour appears.
    DrawRectDevice(&env, &red, &blue, 20, 20, 80, 80, wrap<uint16_t>(-5), 0, 0, nullptr, 0);
    DrawSliceFace(&env, &red, &blue, &box, &rim, 3000, 100, wrap<uint16_t>(-5), 0, 0, nullptr, 0);
    DrawLine(&env, &blue, 0, 0, 8000, 8000, wrap<uint16_t>(-5), 0, 0, nullptr, 0);
  });
  EXPECT_EQ(countPixels(image, argb(255, 0, 0)) + countPixels(image, argb(0, 0, 255)), 0);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutSmoothEdges, BitmapShapes, testing::Values(0, 1));

// From a radius of 400 pixels on the device an ellipse's outline goes round it by the whole degrees of the
// sine table, with its centre last: the ellipse is filled to its rim and outlined along it, with no radius to
// its first point and no wedge left out before it, as the smaller ones are.
TEST_P(BitmapShapes, ALargeEllipseIsFilledAndOutlinedWithoutARadius) {
  constexpr int kLarge = 1000, kCentre = 500, kRadius = 450;
  ASSERT_EQ(DevBmp_SetSize(device, kLarge, kLarge), E00_OK);
  const AreaInst red = solidArea(255, 0, 0);
  const LineInst blue = solidLine(0, 0, 255);
  const Point16 from = at(kCentre - kRadius, kCentre - kRadius),
                to = at(kCentre + kRadius, kCentre + kRadius);
  const auto drawEllipse = [&](const AreaInst* area, const LineInst* line) {
    return drawn([&](DrawEnv& env) {
      DrawEllipse(&env, area, line, from.x, from.y, to.x, to.y, KX_OBJ_NONE, 0, 0, nullptr, 0);
    });
  };
  const AreaInst none = noArea();
  const Image filled = drawEllipse(&red, nullptr), outlined = drawEllipse(&none, &blue);
  // Stops the test if the size is wrong, since the loops below read as far as column 939 and row
  // 503, which a smaller image does not have.
  ASSERT_EQ(filled.width, kLarge);
  // The band has 430 columns and 7 rows. At its far end, 439 pixels from the centre, one degree is
  // 439 * tan 1° = 7.7 rows high, so a wedge missing on either side of the centre's row would
  // leave unfilled pixels in it, and a radius drawn along that row would show as blue.
  int unfilled = 0, radius = 0;
  // Along the first degrees above and below the centre's row, well inside the rim.
  for (int x = kCentre + 10; x < kCentre + kRadius - 10; ++x)
    for (int dy = -3; dy <= 3; ++dy) {
      unfilled += filled.at(x, kCentre + dy) != argb(255, 0, 0);
      radius += outlined.at(x, kCentre + dy) == argb(0, 0, 255);
    }
  EXPECT_EQ(unfilled, 0);
  EXPECT_EQ(radius, 0);
  // The rim is there all the same, some 2,800 pixels round, smoothed on the smoothing device.
  EXPECT_GT(std::ranges::count_if(outlined.pixels, [](Argb pixel) { return pixel >> 24 != 0; }), 2000);
}

class BitmapLines : public BitmapDeviceTest {};

TEST_F(BitmapLines, RoundEndsAreDiscsInTheLinesOwnColourFromAWidthOfThree) {
  const LineInst red = solidLine(255, 0, 0, 1000);  // 3 pixels
  LineInst round = solidLine(0, 0, 255, 1000);
  round.endStyle = KX_CAP_ROUND;
  LineInst square = round;
  square.endStyle = KX_CAP_SQUARE;
  const auto ends = [&](const LineInst& line) {
    return drawn([&](DrawEnv& env) {
      // This line comes first and in another colour, so that an end painted with what an earlier
      // line left behind would come out red at the pixels checked below.
      DrawLine(&env, &red, at(10, 10).x, at(10, 10).y, at(20, 10).x, at(20, 10).y, KX_OBJ_NONE, 0, 0, nullptr,
               0);
      DrawLine(&env, &line, at(30, 50).x, at(30, 50).y, at(70, 50).x, at(70, 50).y, KX_OBJ_NONE, 0, 0,
               nullptr, 0);
    });
  };
  const Image plain = ends(solidLine(0, 0, 255, 1000)), rounded = ends(round), squared = ends(square);
  EXPECT_EQ(plain.at(28, 50) >> 24, 0u);
  // The line runs from column 30 to 70, and half its width of 3 pixels reaches one whole pixel
  // past each end, to 29 and 71.
  EXPECT_EQ(rounded.at(29, 50), argb(0, 0, 255));
  EXPECT_EQ(rounded.at(71, 50), argb(0, 0, 255));
  EXPECT_EQ(squared.at(29, 50), argb(0, 0, 255));
  EXPECT_GT(countPixels(rounded, argb(0, 0, 255)), countPixels(plain, argb(0, 0, 255)));
}

TEST_F(BitmapLines, DashedLinesStartWithTheirFirstDashAndAPolylineRunsOn) {
  LineInst dashed = solidLine(0, 0, 0, 0);
  dashed.dashStyle = 2;
  const Image image = drawn([&](DrawEnv& env) {
    for (int y : {10, 20}) {
      DrawLine(&env, &dashed, at(5, y).x, at(5, y).y, at(95, y).x, at(95, y).y, KX_OBJ_NONE, 0, 0, nullptr,
               0);
    }
  });
  // The two lines differ in their row alone. If the second went on in the dash pattern where the
  // first had stopped, the rows would not match column by column.
  for (int x = 5; x < 95; ++x) EXPECT_EQ(image.at(x, 10), image.at(x, 20)) << x;
}

TEST_F(BitmapLines, ALineWithoutColourOrANullOneDrawsNothing) {
  LineInst none = solidLine(255, 0, 0, 400);
  // The width of 400 stays, so it is the missing colour and not a missing width that keeps the
  // line from being drawn.
  none.color.colorIndex = KX_COLOR_INDEX_NONE;
  const AreaInst area = solidArea(0, 255, 0);
  const Point16 points[] = {at(10, 10), at(90, 10), at(90, 90)};
  const Image image = drawn([&](DrawEnv& env) {
    // A polyline is not filled, even when it is given an area with a colour: a green pixel here
    // would fail the check on the whole image.
    EXPECT_EQ(DrawPolyline(&env, &area, &none, nullptr, 3, points, KX_OBJ_NONE, 0, 0, nullptr, 0), 0);
    // Calls the device's own function directly, so the error code seen is the one that function
    // returns for a null line.
    EXPECT_EQ(DevBmp_DrawLine(&env, nullptr, 0, 0, 10, 10, KX_OBJ_NONE, 0, 0, nullptr, 0),
              E00_INVALID_NULL_ARG);
    const Rect box{-8000, 8000, 8000, -8000};
    const Point start{8000, 0}, end{0, 8000};
    EXPECT_EQ(DrawArc(&env, &none, &box, &start, &end, KX_OBJ_NONE, 0, 0, nullptr, 0), 0);
  });
  // Alpha is the top byte, so a pixel below argb(0, 0, 0, 1) has alpha 0 whatever its other bits
  // are.
  EXPECT_THAT(image.pixels, testing::Each(testing::Lt(argb(0, 0, 0, 1))));
}

class BitmapRectangles : public BitmapDeviceTest {};

TEST_F(BitmapRectangles, ARoundedRectangleWithoutCornersIsTheRectangleOfItsVirtualBox) {
  const AreaInst green = solidArea(0, 200, 0);
  const Box box{at(12, 30).x, at(12, 30).y, at(70, 64).x, at(70, 64).y};
  const Rect rect{box.left, box.top, box.right, box.bottom};
  const Image rounded = drawn([&](DrawEnv& env) {
    DrawRoundedRect(&env, &green, nullptr, &rect, 0, 0, KX_OBJ_NONE, 0, 0, nullptr, 0);
  });
  const Image plain = drawn([&](DrawEnv& env) {
    DrawRect(&env, &green, nullptr, box.left, box.top, box.right, box.bottom, KX_OBJ_NONE, 0, 0, nullptr, 0);
  });
  EXPECT_EQ(rounded, plain);
  // Two blank images would be equal as well; this pixel inside the box proves that something was
  // painted.
  EXPECT_EQ(rounded.at(40, 50), argb(0, 200, 0));
}

TEST_F(BitmapRectangles, TheClipRectangleIsCutToTheCanvasAndResetByNull) {
  const AreaInst red = solidArea(255, 0, 0);
  const Image image = drawn([&](DrawEnv& env) {
    Rect clip{at(50, 0).x, 20000, 20000, at(0, 50).y};  // beyond the canvas above and to the right
    SetClipRect(&env, &clip);
    Rect got{};
    EXPECT_EQ(GetClipRect(&env, &got), 0);
    // vdRect() converts in place from virtual units to pixels, so it works on a copy of the
    // rectangle that was read back.
    Rect pixels = got;
    vdRect(&env, &pixels);
    EXPECT_EQ(pixels.left, 50);
    EXPECT_EQ(pixels.top, 0);
    EXPECT_EQ(pixels.right, kSide - 1);
    DrawRectDevice(&env, &red, nullptr, 0, 0, 99, 99, KX_OBJ_NONE, 0, 0, nullptr, 0);
    SetClipRect(&env, nullptr);
    // Lies at the lower left, outside the earlier clip, so pixel (5, 95) turns red only if the
    // null above lifted the clipping.
    DrawRectDevice(&env, &red, nullptr, 0, 90, 10, 99, KX_OBJ_NONE, 0, 0, nullptr, 0);
  });
  EXPECT_EQ(image.at(10, 10) >> 24, 0u);
  EXPECT_EQ(image.at(60, 10), argb(255, 0, 0));
  EXPECT_EQ(image.at(5, 95), argb(255, 0, 0));
}

TEST_F(BitmapRectangles, ARectanglesOwnShadowIsPaintedBeneathIt) {
  AreaInst area = solidArea(255, 0, 0);
  // A positive offset moves the shadow right and down, past the corner at (40, 40) to (42, 42). At
  // (30, 30) shadow and rectangle overlap, and red there means the shadow was painted first.
  area.shadow = {.offsetX = 1000, .offsetY = 1000, .red = 0, .green = 0, .blue = 0, .opacity = 255};
  const Image image = drawn([&](DrawEnv& env) {
    DevBmp_DrawRect(&env, &area, nullptr, 20, 20, 40, 40, KX_OBJ_NONE, 0, 0, nullptr, 0);
  });
  EXPECT_EQ(image.at(30, 30), argb(255, 0, 0));
  EXPECT_EQ(image.at(42, 42), argb(0, 0, 0));
}

}  // namespace
}  // namespace kx::test

namespace kx::test {
namespace {

class BitmapBevels : public BitmapDeviceTest, public testing::WithParamInterface<uint32_t> {};

// Every bevel shades the rectangle both ways, as on the other devices: donuts and spheres were left out and
// gradient faces drawn flat while this device painted no gradients with stops.
TEST_P(BitmapBevels, ABevelledRedRectangleStaysRedAndIsShadedBothWays) {
  AreaInst red = solidArea(255, 0, 0);
  red.bevel = {.lightAngle = 45, .intensity = 50, .depth = 20, .kind = GetParam()};
  const Image image = drawn([&](DrawEnv& env) {
    DrawRectDevice(&env, &red, nullptr, 10, 10, 89, 89, KX_OBJ_NONE, 0, 0, nullptr, 0);
  });
  bool lighter = false, darker = false;
  for (int y = 10; y < 90; ++y) {
    for (int x = 10; x < 90; ++x) {
      const Argb pixel = image.at(x, y);
      const uint32_t r = pixel >> 16 & 0xFF, g = pixel >> 8 & 0xFF, b = pixel & 0xFF;
      // Equal or smaller green and blue keep the hue red. The test for r > 0 also catches a pixel
      // that was never painted, since the loops run over exactly the rectangle's pixels, 10 to 89
      // both ways.
      EXPECT_TRUE(r >= g && r >= b && r > 0) << x << ", " << y;
      // Lighter means red still full with some white mixed in, as (255, 60, 60); darker means less
      // red, as (180, 0, 0). The flat colour (255, 0, 0) sets neither flag, so an unshaded
      // rectangle fails.
      lighter |= r == 255 && g > 0;
      darker |= r < 255 && r > 0;
    }
  }
  EXPECT_TRUE(lighter);
  EXPECT_TRUE(darker);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BitmapBevels,
                         testing::Values(KX_BEVEL_GRADIENT_FACES, KX_BEVEL_DONUT, KX_BEVEL_SPHERE));

}  // namespace
}  // namespace kx::test
