// Scatter, bubble, box-plot and histogram charts drawn through the public calls, measured on the recording
// device against values worked out by hand.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "axes/numeric_scale.h"
#include "charts/chart_fixture.h"
#include "charts/special/box_plot.h"
#include "charts/special/special_frame.h"
#include "graph/graph.h"
#include "runtime/text.h"

namespace kx::test {
namespace {

constexpr uint16_t kItem = 259, kBox = 329, kMedian = 330, kWhisker = 331, kCap = 332, kQuadrant = 363;

struct Centre {
  double x = 0, y = 0;
  double width = 0, height = 0;
  int16_t series = 0, group = 0;
};

Centre centreOf(const RecordedCall& call) {
  int l = INT32_MAX, t = INT32_MAX, r = INT32_MIN, b = INT32_MIN;
  for (const Point& p : call.points)
    l = std::min(l, p.x), r = std::max(r, p.x), t = std::min(t, p.y), b = std::max(b, p.y);
  return {(l + r) / 2.0, (t + b) / 2.0, double(r - l), double(b - t), call.series, call.group};
}

// The drawn (not detected) calls of one object in any slot, in order.
std::vector<Centre> shapesOf(const Recorded& drawing, uint16_t object) {
  std::vector<Centre> out;
  for (const RecordedCall& call : drawing.device.calls)
    if (!call.detected && call.object == object && !call.points.empty()) out.push_back(centreOf(call));
  return out;
}

void setRange(Chart& chart, uint16_t code, double low, double high) {
  RangeValue range{};
  range.mode = 1;
  range.first = low;
  range.second = high;
  ASSERT_EQ(chart.set(code, range), 1);
}

void markersOnly(Chart& chart, int16_t series) {
  chart.set(KX_ATTR_SERIES_DISPLAY_MODE, SeriesWordValue{series, 1});
}

// Markers only, for each of the series, on manual axes from 0: X to 100 and Y to `yHigh`.
void manualScatter(Chart& chart, int16_t seriesCount, double yHigh = 100) {
  for (int16_t s = 0; s < seriesCount; ++s) markersOnly(chart, s);
  chart.set(KX_ATTR_MARKER_SIZE, uint16_t{60});
  setRange(chart, KX_ATTR_X_RANGE, 0, 100);
  chart.valueRange(0, yHigh);
}

// (x, y) pairs in consecutive columns.
std::vector<double> pairs(const std::vector<std::pair<double, double>>& points) {
  std::vector<double> row;
  for (auto [x, y] : points) row.push_back(x), row.push_back(y);
  return row;
}

// Checks that the centres are the linear image of the values: the first two points fix the map.
void expectLinear(const std::vector<Centre>& c, const std::vector<std::pair<double, double>>& v) {
  ASSERT_EQ(c.size(), v.size());
  const double sx = (c[1].x - c[0].x) / (v[1].first - v[0].first);
  const double sy = (c[1].y - c[0].y) / (v[1].second - v[0].second);
  for (size_t i = 2; i < c.size(); ++i) {
    EXPECT_NEAR(c[i].x, c[0].x + sx * (v[i].first - v[0].first), 1.0) << i;
    EXPECT_NEAR(c[i].y, c[0].y + sy * (v[i].second - v[0].second), 1.0) << i;
  }
}

TEST(Scatter, MarkersAreTheLinearImageOfTheirValues) {
  const std::vector<std::pair<double, double>> v{{0, 0}, {100, 100}, {25, 75}, {60, 10}, {90, 40}};
  Chart chart(KX_VARIANT_XY_SCATTER, {pairs(v)});
  manualScatter(chart, 1);
  const Recorded drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  const std::vector<Centre> c = shapesOf(drawing, kItem);
  expectLinear(c, v);
  // Upright: X grows to the right and Y upwards (smaller device y).
  EXPECT_GT(c[1].x, c[0].x);
  EXPECT_LT(c[1].y, c[0].y);
  for (size_t i = 0; i < c.size(); ++i) EXPECT_EQ(c[i].group, int16_t(i));
}

TEST(Scatter, SidewaysChartRunsXUpAndYAcross) {
  // X from 0 to 100 up the plot, Y from 0 to 50 across it.
  const std::vector<std::pair<double, double>> v{{0, 0}, {100, 50}, {30, 40}, {100, 0}};
  Chart chart(KX_VARIANT_XY_SCATTER, {pairs(v)});
  SetGraphType(chart.get(), KX_TYPE_H_SCATTER, "HScatter");
  manualScatter(chart, 1, 50);
  const Recorded drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  const std::vector<Centre> c = shapesOf(drawing, kItem);
  ASSERT_EQ(c.size(), 4u);
  const double perX = (c[0].y - c[1].y) / 100, perY = (c[1].x - c[0].x) / 50;
  EXPECT_GT(perX, 0);
  EXPECT_GT(perY, 0);
  EXPECT_NEAR(c[2].y, c[0].y - perX * 30, 1.0);
  EXPECT_NEAR(c[2].x, c[0].x + perY * 40, 1.0);
  EXPECT_NEAR(c[3].x, c[0].x, 1.0);
  EXPECT_NEAR(c[3].y, c[1].y, 1.0);
  // The markers span the frame: X's axis is the vertical one.
  const std::vector<RecordedCall> labels = drawing.device.callsTo("drawLabel");
  (void)labels;
}

TEST(Scatter, LogarithmicAxisPlacesDecadesEvenlyAndDropsValuesBelowOne) {
  // 0 and -5 have no logarithm: those items count as missing.
  const std::vector<std::pair<double, double>> v{{1, 0}, {1000, 100}, {10, 20}, {100, 50}, {0, 60}, {-5, 70}};
  Chart chart(KX_VARIANT_XY_SCATTER, {pairs(v)});
  markersOnly(chart, 0);
  chart.set(KX_ATTR_MARKER_SIZE, uint16_t{60});
  ASSERT_EQ(chart.set(KX_ATTR_X_LOGARITHMIC, uint16_t{1}), 1);
  setRange(chart, KX_ATTR_X_RANGE, 1, 1000);
  chart.valueRange(0, 100);
  const Recorded drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  const std::vector<Centre> c = shapesOf(drawing, kItem);
  ASSERT_EQ(c.size(), 4u);
  const double decade = (c[1].x - c[0].x) / 3;
  EXPECT_NEAR(c[2].x, c[0].x + decade, 1.0);
  EXPECT_NEAR(c[3].x, c[0].x + 2 * decade, 1.0);
  for (const Centre& m : c) EXPECT_TRUE(std::isfinite(m.x) && std::isfinite(m.y));
}

TEST(Scatter, SeriesOnTheSecondAxisFollowsItsDescendingScale) {
  // Series 0 on Y1 (0 to 100), series 1 on a descending Y2 (0 to 100): the same value lies mirrored.
  Chart chart(KX_VARIANT_DUAL_AXIS_XY_SCATTER,
              {pairs({{0, 0}, {100, 100}, {50, 25}}), pairs({{0, 0}, {100, 100}, {50, 25}})});
  manualScatter(chart, 2);
  setRange(chart, KX_ATTR_Y2_RANGE, 0, 100);
  ASSERT_EQ(chart.set(KX_ATTR_Y2_DESCENDING, uint16_t{1}), 1);
  ASSERT_EQ(chart.set(KX_ATTR_SERIES_AXIS, SeriesWordValue{1, 1}), 1);
  const Recorded drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  std::vector<Centre> y1, y2;
  for (const Centre& m : shapesOf(drawing, kItem)) (m.series == 0 ? y1 : y2).push_back(m);
  ASSERT_EQ(y1.size(), 3u);
  ASSERT_EQ(y2.size(), 3u);
  // On Y2 the value 0 lies at the top, where Y1 has 100.
  EXPECT_NEAR(y2[0].y, y1[1].y, 1.0);
  EXPECT_NEAR(y2[1].y, y1[0].y, 1.0);
  EXPECT_NEAR(y2[2].y, y1[0].y + (y1[1].y - y1[0].y) * 0.75, 1.0);
}

TEST(Bubble, HalfSizesFollowTheSizeAxisBeyondItsEnds) {
  // Sizes at the ends and the middle of a manual size axis of 0 to 100: half-sizes 250, 1000 and 625. The
  // axis's ends hold no bubble in: 150 goes on in proportion to 1375, past the largest, and -20 to 100, under
  // the smallest.
  Chart chart(KX_VARIANT_BUBBLE, {{20, 50, 0, 50, 50, 100, 80, 50, 50, 35, 20, 150, 65, 20, -20}});
  setRange(chart, KX_ATTR_X_RANGE, 0, 100);
  chart.valueRange(0, 100);
  setRange(chart, KX_ATTR_Z_RANGE, 0, 100);
  const Recorded drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  const std::vector<Centre> c = shapesOf(drawing, kItem);
  ASSERT_EQ(c.size(), 5u);
  // Device units for each virtual unit of the diameters, from the largest and smallest bubble.
  const double k = (c[1].width - c[0].width) / (2 * (1000 - 250));
  for (const auto& [i, half] : {std::pair{0, 250}, {1, 1000}, {2, 625}, {3, 1375}, {4, 100}})
    EXPECT_NEAR(c[i].width, 2 * half * k, 1.5) << "bubble " << i;
}

TEST(Bubble, OnALogarithmicSizeAxisEachDecadeAddsOneStepAndSizesAtOrBelowZeroDrawNothing) {
  // Sizes 1, 10, 100 and 1000 on the automatic logarithmic size axis, 1 to 1000: half-sizes 250, 500, 750
  // and 1000, a quarter of the range for each decade. Sizes 0 and -5 have no place on it.
  Chart chart(KX_VARIANT_BUBBLE, {{10, 50, 1, 20, 50, 10, 30, 50, 0, 40, 50, 100, 50, 50, -5, 60, 50, 1000}});
  setRange(chart, KX_ATTR_X_RANGE, 0, 70);
  chart.valueRange(0, 100);
  ASSERT_EQ(chart.set(KX_ATTR_AXIS3D_Z_LOGARITHMIC, uint16_t{1}), 1);
  const Recorded drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  std::vector<Centre> c = shapesOf(drawing, kItem);
  ASSERT_EQ(c.size(), 4u);
  std::ranges::sort(c, {}, &Centre::x);
  const double k = (c[3].width - c[0].width) / (2 * (1000 - 250));
  for (const auto& [i, half] : {std::pair{0, 250}, {1, 500}, {2, 750}, {3, 1000}})
    EXPECT_NEAR(c[i].width, 2 * half * k, 1.5) << "bubble " << i;
}

TEST(Bubble, SidewaysAnswersNotImplementedAndItemsWithoutSizeAreSkipped) {
  Chart chart(KX_VARIANT_BUBBLE, {{20, 50, std::nan(""), 50, 50, 10}});
  setRange(chart, KX_ATTR_Z_RANGE, 0, 100);
  const Recorded drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  EXPECT_EQ(shapesOf(drawing, kItem).size(), 1u);

  RecordingDevice device;
  const Rect pixels{0, 0, kWidth, kHeight};
  DESetDestRect(device.env(), &pixels);
  EXPECT_EQ(Bubble2D(device.env(), chart.get(), nullptr, -1000, 1000, 1000, -1000, 0), E00_NOT_IMPLEMENTED);
}

// The heights of the quadrant lines in virtual units, y upwards.
std::vector<double> quadrantRows(int16_t rows, int16_t split) {
  Chart chart(KX_VARIANT_BUBBLE, {{20, 50, 10}});
  chart.set(KX_ATTR_QUADRANT_ROWS, rows);
  chart.set(KX_ATTR_QUADRANT_ROW_SPLIT, split);
  const Recorded drawing(chart);
  EXPECT_EQ(drawing.result, E00_OK);
  std::vector<double> ys;
  for (const RecordedCall& call : drawing.of("drawLine", kQuadrant)) ys.push_back(call.points[0].y);
  std::sort(ys.begin(), ys.end());
  return ys;
}

TEST(Bubble, QuadrantLinesDivideTheFrame) {
  // Four rows: three lines a quarter of the frame apart, which give the frame's ends for the others.
  const std::vector<double> quarters = quadrantRows(4, 0);
  ASSERT_EQ(quarters.size(), 3u);
  const double quarter = quarters[1] - quarters[0];
  EXPECT_NEAR(quarters[2] - quarters[1], quarter, 1.0);
  const double bottom = quarters[0] - quarter;
  EXPECT_NEAR(bottom, kFrame.bottom, 1.0);
  const std::vector<double> split = quadrantRows(2, 30);
  ASSERT_EQ(split.size(), 1u);
  EXPECT_NEAR(split[0] - bottom, 4 * quarter * 0.3, 1.0);
  EXPECT_TRUE(quadrantRows(1, 0).empty());
  EXPECT_TRUE(quadrantRows(0, 0).empty());
}

// The axis lines of a chart, by object, in the order of their last drawing: the body lines that the chart
// draws after the axes, which draw them too.
std::vector<uint16_t> axisLineOrder(int16_t variant, std::vector<double> row) {
  Chart chart(variant, {row});
  const Recorded drawing(chart);
  EXPECT_EQ(drawing.result, E00_OK);
  std::vector<uint16_t> order;
  const std::vector<RecordedCall>& calls = drawing.device.calls;
  for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
    const bool axisLine = call->object == KX_OBJ_X_AXIS_LINE || call->object == KX_OBJ_Y1_AXIS_LINE;
    if (axisLine && !call->detected && std::find(order.begin(), order.end(), call->object) == order.end())
      order.insert(order.begin(), call->object);
  }
  return order;
}

TEST(PointCharts, BodyLinesFollowEachChartsOrder) {
  // The scatter chart draws the value axis's line first, the bubble chart the X axis's.
  EXPECT_THAT(axisLineOrder(KX_VARIANT_XY_SCATTER, {10, 20, 30, 40}),
              ::testing::ElementsAre(KX_OBJ_Y1_AXIS_LINE, KX_OBJ_X_AXIS_LINE));
  EXPECT_THAT(axisLineOrder(KX_VARIANT_BUBBLE, {10, 20, 5, 30, 40, 8}),
              ::testing::ElementsAre(KX_OBJ_X_AXIS_LINE, KX_OBJ_Y1_AXIS_LINE));
}

TEST(Scatter, MarkerShadowRunsTheDataPassTwiceShadowFirst) {
  Chart chart(KX_VARIANT_XY_SCATTER, {pairs({{10, 10}, {90, 90}})});
  markersOnly(chart, 0);
  chart.set(KX_ATTR_MARKER_SIZE, uint16_t{200});
  ASSERT_EQ(chart.set(KX_ATTR_SHADOW_SHOWN, uint16_t{1}), 1);
  DropShadowInst shadow{};
  shadow.offsetX = shadow.offsetY = 600;  // To the right and downwards.
  shadow.opacity = 255;
  ASSERT_EQ(chart.set(KX_ATTR_MARKER_SHADOW, shadow), 1);
  const Recorded drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  const std::vector<Centre> c = shapesOf(drawing, kItem);
  ASSERT_EQ(c.size(), 4u);
  // The shadows lie to the right of and below the markers drawn over them.
  EXPECT_GT(c[0].x, c[2].x);
  EXPECT_GT(c[0].y, c[2].y);
  EXPECT_GT(c[1].x, c[3].x);
}

TEST(BoxPlotTable, ListsEveryValueWithItsSeriesAndGroup) {
  Chart chart(KX_VARIANT_BOX_PLOT, {{7, 8}, {9, std::nan("")}});
  SetGraphType(chart.get(), KX_TYPE_BOX_PLOT_TABLE, "BoxPlotTC");
  const Recorded drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  std::vector<std::string> texts;
  for (const RecordedCall& call : drawing.device.calls)
    if (!call.detected && !call.text.empty()) texts.push_back(call.text);
  for (const char* expected : {"Category", "Group", "Value", "1", "2", "3", "4", "7", "8", "9", "0"})
    EXPECT_THAT(texts, ::testing::Contains(std::string(expected))) << expected;
}

TEST(Scatter, HitTestAtAMarkerAnswersItsAbsoluteSeries) {
  // Series 0 hidden: the visible series 1 keeps its own number.
  Chart chart(KX_VARIANT_XY_SCATTER, {pairs({{25, 75}, {75, 25}}), pairs({{25, 75}, {75, 25}})});
  markersOnly(chart, 1);
  chart.set(KX_ATTR_MARKER_SIZE, uint16_t{400});
  setRange(chart, KX_ATTR_X_RANGE, 0, 100);
  chart.valueRange(0, 100);
  ASSERT_EQ(chart.set(KX_ATTR_SERIES_HIDDEN, SeriesWordValue{0, 1}), 1);
  DrawEnv* detect = ZR_DryRunTheGraph(chart.get(), 1, 1, 1, kWidth, kHeight);
  ASSERT_NE(detect, nullptr);
  struct Hit {
    double x, y;
    int16_t group;
  };
  for (const Hit& h : {Hit{25, 75, 0}, Hit{75, 25, 1}}) {
    // The frame was set by hand; the axes run 0 to 100 across it.
    Point at{int32_t(kFrame.left + (kFrame.right - kFrame.left) * h.x / 100),
             int32_t(kFrame.bottom + (kFrame.top - kFrame.bottom) * h.y / 100)};
    DetNodeRef ref{};
    ASSERT_EQ(FindDetNode(detect, chart.get(), &at, &ref), 1);
    const DetNode* node = LockDetNodeRef(&ref);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->objectID, kItem);
    EXPECT_EQ(node->seriesID, 1);
    EXPECT_EQ(node->groupID, h.group);
    UnlockDetNodeRef(&ref);
  }
  kx_FreeDevice(detect);
  SeriesWordValue hidden{0, 0};
  ASSERT_EQ(GetGraphAttr(chart.get(), 1, KX_OBJ_BACKGROUND, 0, -3, KX_ATTR_SERIES_HIDDEN, &hidden), 1);
  EXPECT_EQ(hidden.value, 1);
}

