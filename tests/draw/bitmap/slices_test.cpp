// The slice slots on a square device: tops, faces, crusts and the walls of holes.
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "bitmap_fixture.h"
#include "kxsdk/objects.h"

namespace kx::test {
namespace {

constexpr int kCentre = 50, kRadius = 30;
constexpr Argb kRed = argb(255, 0, 0), kBlue = argb(0, 0, 255);

class BitmapSlices : public BitmapDeviceTest, public testing::WithParamInterface<uint16_t> {
 protected:
  void SetUp() override { DevBmp_SetAntialiasing(device, GetParam()); }

  Rect pie() const {
    const Point16 topLeft = at(kCentre - kRadius, kCentre - kRadius);
    const Point16 bottomRight = at(kCentre + kRadius, kCentre + kRadius);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
  }
  // A point on the rim in the direction of the angle, counter-clockwise from three o'clock.
  Point rim(double degrees) const {
    const Rect box = pie();
    const double radius = (box.right - box.left) / 2.0;
    const double radians = degrees * std::numbers::pi / 180;
    return {static_cast<int32_t>(std::lround((box.left + box.right) / 2.0 + radius * std::cos(radians))),
            static_cast<int32_t>(std::lround((box.top + box.bottom) / 2.0 + radius * std::sin(radians)))};
  }
  // Partly covered pixels count by their coverage.
  double sliceArea(double from, double to) {
    const AreaInst red = solidArea(255, 0, 0);
    const Rect box = pie();
    const Point start = rim(from), end = rim(to);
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
