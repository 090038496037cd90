// Points on ellipses and the tests of rectangles and numbers.
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "kxsdk/layout_utilities.h"

namespace kx::test {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The number after the angle scales the size to a radius: with 1, a width of 200 gives a radius of
// 100, and with 2, as in the next test, the width is the radius itself. The y grows with the sine,
// so 90 degrees lies at 2050.
TEST(PointOnEllipse, AxesAndReducedAngles) {
  struct Case {
    double degrees;
    int32_t width, height;
    Point expected;  // Centred on (1000, 2000).
  };
  const Case cases[] = {
      {0, 200, 100, {1100, 2000}},
      {180, 200, 100, {900, 2000}},
      {270, 200, 100, {1000, 1950}},
      {90, 200, 100, {1000, 2050}},
      {360, 200, 100, {1100, 2000}},
      {-90, 200, 100, {1000, 1950}},
      {720 + 180, 200, 100, {900, 2000}},
      // Not finite: as 0.
      {kInfinity, 200, 100, {1100, 2000}},
      {std::nan(""), 200, 100, {1100, 2000}},
      // Huge: reduced by the remainder. 1e15 is a multiple of 360 plus 280.
      {1e15, 200, 0, {1017, 2000}},  // 100 cos 280 = 17.4
      // Without a radius across: b sin t only, rounded as the others.
      {45, 0, 100, {1000, 2035}},
      {135, 0, 100, {1000, 2035}},
      {225, 1, 100, {1000, 1965}},
  };
  for (const Case& c : cases) {
    Point point{};
    PointOnEllipse(&point, c.degrees, 1, c.width, c.height, 1000, 2000);
    EXPECT_EQ(point.x, c.expected.x) << c.degrees;
    EXPECT_EQ(point.y, c.expected.y) << c.degrees;
  }
}

// The angles run from 5 to 355 in steps of 10 and so miss the axes, where a sine or cosine near
// zero would make the sign checks meaningless. The tolerance of 0.03 leaves room for rounding to
// whole units on the radius of 100.
TEST(PointOnEllipse, LiesOnTheEllipseInEveryQuadrant) {
  for (int degrees = 5; degrees < 360; degrees += 10) {
    Point point{};
    PointOnEllipse(&point, degrees, 2, 300, 100, 0, 0);  // Radii 300 and 100.
    const double t = degrees * std::acos(-1) / 180;
    EXPECT_NEAR(point.x / 300.0 * point.x / 300.0 + point.y / 100.0 * point.y / 100.0, 1, 0.03) << degrees;
    EXPECT_EQ(point.x > 0, std::cos(t) > 0) << degrees;
    EXPECT_EQ(point.y > 0, std::sin(t) > 0) << degrees;
  }
}

// Touching at the corner (10, 10) counts as overlap, while a gap of one unit does not. The count
// limits the search: with 1, only the distant first rectangle is looked at.
TEST(Rectangles, OverlapCountsSharedEdges) {
  const Rect rect{0, 0, 10, 10};
  const Rect others[] = {{20, 20, 30, 30}, {10, 10, 20, 20}};
  EXPECT_EQ(DoesRectOverlapAny(&rect, others, 2), 1);
  EXPECT_EQ(DoesRectOverlapAny(&rect, others, 1), 0);
  EXPECT_EQ(DoesRectOverlapAny(&rect, others, 0), 0);
  const Rect apart{11, 0, 20, 10};
  EXPECT_EQ(DoesRectOverlapAny(&apart, &rect, 1), 0);
}

// Both limits, -16383 and 16383, are included. One unit beyond on a single side is enough to
// refuse the rectangle, and null is refused too.
TEST(Rectangles, LegalVirtualRectangles) {
  const Rect legal{-16383, 16383, 16383, -16383};
  const Rect wide{-16383, 16383, 16384, -16383};
  const Rect low{0, 0, 0, -16384};
  EXPECT_EQ(IsLegalVirtRect(&legal), 1);
  EXPECT_EQ(IsLegalVirtRect(&wide), 0);
  EXPECT_EQ(IsLegalVirtRect(&low), 0);
  EXPECT_EQ(IsLegalVirtRect(nullptr), 0);
}

// The largest finite double still counts as valid. Only the infinities and NaN are turned down.
TEST(Numbers, ValidReals) {
  EXPECT_EQ(IsValidReal(std::numeric_limits<double>::max()), 1);
  EXPECT_EQ(IsValidReal(kInfinity), 0);
  EXPECT_EQ(IsValidReal(-kInfinity), 0);
  EXPECT_EQ(IsValidReal(std::nan("")), 0);
}

}  // namespace
}  // namespace kx::test