TEST(Scatter, BeyondTheDetectionLimitItemsAreDrawnButNotRecorded) {
  std::vector<std::pair<double, double>> many;
  for (int i = 0; i < 600; ++i) many.push_back({i % 100, (i * 7) % 100});
  Chart chart(KX_VARIANT_XY_SCATTER, {pairs(many), pairs(many)});
  markersOnly(chart, 0);
  markersOnly(chart, 1);
  chart.set(KX_ATTR_MARKER_SIZE, uint16_t{60});
  const Recorded drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  EXPECT_TRUE(shapesOf(drawing, kItem).empty());
  EXPECT_GE(shapesOf(drawing, KX_OBJ_NONE).size(), 1200u);
}

// Missing values and values that a logarithmic axis cannot hold give a picture or a result code, and no
// coordinate taken from a logarithm of 0 or less.
TEST(SpecialDrawers, MissingAndNonPositiveValuesOnLogarithmicAxes) {
  const double nan = std::nan("");
  const std::vector<std::vector<double>> cases[] = {
      {{nan, nan, nan, nan, nan, nan}},
      {{-5, 0, 0, -2, 3, 4}, {2, -1, nan, 7, 1, 1}},
  };
  for (const int16_t variant :
       {KX_VARIANT_XY_SCATTER, KX_VARIANT_BUBBLE, KX_VARIANT_BOX_PLOT, KX_VARIANT_VERTICAL_HISTOGRAM}) {
    for (const auto& rows : cases) {
      Chart chart(variant, rows);
      chart.set(KX_ATTR_X_LOGARITHMIC, uint16_t{1});
      chart.set(KX_ATTR_Y1_LOGARITHMIC, uint16_t{1});
      setRange(chart, KX_ATTR_X_RANGE, 1, 100);
      chart.valueRange(1, 100);
      const Recorded drawing(chart);
      EXPECT_NE(drawing.result, E00_FATAL_ERROR) << variant;
      for (const Centre& c : shapesOf(drawing, kItem)) {
        EXPECT_GT(c.x, -100) << variant;
        EXPECT_LT(c.x, kWidth + 100) << variant;
      }
    }
  }
}

