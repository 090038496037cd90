// Paths, clip paths, lone arcs and rounded corners on the bitmap device, against shapes worked out by hand.
#include <gmock/gmock.h>

#include <cmath>
#include <vector>

#include "bitmap_fixture.h"
#include "kxsdk/objects.h"
#include "support/path_elements.h"

namespace kx::test {
namespace {

using Path = std::vector<PathElement>;

PathElement arc(double cx, double cy, double r, double from, double to, int32_t kind = KX_PATH_ARC) {
  return arcOf(cx, cy, r, r, from, to, kind);
}

// Pixels that a drawing touched: the page stays transparent.
int inked(const Image& image) {
  return static_cast<int>(
      std::count_if(image.pixels.begin(), image.pixels.end(), [](Argb pixel) { return pixel >> 24 != 0; }));
}
// The inked pixels whose place passes the test.
template <class Where>
int inkedWhere(const Image& image, Where where) {
  int count = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) count += image.at(x, y) >> 24 != 0 && where(x, y);
  return count;
}

class BitmapPaths : public BitmapDeviceTest, public testing::WithParamInterface<uint16_t> {
 protected:
  void SetUp() override { DevBmp_SetAntialiasing(device, GetParam()); }
  bool smooth() const { return GetParam() != 0; }

  Image filled(const Path& path, const AreaInst* area, const LineInst* line = nullptr) {
    return drawn([&](DrawEnv& env) {
      EXPECT_EQ(DrawPathDevice(&env, area, line, static_cast<uint16_t>(path.size()), path.data(), KX_OBJ_NONE,
                               0, 0),
                0);
    });
  }
};

const double kPi = std::acos(-1.0);

struct AreaCase {
  const char* name;
  Path path;
  double area, outline;  // in pixels, by hand
};

// The length of the cubic curve (10, 90) (10, 10) (90, 10) (90, 90), by fine steps along it.
double curveLength() {
  double length = 0, x0 = 10, y0 = 90;
  for (int i = 1; i <= 10000; ++i) {
    const double t = i / 10000.0, x = 10 + 80 * (3 * t * t - 2 * t * t * t), y = 90 - 240 * t * (1 - t);
    length += std::hypot(x - x0, y - y0);
    x0 = x, y0 = y;
  }
  return length;
}

// A square, a disc, a ring, a disc drawn the other way and the cap of a cubic curve.
std::vector<AreaCase> areaCases() {
  return {
      {"lines", {moveTo(20, 20), lineTo(60, 20), lineTo(60, 50), lineTo(20, 50), closePath()}, 41 * 31, 140},
      {"whole arc", {arc(50, 50, 30, 0, 360)}, kPi * 900, 2 * kPi * 30},
      {"ring", {arc(50, 50, 30, 0, 360), arc(50, 50, 15, 0, 360)}, kPi * (900 - 225), 2 * kPi * 45},
      {"reversed arc", {arc(50, 50, 30, 360, 0, KX_PATH_ARC_REVERSED), closePath()}, kPi * 900, 2 * kPi * 30},
      // Between the curve and its chord: the integral of 240 t (1 - t) dx, with x = 10 + 80 (3t^2 - 2t^3),
      // from 0 to 1.
      {"curve",
       {moveTo(10, 90), curveTo({10, 10}, {90, 10}, {90, 90}), closePath()},
       3840,
       curveLength() + 80},
  };
}

TEST_P(BitmapPaths, AFilledPathCoversTheShapeWorkedOutByHand) {
  const AreaInst blue = solidArea(0, 0, 255);
  for (const AreaCase& c : areaCases()) {
    const Image image = filled(c.path, &blue);
    const int exact = countPixels(image, argb(0, 0, 255));
    // Whole pixels take in or leave out up to half a pixel along the outline; a smooth edge inks one more.
    EXPECT_NEAR(exact, c.area, c.outline / 2) << c.name;
    if (smooth()) {
      EXPECT_NEAR(inked(image), c.area, c.outline) << c.name;
    } else {
      EXPECT_EQ(inked(image), exact) << c.name;
    }
  }
}

TEST_P(BitmapPaths, ArcsRunClockwiseOnTheDeviceAndReversedOnesTheOtherWay) {
  const AreaInst blue = solidArea(0, 0, 255);
  const Image down = filled({arc(50, 50, 30, 0, 180), closePath()}, &blue);
  const Image up = filled({arc(50, 50, 30, 0, 180, KX_PATH_ARC_REVERSED), closePath()}, &blue);
  const double half = kPi * 900 / 2, outline = kPi * 30 + 60;
  EXPECT_NEAR(inkedWhere(down, [](int, int y) { return y >= 50; }), half, outline);
  EXPECT_EQ(inkedWhere(down, [](int, int y) { return y < 49; }), 0);
  EXPECT_NEAR(inkedWhere(up, [](int, int y) { return y <= 50; }), half, outline);
  EXPECT_EQ(inkedWhere(up, [](int, int y) { return y > 51; }), 0);
}

TEST_P(BitmapPaths, AnOutlineFollowsEveryPieceAndClosesOnlyTheClosedOnes) {
  const LineInst red = solidLine(255, 0, 0);
  // An open line of 81 pixels, and the outline of a square of 41 by 31 pixels.
  const Path path{moveTo(10, 80), lineTo(90, 80), moveTo(20, 20), lineTo(60, 20),
                  lineTo(60, 50), lineTo(20, 50), closePath()};
  const Image image = filled(path, nullptr, &red);
  EXPECT_EQ(countPixels(image, argb(255, 0, 0)), 81 + 2 * (41 + 31) - 4);
  EXPECT_EQ(inked(image), 81 + 2 * (41 + 31) - 4);
  // Filled and outlined, the outline lies on the fill's edge.
  const AreaInst blue = solidArea(0, 0, 255);
  const Image both = filled(path, &blue, &red);
  EXPECT_EQ(countPixels(both, argb(0, 0, 255)), 39 * 29);
  EXPECT_EQ(countPixels(both, argb(255, 0, 0)), 81 + 2 * (41 + 31) - 4);
}

TEST_P(BitmapPaths, AClipPathKeepsTheDrawingInsideIt) {
  const AreaInst red = solidArea(255, 0, 0), green = solidArea(0, 255, 0);
  const Path disc{arc(50, 50, 30, 0, 360)};
  const Image clipped = drawn([&](DrawEnv& env) {
    EXPECT_EQ(SetClipPath(&env, 1, disc.data()), 0);
    DrawRectDevice(&env, &red, nullptr, 0, 0, 99, 99, KX_OBJ_NONE, 0, 0, nullptr, 0);
    EXPECT_EQ(SetClipPath(&env, 0, nullptr), 0);
    DrawRectDevice(&env, &green, nullptr, 0, 0, 9, 9, KX_OBJ_NONE, 0, 0, nullptr, 0);
  });
  EXPECT_NEAR(countPixels(clipped, argb(255, 0, 0)), kPi * 900, 0.03 * kPi * 900);
  EXPECT_EQ(
      inkedWhere(clipped, [](int x, int y) { return std::hypot(x - 50, y - 50) > 31 && (x > 9 || y > 9); }),
      0);
  EXPECT_EQ(countPixels(clipped, argb(0, 255, 0)), 100);

  // A clip rectangle takes the place of the clip path, and a second path that of the first.
  const Path corner{moveTo(0, 0), lineTo(19, 0), lineTo(19, 19), lineTo(0, 19), closePath()};
  const Image replaced = drawn([&](DrawEnv& env) {
    SetClipPath(&env, 1, disc.data());
    SetClipRect(&env, nullptr);
    DrawRectDevice(&env, &red, nullptr, 0, 0, 99, 99, KX_OBJ_NONE, 0, 0, nullptr, 0);
    SetClipPath(&env, 1, disc.data());
    SetClipPath(&env, static_cast<uint16_t>(corner.size()), corner.data());
    DrawRectDevice(&env, &green, nullptr, 0, 0, 99, 99, KX_OBJ_NONE, 0, 0, nullptr, 0);
  });
  EXPECT_EQ(countPixels(replaced, argb(255, 0, 0)), 10000 - 400);
  EXPECT_EQ(countPixels(replaced, argb(0, 255, 0)), 400);
}

TEST_P(BitmapPaths, APointIsOnAPathByItsFillOrItsOutline) {
  const AreaInst area = solidArea(0, 0, 255);
  const LineInst line = solidLine(255, 0, 0, 0);
  const Path ring{arc(50, 50, 30, 0, 360), arc(50, 50, 15, 0, 360)};
  const auto on = [&](const AreaInst* a, const LineInst* l, double x, double y) {
    return IsPointOnPathDevice(device, a, l, {x, y}, 2, ring.data(), KX_OBJ_NONE, 0, 0);
  };
  EXPECT_EQ(on(&area, nullptr, 50, 28), 0);
  EXPECT_EQ(on(&area, nullptr, 50, 50), EDR_ITEM_NOT_FOUND);  // in the hole
  EXPECT_EQ(on(&area, nullptr, 50, 15), EDR_ITEM_NOT_FOUND);
  EXPECT_EQ(on(nullptr, &line, 80.3, 50), 0);
  EXPECT_EQ(on(nullptr, &line, 50, 65.2), 0);
  EXPECT_EQ(on(nullptr, &line, 50, 28), EDR_ITEM_NOT_FOUND);
  EXPECT_EQ(on(&area, &line, 50, 15), EDR_ITEM_NOT_FOUND);
}

TEST_P(BitmapPaths, ALoneArcIsDrawnFromItsStartPointCounterClockwise) {
  const LineInst red = solidLine(255, 0, 0);
  const Rect box{at(20, 20).x, at(20, 20).y, at(80, 80).x, at(80, 80).y};
  const Point right = pointAt(80, 50), top = pointAt(50, 20);
  const Image quarter = drawn([&](DrawEnv& env) {
    EXPECT_EQ(DrawArc(&env, &red, &box, &right, &top, KX_OBJ_NONE, 0, 0, nullptr, 0), 0);
  });
  // A quarter of a circle of radius 30 crosses about 30 sqrt 2 rows and columns together; a smooth line
  // inks up to two pixels across.
  const double pixels = 30 * std::sqrt(2.0);
  EXPECT_GE(inked(quarter), pixels - 6);
  EXPECT_LE(inked(quarter), (smooth() ? 2 : 1) * pixels + 6);
  EXPECT_EQ(inkedWhere(quarter, [](int x, int y) { return x < 49 || y > 51; }), 0);
  const Image rest =
      drawn([&](DrawEnv& env) { DrawArc(&env, &red, &box, &top, &right, KX_OBJ_NONE, 0, 0, nullptr, 0); });
  EXPECT_GE(inked(rest), 3 * pixels - 12);
  EXPECT_LE(inked(rest), (smooth() ? 2 : 1) * 3 * pixels + 12);
  EXPECT_EQ(inkedWhere(rest, [](int x, int y) { return x > 51 && y < 49; }), 0);
}

TEST_P(BitmapPaths, ARoundedRectangleLosesItsCorners) {
  const AreaInst blue = solidArea(0, 0, 255);
  const Rect box{at(10, 10).x, at(10, 10).y, at(90, 70).x, at(90, 70).y};
  const auto rounded = [&](uint16_t radius) {
    return drawn([&](DrawEnv& env) {
      EXPECT_EQ(DrawRoundedRect(&env, &blue, nullptr, &box, radius, radius, KX_OBJ_NONE, 0, 0, nullptr, 0),
                0);
    });
  };
  EXPECT_EQ(countPixels(rounded(0), argb(0, 0, 255)), 81 * 61);
  // Four corners of r^2 - pi r^2 / 4 each.
  const double area = 81 * 61 - (4 - kPi) * 100;
  const Image image = rounded(10);
  EXPECT_NEAR(countPixels(image, argb(0, 0, 255)), area, 0.01 * area);
  EXPECT_EQ(image.at(10, 10) >> 24, 0u);
  EXPECT_EQ(image.at(50, 10), argb(0, 0, 255));
  EXPECT_EQ(image.at(10, 40), argb(0, 0, 255));
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutSmoothEdges, BitmapPaths, testing::Values(0, 1));

}  // namespace
}  // namespace kx::test
