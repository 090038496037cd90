// Paths turned into polylines, against the exact curves they stand for.
#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <vector>

#include "draw/generic/path_flattening.h"
#include "support/path_elements.h"

namespace kx::test {
namespace {

constexpr double kTolerance = 0.25;

PathElement arc(double cx, double cy, double rx, double ry, double from, double to, bool reversed = false) {
  return arcOf(cx, cy, rx, ry, from, to, reversed ? KX_PATH_ARC_REVERSED : KX_PATH_ARC);
}

std::vector<fPoint2D> pointsOf(const FlatPath& path, size_t piece = 0) {
  const auto points = path.pointsOf(path.pieces.at(piece));
  return {points.begin(), points.end()};
}

MATCHER_P2(Near, x, y, "") { return std::abs(arg.x - x) < 1e-9 && std::abs(arg.y - y) < 1e-9; }

TEST(PathFlattening, StraightPiecesKeepTheirPointsAndCloses) {
  const PathElement path[] = {moveTo(1, 2), lineTo(5, 2), lineTo(5, 7), closePath(),  lineTo(9, 9),
                              moveTo(0, 0), moveTo(3, 3), lineTo(4, 4), {.kind = 99}, lineTo(6, 4)};
  const FlatPath flat = flattenPath(path, kTolerance);
  ASSERT_EQ(flat.pieces.size(), 3u);
  EXPECT_THAT(pointsOf(flat, 0), testing::ElementsAre(Near(1, 2), Near(5, 2), Near(5, 7)));
  EXPECT_TRUE(flat.pieces[0].closed);
  // After a close the path goes on from the start of the closed piece; a lone move leaves nothing.
  EXPECT_THAT(pointsOf(flat, 1), testing::ElementsAre(Near(1, 2), Near(9, 9)));
  EXPECT_THAT(pointsOf(flat, 2), testing::ElementsAre(Near(3, 3), Near(4, 4), Near(6, 4)));
  EXPECT_FALSE(flat.pieces[1].closed || flat.pieces[2].closed);
}

TEST(PathFlattening, ALineOrCurveWithoutACurrentPointStartsWhereItIs) {
  const FlatPath line = flattenPath(std::vector{lineTo(4, 4), lineTo(8, 4)}, kTolerance);
  EXPECT_THAT(pointsOf(line), testing::ElementsAre(Near(4, 4), Near(8, 4)));
  const FlatPath curve = flattenPath(std::vector{curveTo({0, 0}, {10, 0}, {10, 10})}, kTolerance);
  EXPECT_THAT(pointsOf(curve).front(), Near(0, 0));
  EXPECT_THAT(pointsOf(curve).back(), Near(10, 10));
}

struct ArcCase {
  const char* name;
  double from, to;
  bool reversed;
  double sweep;  // signed, clockwise on the device
};

TEST(PathFlattening, ArcsRunTheirWayWithinTheTolerance) {
  constexpr double cx = 100, cy = 50, rx = 80, ry = 30;
  const ArcCase cases[] = {
      {"quarter", 0, 90, false, 90},      {"wrapped", 270, 90, false, 180},
      {"reversed", 90, -90, true, -180},  {"reversed wrapped", 0, 90, true, -270},
      {"whole turn", 0, 360, false, 360}, {"more than a turn", 0, 1000, false, 360},
      {"no sweep", 30, 30, false, 0},     {"turns back", 0, -360, false, 0},
  };
  for (const ArcCase& c : cases) {
    const FlatPath flat = flattenPath(std::vector{arc(cx, cy, rx, ry, c.from, c.to, c.reversed)}, kTolerance);
    ASSERT_EQ(flat.pieces.size(), 1u) << c.name;
    const std::vector<fPoint2D> points = pointsOf(flat);
    const double rad = M_PI / 180;
    EXPECT_THAT(points.front(), Near(cx + rx * std::cos(c.from * rad), cy + ry * std::sin(c.from * rad)))
        << c.name;
    const double end = (c.from + c.sweep) * rad;
    EXPECT_THAT(points.back(), Near(cx + rx * std::cos(end), cy + ry * std::sin(end))) << c.name;
    // Every point lies on the ellipse, the angles step the arc's way, and no chord strays too far.
    double previous = c.from * rad;
    for (size_t i = 1; i < points.size(); ++i) {
      const fPoint2D p = points[i];
      const double u = (p.x - cx) / rx, v = (p.y - cy) / ry;
      EXPECT_NEAR(u * u + v * v, 1.0, 1e-9) << c.name;
      double angle = std::atan2(v, u);
      while (c.sweep >= 0 ? angle < previous - 1e-9 : angle > previous + 1e-9)
        angle += c.sweep >= 0 ? 2 * M_PI : -2 * M_PI;
      const double mid = (previous + angle) / 2;
      const fPoint2D onArc{cx + rx * std::cos(mid), cy + ry * std::sin(mid)};
      const fPoint2D chord{(points[i - 1].x + p.x) / 2, (points[i - 1].y + p.y) / 2};
      EXPECT_LE(std::hypot(onArc.x - chord.x, onArc.y - chord.y), kTolerance) << c.name;
      previous = angle;
    }
    EXPECT_NEAR(previous - c.from * rad, c.sweep * rad, 1e-9) << c.name;
  }
}

TEST(PathFlattening, AnArcAfterAPointIsJoinedToItAndOneWithoutNumbersIsPassedOver) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const FlatPath flat = flattenPath(
      std::vector{moveTo(0, 0), arc(50, 50, 10, 10, 180, 270), arc(nan, 0, 1, 1, 0, 90), lineTo(90, 0)},
      kTolerance);
  ASSERT_EQ(flat.pieces.size(), 1u);
  const std::vector<fPoint2D> points = pointsOf(flat);
  EXPECT_THAT(points[0], Near(0, 0));
  EXPECT_THAT(points[1], Near(40, 50));
  EXPECT_THAT(points[points.size() - 2], Near(50, 40));
  EXPECT_THAT(points.back(), Near(90, 0));
}

TEST(PathFlattening, ACurveStaysWithinTheToleranceOfTheExactOne) {
  const Point p0{10, 200}, p1{40, -150}, p2{300, 400}, p3{320, 20};
  const FlatPath flat = flattenPath(std::vector{moveTo(p0.x, p0.y), curveTo(p1, p2, p3)}, kTolerance);
  const std::vector<fPoint2D> points = pointsOf(flat);
  EXPECT_THAT(points.back(), Near(p3.x, p3.y));
  // Sampled finely, the exact curve lies near the polyline everywhere.
  for (int i = 0; i <= 2000; ++i) {
    const double t = i / 2000.0, u = 1 - t;
    const double x = u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x;
    const double y = u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y;
    EXPECT_LE(flat.distanceTo({x, y}), kTolerance) << t;
  }
  EXPECT_LT(points.size(), 200u);
}

TEST(PathFlattening, AHugeArcCostsABoundedNumberOfPoints) {
  const FlatPath flat = flattenPath(std::vector{arc(0, 0, 1e12, 1e12, 0, 360)}, kTolerance);
  EXPECT_LE(flat.points.size(), 1025u);
}

TEST(PathFlattening, AFillCoversByTheEvenOddRuleAndAStrokeByDistance) {
  // A ring: two circles, and a square tail that is not closed.
  const FlatPath flat = flattenPath(std::vector{arc(50, 50, 40, 40, 0, 360), arc(50, 50, 20, 20, 0, 360),
                                                moveTo(100, 0), lineTo(120, 0), lineTo(120, 20)},
                                    kTolerance);
  EXPECT_FALSE(flat.encloses({50, 50}));
  EXPECT_TRUE(flat.encloses({50, 20}));
  EXPECT_FALSE(flat.encloses({50, 5}));
  EXPECT_TRUE(flat.encloses({115, 4}));  // a fill closes the tail
  EXPECT_NEAR(flat.distanceTo({50, 5}), 5, kTolerance);
  EXPECT_NEAR(flat.distanceTo({110, 3}), 3, 1e-9);
  // The tail has no closing side, which would pass 3.5 from this point.
  EXPECT_NEAR(flat.distanceTo({105, 10}), 10, 1e-9);
  EXPECT_EQ(FlatPath{}.distanceTo({0, 0}), std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace kx::test
