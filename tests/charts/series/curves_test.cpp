// B-spline paths and the parabolic curve, against the worked figures and an independent solve.
#include <gmock/gmock.h>

#include <cmath>
#include <vector>

#include "charts/series/curves.h"
#include "charts/series/trend_fixture.h"

namespace kx::test {
namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;

bool operator==(const PathCurve& a, const PathCurve& b) {
  return a.control1 == b.control1 && a.control2 == b.control2 && a.end == b.end;
}

std::vector<PathElement> pathOf(std::vector<Point2D> points, uint16_t more = 0) {
  std::vector<PathElement> path(points.size());
  EXPECT_EQ(
      GenerateBSplinePathFromPoints(static_cast<uint16_t>(points.size()), points.data(), path.data(), more),
      E00_OK);
  return path;
}

TEST(BSplinePath, MatchesTheWorkedFigures) {
  const auto three = pathOf({{0, 0}, {100, 100}, {200, 0}});
  EXPECT_EQ(three[0].kind, KX_PATH_MOVE_TO);
  EXPECT_EQ(three[0].data.point, (Point{0, 0}));
  EXPECT_EQ(three[1].kind, KX_PATH_CURVE_TO);
  EXPECT_TRUE((three[1].data.curve == PathCurve{{33, 49}, {66, 99}, {100, 100}}));
  EXPECT_TRUE((three[2].data.curve == PathCurve{{133, 99}, {166, 49}, {200, 0}}));

  // The apex of a high peak lies beyond 16 bits (1.5 x 30000); the control points come from it as it is.
  const auto peak = pathOf({{0, 0}, {100, 30000}, {200, 0}});
  EXPECT_TRUE((peak[1].data.curve == PathCurve{{33, 14985}, {66, 29970}, {100, 30000}}));
  EXPECT_TRUE((peak[2].data.curve == PathCurve{{133, 29970}, {166, 14985}, {200, 0}}));

  const auto four = pathOf({{0, 0}, {1000, 600}, {2000, 0}, {3000, 600}});
  EXPECT_TRUE((four[1].data.curve == PathCurve{{333, 333}, {666, 666}, {1000, 600}}));
  EXPECT_TRUE((four[2].data.curve == PathCurve{{1332, 532}, {1665, 66}, {2000, 0}}));
  EXPECT_TRUE((four[3].data.curve == PathCurve{{2331, -66}, {2664, 266}, {3000, 600}}));

  EXPECT_EQ(pathOf({{5, 5}}, 1)[0].kind, KX_PATH_LINE_TO);
}

// The apex points make the spline pass through every point: (A(i-1) + 4 A(i) + A(i+1)) / 6 = P(i), with the
// ends fixed. Solved here by elimination, for lists short and long.
TEST(BSplinePath, ApexPointsSolveTheSplineSystem) {
  for (const int n : {5, 11, 12, 40}) {
    std::vector<Point2D> points;
    for (int i = 0; i < n; ++i)
      points.push_back(
          {static_cast<int16_t>(i * 300), static_cast<int16_t>(std::lround(std::sin(i) * 2000))});
    // Thomas algorithm on the interior, y only.
    const int m = n - 2;
    std::vector<double> c(m), d(m), apex(n);
    for (int i = 0; i < m; ++i) {
      double rhs = 6.0 * points[i + 1].y;
      if (i == 0) rhs -= points[0].y;
      if (i == m - 1) rhs -= points[n - 1].y;
      const double denominator = 4.0 - (i ? c[i - 1] : 0.0);
      c[i] = 1.0 / denominator;
      d[i] = (rhs - (i ? d[i - 1] : 0.0)) / denominator;
    }
    apex[n - 1] = points[n - 1].y;
    apex[m] = d[m - 1];
    for (int i = m - 2; i >= 0; --i) apex[i + 1] = d[i] - c[i] * apex[i + 2];
    for (int i = 1; i < n - 1; ++i) {
      int32_t x = 0, y = 0;
      SplinePointsToApexBPoint(static_cast<uint16_t>(i), static_cast<int16_t>(n), points.data(), &x, &y);
      // Each product is truncated (less than a unit each), and long lists weigh only the nine nearest
      // points, whose neighbours would add a few units.
      EXPECT_NEAR(y, apex[i], n >= 12 ? 12 : n) << n << " " << i;
    }
  }
  EXPECT_EQ(GetApexCoefficient(16, 2, 8), 0.0);
  EXPECT_NE(GetApexCoefficient(16, 4, 8), 0.0);
}

TEST(BSplineFromPoints, DrawsEachRunAndStopsAtAFailedCall) {
  TrendSpace chart(atGroups({1, 2}), 0, 1, 0, 1);
  std::vector<Point2D> points{{0, 0}, {10, 10}, {32767, 5}, {30, 30}, {40, 40}, {50, 32767}, {60, 60}};
  LineInst line{};
  ASSERT_EQ(BSplineFromPoints(chart.graph.get(), chart.device.env(), 7, points.data(), &line, 0, 3), E00_OK);
  const auto paths = chart.device.callsTo("drawPath");
  ASSERT_THAT(paths, SizeIs(3));
  EXPECT_EQ(paths[0].number, 2);
  EXPECT_EQ(paths[1].number, 2);
  EXPECT_EQ(paths[2].number, 1);
  EXPECT_EQ(paths[0].object, 266);
  EXPECT_EQ(paths[0].series, 3);
  EXPECT_EQ(paths[0].group, -3);

  chart.device.calls.clear();
  chart.device.drawAnswer = E00_USER_BREAK;
  EXPECT_EQ(BSplineFromPoints(chart.graph.get(), chart.device.env(), 7, points.data(), &line, 258, 3),
            E00_USER_BREAK);
  EXPECT_THAT(chart.device.callsTo("drawPath"), SizeIs(1));
}

TEST(BSpline, DrawsThePlacedValuesOfASeries) {
  TrendSpace chart(atGroups({1, 5, 2, 8, 3}), 1, 5, 0, 6);  // 8 lies off the value axis
  LineInst line{};
  ASSERT_EQ(BSpline(chart.graph.get(), chart.device.env(), chart.bound.acc.get(), 0, 0, TrendSpace::value,
                    &chart.space, 1, 0, &line, 0),
            E00_OK);
  const auto paths = chart.device.callsTo("drawPath");
  ASSERT_THAT(paths, SizeIs(1));
  EXPECT_EQ(paths[0].number, 4);
  Point first = paths[0].points[0];  // the move to the first point, (1, 1)
  dvPoint(chart.device.env(), &first);
  EXPECT_EQ(first, (Point{0, 1666}));

  TrendSpace two(atGroups({1, 5}), 1, 2, 0, 6);
  ASSERT_EQ(BSpline(two.graph.get(), two.device.env(), two.bound.acc.get(), 0, 0, TrendSpace::value,
                    &two.space, 1, 0, &line, 0),
            E00_OK);
  EXPECT_THAT(two.device.calls, ::testing::IsEmpty());
}

// Positions of a category chart straight from the pairs, in virtual units.
int16_t pairPosition(DataAccessor* accessor, AxisSpace* space, uint16_t slot, uint16_t group, int16_t* x,
                     int16_t* y) {
  double vx = 0, vy = 0;
  if (!TrendSpace::value(accessor, space, slot, group, &vx, &vy)) return 0;
  *x = static_cast<int16_t>(vx);
  *y = static_cast<int16_t>(vy);
  return 1;
}

TEST(ParabolicCurve, BlendsTheWorkedWindowAndCountsSteps) {
  TrendSpace chart({{0, 0}, {100, 100}, {200, 100}, {300, 0}}, 0, 1, 0, 1);
  chart.graph->look.boxPlotFrame = {-1000, 1000, 1000, -1000};
  ASSERT_EQ(Curve(chart.graph.get(), chart.device.env(), chart.bound.acc.get(), 0, 0, pairPosition,
                  &chart.space, 1, 4, 0),
            E00_OK);
  auto runs = chart.polylines();
  ASSERT_THAT(runs, SizeIs(1));
  ASSERT_THAT(runs[0], SizeIs(12));  // three windows of four
  EXPECT_THAT(std::vector<Point>(runs[0].begin() + 4, runs[0].begin() + 8),
              ElementsAre(Point{100, 100}, Point{133, 111}, Point{167, 111}, Point{200, 100}));
  EXPECT_EQ(runs[0].front(), (Point{0, 0}));
  EXPECT_EQ(runs[0].back(), (Point{300, 0}));
  EXPECT_EQ(chart.device.callsTo("drawPolyline")[0].object, KX_OBJ_SMOOTH_CURVE);

  for (const int16_t steps : {1, 40}) {
    chart.device.calls.clear();
    ASSERT_EQ(Curve(chart.graph.get(), chart.device.env(), chart.bound.acc.get(), 0, 0, pairPosition,
                    &chart.space, 1, steps, 0),
              E00_OK);
    runs = chart.polylines();
    ASSERT_THAT(runs, SizeIs(1));
    EXPECT_THAT(runs[0], SizeIs(48)) << steps;
  }
}

TEST(ParabolicCurve, ClipsToTheFrameAndDrawsLongRunsInSharedPieces) {
  // Points outside the frame are left out and the curve goes on in a new run.
  TrendSpace clipped({{0, 0}, {100, 100}, {200, 900}, {300, 100}, {400, 0}}, 0, 1, 0, 1);
  clipped.graph->look.boxPlotFrame = {-100, 500, 1000, -100};
  ASSERT_EQ(Curve(clipped.graph.get(), clipped.device.env(), clipped.bound.acc.get(), 0, 0, pairPosition,
                  &clipped.space, 1, 8, 0),
            E00_OK);
  const auto parts = clipped.polylines();
  ASSERT_THAT(parts, SizeIs(2));
  for (const auto& part : parts)
    for (const Point& p : part) EXPECT_LE(p.y, 500);
  EXPECT_EQ(parts[0].front(), (Point{0, 0}));
  EXPECT_EQ(parts[1].back(), (Point{400, 0}));

  // 16,000 groups of 16 steps: 256,000 points, drawn in pieces of at most 32,000 that share their ends.
  std::vector<Pair> many;
  for (int g = 0; g < 16000; ++g) many.push_back({g / 8.0, double(g % 7 * 10)});
  TrendSpace chart(many, 0, 1, 0, 1);
  chart.graph->look.boxPlotFrame = {-100, 1000, 3000, -100};
  ASSERT_EQ(Curve(chart.graph.get(), chart.device.env(), chart.bound.acc.get(), 0, 0, pairPosition,
                  &chart.space, 1, 16, 0),
            E00_OK);
  const auto calls = chart.device.callsTo("drawPolyline");
  // 15,999 windows of 16 points: a first piece of 32,000, then 31,999 new points a piece.
  ASSERT_THAT(calls, SizeIs(8));
  size_t total = 0;
  for (size_t i = 0; i < calls.size(); ++i) {
    EXPECT_LE(calls[i].points.size(), 32000u);
    if (i > 0) {
      EXPECT_EQ(calls[i].points.front(), calls[i - 1].points.back());
    }
    total += calls[i].points.size();
  }
  EXPECT_EQ(total, 255984u + calls.size() - 1);
}

TEST(ParabolicCurve, FitsAParabolaFromTheLaterPointToTheEarlier) {
  const double points[3][2] = {{0, 0}, {1, 1}, {2, 4}};
  double out[3][2];
  FitParabolaSegment(points, 1, 3, out);
  EXPECT_DOUBLE_EQ(out[0][0], 2);
  EXPECT_DOUBLE_EQ(out[1][1], 2.25);  // x = 1.5 on y = x^2
  EXPECT_DOUBLE_EQ(out[2][0], 1);
  FitParabolaSegment(points, 2, 3, out);
  EXPECT_DOUBLE_EQ(out[0][0], 1);
  EXPECT_DOUBLE_EQ(out[1][1], 0.25);
  const Box box{0, 10, 10, 0};
  EXPECT_EQ(IsPointInBox(&box, 10, 0), 1);
  EXPECT_EQ(IsPointInBox(&box, 11, 5), 0);
}

}  // namespace
}  // namespace kx::test
