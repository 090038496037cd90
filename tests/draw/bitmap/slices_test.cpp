// The slice slots on a square device: tops, faces, crusts and the walls of holes.
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "bitmap_fixture.h"
#include "draw/bitmap/slices.h"
#include "kxsdk/objects.h"

namespace kx::test {
namespace {

constexpr int kCentre = 50, kRadius = 30, kWideX = 40, kWideY = 20;
constexpr Argb kRed = argb(255, 0, 0), kBlue = argb(0, 0, 255);

class BitmapSlices : public BitmapDeviceTest, public testing::WithParamInterface<uint16_t> {
 protected:
  void SetUp() override { DevBmp_SetAntialiasing(device, GetParam()); }

  Rect pie() const {
    const Point16 topLeft = at(kCentre - kRadius, kCentre - kRadius);
    const Point16 bottomRight = at(kCentre + kRadius, kCentre + kRadius);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
  }
  // A point on the rim in the direction of the angle, counter-clockwise from three o'clock; on an ellipse the
  // angle is that of the circle it stretches.
  Point rim(double degrees) const { return rimOf(pie(), degrees); }
  static Point rimOf(const Rect& box, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return {static_cast<int32_t>(std::lround((box.left + box.right) / 2.0 +
                                             std::abs(box.right - box.left) / 2.0 * std::cos(radians))),
            static_cast<int32_t>(std::lround((box.top + box.bottom) / 2.0 +
                                             std::abs(box.bottom - box.top) / 2.0 * std::sin(radians)))};
  }
  // Twice as wide as it is high.
  Rect widePie() const {
    const Point16 topLeft = at(kCentre - kWideX, kCentre - kWideY);
    const Point16 bottomRight = at(kCentre + kWideX, kCentre + kWideY);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
  }
  // Whether the pixel at x, y from the centre, y up, is painted.
  static bool paintedAt(const Image& image, double x, double y) {
    return image.at(static_cast<int>(std::floor(kCentre + x)), static_cast<int>(std::floor(kCentre - y))) >>
               24 !=
           0;
  }
  // Partly covered pixels count by their coverage.
  double sliceArea(double from, double to) { return sliceArea(pie(), from, to); }
  double sliceArea(const Rect& box, double from, double to) {
    const AreaInst red = solidArea(255, 0, 0);
    const Point start = rimOf(box, from), end = rimOf(box, to);
    const Image image = drawn([&](DrawEnv& env) {
      DrawSlice(&env, &red, nullptr, &box, &start, &end, 100, KX_OBJ_NONE, 0, 0, nullptr, 0);
    });
    double area = 0;
    for (const Argb pixel : image.pixels) area += (pixel >> 24) / 255.0;
    return area;
  }
};

TEST_P(BitmapSlices, SlicesCoverTheirShareOfTheDisc) {
  const double disc = sliceArea(0, 0);
  EXPECT_NEAR(disc, std::numbers::pi * kRadius * kRadius, 0.05 * disc);
  for (const int degrees : {36, 72, 108, 144}) {
    EXPECT_NEAR(100 * sliceArea(20, 20 + degrees) / disc, degrees / 3.6, 1.0) << degrees;
  }
}

// A slice of a wide pie covers the share of its angles on the circle that the ellipse stretches, as its hit
// test and its outline do: its edges meet the rim where its points are.
TEST_P(BitmapSlices, SlicesOfAWidePieCoverTheShareOfTheirAngles) {
  const Rect box = widePie();
  const double disc = sliceArea(box, 0, 0);
  EXPECT_NEAR(disc, std::numbers::pi * kWideX * kWideY, 0.05 * disc);
  const struct { double from, to; } cases[] = {{0, 45}, {30, 120}, {100, 160}, {200, 250}, {330, 30}};
  for (const auto& test : cases) {
    const double share = std::fmod(test.to - test.from + 360, 360) / 3.6;
    EXPECT_NEAR(100 * sliceArea(box, test.from, test.to) / disc, share, 1.5) << test.from << ".." << test.to;
  }
}

TEST_P(BitmapSlices, TheFaceAndCrustOfAWidePieMeetTheRimWhereTheirPointsAre) {
  const AreaInst red = solidArea(255, 0, 0);
  const Rect box = widePie();
  const int16_t oblique = -1;
  const auto along = [](double degrees, double share) {
    const double radians = degrees * std::numbers::pi / 180;
    return std::pair{share * kWideX * std::cos(radians), share * kWideY * std::sin(radians)};
  };
  const Point faceRim = rimOf(box, 135);
  const Image face = drawn([&](DrawEnv& env) {
    DrawSliceFace(&env, &red, nullptr, &box, &faceRim, 3000, 0, KX_OBJ_NONE, 0, 0, &oblique, sizeof oblique);
  });
  // Along the radius to the point, a pixel up and to the right, the way the depth runs.
  for (const double share : {0.3, 0.5, 0.7}) {
    const auto [x, y] = along(135, share);
    EXPECT_TRUE(paintedAt(face, x + 1, y + 1)) << share;
  }
  const Point start = rimOf(box, 0), end = rimOf(box, 45);
  const Image crust = drawn([&](DrawEnv& env) {
    DrawSliceCrust(&env, &red, nullptr, &box, &start, &end, 3000, 100, KX_OBJ_NONE, 0, 0, &oblique,
                   sizeof oblique);
  });
  // Just outside the rim, up and to the right: within the arc, and past its end.
  const auto [inX, inY] = along(30, 1);
  EXPECT_TRUE(paintedAt(crust, inX + 1.5, inY + 1.5));
  const auto [pastX, pastY] = along(60, 1);
  EXPECT_FALSE(paintedAt(crust, pastX + 1.5, pastY + 1.5));
}

// A wide pie's rim turns out of sight later than a round one's: the wall of its hole runs on past 315 degrees
// to the turn, here at 333, as far as its slice does; a round pie's stops at 315.
TEST_P(BitmapSlices, TheWallOfAWideHoleRunsOnToWhereTheRimTurns) {
  const struct {
    bool wide;
    double from, to;
    int end;
  } cases[] = {{true, 200, 340, 333},
               {true, 200, 325, 325},
               {true, 200, 0, 333},
               {true, 200, 300, 300},
               {false, 200, 340, 315}};
  for (const auto& test : cases) {
    const Rect box = test.wide ? widePie() : pie();
    const Point start = rimOf(box, test.from), end = rimOf(box, test.to);
    CrustInfo crust{};
    fCrustInfo real{};
    ASSERT_TRUE(deviceCrust(*device, {&box, &start, &end, 3000, 30}, KX_RIM_HOLE, true, crust, real));
    EXPECT_EQ(crust.endAngle, test.end) << test.wide << ' ' << test.to;
    EXPECT_EQ(real.endAngle, test.end) << test.wide << ' ' << test.to;
  }
}

TEST_P(BitmapSlices, AnObliqueCrustLiesOutsideTheTopUpAndToTheRight) {
  const AreaInst red = solidArea(255, 0, 0);
  const Rect box = pie();
  const Point start = rim(0), end = rim(90);
  const int16_t oblique = -1;
  const Image image = drawn([&](DrawEnv& env) {
    DrawSliceCrust(&env, &red, nullptr, &box, &start, &end, 3000, 100, KX_OBJ_NONE, 0, 0, &oblique,
                   sizeof oblique);
  });
  int painted = 0;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      if (image.at(x, y) >> 24 == 0) continue;
      ++painted;
      const double dx = x + 0.5 - kCentre, dy = y + 0.5 - kCentre;
      // Smooth edges may reach a pixel further.
      EXPECT_GT(std::hypot(dx, dy), kRadius - 2) << x << ", " << y;
      EXPECT_GE(dx, -2) << x << ", " << y;
      EXPECT_LE(dy, 2) << x << ", " << y;
    }
  }
  EXPECT_GT(painted, 100);
}