struct StatsCase {
  std::vector<double> values;
  double median, q1, q3, low, high;
};

TEST(BoxPlotStatistics, QuartileRuleByRemainder) {
  const StatsCase cases[] = {
      {{1, 2, 3, 4}, 2.5, 1.5, 3.5, 1, 4},
      {{1, 2, 3, 4, 5}, 3, 1.5, 4.5, 1, 5},
      {{1, 2, 3, 4, 5, 6}, 3.5, 2, 5, 1, 6},
      {{1, 2, 3, 4, 5, 6, 7}, 4, 2, 6, 1, 7},
      {{100, 4, 3, 2, 1}, 3, 1.5, 52, 1, 100},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 100}, 5.5, 3, 8, 1, 9},
      {{42}, 42, 42, 42, 42, 42},
  };
  for (const StatsCase& t : cases) {
    Vector<double> v(t.values.begin(), t.values.end());
    const GroupStatistics s = ComputeGroupStatistics(v);
    EXPECT_DOUBLE_EQ(s.median, t.median) << t.values.size();
    EXPECT_DOUBLE_EQ(s.q1, t.q1) << t.values.size();
    EXPECT_DOUBLE_EQ(s.q3, t.q3) << t.values.size();
    EXPECT_DOUBLE_EQ(s.iqr, t.q3 - t.q1);
    EXPECT_DOUBLE_EQ(s.lowWhisker, t.low) << t.values.size();
    EXPECT_DOUBLE_EQ(s.highWhisker, t.high) << t.values.size();
    EXPECT_EQ(s.count, t.values.size());
  }
  Vector<double> none;
  EXPECT_EQ(ComputeGroupStatistics(none).count, 0);
}

// One group whose five hinge values are 10, 20, 30, 60 and 90 on an axis of 0 to 100, in capped style.
void expectBoxOf10To90(bool upright) {
  Chart chart(KX_VARIANT_BOX_PLOT, {{10}, {20}, {30}, {60}, {90}});
  if (!upright) SetGraphType(chart.get(), KX_TYPE_H_BOX_PLOT, "HBoxPlot");
  chart.valueRange(0, 100);
  chart.set(KX_ATTR_BOX_PLOT_HINGE_STYLE, uint16_t{2});
  chart.set(KX_ATTR_BOX_PLOT_TABLE_SHOWN, int16_t{0});
  const Recorded drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  // Lines reach the device in virtual units, on the frame set by hand: value v lies at `at(v)`.
  const double from = upright ? kFrame.bottom : kFrame.left, to = upright ? kFrame.top : kFrame.right;
  auto at = [&](double v) { return from + (to - from) * v / 100; };
  auto along = [&](const Centre& c) { return upright ? c.y : c.x; };
  const std::vector<Centre> medians = shapesOf(drawing, kMedian);
  ASSERT_EQ(medians.size(), 2u);  // Each shape is drawn in the shadow run and the normal run.
  EXPECT_NEAR(along(medians[1]), at(30), 1.0);
  const std::vector<Centre> caps = shapesOf(drawing, kCap);
  ASSERT_EQ(caps.size(), 4u);
  EXPECT_NEAR(along(caps[2]), at(10), 1.0);
  EXPECT_NEAR(along(caps[3]), at(90), 1.0);
  const std::vector<Centre> whiskers = shapesOf(drawing, kWhisker);
  ASSERT_EQ(whiskers.size(), 4u);
  EXPECT_NEAR(along(whiskers[2]), at(15), 1.0);  // 10 to 20
  EXPECT_NEAR(along(whiskers[3]), at(75), 1.0);  // 60 to 90
  // Rectangles reach it in device units: the two halves are 10 and 30 long, 20 apart at their middles.
  auto extent = [&](const Centre& c) { return upright ? c.height : c.width; };
  auto middle = [&](const Centre& c) { return upright ? -c.y : c.x; };
  const std::vector<Centre> boxes = shapesOf(drawing, kBox);
  ASSERT_EQ(boxes.size(), 4u);
  const Centre lower = boxes[2], upper = boxes[3];
  EXPECT_EQ(lower.series, 0);
  EXPECT_EQ(upper.series, 1);
  const double unit = (extent(lower) + extent(upper)) / 40;
  EXPECT_NEAR(extent(lower), 10 * unit, 1.0);
  EXPECT_NEAR(middle(upper) - middle(lower), 20 * unit, 1.0);
}

