// Radar and polar charts drawn through the public calls, measured on the recording device.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <numbers>
#include <set>
#include <string>

#include "charts/chart_fixture.h"
#include "data/access/accessor.h"
#include "graph/graph.h"

namespace kx::test {
namespace {

constexpr uint16_t kSeriesLine = KX_OBJ_DATA_LINE, kMarker = KX_OBJ_DATA_MARKER,
                   kRadialLabels = KX_OBJ_Y1_LABEL, kMajorRing = KX_OBJ_Y1_MAJOR_GRID;
constexpr uint16_t kSpoke = KX_OBJ_CATEGORY_MAJOR_GRID, kCategoryLabel = KX_OBJ_CATEGORY_LABEL;
constexpr uint16_t kRadialAxisLine = KX_OBJ_Y1_AXIS_LINE, kUndetected = KX_OBJ_NONE;
constexpr uint16_t kStartAngle = KX_ATTR_POLAR_START_ANGLE, kCurvedLines = KX_ATTR_RADAR_CURVED_LINES,
                   kClockwise = KX_ATTR_POLAR_CLOCKWISE;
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

// Rings stand at every tick but the centre, and each tick label beside its own ring, whichever end labels
// are left out.
TEST(RadialAxis, RingsAndLabelsAtTheirTicks) {
  for (const int16_t ends : {int16_t{0}, int16_t{1}, int16_t{2}, int16_t{3}}) {
    Chart chart(KX_VARIANT_RADAR_LINE, {{50, 100, 25, 75, 60}});
    chart.valueRange(0, 100);
    ASSERT_EQ(chart.set(KX_ATTR_Y1_END_LABELS, ends), 1);
    const Recorded drawing(chart);
    ASSERT_EQ(drawing.result, E00_OK);
    const Circle c = plotCircle(drawing);
    const std::vector<RecordedCall> rings = drawing.of("drawEllipse", kMajorRing);
    ASSERT_GE(rings.size(), 2u);
    const double step = 1.0 / rings.size();
    for (size_t i = 0; i < rings.size(); ++i)
      EXPECT_NEAR(std::abs(rings[i].points[1].x - rings[i].points[0].x) / 2.0 / c.rx, step * double(i + 1),
                  0.01);
    std::vector<double> values;
    for (const RecordedCall& call : drawing.of("drawLabel", kRadialLabels)) {
      values.push_back(std::stod(call.text));
      const double y = (call.points[0].y + call.points[1].y) / 2.0;
      EXPECT_NEAR((y - c.cy) / c.ry, values.back() / 100, 0.02) << call.text << " ends " << ends;
    }
    // 0 and 100 are the first and the last label.
    const bool first = ends == 0 || ends == 1, last = ends == 0 || ends == 2;
    ASSERT_EQ(values.size(), rings.size() - 1 + first + last) << ends;
    EXPECT_EQ(values.front() == 0, first) << ends;
    EXPECT_EQ(values.back() == 100, last) << ends;
  }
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

struct LabelSkipCase {
  int groups;
  const char* name;  // Of each group, followed by its number.
  std::vector<int> shown;
};

class CategoryLabelCheck : public ::testing::TestWithParam<LabelSkipCase> {};

// After the layout's check, labels that would overlap their neighbours give way to every second one from
// the second category on, or to every third and so on where every second would still overlap; each stands on
// its own category's spoke, with that category's ids, and every category keeps its spoke.
TEST_P(CategoryLabelCheck, SkipsLabelsButNoSpokes) {
  const LabelSkipCase& t = GetParam();
  Chart chart(KX_VARIANT_RADAR_LINE, {std::vector<double>(t.groups, 50.0)});
  for (int g = 0; g < t.groups; ++g)
    ASSERT_EQ(SetGraphGroupsLabel(chart.get(), int16_t(g), (t.name + std::to_string(g)).c_str()), 1);
  chart.set(KX_ATTR_LINE_COLOR, kBlue, kSpoke);
  ASSERT_EQ(ZR_PlaceDefaultElements(chart.get(), 0x4EFF7F, 0, kWidth, kHeight), E00_OK);
  const Recorded drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  const std::vector<RecordedCall> spokes = drawing.of("drawLine", kSpoke);
  ASSERT_EQ(spokes.size(), size_t(t.groups));
  // The circle is an ellipse in virtual units: its radii from the spokes' ends.
  const double cx = spokes[0].points[0].x, cy = spokes[0].points[0].y;
  double rx = 0, ry = 0;
  for (const RecordedCall& spoke : spokes) {
    rx = std::max(rx, std::abs(spoke.points[1].x - cx));
    ry = std::max(ry, std::abs(spoke.points[1].y - cy));
  }
  const auto angleOf = [&](double x, double y) {
    double d = std::atan2((y - cy) / ry, (x - cx) / rx) * 180 / std::numbers::pi;
    return d < 0 ? d + 360 : d;
  };
  // Clockwise from 12 o'clock by default.
  for (int g = 0; g < t.groups; ++g) {
    EXPECT_EQ(spokes[g].series, -4 - g);
    EXPECT_LT(angleGap(angleOf(spokes[g].points[1].x, spokes[g].points[1].y), 90 - 360.0 * g / t.groups), 1.5)
        << g;
  }
  const std::vector<RecordedCall> labels = drawing.of("drawLabel", kCategoryLabel);
  ASSERT_EQ(labels.size(), t.shown.size());
  for (size_t i = 0; i < labels.size(); ++i) {
    const int g = t.shown[i];
    // Broken over lines where it is long, as every device breaks it.
    std::string text = labels[i].text;
    std::ranges::replace(text, '\n', ' ');
    EXPECT_EQ(text, t.name + std::to_string(g));
    EXPECT_EQ(labels[i].group, g);
    EXPECT_EQ(labels[i].series, -4 - g);
    // The label lies beyond the rim in the direction of its spoke.
    const double x = (labels[i].points[0].x + labels[i].points[1].x) / 2.0;
    const double y = (labels[i].points[0].y + labels[i].points[1].y) / 2.0;
    const double spoke = angleOf(spokes[g].points[1].x, spokes[g].points[1].y);
    EXPECT_LT(angleGap(angleOf(x, y), spoke), 20.0) << g;
  }
}

std::vector<int> every(int step, int from, int to) {
  std::vector<int> out;
  for (int g = from; g < to; g += step) out.push_back(g);
  return out;
}

INSTANTIATE_TEST_SUITE_P(ShortAndLongNames, CategoryLabelCheck,
                         ::testing::Values(LabelSkipCase{4, "Q", {0, 1, 2, 3}}, LabelSkipCase{130, "Q", {}},
                                           LabelSkipCase{60, "Q", every(2, 1, 60)},
                                           LabelSkipCase{36, "A rather long name for category number ",
                                                         every(3, 1, 36)}));

struct TickCase {
  int16_t style;
  bool up, down;  // Whether the major ticks on a spoke pointing right reach above and below it.
};

class RadialTicks : public ::testing::TestWithParam<TickCase> {};

// On a spoke pointing right, style 3 ticks hang below their point, style 4 stand above it and style 5
// cross it; the grid styles draw rings and no ticks.
TEST_P(RadialTicks, StandOnTheirSideOfTheSpoke) {
  const TickCase& t = GetParam();
  Chart chart(KX_VARIANT_RADAR_LINE, {{50, 100, 25, 75, 60}});
  chart.valueRange(0, 100);
  chart.set(kStartAngle, int16_t{0});
  DivisionsValue divisions{};
  divisions.majorStyle = t.style;
  divisions.minorStyle = 0;
  ASSERT_EQ(chart.set(KX_ATTR_Y1_DIVISIONS, divisions), 1);
  const Recorded drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  const std::vector<RecordedCall> axisLine = drawing.of("drawLine", kRadialAxisLine);
  ASSERT_EQ(axisLine.size(), 1u);
  const double cy = axisLine[0].points[0].y, cx = axisLine[0].points[0].x;
  int ticks = 0;
  for (const RecordedCall& call : drawing.of("drawLine", kMajorRing)) {
    const Point a = call.points[0], b = call.points[1];
    if (a.x != b.x || a.x <= cx || std::abs((a.y + b.y) / 2.0 - cy) > 2000) continue;  // Another spoke's.
    ++ticks;
    const int top = std::max(a.y, b.y), bottom = std::min(a.y, b.y);
    EXPECT_EQ(top > cy + 1, t.up) << top << " " << cy;
    EXPECT_EQ(bottom < cy - 1, t.down) << bottom << " " << cy;
    if (t.up && t.down) {
      EXPECT_NEAR(top - cy, cy - bottom, 2);
    }
  }
  const bool grid = t.style == 1 || t.style == 2;
  EXPECT_EQ(ticks > 0, !grid);
  EXPECT_EQ(drawing.of("drawEllipse", kMajorRing).empty(), !grid);
}

INSTANTIATE_TEST_SUITE_P(Styles, RadialTicks,
                         ::testing::Values(TickCase{1, false, false}, TickCase{2, false, false},
                                           TickCase{3, false, true}, TickCase{4, true, false},
                                           TickCase{5, true, true}));

// The radial labels in a column at the left of the plot: right-aligned on one edge, each with a leader line
// across to the middle of the plot at its own height.
TEST(RadialAxis, LabelColumnWithLeaderLines) {
  for (const int16_t variant : {int16_t{KX_VARIANT_RADAR_LINE}, int16_t{KX_VARIANT_POLAR}}) {
    Chart chart(variant, {{90, 100, 180, 50, 270, 75}});
    chart.valueRange(0, 100);
    chart.set(KX_ATTR_POLAR_LABELS_IN_COLUMN, uint16_t{1});
    const Recorded drawing(chart);
    ASSERT_EQ(drawing.result, E00_OK);
    const std::vector<RecordedCall> labels = drawing.of("drawLabel", kRadialLabels);
    std::vector<RecordedCall> leaders = drawing.of("drawLine", kUndetected);
    ASSERT_GE(labels.size(), 2u) << variant;
    ASSERT_EQ(leaders.size(), labels.size()) << variant;
    const int right = labels[0].points[1].x;
    EXPECT_LT(right, kFrame.left) << variant;
    for (size_t i = 0; i < labels.size(); ++i) {
      EXPECT_EQ(labels[i].points[1].x, right) << i;
      const Point a = leaders[i].points[0], b = leaders[i].points[1];
      EXPECT_EQ(a.y, b.y);
      EXPECT_GT(a.x, right);
      EXPECT_EQ(b.x, (kFrame.left + kFrame.right) / 2);
      // The label hangs just below its leader.
      const double middle = (labels[i].points[0].y + labels[i].points[1].y) / 2.0;
      EXPECT_LE(middle, a.y);
      EXPECT_GT(middle, a.y - 200);
    }
  }
}

// A stacked radar draws its series' trend lines through the running sums: a mean line is the ring at the
// mean of a series' stacked values.
TEST(RadarChart, StackedTrendLinesFollowTheSums) {
  Chart chart(KX_VARIANT_RADAR_STACKED_AREA, {{20, 30, 10}, {30, 20, 40}});
  chart.valueRange(0, 100);
  chart.set(kCurvedLines, int16_t{1});  // Round, not straight between the spokes.
  for (int16_t s : {int16_t{0}, int16_t{1}}) {
    ASSERT_EQ(chart.set(KX_ATTR_SERIES_MEAN_LINE, uint16_t{1}, 8, s), 1);
    chart.set(KX_ATTR_LINE_COLOR, kGreen, KX_OBJ_MEAN_LINE, s);
  }
  const Recorded drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  const Circle c = plotCircle(drawing);
  ASSERT_GT(c.rx, 0);
  std::map<int, std::vector<double>> shares;
  for (const RecordedCall& call : drawing.device.calls) {
    if (call.object != KX_OBJ_MEAN_LINE) continue;
    for (const Point& p : call.points) shares[call.series].push_back(polarOf(c, p.x, p.y).share);
  }
  // Series 0's mean of 20, 30, 10; series 1's of the sums 50, 50, 50.
  const std::map<int, double> expected{{0, 0.2}, {1, 0.5}};
  ASSERT_EQ(shares.size(), 2u);
  for (const auto& [series, found] : shares) {
    ASSERT_FALSE(found.empty());
    for (const double share : found) EXPECT_NEAR(share, expected.at(series), 0.02) << series;
  }
}

struct PolarStartCase {
  int16_t start, clockwise;
  double degrees;  // Where the item at angle 90 lies, counter-clockwise from 3 o'clock.
};

class PolarStart : public ::testing::TestWithParam<PolarStartCase> {};

// Any start angle lands where it points, in either direction, also outside 0 to 359 degrees.
TEST_P(PolarStart, PlacesTheItemByStartAndDirection) {
  const PolarStartCase& t = GetParam();
  Chart chart(KX_VARIANT_POLAR, {{90, 100, 90, 50}});
  polarChart(chart);
  chart.set(kStartAngle, t.start);
  chart.set(kClockwise, t.clockwise);
  const Recorded drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  const std::vector<Polar> found = lineEnds(drawing);
  ASSERT_FALSE(found.empty());
  EXPECT_LT(angleGap(found.front().degrees, t.degrees), 1.0);
  EXPECT_NEAR(found.front().share, 1.0, 0.01);
}

INSTANTIATE_TEST_SUITE_P(StartsAndDirections, PolarStart,
                         ::testing::Values(PolarStartCase{90, 1, 0}, PolarStartCase{90, 0, 180},
                                           PolarStartCase{-270, 1, 0}, PolarStartCase{450, 0, 180},
                                           PolarStartCase{-90, 1, 180}, PolarStartCase{-400, 0, 50}));

Chart& withDataLabels(Chart& chart) {
  EXPECT_EQ(chart.set(KX_ATTR_DATA_LABEL_FLAGS, uint16_t{1}), 1);
  return chart;
}

// A polar item's data label shows its angle and its radius.
TEST(PolarChart, DataTextShowsAngleAndRadius) {
  Chart chart(KX_VARIANT_POLAR, {{90, 100, 180, 50}});
  polarChart(withDataLabels(chart));
  const Recorded drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  const std::vector<RecordedCall> labels = drawing.of("drawLabel", KX_OBJ_DATA_LABEL);
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0].text, "(90, 100)");
  EXPECT_EQ(labels[1].text, "(180, 50)");
}

int16_t longFormat(double, char* text, uint16_t size, uint16_t, uint16_t, int16_t, int16_t, uint32_t, void*,
                   int32_t*, void*) {
  std::string out;
  while (out.size() + 2 < size) out += "\xC3\xA9";  // Two bytes each.
  std::memcpy(text, out.c_str(), out.size() + 1);
  return 1;
}

// Two long host texts are joined within the label's 256 bytes, cut between characters.
TEST(PolarChart, DataTextKeepsWithinItsBuffer) {
  Chart chart(KX_VARIANT_POLAR, {{90, 100}});
  polarChart(withDataLabels(chart));
  chart.get()->storage.info.formatValue = longFormat;
  ASSERT_EQ(chart.set(KX_ATTR_X_VALUE_FORMAT_CODE, uint16_t{60}), 1);
  ASSERT_EQ(chart.set(KX_ATTR_Y1_VALUE_FORMAT_CODE, uint16_t{60}), 1);
  const Recorded drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  const std::vector<RecordedCall> labels = drawing.of("drawLabel", KX_OBJ_DATA_LABEL);
  ASSERT_EQ(labels.size(), 1u);
  const std::string& text = labels[0].text;
  EXPECT_LE(text.size(), 255u);
  EXPECT_GT(text.size(), 250u);
  EXPECT_EQ(text.substr(0, 3), "(\xC3\xA9");
  EXPECT_EQ((text.size() - 1) % 2, 0u) << "cut inside a character";
}

void logScale(Chart& chart) {
  DivisionsValue divisions{};
  divisions.logarithmic = 1;
  divisions.majorStyle = 1;
  ASSERT_EQ(chart.set(KX_ATTR_Y1_DIVISIONS, divisions), 1);
  chart.valueRange(1, 100);
}

// A value of 0 on a logarithmic radial axis is drawn like a missing one: a radar loses the two segments at
// its vertex and its marker.
TEST(RadarChart, ZeroOnALogarithmicAxisIsMissing) {
  Chart chart(KX_VARIANT_RADAR_LINE, {{10, 100, 0, 50, 20}});
  chart.seriesLine(0, kRed);
  logScale(chart);
  const Recorded drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  EXPECT_EQ(drawing.of("drawLine", kSeriesLine).size(), 3u);
  EXPECT_EQ(drawing.of("drawRect", kMarker).size(), 4u);
}

// On a circular polar grid no interpolated step runs towards an item that the logarithmic axis cannot show:
// every point of the line lies at least as far out as the smallest radius shown, 10.
TEST(PolarChart, ZeroRadiusOnALogarithmicAxisIsMissing) {
  Chart chart(KX_VARIANT_POLAR, {{0, 10, 90, 0, 180, 50, 270, 20}});
  polarChart(chart);
  logScale(chart);
  const Recorded drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  EXPECT_EQ(drawing.of("drawRect", kMarker).size(), 3u);
  const Circle c = plotCircle(drawing);
  const std::vector<RecordedCall> lines = drawing.of("drawLine", kSeriesLine);
  ASSERT_FALSE(lines.empty());
  for (const RecordedCall& call : lines)
    for (const Point& p : call.points) EXPECT_GT(polarOf(c, p.x, p.y).share, 0.5 - 0.01);
}

struct UserLineCase {
  double value;
  uint16_t polygon;
  const char* slot;  // Drawn, or null for nothing.
  size_t points;
};

// A user line at a radius: a ring at its share of the radii, or the polygon through the five spokes;
// nothing for a value off the radial axis, which is no failure.
TEST(RadialAxis, UserLinesAtTheirRadius) {
  Chart chart(KX_VARIANT_RADAR_LINE, {{50, 100, 25, 75, 60}});
  chart.valueRange(0, 100);
  const Recorded drawing(chart);  // Scales the axes.
  ASSERT_EQ(drawing.result, E00_OK);
  const Circle c = plotCircle(drawing);
  Graph& g = *chart.get();
  DataAccessor acc{};
  AccBindPath(g.look.type.nGraphType, &g.look, &g.dataLook, &acc, &g.storage);
  LineInst line{};
  for (const UserLineCase& t : {UserLineCase{50, 0, "drawEllipse", 2}, UserLineCase{50, 1, "drawPolyline", 6},
                                UserLineCase{150, 0, nullptr, 0}, UserLineCase{-10, 1, nullptr, 0}}) {
    RecordingDevice device;
    const Rect pixels{0, 0, kWidth, kHeight};
    DESetDestRect(device.env(), &pixels);
    EXPECT_EQ(DoUserLineRadial(&acc, device.env(), &g, &g.look.axisY1, 0, t.polygon, t.value, &line,
                               KX_OBJ_USER_LINE1),
              E00_OK);
    const std::vector<RecordedCall> drawn = device.callsTo(t.slot ? t.slot : "drawEllipse");
    if (!t.slot) {
      EXPECT_TRUE(device.calls.empty()) << t.value;
      continue;
    }
    ASSERT_EQ(drawn.size(), 1u) << t.slot;
    EXPECT_EQ(drawn[0].object, 414);
    EXPECT_EQ(drawn[0].points.size(), t.points);
    // Every vertex of the polygon, and the ring's corners, at half the radii.
    if (t.polygon) {
      for (const Point& p : drawn[0].points) EXPECT_NEAR(polarOf(c, p.x, p.y).share, 0.5, 0.01);
    } else {
      EXPECT_NEAR((drawn[0].points[1].x - drawn[0].points[0].x) / 2.0, c.rx * 0.5, c.rx * 0.01);
    }
  }
  AccUnBindPath(&g.look, &g.dataLook, &acc, &g.storage);
}

// The data labels of a stacked radar with two value axes stack on fresh sums on both: each label lies at
// its series' running sum on its own axis.
// A ring that the device refuses is the axis's answer, though the scale after it draws.
TEST(RadialAxis, AFailedGridIsNotHiddenByTheScale) {
  Chart chart(KX_VARIANT_RADAR_LINE, {{50, 100, 25, 75, 60}});
  chart.valueRange(0, 100);
  const Recorded drawing(chart);  // Scales the axes.
  ASSERT_EQ(drawing.result, E00_OK);
  Graph& g = *chart.get();
  DataAccessor acc{};
  AccBindPath(g.look.type.nGraphType, &g.look, &g.dataLook, &acc, &g.storage);
  for (const uint16_t parts : {uint16_t{2}, uint16_t{3}}) {
    RecordingDevice device;
    const Rect pixels{0, 0, kWidth, kHeight};
    DESetDestRect(device.env(), &pixels);
    device.drawAnswer = E00_FATAL_ERROR;
    device.failingObject = kMajorRing;
    EXPECT_EQ(
        DoNumAxisRadial(&acc, device.env(), &g, &g.look.axisY1, &g.dataLook.dataY1, 0, 0, 0, 0, parts, 0),
        E00_FATAL_ERROR)
        << parts;
    EXPECT_EQ(device.callsTo("drawLine").empty(), parts == 2) << parts;
  }
}

TEST(RadarChart, DualAxisStackedLabelsStackAfresh) {
  // The catalogue's row for this variant is the stacked one, whatever its name says.
  Chart chart(KX_VARIANT_RADAR_DUAL_AXIS_AREA_ABSOLUTE,
              {{20, 30, 10}, {30, 20, 40}, {10, 10, 10}, {5, 5, 5}});
  chart.valueRange(0, 100);
  RangeValue range{};
  range.mode = 1;
  range.second = 100;
  ASSERT_EQ(chart.set(KX_ATTR_Y2_RANGE, range), 1);
  ASSERT_EQ(chart.set(KX_ATTR_Y2_DESCENDING, uint16_t{0}), 1);
  for (int16_t s : {int16_t{2}, int16_t{3}}) ASSERT_EQ(chart.set(KX_ATTR_SERIES_AXIS, uint16_t{1}, 8, s), 1);
  withDataLabels(chart);
  ASSERT_EQ(chart.set(KX_ATTR_Y1_DATA_LABEL_PLACEMENT, int16_t{0}), 1);
  const Recorded drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  const Circle c = plotCircle(drawing);
  const std::map<int, std::vector<double>> expected{
      {0, {0.2, 0.3, 0.1}}, {1, {0.5, 0.5, 0.5}}, {2, {0.1, 0.1, 0.1}}, {3, {0.15, 0.15, 0.15}}};
  int found = 0;
  for (const RecordedCall& call : drawing.of("drawLabel", KX_OBJ_DATA_LABEL)) {
    ASSERT_TRUE(expected.contains(call.series)) << call.series;
    ASSERT_GE(call.group, 0);
    ASSERT_LT(call.group, 3);
    const double x = (call.points[0].x + call.points[1].x) / 2.0,
                 y = (call.points[0].y + call.points[1].y) / 2.0;
    EXPECT_NEAR(polarOf(c, x, y).share, expected.at(call.series)[size_t(call.group)], 0.02)
        << call.series << " " << call.group << " " << call.text;
    ++found;
  }
  EXPECT_EQ(found, 12);
}

// A small dual-axis radar crowds its two scales: a label that would cover one of its own axis, or one of the
// first axis near the centre, gives way, and every device leaves out the same ones, whatever its own measure
// of the texts. A large one shows them all.
TEST(RadarChart, CrowdedScaleLabelsGiveWayAlikeOnEveryDevice) {
  Chart chart(KX_VARIANT_DUAL_AXIS_RADAR_LINE, {{6, 8, 7, 6, 9, 5}, {9, 6, 3, 4, 7, 3}, {4, 6, 10, 7, 8, 7}});
  ASSERT_EQ(chart.set(KX_ATTR_Y2_DESCENDING, uint16_t{0}), 1);
  const std::set<std::pair<int, int>> all = labelsOnEveryDevice(chart, 1600, 1200),
                                      crowded = labelsOnEveryDevice(chart, 320, 240);
  const auto count = [](const std::set<std::pair<int, int>>& labels, uint16_t object) {
    return std::ranges::count_if(labels, [object](const auto& label) { return label.first == object; });
  };
  EXPECT_GE(count(all, KX_OBJ_Y1_LABEL), 5);
  EXPECT_GE(count(all, KX_OBJ_Y2_LABEL), 5);
  // The second scale runs along a slanting spoke, where its labels stand closer; at 320 the series' lines,
  // drawn over it, strike all but one.
  EXPECT_LT(count(crowded, KX_OBJ_Y2_LABEL), count(all, KX_OBJ_Y2_LABEL));
  EXPECT_GE(count(crowded, KX_OBJ_Y2_LABEL), 1);
  EXPECT_TRUE(std::ranges::includes(all, crowded));
}

// The scale's last label stands across the rim beside the spoke that carries the scale, where the label of
// that spoke's category stands too: on a small radar the two covered one another. The category label moves
// out along its spoke until it is clear, on every device, for the spoke of either scale.
TEST(RadarChart, CategoryLabelsStandClearOfTheScaleLabels) {
  const char* const qualities[] = {"Speed", "Comfort", "Room", "Economy", "Safety", "Price"};
  const auto covers = [](const Rect& a, const Rect& b) {
    const auto low = [](int a0, int a1) { return std::min(a0, a1); };
    const auto high = [](int a0, int a1) { return std::max(a0, a1); };
    return low(a.left, a.right) < high(b.left, b.right) && low(b.left, b.right) < high(a.left, a.right) &&
           low(a.top, a.bottom) < high(b.top, b.bottom) && low(b.top, b.bottom) < high(a.top, a.bottom);
  };
  for (const int16_t variant : {int16_t{KX_VARIANT_RADAR_LINE}, int16_t{KX_VARIANT_DUAL_AXIS_RADAR_LINE}}) {
    Chart chart(variant, {{6, 8, 7, 6, 9, 5}, {9, 6, 3, 4, 7, 3}, {4, 6, 10, 7, 8, 7}});
    for (int16_t g = 0; g < 6; ++g) ASSERT_EQ(SetGraphGroupsLabel(chart.get(), g, qualities[g]), 1);
    for (const auto& [width, height] : {std::pair<uint16_t, uint16_t>{320, 240}, {800, 600}}) {
      layOut(chart, width, height);
      for (const uint32_t kind : {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO, KX_DEVICE_SVG}) {
        const std::vector<DetectedNode> nodes =
            detectedOn(chart.get(), kind, width, height, {kCategoryLabel, KX_OBJ_Y1_LABEL, KX_OBJ_Y2_LABEL});
        int categories = 0, scales = 0;
        for (const DetectedNode& category : nodes) {
          if (category.object != kCategoryLabel) continue;
          ++categories;
          for (const DetectedNode& scale : nodes) {
            if (scale.object == kCategoryLabel) continue;
            scales += category.group == 0;
            EXPECT_FALSE(covers(category.bounds, scale.bounds))
                << "variant " << variant << " at " << width << ", device " << kind << ": category "
                << category.group << " and scale label " << scale.series;
          }
        }
        EXPECT_EQ(categories, 6) << variant << " " << width << " " << kind;
        // At 320 the series' lines, drawn over the scale, strike all but one of its labels.
        EXPECT_GE(scales, width == 320 ? 1 : 2) << variant << " " << width << " " << kind;
      }
    }
  }
}

// The spokes of the polar angle axis follow the chart's direction like its labels and data: spoke i and
// label i lie at the angle of tick i, clockwise from 12 o'clock or counter-clockwise.
TEST(PolarChart, AngleSpokesFollowTheDirection) {
  for (const int16_t clockwise : {int16_t{1}, int16_t{0}}) {
    Chart chart(KX_VARIANT_POLAR, {{90, 100, 180, 50}});
    polarChart(chart);
    chart.set(kClockwise, clockwise);
    const Recorded drawing(chart);
    ASSERT_EQ(drawing.result, E00_OK);
    const Circle c = plotCircle(drawing);
    const std::vector<RecordedCall> spokes = drawing.of("drawLine", KX_OBJ_X_MAJOR_GRID);
    const std::vector<RecordedCall> labels = drawing.of("drawLabel", KX_OBJ_X_LABEL);
    ASSERT_GE(spokes.size(), 4u);
    ASSERT_EQ(labels.size(), spokes.size());
    for (size_t i = 0; i < spokes.size(); ++i) {
      const double tick = std::stod(labels[i].text);
      const double expected = 90 + (clockwise ? -tick : tick);
      EXPECT_EQ(spokes[i].series, labels[i].series);
      // Each spoke runs from the rim to the centre.
      EXPECT_LT(angleGap(polarOf(c, spokes[i].points[0].x, spokes[i].points[0].y).degrees, expected), 1.0)
          << clockwise << " " << labels[i].text;
      const double lx = (labels[i].points[0].x + labels[i].points[1].x) / 2.0;
      const double ly = (labels[i].points[0].y + labels[i].points[1].y) / 2.0;
      EXPECT_LT(angleGap(polarOf(c, lx, ly).degrees, expected), 3.0) << clockwise << " " << labels[i].text;
    }
  }
}

// With one or two spokes there are no straight edges between them: the vertices keep their radii.
TEST(RadarChart, FewSpokesKeepTheirRadii) {
  for (const std::vector<double>& values : {std::vector<double>{80}, std::vector<double>{50, 100}}) {
    Chart chart(KX_VARIANT_RADAR_LINE, {values});
    chart.valueRange(0, 100);
    chart.seriesLine(0, kRed);
    const Recorded drawing(chart);
    ASSERT_EQ(drawing.result, E00_OK);
    EXPECT_EQ(drawing.of("drawRect", kMarker).size(), values.size());
    // Two vertices are joined both ways round; one has nothing to join.
    const std::vector<Polar> found = lineEnds(drawing);
    if (values.size() == 1) {
      EXPECT_TRUE(found.empty());
      continue;
    }
    ASSERT_EQ(found.size(), 3u);
    for (size_t g = 0; g < 3; ++g) {
      EXPECT_NEAR(found[g].share, values[g % 2] / 100, 0.01) << g;
      EXPECT_LT(angleGap(found[g].degrees, 90 - 180.0 * double(g % 2)), 1.0) << g;
    }
  }
}

// A ring of the value scale is an outline: a click inside it finds what lies under it, a radar's area or
// the plot, and only a click on its line finds the ring.
TEST(RadialAxis, RingsAreFoundOnTheirLinesAlone) {
  struct HitCase {
    int16_t variant;
    std::vector<double> values;
    uint16_t inside;  // What a click at a third of the radius finds.
  };
  const HitCase cases[] = {{KX_VARIANT_RADAR_AREA_ABSOLUTE, {80, 80, 80, 80}, KX_OBJ_DATA_AREA},
                           {KX_VARIANT_RADAR_LINE, {80, 80, 80, 80}, KX_OBJ_PLOT_FRAME},
                           {KX_VARIANT_POLAR, {0, 80, 90, 80, 180, 80, 270, 80}, KX_OBJ_PLOT_FRAME}};
  for (const HitCase& t : cases) {
    Chart chart(t.variant, {t.values});
    if (t.variant == KX_VARIANT_POLAR) polarChart(chart);
    chart.valueRange(0, 100);
    chart.set(KX_ATTR_LINE_COLOR, kBlue, kMajorRing);
    chart.set(KX_ATTR_LINE_WIDTH, uint16_t{100}, kMajorRing);
    layOut(chart, kWidth, kHeight);
    const std::vector<DetectedNode> rings =
        detectedOn(chart.get(), KX_DEVICE_BITMAP, kWidth, kHeight, {kMajorRing});
    ASSERT_FALSE(rings.empty()) << t.variant;
    Rect outer = rings[0].bounds;
    for (const DetectedNode& ring : rings)
      if (ring.bounds.right - ring.bounds.left > outer.right - outer.left) outer = ring.bounds;
    const double cx = (outer.left + outer.right) / 2.0, cy = (outer.top + outer.bottom) / 2.0;
    const double rx = (outer.right - outer.left) / 2.0, ry = std::abs(outer.top - outer.bottom) / 2.0;
    DrawEnv* env = ZR_DryRunTheGraph(chart.get(), 1, 1, 1, kWidth, kHeight);
    ASSERT_NE(env, nullptr);
    const auto found = [&](double share) {
      const double a = 20 * std::numbers::pi / 180;  // off every spoke
      const Point at{int32_t(std::lround(cx + share * rx * std::cos(a))),
                     int32_t(std::lround(cy + share * ry * std::sin(a)))};
      DetNodeRef ref{};
      if (FindDetNode(env, chart.get(), &at, &ref) != 1) return 0;
      const int object = LockDetNodeRef(&ref)->objectID;
      UnlockDetNodeRef(&ref);
      return object;
    };
    EXPECT_EQ(found(1.0 / 3), t.inside) << t.variant;
    EXPECT_EQ(found(1.0), kMajorRing) << t.variant;
    kx_FreeDevice(env);
  }
}

// A ring takes its line's width on every device, the bitmap device smoothing its edges as well: across the
// outer ring, along a radius off the spokes, each device inks about as many pixels' worth of the ring's
// colour as librsvg does from the SVG, some four pixels, within half a pixel.
TEST(RadialAxis, RingsTakeTheirLinesWidthOnEveryDevice) {
  Chart chart(KX_VARIANT_RADAR_LINE, {{50, 50, 50, 50, 50, 50}});
  chart.valueRange(0, 100);
  chart.set(KX_ATTR_LINE_COLOR, kRed, kMajorRing);
  chart.set(KX_ATTR_LINE_WIDTH, uint16_t{200}, kMajorRing);
  chart.set(KX_ATTR_LINE_COLOR, kBlue, kSpoke);
  layOut(chart, kWidth, kHeight);
  const std::vector<DetectedNode> rings =
      detectedOn(chart.get(), KX_DEVICE_BITMAP, kWidth, kHeight, {kMajorRing});
  ASSERT_FALSE(rings.empty());
  Rect outer = rings[0].bounds;
  for (const DetectedNode& ring : rings)
    if (ring.bounds.right - ring.bounds.left > outer.right - outer.left) outer = ring.bounds;
  // The ring in pixels, from its bounds in virtual units, which run up from the page's bottom.
  constexpr double kEdge = KX_VIRTUAL_MAX, kSpan = 2 * kEdge;
  const double cx = ((outer.left + outer.right) / 2.0 + kEdge) * kWidth / kSpan,
               cy = (kEdge - (outer.top + outer.bottom) / 2.0) * kHeight / kSpan;
  const double rx = (outer.right - outer.left) / 2.0 * kWidth / kSpan,
               ry = std::abs(outer.top - outer.bottom) / 2.0 * kHeight / kSpan;
  // How much of the ring's red the pixels hold between the angles (clockwise from the top, in degrees) and
  // from a twentieth of the radius inside the ring to as far beyond it, short of the next ring, over the
  // length of the ring's arc there: how wide the ring is drawn.
  const auto across = [&](const Image& picture, double from, double to) {
    double inked = 0;
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < picture.width; ++x) {
        const double u = (x - cx) / rx, v = (cy - y) / ry, share = std::hypot(u, v);
        double degrees = std::atan2(u, v) * 180 / std::numbers::pi;
        if (degrees < 0) degrees += 360;
        if (share < 0.95 || share > 1.05 || degrees < from || degrees > to) continue;
        const Argb p = picture.at(x, y);
        // Weighed by its opacity, as over white, where cairo leaves a new device's page clear.
        inked += std::max(int(p >> 16 & 0xFF) - int(p >> 8 & 0xFF), 0) / 255.0 * (p >> 24) / 255.0;
      }
    return inked / ((to - from) * std::numbers::pi / 180 * (rx + ry) / 2);
  };
  const Image svg = devicePicture(chart.get(), PictureDevice::svg, kWidth, kHeight);
  ASSERT_EQ(svg.width, kWidth);
  // Arcs between the spokes, which stand every 60 degrees from the top.
  for (const double degrees : {5.0, 65.0, 185.0}) {
    const double drawn = across(svg, degrees, degrees + 50);
    ASSERT_GT(drawn, 3.0) << degrees;
    for (const DrawingDevice& device : kDrawingDevices) {
      const Image picture = devicePicture(chart.get(), device.kind, kWidth, kHeight, device.smoothed, true);
      ASSERT_EQ(picture.width, kWidth) << device.name;
      const double width = across(picture, degrees, degrees + 50);
      EXPECT_NEAR(width, drawn, 0.5) << device.name << " from " << degrees << " degrees";
    }
  }
}
}  // namespace
}  // namespace kx::test
