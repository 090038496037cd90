// Radar and polar charts drawn through the public calls, measured on the recording device.
#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "charts/chart_fixture.h"

namespace kx::test {
namespace {

constexpr uint16_t kSeriesLine = 258, kMarker = 259, kRadialLabels = 296, kMajorRing = 297;
constexpr uint16_t kStartAngle = 740, kCurvedLines = 782, kClockwise = 783;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// In virtual units (y upwards), where the circle of the device is an ellipse.
struct Circle {
  double cx = 0, cy = 0, rx = 0, ry = 0;
};

// The outermost major ring is the plot circle.
Circle plotCircle(const Recorded& drawing) {
  Circle c;
  for (const RecordedCall& call : drawing.of("drawEllipse", kMajorRing)) {
    const Point a = call.points.at(0), b = call.points.at(1);
    const double rx = std::abs(b.x - a.x) / 2.0;
    if (rx > c.rx) c = {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, rx, std::abs(b.y - a.y) / 2.0};
  }
  return c;
}

struct Polar {
  double degrees, share;  // Counter-clockwise from 3 o'clock; of the radius.
};

Polar polarOf(const Circle& c, double x, double y) {
  const double dx = (x - c.cx) / c.rx, dy = (y - c.cy) / c.ry;
  double d = std::atan2(dy, dx) * 180 / std::numbers::pi;
  if (d < 0) d += 360;
  return {d, std::hypot(dx, dy)};
}

// Where the segments of the series lines start, and where the last one ends, in drawing order.
std::vector<Polar> lineEnds(const Recorded& drawing) {
  const Circle c = plotCircle(drawing);
  std::vector<Polar> out;
  const std::vector<RecordedCall> lines = drawing.of("drawLine", kSeriesLine);
  for (const RecordedCall& call : lines) out.push_back(polarOf(c, call.points[0].x, call.points[0].y));
  if (!lines.empty()) out.push_back(polarOf(c, lines.back().points[1].x, lines.back().points[1].y));
  return out;
}

double angleGap(double a, double b) {
  const double d = std::fmod(std::fabs(a - b), 360.0);
  return std::min(d, 360 - d);
}

struct VertexCase {
  int16_t start, clockwise;
  double step;  // Degrees from one group's vertex to the next, counter-clockwise.
};

class RadarVertices : public ::testing::TestWithParam<VertexCase> {};

// Group g's vertex lies on its spoke at start + g x step and at v / 100 of the radius, whatever turn the
// start angle is given in.
TEST_P(RadarVertices, LieOnTheirSpokesAtTheirValues) {
  const VertexCase& t = GetParam();
  const std::vector<double> values{50, 100, 25, 75, 60};
  Chart chart(KX_VARIANT_RADAR_LINE, {values});
  chart.valueRange(0, 100);
  chart.seriesLine(0, kRed);
  chart.set(kStartAngle, t.start);
  chart.set(kClockwise, t.clockwise);
  const Recorded drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  const std::vector<Polar> found = lineEnds(drawing);
  ASSERT_EQ(found.size(), values.size() + 1);
  // The line closes on group 0.
  EXPECT_LT(angleGap(found.back().degrees, found.front().degrees), 0.5);
  for (size_t g = 0; g < values.size(); ++g) {
    EXPECT_LT(angleGap(found[g].degrees, t.start + t.step * double(g)), 1.0) << g;
    EXPECT_NEAR(found[g].share, values[g] / 100, 0.01) << g;
  }
}

INSTANTIATE_TEST_SUITE_P(StartsAndDirections, RadarVertices,
                         ::testing::Values(VertexCase{90, 1, -72}, VertexCase{90, 0, 72},
                                           VertexCase{-270, 1, -72}, VertexCase{450, 0, 72},
                                           VertexCase{0, 1, -72}));

TEST(RadarChart, MissingValueRemovesTheTwoSegmentsAtItsVertex) {
  Chart whole(KX_VARIANT_RADAR_LINE, {{50, 100, 25, 75, 60}});
  Chart gap(KX_VARIANT_RADAR_LINE, {{50, 100, kNaN, 75, 60}});
  for (Chart* c : {&whole, &gap}) {
    c->valueRange(0, 100);
    c->seriesLine(0, kRed);
  }
  const Recorded a(whole), b(gap);
  EXPECT_EQ(a.of("drawLine", kSeriesLine).size(), 5u);  // Closed: the last vertex joins the first.
  EXPECT_EQ(b.of("drawLine", kSeriesLine).size(), 3u);
  EXPECT_EQ(b.of("drawRect", kMarker).size(), 4u);
}

// Above 300 groups a curved radar still has one step per group, and closes its line.
TEST(RadarChart, CurvedLineKeepsManyGroups) {
  for (const int groups : {7, 400}) {
    Chart chart(KX_VARIANT_RADAR_LINE, {std::vector<double>(groups, 50.0)});
    chart.valueRange(0, 100);
    chart.seriesLine(0, kRed);
    chart.set(kCurvedLines, int16_t{1});
    const Recorded drawing(chart);
    ASSERT_EQ(drawing.result, E00_OK);
    const size_t steps = groups == 7 ? 42 * 7 : 400;
    EXPECT_EQ(drawing.of("drawLine", kSeriesLine).size(), steps) << groups;
  }
}

TEST(RadarChart, StackedVerticesAreRunningSums) {
  Chart chart(KX_VARIANT_RADAR_STACKED_AREA, {{20, 30, 10}, {30, 20, 40}});
  chart.valueRange(0, 100);
  const Recorded drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  const Circle c = plotCircle(drawing);
  std::vector<RecordedCall> lines = drawing.of("drawLine", kSeriesLine);
  std::vector<double> shares;
  for (const RecordedCall& call : lines)
    shares.push_back(polarOf(c, call.points[0].x, call.points[0].y).share);
  // Series 1 is drawn first: its vertices at 50, 50 and 50 of 100; series 0's at 20, 30, 10.
  const std::vector<double> expected{0.5, 0.5, 0.5, 0.2, 0.3, 0.1};
  ASSERT_EQ(shares.size(), expected.size());
  for (size_t i = 0; i < shares.size(); ++i) EXPECT_NEAR(shares[i], expected[i], 0.01) << i;
}

// Rings stand at every tick but the centre, and each tick label beside its own ring.
TEST(RadialAxis, RingsAndLabelsAtTheirTicks) {
  Chart chart(KX_VARIANT_RADAR_LINE, {{50, 100, 25, 75, 60}});
  chart.valueRange(0, 100);
  const Recorded drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  const Circle c = plotCircle(drawing);
  const std::vector<RecordedCall> rings = drawing.of("drawEllipse", kMajorRing);
  ASSERT_GE(rings.size(), 2u);
  const double step = 1.0 / rings.size();
  for (size_t i = 0; i < rings.size(); ++i)
    EXPECT_NEAR(std::abs(rings[i].points[1].x - rings[i].points[0].x) / 2.0 / c.rx, step * double(i + 1),
                0.01);
  int labels = 0;
  for (const RecordedCall& call : drawing.device.calls) {
    if (call.slot != "drawLabel" || call.object != kRadialLabels) continue;
    ++labels;
    const double value = std::stod(call.text);
    const double y = (call.points[0].y + call.points[1].y) / 2.0;
    EXPECT_NEAR((y - c.cy) / c.ry, value / 100, 0.02) << call.text;
  }
  EXPECT_EQ(labels, static_cast<int>(rings.size()) + 1);
}

Chart& polarChart(Chart& chart) {
  RangeValue turn{};
  turn.mode = 1;
  turn.first = 0;
  turn.second = 360;
  EXPECT_EQ(chart.set(KX_ATTR_X_RANGE, turn), 1);
  chart.valueRange(0, 100);
  chart.seriesLine(0, kRed);
  return chart;
}

TEST(PolarChart, AngleAndRadiusPlaceTheItem) {
  // Items (90, 100) and (180, 50): clockwise from 12 o'clock, at 3 and at 6 o'clock.
  Chart chart(KX_VARIANT_POLAR, {{90, 100, 180, 50}});
  const Recorded drawing(polarChart(chart));
  ASSERT_EQ(drawing.result, E00_OK);
  // On a circular grid the line between them turns with the angle: 300 steps.
  const std::vector<Polar> found = lineEnds(drawing);
  ASSERT_EQ(found.size(), 301u);
  EXPECT_LT(angleGap(found.front().degrees, 0), 1.0);
  EXPECT_NEAR(found.front().share, 1.0, 0.01);
  EXPECT_LT(angleGap(found.back().degrees, 270), 1.0);
  EXPECT_NEAR(found.back().share, 0.5, 0.01);
  EXPECT_LT(angleGap(found[150].degrees, 315), 1.0);
  EXPECT_NEAR(found[150].share, 0.75, 0.01);
}

// With many items each segment runs straight from one item to the next, the last one included.
TEST(PolarChart, LineReachesTheLastItem) {
  std::vector<double> row;
  for (int i = 0; i < 200; ++i) row.insert(row.end(), {i * 1.5, 20.0 + i * 0.3});
  Chart chart(KX_VARIANT_POLAR, {row});
  const Recorded drawing(polarChart(chart));
  ASSERT_EQ(drawing.result, E00_OK);
  EXPECT_EQ(drawing.of("drawRect", kMarker).size(), 200u);
  const std::vector<Polar> found = lineEnds(drawing);
  ASSERT_EQ(found.size(), 200u);
  // Item 199, (298.5, 79.7): clockwise from 12 o'clock, 151.5 degrees counter-clockwise from 3 o'clock.
  EXPECT_LT(angleGap(found.back().degrees, 90 - 298.5), 1.0);
  EXPECT_NEAR(found.back().share, 0.797, 0.01);
}

}  // namespace
}  // namespace kx::test