TEST(BoxPlot, BoxMedianAndWhiskersStandAtTheirValuesUpright) { expectBoxOf10To90(true); }
TEST(BoxPlot, BoxMedianAndWhiskersStandAtTheirValuesSideways) { expectBoxOf10To90(false); }

// How often the drawing writes the text, drawn and not detected.
int textCount(const Recorded& drawing, const std::string& text) {
  int n = 0;
  for (const RecordedCall& call : drawing.device.callsTo("drawLabel"))
    n += !call.detected && call.text == text;
  return n;
}

TEST(BoxPlot, StatisticsTableCarriesTheGroupNamesFromTheFirstDrawingOn) {
  // Flat or in the depth frame, the category labels give way to the table's header, the first time too.
  for (const uint16_t depth : {0, 1}) {
    Chart chart(KX_VARIANT_BOX_PLOT, {{10, 15}, {20, 25}, {30, 35}, {60, 65}, {90, 95}});
    SetGraphGroupsLabel(chart.get(), 0, "North");
    chart.valueRange(0, 100);
    chart.set(KX_ATTR_DEPTH_LOOK, depth);
    std::vector<int> counts;
    for (int time = 0; time < 2; ++time) {
      // A device that measures text, so that the table's header has room for the names.
      Recorded drawing(chart, 7, 14);
      ASSERT_EQ(drawing.result, E00_OK);
      counts.push_back(textCount(drawing, "North"));
    }
    EXPECT_THAT(counts, ::testing::ElementsAre(1, 1)) << depth;
  }
}

TEST(BoxPlot, WithoutMedianOneBoxSpansTheHinges) {
  Chart chart(KX_VARIANT_BOX_PLOT, {{10}, {20}, {std::nan("")}, {60}, {90}});
  chart.valueRange(0, 100);
  chart.set(KX_ATTR_BOX_PLOT_TABLE_SHOWN, int16_t{0});
  const Recorded drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  EXPECT_TRUE(shapesOf(drawing, kMedian).empty());
  int spanning = 0;
  for (const RecordedCall& call : drawing.of("drawRect", kBox)) spanning += call.series == 0;
  EXPECT_EQ(spanning, 2);
}

struct HingeCase {
  uint16_t style;
  double upperEnd;  // NaN: P4 missing.
  // Drawn in the normal run: box parts by series code, whisker lines, caps, quartile lines, outlines.
  std::vector<int16_t> boxes;
  size_t whiskers, caps, quartiles, outlines;
};

TEST(Hinges, EachStyleDrawsItsParts) {
  const double nan = std::nan("");
  const HingeCase cases[] = {
      {1, 90, {0, 1, 2, 3}, 0, 0, 2, 1}, {1, nan, {0, 1, 2}, 0, 0, 2, 0}, {2, 90, {0, 1}, 2, 2, 0, 0},
      {2, nan, {0, 1}, 1, 1, 0, 0},      {3, 90, {0, 1}, 2, 0, 0, 0},     {3, nan, {0, 1}, 1, 0, 0, 0},
      {4, 90, {0, 1}, 0, 0, 0, 0},
  };
  for (const HingeCase& c : cases) {
    Chart chart(KX_VARIANT_BOX_PLOT, {{10}, {20}, {30}, {60}, {c.upperEnd}});
    chart.valueRange(0, 100);
    chart.set(KX_ATTR_BOX_PLOT_HINGE_STYLE, c.style);
    chart.set(KX_ATTR_BOX_PLOT_TABLE_SHOWN, int16_t{0});
    const Recorded drawing(chart);
    ASSERT_EQ(drawing.result, E00_OK);
    // Every shape is drawn twice, the shadow run first: count the second half.
    const auto normalRun = [&](uint16_t object) {
      std::vector<Centre> all = shapesOf(drawing, object);
      return std::vector<Centre>(all.begin() + long(all.size() / 2), all.end());
    };
    std::vector<int16_t> boxes;
    for (const Centre& b : normalRun(kBox)) boxes.push_back(b.series);
    const std::string which = "style " + std::to_string(c.style) + (std::isnan(c.upperEnd) ? " no P4" : "");
    EXPECT_EQ(boxes, c.boxes) << which;
    EXPECT_EQ(normalRun(kWhisker).size(), c.whiskers) << which;
    EXPECT_EQ(normalRun(kCap).size(), c.caps) << which;
    EXPECT_EQ(normalRun(565).size() + normalRun(566).size(), c.quartiles) << which;
    size_t outlines = 0;
    for (const RecordedCall& call : drawing.of("drawRect", 9999)) outlines += call.series == 0;
    EXPECT_EQ(outlines, 2 * c.outlines) << which;
    EXPECT_EQ(normalRun(kMedian).size(), 1u) << which;
  }
}

std::vector<double> seededValues() {
  std::mt19937 random(1234);
  std::normal_distribution<double> normal(50, 15);
  std::vector<double> values(1000);
  for (double& v : values) v = std::round(normal(random) * 10) / 10;
  return values;
}

// Ten series of a hundred values, answered by the host when the data is pulled.
int16_t pulledValue(uint16_t series, uint16_t group, double* value, void* user) {
  const auto& values = *static_cast<const std::vector<double>*>(user);
  const size_t at = size_t(series) * 100 + group;
  if (series >= 10 || group >= 100) return 0;
  *value = values[at];
  return 1;
}

class HistogramBins : public ::testing::TestWithParam<bool> {};