TEST_P(BitmapSlices, AWallThatCannotBeSeenPaintsNothing) {
  const AreaInst red = solidArea(255, 0, 0);
  const LineInst blue = solidLine(0, 0, 255);
  const Rect box = pie();
  const Point start = rim(200), end = rim(300);
  const Image image = drawn([&](DrawEnv& env) {
    EXPECT_EQ(DrawSliceRing(&env, &red, &blue, &box, &start, &end, 3000, 50, KX_OBJ_NONE, 0, 0, nullptr, 0),
              0);
  });
  EXPECT_THAT(image.pixels, testing::Each(testing::Lt(argb(0, 0, 0, 1))));
}

TEST_P(BitmapSlices, ACrustBehindThePieOrOfNoWidthIsLeftOut) {
  const AreaInst red = solidArea(255, 0, 0);
  const Rect box = pie();
  const int16_t oblique = -1;
  const auto painted = [&](double from, double to, const void* extra) {
    const Point start = rim(from), end = rim(to);
    return countPixels(drawn([&](DrawEnv& env) {
                         DrawSliceCrust(&env, &red, nullptr, &box, &start, &end, 3000, 100, KX_OBJ_NONE, 0, 0,
                                        extra, extra ? 2 : 0);
                       }),
                       kRed);
  };
  EXPECT_GT(painted(200, 340, nullptr), 0);  // below the centre on the screen: in front
  EXPECT_EQ(painted(20, 160, nullptr), 0);   // the far half
  EXPECT_GT(painted(20, 160, &oblique), 0);
  EXPECT_GT(painted(0, 90, &oblique), 0);
  EXPECT_EQ(painted(45, 45, &oblique), 0);
}

TEST_P(BitmapSlices, AFaceRunsFromTheRimToTheCentre) {
  const AreaInst red = solidArea(255, 0, 0);
  const LineInst blue = solidLine(0, 0, 255);
  const Rect box = pie();
  const Point start = rim(0);
  const Image image = drawn([&](DrawEnv& env) {
    DrawSliceFace(&env, &red, &blue, &box, &start, 3000, 0, KX_OBJ_NONE, 0, 0, nullptr, 0);
  });
  // Three pixels of depth at least, between the centre and the rim.
  EXPECT_GT(countPixels(image, kRed) + countPixels(image, kBlue), 3 * kRadius);
  // Smooth faces take their depth up and to the right, the others straight down.
  EXPECT_NE(image.at(kCentre + kRadius / 2, GetParam() ? kCentre - 3 : kCentre + 3) >> 24, 0u);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutSmoothEdges, BitmapSlices, testing::Values(0, 1));

}  // namespace
}  // namespace kx::test