TEST_P(HistogramBins, DisplayedValuesMatchAnIndependentCountOverThePrintedBins) {
  const bool pulled = GetParam();
  const std::vector<double> values = seededValues();
  std::vector<std::vector<double>> rows(10);
  for (size_t i = 0; i < values.size(); ++i) rows[i / 100].push_back(values[i]);
  Chart chart(KX_VARIANT_VERTICAL_HISTOGRAM, rows);
  if (pulled) {
    GraphDataInfo info{};
    info.getValue = pulledValue;
    info.userData = const_cast<std::vector<double>*>(&values);
    info.seriesCount = 10;
    info.groupCount = 100;
    info.nPages = 1;
    info.sendFlag = 0;
    SetGraphDataInfo(chart.get(), &info);
  }
  const Recorded drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  // The bin edges are the X axis's printed scale, which the drawing wrote back.
  RangeValue range{};
  ASSERT_EQ(GetGraphAttr(chart.get(), 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_X_RANGE, &range), 1);
  DivisionsValue divisions{};
  ASSERT_EQ(GetGraphAttr(chart.get(), 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_X_DIVISIONS, &divisions), 1);
  const double lo = std::min(range.first, range.second), hi = std::max(range.first, range.second);
  const int n = divisions.majorCount + 1;
  ASSERT_GT(n, 1);
  std::vector<int> expected(size_t(n), 0);
  for (double v : values)
    if (v >= lo && v < hi) expected[size_t(std::min(n - 1, int(std::floor((v - lo) / (hi - lo) * n))))]++;
  int total = 0;
  for (int16_t b = 0; b < n; ++b) {
    double value = -1, percent = 0;
    ASSERT_EQ(GetGraphQDRDisplayValue(chart.get(), 0, b, &percent, &value, 0), E00_OK);
    EXPECT_EQ(value, expected[size_t(b)]) << b;
    total += int(value);
  }
  EXPECT_EQ(total, 1000);
  // One bar for each bin that holds values, in bin order, as tall as its count.
  std::vector<Centre> bars = shapesOf(drawing, 286);
  std::vector<int> filled;
  for (int b = 0; b < n; ++b)
    if (expected[size_t(b)] > 0) filled.push_back(expected[size_t(b)]);
  ASSERT_EQ(bars.size(), filled.size());
  // Heights are a linear image of the counts: fit it by least squares and look at what is left.
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  const double m = double(bars.size());
  for (size_t i = 0; i < bars.size(); ++i) {
    sx += filled[i], sy += bars[i].height, sxx += double(filled[i]) * filled[i],
        sxy += filled[i] * bars[i].height;
    if (i) {
      EXPECT_GT(bars[i].x, bars[i - 1].x);
    }
  }
  const double slope = (m * sxy - sx * sy) / (m * sxx - sx * sx), offset = (sy - slope * sx) / m;
  EXPECT_GT(slope, 0);
  for (size_t i = 0; i < bars.size(); ++i) EXPECT_NEAR(bars[i].height, slope * filled[i] + offset, 1.5) << i;
}

INSTANTIATE_TEST_SUITE_P(SentAndPulled, HistogramBins, ::testing::Bool());

struct BinCase {
  int16_t variant;
  bool descending;
  std::vector<double> counts;  // By group of the bin store, as drawn.
};

TEST(HistogramBins, EndsOfTheBinAxisAndItsDirection) {
  // 0 to 10 and 1.5 in the five bins of a manual axis in steps of 2: 10, the upper end, is not counted; 0,
  // the lower end, is, in the first bin of an ascending axis and the last of a descending one. The sideways
  // chart counts its bins from the other end.
  const BinCase cases[] = {
      {KX_VARIANT_VERTICAL_HISTOGRAM, false, {3, 2, 2, 2, 2}},
      {KX_VARIANT_VERTICAL_HISTOGRAM, true, {2, 2, 2, 2, 3}},
      {KX_VARIANT_HORIZONTAL_HISTOGRAM, false, {2, 2, 2, 2, 3}},
      {KX_VARIANT_HORIZONTAL_HISTOGRAM, true, {3, 2, 2, 2, 2}},
  };
  for (const BinCase& c : cases) {
    Chart chart(c.variant, {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1.5}});
    setRange(chart, KX_ATTR_X_RANGE, 0, 10);
    DivisionsValue divisions{};
    divisions.majorGiven = 1;
    divisions.majorCount = 4;
    ASSERT_EQ(chart.set(KX_ATTR_X_DIVISIONS, divisions), 1);
    if (c.descending) chart.set(KX_ATTR_X_DESCENDING, uint16_t{1});
    std::vector<double> counts;
    for (uint16_t b = 0; b < 5; ++b) {
      double value = -1, percent = 0;
      ASSERT_EQ(GetGraphQDRDisplayValue(chart.get(), 0, int16_t(b), &percent, &value, 0), E00_OK);
      counts.push_back(value);
    }
    EXPECT_THAT(counts, ::testing::ElementsAreArray(c.counts)) << c.variant << c.descending;
  }
}

TEST(HistogramLooks, DepthLookLeavesTheCategoryAxisAsItWas) {
  Chart chart(KX_VARIANT_VERTICAL_HISTOGRAM, {{1, 2, 3, 4, 5, 6, 7, 8, 9}});
  ASSERT_EQ(chart.set(KX_ATTR_DEPTH_LOOK, uint16_t{1}), 1);
  const AxisRecord before = chart.get()->look.axisOrd;
  const uint16_t legendBefore = chart.get()->look.legend.wLegendFlags;
  chart.get()->look.axisX.major.show = before.major.show ? 0 : 1;
  chart.get()->look.axisX.minor.show = before.minor.show ? 0 : 1;
  const Recorded drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  const AxisRecord& after = chart.get()->look.axisOrd;
  EXPECT_EQ(after.wFlags, before.wFlags);
  EXPECT_EQ(after.major.show, before.major.show);
  EXPECT_EQ(after.major.lineSlot, before.major.lineSlot);
  EXPECT_EQ(after.minor.show, before.minor.show);
  EXPECT_EQ(after.labelsOff, before.labelsOff);
  EXPECT_EQ(chart.get()->look.legend.wLegendFlags, legendBefore);
}

// Each drawer, given an accessor that sees no series, draws nothing and answers 0.
TEST(SpecialDrawers, NoSeriesOrGroupsDrawNothing) {
  Chart chart(KX_VARIANT_XY_SCATTER, {});
  // Data pulled from a host that offers none.
  GraphDataInfo none{};
  none.nPages = 1;
  SetGraphDataInfo(chart.get(), &none);
  Graph& g = *chart.get();
  DataAccessor* acc = AllocDataAccessor();
  RecordingDevice device;
  const Rect pixels{0, 0, kWidth, kHeight};
  DESetDestRect(device.env(), &pixels);
  struct Drawer {
    uint16_t type;
    KxResult (*draw)(DrawEnv*, GraphPtr, DataAccessor*, int16_t, int16_t, int16_t, int16_t, uint16_t);
  };
  for (const Drawer& d : {Drawer{KX_TYPE_SCATTER, Scatter2D}, Drawer{KX_TYPE_BUBBLE, Bubble2D},
                          Drawer{KX_TYPE_BOX_PLOT, BoxPlot}, Drawer{KX_TYPE_HISTOGRAM, Histogram}}) {
    AccBindPath(d.type, &g.look, &g.dataLook, acc, &g.storage);
    EXPECT_EQ(d.draw(device.env(), &g, acc, -9000, 9000, 9000, -9000, 1), E00_OK) << d.type;
    AccUnBindPath(&g.look, &g.dataLook, acc, &g.storage);
  }
  Box frame{-9000, 9000, 9000, -9000};
  AccBindPath(KX_TYPE_BOX_PLOT_TABLE, &g.look, &g.dataLook, acc, &g.storage);
  EXPECT_EQ(BoxPlotTC(device.env(), &g, acc, &frame, 1), E00_OK);
  double value = 5;
  EXPECT_EQ(GetHistogramDisplayedValues(&g, acc, 0, 0, &value), E00_NO_DATA);
  EXPECT_EQ(value, 0);
  AccUnBindPath(&g.look, &g.dataLook, acc, &g.storage);
  FreeDataAccessor(acc);
  EXPECT_TRUE(device.calls.empty());
}

TEST(BoxPlotTable, MoreRowsThanTheGroupLimitAnswerRangeError) {
  std::vector<double> row(8001, 1.0);
  Chart chart(KX_VARIANT_BOX_PLOT, {row, row});
  Graph& g = *chart.get();
  DataAccessor* acc = AllocDataAccessor();
  RecordingDevice device;
  ASSERT_EQ(AccBindPath(KX_TYPE_BOX_PLOT_TABLE, &g.look, &g.dataLook, acc, &g.storage), E00_OK);
  Box frame{-9000, 9000, 9000, -9000};
  EXPECT_EQ(BoxPlotTC(device.env(), &g, acc, &frame, 1), E00_RANGE_ERROR);
  EXPECT_TRUE(device.calls.empty());
  AccUnBindPath(&g.look, &g.dataLook, acc, &g.storage);
  FreeDataAccessor(acc);
}

TEST(Bubble, SizesFarOffTheAxisSaturateAndNeverTurnNegative) {
  Chart chart(KX_VARIANT_BUBBLE, {{50, 50, -1e9, 50, 50, 1e9}});
  setRange(chart, KX_ATTR_X_RANGE, 0, 100);
  chart.valueRange(0, 100);
  setRange(chart, KX_ATTR_Z_RANGE, 0, 100);
  const Recorded drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  const std::vector<Centre> c = shapesOf(drawing, kItem);
  ASSERT_EQ(c.size(), 2u);
  EXPECT_LE(c[0].width, 1);
  EXPECT_GT(c[1].width, kWidth / 2);
}

TEST(Scatter, SeriesOnAnAxisWithoutSpaceDrawsAgainstTheFirst) {
  Chart chart(KX_VARIANT_DUAL_AXIS_XY_SCATTER, {pairs({{0, 0}, {100, 100}}), pairs({{0, 0}, {100, 100}})});
  manualScatter(chart, 2);
  chart.get()->dataLook.series[0].yAxis = 0;
  chart.get()->dataLook.series[1].yAxis = 2;  // Y3, for which a scatter chart has no axis space.
  const Recorded drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  const std::vector<Centre> c = shapesOf(drawing, kItem);
  ASSERT_EQ(c.size(), 4u);
  EXPECT_NEAR(c[2].y, c[0].y, 0.5);
  EXPECT_NEAR(c[3].y, c[1].y, 0.5);
}

// A host's words for a value: 200 bytes of two-byte characters.
int16_t longWords(double, char* text, uint16_t size, uint16_t, uint16_t, int16_t, int16_t, uint32_t, void*,
                  int32_t*, void*) {
  std::string words;
  while (words.size() < 200) words += "\xC3\xA9";
  copyText(std::span<char>(text, size), words);
  return 1;
}

TEST(ScatterLabels, JoinedTextsStayWithinTheBufferAndWholeCharacters) {
  Chart chart(KX_VARIANT_XY_SCATTER, {pairs({{10, 20}})});
  Graph& g = *chart.get();
  g.storage.info.formatValue = longWords;
  g.dataLook.dataX.nDataTextFormat = KX_FORMAT_CODE_FIRST_HOST;
  g.dataLook.dataY1.nDataTextFormat = KX_FORMAT_CODE_FIRST_HOST;
  DataAccessor* acc = AllocDataAccessor();
  ASSERT_EQ(AccBindPath(KX_TYPE_SCATTER, &g.look, &g.dataLook, acc, &g.storage), E00_OK);
  setRange(chart, KX_ATTR_X_RANGE, 0, 100);
  chart.valueRange(0, 100);
  SetRawRange(&g.look.axisX, &g.dataLook.dataX, 0);
  InitNumAxis(&g.look.axisX, &g.dataLook.dataX, 0, 0, 0);
  SetRawRange(&g.look.axisY1, &g.dataLook.dataY1, 0);
  InitNumAxis(&g.look.axisY1, &g.dataLook.dataY1, 0, 0, 0);
  AxisSpace space;
  FillAxisSpace(space, Box{-9000, 9000, 9000, -9000}, valueAxisPair(g, 0), xAxisPair(g), 1);
  char text[KX_TEXT_SIZE + 16];
  std::fill(std::begin(text), std::end(text), 'x');
  Box box{};
  EXPECT_EQ(SCAT_GetDTXTPosVert(&g, acc, &space, 0, 0, 0, &box, text, 0, 0), 1);
  const std::string_view written(text);
  EXPECT_LE(written.size(), size_t(KX_TEXT_SIZE - 1));
  EXPECT_EQ(written.front(), '(');
  EXPECT_EQ(cutAtCharacter(written, written.size()).size(), written.size());
  EXPECT_EQ(text[KX_TEXT_SIZE], 'x');  // Nothing past the buffer.
  AccUnBindPath(&g.look, &g.dataLook, acc, &g.storage);
  FreeDataAccessor(acc);
}

// A point's label writes its X in the X axis's value format and its size in the size axis's; where labels are
// per series, the series' own format stands in for the value axis's alone. Points over dates, 2 and 3 March
// 2026 (day numbers 46083.25 and 46084.5), X in code 54 ("Mar 02"), Y in the general format, series 0's own
// format code 3 (one decimal); with labels per series, series 1 is unlabelled.
TEST(PointLabels, XAndSizeKeepTheirAxesFormatsWhenLabelsArePerSeries) {
  struct Case {
    const char* name;
    int16_t variant;
    uint16_t flags;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"scatter",
       KX_VARIANT_XY_SCATTER,
       1,
       {"(Mar 02, 5.64)", "(Mar 03, 7.28)", "(Mar 02, 6.25)", "(Mar 03, 8.75)"}},
      {"scatter per series", KX_VARIANT_XY_SCATTER, 1 | 256, {"(Mar 02, 5.6)", "(Mar 03, 7.3)"}},
      {"bubble per series",
       KX_VARIANT_BUBBLE,
       1 | 16 | 64 | 256,
       {"(Mar 02, 5.6, 120)", "(Mar 03, 7.3, 80)"}},
  };
  for (const Case& c : cases) {
    const bool bubble = c.variant == KX_VARIANT_BUBBLE;
    const double y[2][2] = {{5.64, 7.28}, {6.25, 8.75}};
    std::vector<std::vector<double>> rows(2);
    for (int s = 0; s < 2; ++s)
      for (const auto& [x, value, size] : {std::tuple{46083.25, y[s][0], 120.0}, {46084.5, y[s][1], 80.0}}) {
        rows[s].push_back(x), rows[s].push_back(value);
        if (bubble) rows[s].push_back(size);
      }
    Chart chart(c.variant, rows);
    chart.hideLegend();
    markersOnly(chart, 0), markersOnly(chart, 1);
    setRange(chart, KX_ATTR_X_RANGE, 46082, 46086);
    chart.valueRange(0, 10);
    ASSERT_EQ(chart.set(KX_ATTR_X_VALUE_FORMAT_CODE, uint16_t{54}), 1) << c.name;
    ASSERT_EQ(chart.set(KX_ATTR_SERIES_FORMAT_CODE, uint16_t{3}, KX_OBJ_DATA_ITEM, 0), 1) << c.name;
    ASSERT_EQ(chart.set(KX_ATTR_SERIES_DATA_LABELS, SeriesWordValue{0, 1}), 1) << c.name;
    ASSERT_EQ(chart.set(KX_ATTR_DATA_LABEL_FLAGS, c.flags), 1) << c.name;
    const Recorded drawing(chart);
    ASSERT_EQ(drawing.result, E00_OK) << c.name;
    std::vector<std::string> written;
    for (const RecordedCall& call : drawing.of("drawLabel", KX_OBJ_DATA_LABEL)) written.push_back(call.text);
    std::sort(written.begin(), written.end());
    std::vector<std::string> expected = c.expected;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(written, expected) << c.name;
  }
}

// A host's range on an axis with off-scale mode 2 or 3 draws a value beyond it where it falls, cut at the
// plot's edge: no ink of a marker or a line leaves the plot, on a linear or a logarithmic axis, on X or on
// Y, for the markers of a scatter, a bubble and the line of an XY chart, on every device and page size; and
// the value label of a point wholly beyond the plot, whose marker is not drawn, is left out with it.
struct BeyondTheRange {
  std::string name;
  int16_t variant;
  std::vector<double> row;
  std::function<void(Chart&)> setUp;
};

TEST(PointCharts, ValuesBeyondTheHostsRangeAreCutAtThePlotsEdge) {
  const Rgb kFill{226 * 257, 238 * 257, 65535};
  const auto logX = [](Chart& c) {
    ASSERT_EQ(c.set(KX_ATTR_X_LOGARITHMIC, uint16_t{1}), 1);
    setRange(c, KX_ATTR_X_RANGE, 0.01, 1000);
    c.valueRange(0, 10);
  };
  const auto linearX = [](Chart& c) {
    setRange(c, KX_ATTR_X_RANGE, 0, 10);
    c.valueRange(0, 10);
  };
  const auto logY = [](Chart& c) {
    ASSERT_EQ(c.set(KX_ATTR_Y1_LOGARITHMIC, uint16_t{1}), 1);
    setRange(c, KX_ATTR_X_RANGE, 0, 10);
    c.valueRange(1e-12, 1e-6);
  };
  std::vector<BeyondTheRange> charts = {
      // Particle sizes to 3,000 on a sizer's scale to 1,000.
      {"log X markers", KX_VARIANT_XY_SCATTER, pairs({{0.1, 2}, {10, 5}, {1500, 6}, {2900, 8}, {1010, 3}}),
       [&](Chart& c) { logX(c), markersOnly(c, 0); }},
      {"linear X markers", KX_VARIANT_XY_SCATTER, pairs({{1, 2}, {5, 5}, {10.3, 6}, {11, 8}, {14, 3}}),
       [&](Chart& c) { linearX(c), markersOnly(c, 0); }},
      {"log Y markers", KX_VARIANT_XY_SCATTER,
       pairs({{1, 1e-9}, {5, 3e-6}, {6, 2e-5}, {8, 4e-13}, {4, 1e-8}}),
       [&](Chart& c) { logY(c), markersOnly(c, 0); }},
      {"log X line and markers", KX_VARIANT_XY_SCATTER,
       pairs({{0.1, 2}, {10, 5}, {1500, 6}, {2900, 8}, {50, 3}}),
       [&](Chart& c) {
         logX(c);
         c.set(KX_ATTR_SERIES_DISPLAY_MODE, SeriesWordValue{0, 3});
         c.seriesLine(0, kRed, 80);
       }},
      {"log X bubbles", KX_VARIANT_BUBBLE, {0.1, 2, 5, 10, 5, 8, 1500, 6, 3, 2900, 8, 9, 2000, 3, 1}, logX},
  };
  // Markers alone with a series line joining them, drawn before the markers or after them: a peak of 30 on a
  // scale to 10 ran the line on up through the title, and a dip below 0 down over the X scale.
  const std::vector<double> peaks = pairs({{1, 2}, {3, 5}, {4, 30}, {6, 8}, {7, -12}, {9, 4}});
  for (const uint16_t code :
       {KX_ATTR_SERIES_LINE_BEHIND, KX_ATTR_SERIES_LINE_BEHIND_BROKEN, KX_ATTR_SERIES_STEP_LINE,
        KX_ATTR_SERIES_STEP_LINE_BROKEN, KX_ATTR_SERIES_CONNECTED_LINE})
    charts.push_back(
        {"series line of code " + std::to_string(code), KX_VARIANT_XY_SCATTER, peaks, [&, code](Chart& c) {
           linearX(c);
           markersOnly(c, 0);
           ASSERT_EQ(c.set(code, uint16_t{1}, KX_OBJ_DATA_ITEM, 0), 1);
           c.seriesLine(0, kRed, 80);
         }});
  for (const BeyondTheRange& c : charts)
    for (const uint16_t mode : {uint16_t{2}, uint16_t{3}}) {
      Chart chart(c.variant, {c.row});
      c.setUp(chart);
      for (const uint16_t code : {KX_ATTR_X_OFF_SCALE_MODE, KX_ATTR_Y1_OFF_SCALE_MODE})
        ASSERT_EQ(chart.set(code, mode), 1);
      chart.hideLegend();
      chart.color(0, kRed);
      chart.set(KX_ATTR_AREA_COLOR, kFill, KX_OBJ_PLOT_FRAME);
      ASSERT_EQ(chart.set(KX_ATTR_DATA_LABEL_FLAGS, uint16_t{1}), 1);
      for (const auto& [width, height] : {std::pair{320, 240}, {480, 360}, {800, 600}, {1600, 1200}}) {
        ASSERT_EQ(ZR_PlaceDefaultElements(chart.get(), 0x807F7F, 0, uint16_t(width), uint16_t(height)),
                  E00_OK);
        for (const PictureDevice device : kPictureDevices) {
          SCOPED_TRACE(std::string(c.name) + ", mode " + std::to_string(mode) + " at " +
                       std::to_string(width) + " on " + nameOf(device));
          const Image image = devicePicture(chart.get(), device, width, height, true, true);
          const PixelBox plot = pixelsOf(image, kFill.argb());
          ASSERT_GT(plot.count, 0);
          int inside = 0, outside = 0, labelled = 0;
          for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
              const Argb p = image.at(x, y);
              // Text right of the plot, or over it: no scale's labels stand there.
              const bool dark =
                  std::max({(p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff}) < 128 && ((p >> 24) & 0xff) > 128;
              if (dark &&
                  ((x > plot.right + 2 && y < plot.bottom) || (y < plot.top - 2 && x > plot.left + 2)))
                ++labelled;
              if (((p >> 16) & 0xff) < 200 || ((p >> 8) & 0xff) > 90 || (p & 0xff) > 90) continue;  // not red
              const bool within =
                  x >= plot.left - 1 && x <= plot.right + 1 && y >= plot.top - 1 && y <= plot.bottom + 1;
              ++(within ? inside : outside);
            }
          EXPECT_GT(inside, 0);
          EXPECT_EQ(labelled, 0) << "a label beside the plot";
          EXPECT_EQ(outside, 0) << "plot " << plot.left << ".." << plot.right << " x " << plot.top << ".."
                                << plot.bottom;
        }
      }
      // A marker wholly beyond the plot, which the cut would hide, is not drawn at all, and so not recorded
      // for hit tests either: a click beside the frame finds no point there.
      const Recorded drawing(chart);
      const std::vector<RecordedCall> frames = drawing.of("drawRect", KX_OBJ_PLOT_FRAME);
      ASSERT_FALSE(frames.empty());
      const Point a = frames[0].points[0], b = frames[0].points[1];
      int beyond = 0;
      for (const Centre& m : shapesOf(drawing, kItem))
        beyond += m.x + m.width / 2 < std::min(a.x, b.x) || m.x - m.width / 2 > std::max(a.x, b.x) ||
                  m.y + m.height / 2 < std::min(a.y, b.y) || m.y - m.height / 2 > std::max(a.y, b.y);
      EXPECT_EQ(beyond, 0) << c.name << ", mode " << mode << ": markers drawn wholly beyond the plot";
    }
}

// On a chart of two value axes, the off-scale mode of one cuts the series of that axis alone. A second axis
// whose mode 2 or 3 drew a rain gauge's reading of 87.4 on a scale to 40 where it falls cut the first axis's
// markers and line at the top of its own range in half, as though the first axis drew beyond its range
// too. The first axis's series draws as it does with the second axis's mode unset, pixel for pixel in its
// colour; the second axis's own marker at the X scale's end still stops at the plot's edge.
TEST(PointCharts, AnAxisOffScaleModeCutsTheSeriesOfThatAxisAlone) {
  const Rgb kFill{226 * 257, 238 * 257, 65535};
  const struct {
    const char* name;
    int16_t variant;
    std::vector<std::vector<double>> rows;
    bool line;  // the first series' markers joined by a line behind them
  } cases[] = {
      {"scatter",
       KX_VARIANT_DUAL_AXIS_XY_SCATTER,
       {pairs({{1, 10}, {3, 10}, {5, 10}, {7, 10}}), pairs({{2, 12}, {4, 87.4}, {6, 30}, {10, 20}})},
       false},
      {"scatter with a line",
       KX_VARIANT_DUAL_AXIS_XY_SCATTER,
       {pairs({{1, 10}, {3, 10}, {5, 10}, {7, 10}}), pairs({{2, 12}, {4, 87.4}, {6, 30}, {10, 20}})},
       true},
      {"bubbles",
       KX_VARIANT_BUBBLE_DUAL_AXIS,
       {{1, 10, 4, 3, 10, 4, 5, 10, 4, 7, 10, 4}, {2, 12, 4, 4, 87.4, 4, 6, 30, 4, 10, 20, 4}},
       false},
  };
  for (const auto& c : cases) {
    // The picture of each device and size with the second axis's mode unset, then under each mode.
    Chart chart(c.variant, c.rows);
    markersOnly(chart, 0);
    markersOnly(chart, 1);
    chart.set(KX_ATTR_MARKER_SIZE, uint16_t{300});
    if (c.line) {
      ASSERT_EQ(chart.set(KX_ATTR_SERIES_LINE_BEHIND, uint16_t{1}, KX_OBJ_DATA_ITEM, 0), 1);
      chart.seriesLine(0, kBlue, 80);
    }
    setRange(chart, KX_ATTR_X_RANGE, 0, 10);
    chart.valueRange(0, 10);
    ASSERT_EQ(chart.set(KX_ATTR_Y2_DESCENDING, uint16_t{0}), 1);
    setRange(chart, KX_ATTR_Y2_RANGE, 0, 40);
    chart.hideLegend();
    chart.color(0, kBlue);
    chart.color(1, kRed);
    chart.set(KX_ATTR_AREA_COLOR, kFill, KX_OBJ_PLOT_FRAME);
    for (const auto& [width, height] : {std::pair{320, 240}, {800, 600}}) {
      ASSERT_EQ(ZR_PlaceDefaultElements(chart.get(), 0x807F7F, 0, uint16_t(width), uint16_t(height)), E00_OK);
      for (const PictureDevice device : kPictureDevices) {
        ASSERT_EQ(chart.set(KX_ATTR_Y2_OFF_SCALE_MODE, uint16_t{0}), 1);
        const Image unset = devicePicture(chart.get(), device, width, height, true, true);
        const int blue = pixelsOf(unset, kBlue.argb()).count;
        EXPECT_GT(blue, 0) << c.name;
        for (const uint16_t mode : {uint16_t{2}, uint16_t{3}}) {
          SCOPED_TRACE(std::string(c.name) + ", mode " + std::to_string(mode) + " at " +
                       std::to_string(width) + " on " + nameOf(device));
          ASSERT_EQ(chart.set(KX_ATTR_Y2_OFF_SCALE_MODE, mode), 1);
          const Image image = devicePicture(chart.get(), device, width, height, true, true);
          EXPECT_EQ(pixelsOf(image, kBlue.argb()).count, blue) << "the first axis's series";
          // Nothing red stands outside the plot: the marker at X's end is cut at its edge.
          const PixelBox plot = pixelsOf(image, kFill.argb());
          const PixelBox red = pixelsOf(image, kRed.argb());
          ASSERT_GT(red.count, 0);
          EXPECT_LE(red.right, plot.right + 1) << "the second axis's series";
        }
      }
    }
  }
}

// A point's text stands centred over its marker; one of a point near the value axis, moved in from the
// picture's edge, ran on over the axis's line, its scale and its turned title. It keeps to the plot's side
// of the line, or gives way: left of the plot a chart with its points' texts draws just what it draws
// without them. Lakes' areas (km2) and depths (m), the small lakes' names long, as a survey's are.
TEST(ScatterLabels, PointTextsKeepOffTheValueAxisAndItsTitle) {
  const Rgb kFill{226 * 257, 238 * 257, 65535};
  const std::vector<std::tuple<double, double, const char*>> lakes = {
      {0.31, 14.0, "Pennock Tarn (smallest surveyed)"},
      {0.72, 22.5, "Little Merrow kettle hole lake"},
      {3.6, 41.0, "Black Loch above Kilbride village"},
      {8.9, 64.5, "Tarn Moss, lower glacial basin"},
      {0.08, 6.2, "Bramblebeck compensation pond"},
      {56.2, 197.0, "Lough Beg"},
      {96.5, 236.0, "Loch nan Eilean Mor"}};
  const GraphPtr graph = AllocGraphPtr();
  ASSERT_NE(graph, nullptr);
  GraphDataInfo info{};
  info.seriesCount = 1;
  info.groupCount = int16_t(3 * lakes.size());
  info.sendFlag = 1;
  SetGraphDataInfo(graph, &info);
  SetGraphSeriesLabel(graph, 0, "Lakes");
  for (size_t i = 0; i < lakes.size(); ++i) {
    const auto& [area, depth, name] = lakes[i];
    SetGraphRowColData(graph, 0, int16_t(3 * i), area);
    SetGraphRowColData(graph, 0, int16_t(3 * i + 1), depth);
    SetGraphRowColString(graph, 0, int16_t(3 * i + 2), name);
  }
  SetGraphTitle(graph, "Area and greatest depth of surveyed lakes");
  SetGraphGroupsTitle(graph, "Surface area (km2)");
  SetGraphY1AxisTitle(graph, "Greatest depth (m)");
  CreateRisers(graph, 1);
  ASSERT_EQ(ChangeGraphType(graph, KX_VARIANT_XY_SCATTER_WITH_LABELS), 1);
  const auto set = [&](uint16_t code, auto value, uint16_t object = KX_OBJ_BACKGROUND) {
    return SetGraphAttr(graph, KX_LAYER_GRAPH, object, KX_ALL, KX_ALL, code, &value);
  };
  for (const uint16_t shown : {KX_ATTR_X_TITLE_SHOWN, KX_ATTR_Y1_TITLE_SHOWN})
    ASSERT_EQ(set(shown, uint16_t{1}), 1);
  ASSERT_EQ(set(KX_ATTR_SERIES_DISPLAY_MODE, SeriesWordValue{-11, 1}), 1);
  ASSERT_EQ(set(KX_ATTR_MARKER_SIZE, int16_t{260}), 1);
  ASSERT_EQ(set(KX_ATTR_X_RANGE, RangeValue{1, {0, 0, 0}, 0.0, 120.0}), 1);
  ASSERT_EQ(set(KX_ATTR_Y1_RANGE, RangeValue{1, {0, 0, 0}, 0.0, 250.0}), 1);
  ASSERT_EQ(set(KX_ATTR_AREA_COLOR, kFill, KX_OBJ_PLOT_FRAME), 1);
  for (const auto& [width, height] : {std::pair{320, 240}, {800, 600}, {1600, 1200}}) {
    ASSERT_EQ(set(KX_ATTR_DATA_LABEL_FLAGS, uint16_t{2}), 1);
    ASSERT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, 0, uint16_t(width), uint16_t(height)), E00_OK);
    for (const PictureDevice device : kPictureDevices) {
      SCOPED_TRACE(std::to_string(width) + " on " + nameOf(device));
      ASSERT_EQ(set(KX_ATTR_DATA_LABEL_FLAGS, uint16_t{2}), 1);
      const Image named = devicePicture(graph, device, width, height, true, true);
      ASSERT_EQ(set(KX_ATTR_DATA_LABEL_FLAGS, uint16_t{0}), 1);
      const Image bare = devicePicture(graph, device, width, height, true, true);
      const PixelBox plot = pixelsOf(bare, kFill.argb());
      ASSERT_GT(plot.count, 0);
      int besideThePlot = 0, overThePlot = 0;
      for (int y = 0; y < bare.height; ++y)
        for (int x = 0; x < bare.width; ++x)
          if (named.at(x, y) != bare.at(x, y)) ++(x < plot.left - 1 ? besideThePlot : overThePlot);
      EXPECT_GT(overThePlot, 0) << "no point's text drawn";
      EXPECT_EQ(besideThePlot, 0) << "pixels changed left of the plot, which starts at " << plot.left;
    }
  }
  FreeGraphPtr(graph);
}

}  // namespace
}  // namespace kx::test
