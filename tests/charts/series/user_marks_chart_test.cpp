// User lines, split markers, more-data hints, user areas and grid bands as a host gets them: category charts
// set up through the attribute layer and drawn onto a recording device.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>

#include "charts/chart_fixture.h"
#include "graph/graph.h"
#include "support/recording_device.h"

namespace kx::test {
namespace {

using ::testing::IsEmpty;
using ::testing::SizeIs;

// Compares recorded drawing calls with one another instead of with fixed coordinates, so that
// frame margins and label sizes don't matter. A test sets its attributes first, since constructing
// Recorded from the chart yields the finished calls, and asserts the result code before it reads
// them. Calls are then picked by slot name and object id, and by the series and group numbers they
// carry. User lines are recorded in virtual units with y upwards, but rectangles in device units
// with y downwards, so the two can't be mixed in one comparison.
constexpr int16_t kLines = KX_VARIANT_VERTICAL_LINE_ABSOLUTE;
constexpr int16_t kBars = KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE;
constexpr int16_t kHorizontalBars = KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE;

// The object ids of the user lines follow one another, so index 2 is KX_OBJ_USER_LINE1 + 2. Axis 0
// is the first value axis, 1 the second and 2 the X axis. The default flags of 1 give a single
// line, and 5 makes it half of a linked pair.
void userLine(Chart& chart, int index, double value, uint16_t axis = 0, uint16_t flags = 1) {
  const uint16_t object = static_cast<uint16_t>(KX_OBJ_USER_LINE1 + index);
  EXPECT_EQ(chart.set(KX_ATTR_USER_LINE_FLAGS, flags, object), 1);
  EXPECT_EQ(chart.set(KX_ATTR_USER_LINE_VALUE, value, object), 1);
  EXPECT_EQ(chart.set(KX_ATTR_USER_LINE_AXIS, axis, object), 1);
  EXPECT_EQ(chart.set(KX_ATTR_LINE_COLOR, kRed, object), 1);
  EXPECT_EQ(chart.set(KX_ATTR_LINE_OPACITY, uint16_t{255}, object), 1);
}

// The device y of the one polyline of a user line.
int lineY(const Recorded& drawing, int index) {
  const auto lines = drawing.of("drawPolyline", static_cast<uint16_t>(KX_OBJ_USER_LINE1 + index));
  // ASSERT macros need a function that returns void, so a wrong count is only noted here. The
  // guard below then keeps the indexing within bounds, and -1 goes back to a test that has already
  // failed.
  EXPECT_THAT(lines, SizeIs(1)) << "user line " << index;
  if (lines.size() != 1 || lines[0].points.size() < 2) return -1;
  EXPECT_EQ(lines[0].points[0].y, lines[0].points[1].y);
  return lines[0].points[0].y;
}

Rect extentOf(const std::vector<Point>& points) {
  // Starting from inverted extremes lets the first point set all four sides; an empty list gives
  // the inverted rectangle back. Here top is the smallest y, which is the lower edge for points in
  // virtual units.
  Rect r{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  for (const Point& p : points) {
    r.left = std::min(r.left, p.x), r.right = std::max(r.right, p.x);
    r.top = std::min(r.top, p.y), r.bottom = std::max(r.bottom, p.y);
  }
  return r;
}

TEST(UserLines, StandAtTheirValueOnLogarithmicAndDescendingAxes) {
  struct Case {
    bool log, descending;
    double low, middle, high;
    // On a logarithmic axis of 1 to 1000 the value 100 stands at 2 of 3 decades, hence 2/3. On a
    // linear axis of 0 to 100 the value 25 stands at 0.25.
    double share;  // of the middle line from the low one towards the high one
  };
  for (const Case c : {Case{true, false, 1, 100, 1000, 2.0 / 3}, Case{false, false, 0, 25, 100, 0.25},
                       Case{false, true, 0, 25, 100, 0.25}}) {
    Chart chart(kLines, {{10, 20, 30, 40, 50}});
    chart.hideLegend();
    if (c.log) {
      EXPECT_EQ(chart.set(KX_ATTR_Y1_LOGARITHMIC, uint16_t{1}), 1);
    }
    if (c.descending) {
      EXPECT_EQ(chart.set(KX_ATTR_Y1_DESCENDING, uint16_t{1}), 1);
    }
    chart.valueRange(c.low, c.high);
    userLine(chart, 0, c.low);
    userLine(chart, 1, c.middle);
    userLine(chart, 2, c.high);
    // Zero has no logarithm, and on the linear axes 200 lies beyond the maximum of 100. Such a
    // line must be left out, not moved to the edge.
    userLine(chart, 3, c.log ? 0.0 : c.high * 2);  // a value that the axis cannot hold
    const Recorded drawing(chart);
    ASSERT_EQ(drawing.result, E00_OK);
    const int low = lineY(drawing, 0), middle = lineY(drawing, 1), high = lineY(drawing, 2);
    // On a descending axis both differences change sign, so their ratio stays the same and one
    // share serves both directions. The check of high against low below tells the directions
    // apart.
    EXPECT_NEAR(double(middle - low) / (high - low), c.share, 0.01) << c.log << c.descending;
    // Lines come in virtual units, y upwards: an ascending axis puts its maximum higher.
    EXPECT_EQ(high > low, !c.descending);
    EXPECT_THAT(drawing.of("drawPolyline", KX_OBJ_USER_LINE1 + 3), IsEmpty());
  }
}

// A line of the second value axis stands at its value on that axis, which runs either way.
TEST(UserLines, OfTheSecondAxisStandOnIt) {
  for (const bool descending : {false, true}) {
    Chart chart(KX_VARIANT_VERTICAL_LINE_DUAL_AXIS_ABSOLUTE,
                {{10, 20, 30, 40, 50}, {100, 200, 300, 400, 500}});
    chart.hideLegend();
    EXPECT_EQ(chart.set(KX_ATTR_SERIES_AXIS, uint16_t{1}, KX_OBJ_DATA_ITEM, 1), 1);
    chart.valueRange(0, 100);
    RangeValue y2{};
    // A fixed range of 0 to 1000 puts 250 at a quarter of the second axis.
    y2.mode = 1, y2.first = 0, y2.second = 1000;
    EXPECT_EQ(chart.set(KX_ATTR_Y2_RANGE, y2), 1);
    EXPECT_EQ(chart.set(KX_ATTR_Y2_DESCENDING, uint16_t{descending}), 1);
    // The first axis stays ascending in both rounds, so its lines at 0 and 100 mark the bottom and
    // top against which the line of the second axis is measured. When that axis descends, its 250
    // is a quarter from the top, which is 0.75 from the bottom.
    userLine(chart, 0, 0);
    userLine(chart, 1, 100);
    userLine(chart, 2, 250, 1);
    userLine(chart, 3, 1500, 1);  // beyond the second axis, though the first would not hold it either
    const Recorded drawing(chart);
    ASSERT_EQ(drawing.result, E00_OK);
    const int bottom = lineY(drawing, 0), top = lineY(drawing, 1), y2Line = lineY(drawing, 2);
    EXPECT_NEAR(double(y2Line - bottom) / (top - bottom), descending ? 0.75 : 0.25, 0.01) << descending;
    EXPECT_THAT(drawing.of("drawPolyline", KX_OBJ_USER_LINE1 + 3), IsEmpty());
  }
}

TEST(UserLines, AnXLineCrossesTheCategoriesAndTheDepthLookAddsAThirdPoint) {
  Chart chart(kBars, {{1, 2, 3, 4, 5}});
  chart.hideLegend();
  chart.valueRange(0, 10);
  userLine(chart, 0, 3.0, 2);  // at the third group
  // This line runs across the whole span of the groups and so gives the width against which the X
  // line is measured further down.
  userLine(chart, 1, 5.0);
  EXPECT_EQ(chart.set(KX_ATTR_DEPTH_LOOK, uint16_t{1}), 1);
  const Recorded drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  const auto x = drawing.of("drawPolyline", KX_OBJ_USER_LINE1);
  ASSERT_THAT(x, SizeIs(1));
  ASSERT_THAT(x[0].points, SizeIs(3));
  EXPECT_EQ(x[0].points[0].x, x[0].points[1].x);  // upright across a vertical chart
  const auto y = drawing.of("drawPolyline", KX_OBJ_USER_LINE1 + 1);
  ASSERT_THAT(y, SizeIs(1));
  ASSERT_THAT(y[0].points, SizeIs(3));
  // The third point continues from the right end into the depth, up and to the right.
  EXPECT_GT(y[0].points[2].x, y[0].points[1].x);
  EXPECT_GT(y[0].points[2].y, y[0].points[1].y);
  // The X line stands at the middle of the five groups' span.
  const Rect across = extentOf(y[0].points);
  // The middle of the third of five equal groups lies at 2.5 / 5 = 0.5 of the span. The end points
  // 0 and 1 are used for the full width because point 2 already runs into the depth.
  const int width = x[0].points[0].x - y[0].points[0].x, full = y[0].points[1].x - y[0].points[0].x;
  EXPECT_NEAR(double(width) / full, 0.5, 0.01) << across.left;
}

TEST(UserLines, StandUprightAcrossAHorizontalChart) {
  Chart chart(kHorizontalBars, {{1, 2, 3, 4, 5}});
  chart.hideLegend();
  chart.valueRange(0, 10);
  userLine(chart, 0, 0.0);
  userLine(chart, 1, 2.5);
  userLine(chart, 2, 10.0);
  userLine(chart, 3, 1.0, 2);  // at the first group, which stands at the top
  const Recorded drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  std::vector<Point> starts;
  for (int i = 0; i < 4; ++i) {
    const auto lines = drawing.of("drawPolyline", static_cast<uint16_t>(KX_OBJ_USER_LINE1 + i));
    ASSERT_THAT(lines, SizeIs(1)) << i;
    ASSERT_THAT(lines[0].points, SizeIs(2));
    starts.push_back(lines[0].points[0]);
    if (i < 3) {
      EXPECT_EQ(lines[0].points[0].x, lines[0].points[1].x) << i;
    } else {
      EXPECT_EQ(lines[0].points[0].y, lines[0].points[1].y);
    }
  }
  EXPECT_NEAR(double(starts[1].x - starts[0].x) / (starts[2].x - starts[0].x), 0.25, 0.01);
  // Virtual units, y upwards: the first group's line lies in the upper fifth of the plot frame.
  EXPECT_GT(starts[3].y, kFrame.top - (kFrame.top - kFrame.bottom) / 5);
}

TEST(UserLines, ALinkedPairInACategoryChartDrawsNothing) {
  Chart chart(kLines, {{1, 2, 3}});
  userLine(chart, 0, 2.0, 0, 5);
  userLine(chart, 2, 2.0, 2, 5);
  const Recorded drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  EXPECT_THAT(drawing.of("drawPolyline", KX_OBJ_USER_LINE1), IsEmpty());
  EXPECT_THAT(drawing.of("drawPolyline", KX_OBJ_USER_LINE1 + 2), IsEmpty());
}

// The fields not set here stay zero: green and blue, so the marker is pure red, and the text, so
// its label is empty unless a test fills it.
SplitMarker marker(double value, double category, uint16_t size) {
  SplitMarker m{};
  m.firstValue = value, m.secondValue = category;
  m.shown = 1, m.shape = 1, m.red = 65535, m.size = size;
  return m;
}

TEST(SplitMarkers, StandAtTheirValuesWithTheirTextAndTheGraphsLooks) {
  Chart chart(kLines, {{1, 2, 3, 4, 5}});
  chart.hideLegend();
  chart.valueRange(0, 10);
  // The first two markers share a position and differ in size alone, which lets their centres be
  // compared. The third has the value 50 on an axis of 0 to 10.
  SplitMarker markers[3] = {marker(5, 3, 600), marker(5, 3, 1), marker(50, 3, 600)};
  // With no terminating zero in the field, the text has to be ended by its length; the label is
  // expected to show 257 characters.
  std::memset(markers[0].text, 'a', sizeof markers[0].text);  // not ended by the host
  SplitMarkerList list{3, 1, markers};
  EXPECT_EQ(chart.set(KX_ATTR_SPLIT_MARKERS, list), 1);
  const Recorded drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  std::vector<RecordedCall> shapes;
  // The shapes are gathered by object id, whichever slot draws them.
  for (const RecordedCall& call : drawing.device.calls)
    if (call.object == KX_OBJ_SPLIT_MARKER && call.slot != "drawLabel") shapes.push_back(call);
  ASSERT_THAT(shapes, SizeIs(2));  // the third lies off the scale
  EXPECT_EQ(shapes[0].series, 0);
  EXPECT_EQ(shapes[1].series, 1);
  EXPECT_EQ(shapes[0].area.color.red, 65535);
  EXPECT_EQ(shapes[0].area.color.green, 0);
  const Rect big = extentOf(shapes[0].points), small = extentOf(shapes[1].points);
  EXPECT_EQ(small.bottom - small.top, 3);  // at least three device units high
  EXPECT_NEAR((big.left + big.right) / 2.0, (small.left + small.right) / 2.0, 1);
  // The texts of the markers are recorded under KX_OBJ_NONE, not under the marker object. The
  // series number, here the marker's index, picks them out from other labels of that kind.
  const auto labels = drawing.of("drawLabel", KX_OBJ_NONE);
  std::vector<std::string> texts;
  for (const RecordedCall& call : labels)
    if (call.series == 0 || call.series == 1) texts.push_back(call.text);
  ASSERT_THAT(texts, SizeIs(2));
  EXPECT_EQ(texts[0], std::string(257, 'a'));
  EXPECT_EQ(texts[1], "");
}

// Markers and arrows are painted with copies of the marker looks; hit tests must find the graph's own.
TEST(SplitMarkers, AndMoreDataHintsRecordTheGraphsOwnLooks) {
  Chart chart(kLines, {{1, 2, 3, 4, 5}});
  chart.valueRange(0, 10);
  SplitMarker markers[1] = {marker(5, 3, 600)};
  SplitMarkerList list{1, 0, markers};
  EXPECT_EQ(chart.set(KX_ATTR_SPLIT_MARKERS, list), 1);
  EXPECT_EQ(chart.set(KX_ATTR_MORE_DATA_HINTS, uint16_t{1}), 1);
  // The dry run fills the detection list without painting. It returns a device that the test owns
  // and frees at its end.
  DrawEnv* detect = ZR_DryRunTheGraph(chart.get(), 1, 1, 1, kWidth, kHeight);
  ASSERT_NE(detect, nullptr);
  const Graph& g = *chart.get();
  // The second number is the group under which the nodes are looked up: -3 for split markers and 0
  // for the first side of the hints.
  for (const auto& [object, group] :
       {std::pair{KX_OBJ_SPLIT_MARKER, -3}, std::pair{KX_OBJ_MORE_DATA_HINT, 0}}) {
    DetNodeRef ref{};
    ASSERT_EQ(GetDetNode(chart.get(), static_cast<uint16_t>(object), 0, static_cast<int16_t>(group), 0, &ref),
              1)
        << object;
    const DetNode* node = LockDetNodeRef(&ref);
    ASSERT_NE(node, nullptr);
    // The addresses are compared, not the contents, because a copy with equal looks would pass a
    // comparison of contents. The node may be read only between the lock and the unlock.
    EXPECT_EQ(node->area, &g.qualityInfo.arOutline) << object;
    EXPECT_EQ(node->line, &g.qualityInfo.markerLine) << object;
    UnlockDetNodeRef(&ref);
  }
  kx_FreeDevice(detect);
}

TEST(MoreDataHints, PutThreeArrowsOnEitherSideBelowTheFrame) {
  Chart chart(kBars, {{1, 2, 3}});
  chart.hideLegend();
  // The value 3 asks for both sides, which makes 2 * 3 = 6 arrows.
  EXPECT_EQ(chart.set(KX_ATTR_MORE_DATA_HINTS, uint16_t{3}), 1);
  const Recorded drawing(chart);
  ASSERT_EQ(drawing.result, E00_OK);
  std::vector<RecordedCall> arrows;
  for (const RecordedCall& call : drawing.device.calls)
    if (call.object == KX_OBJ_MORE_DATA_HINT) arrows.push_back(call);
  ASSERT_THAT(arrows, SizeIs(6));
  const double middle = kWidth / 2.0;
  std::vector<int> heights;
  // The arrows come side by side, so index i is series i % 3 of group i / 3: arrow 4 is the second
  // one of group 1.
  for (int i = 0; i < 6; ++i) {
    const Rect r = extentOf(arrows[i].points);
    EXPECT_EQ(arrows[i].series, i % 3);
    EXPECT_EQ(arrows[i].group, i / 3);
    EXPECT_EQ(r.left > middle, i < 3) << i;  // group 0 right of the frame, group 1 left of it
    heights.push_back(r.bottom - r.top);
  }
  EXPECT_GT(heights[0], heights[1]);
  EXPECT_GT(heights[1], heights[2]);
  // A first arrow of 100 units makes the second 71 high; the tolerance of 2 takes up the rounding
  // to whole units.
  EXPECT_NEAR(heights[1], heights[0] * 0.71, 2);
}

TEST(GridBands, ShadeEveryOtherGroupAndSkipModesThatHaveNoBands) {
  struct Case {
    uint16_t mode;
    bool logY;
    // Mode 2 shades groups 1, 3 and 5 of the five, whatever the scale of the value axis. Mode 1
    // follows the value axis and has no bands when that is logarithmic.
    size_t bands;
  };
  for (const Case c :
       {Case{2, false, 3}, Case{2, true, 3}, Case{1, true, 0}, Case{1, false, 5}, Case{3, false, 0}}) {
    Chart chart(kBars, {{1, 2, 3, 4, 5}});
    chart.hideLegend();
    chart.valueRange(c.logY ? 1 : 0, c.logY ? 1000 : 10);
    if (c.logY) {
      EXPECT_EQ(chart.set(KX_ATTR_Y1_LOGARITHMIC, uint16_t{1}), 1);
    }
    EXPECT_EQ(chart.set(KX_ATTR_AREA_COLOR, kGreen, KX_OBJ_GRID_BAND), 1);
    EXPECT_EQ(chart.set(KX_ATTR_GRID_BAND_MODE, c.mode), 1);
    const Recorded drawing(chart);
    ASSERT_EQ(drawing.result, E00_OK);
    const auto bands = drawing.of("drawRect", KX_OBJ_GRID_BAND);
    ASSERT_THAT(bands, SizeIs(c.bands)) << c.mode << c.logY;
    // The bands of mode 2 run along the groups, so they alone can be compared with the bars.
    if (c.mode != 2) continue;
    const auto bars = drawing.of("drawRect", KX_OBJ_BAR);
    ASSERT_THAT(bars, SizeIs(5));
    for (size_t n = 0; n < bands.size(); ++n) {
      // Band n covers group 2n + 1, so holds its bar.
      const Rect band = extentOf(bands[n].points), bar = extentOf(bars[2 * n].points);
      EXPECT_EQ(bands[n].series, int16_t(n));
      EXPECT_LE(band.left, bar.left);
      EXPECT_GE(band.right, bar.right);
      // For the last band, n = 2, the next index would be 5, past the five bars. It is held at 4
      // to keep the access valid, and the condition below skips the comparison.
      const Rect next = extentOf(bars[std::min<size_t>(2 * n + 1, 4)].points);
      if (2 * n + 1 < 5) {
        EXPECT_LE(band.right, next.left);
      }
    }
  }
}

TEST(UserAreas, AreClampedToTheAxesAndFollowADescendingAxis) {
  // On an axis of 0 to 10 the area from 2 to 4 covers the shares 0.2 to 0.4, and 0.6 to 0.8 once
  // the axis descends. An area from 11 to 20 misses the axis and isn't drawn, while -50 to 50 is
  // cut to the whole height.
  struct Case {
    bool descending, log;
    double y1, y2;
    bool drawn;
    double bottomShare, topShare;  // of the plot height from its bottom edge
  };
  // On the logarithmic axis of 1 to 1000 an edge of 0 or less lies at the minimum.
  for (const Case c :
       {Case{false, false, -50, 50, true, 0, 1}, Case{false, false, 2, 4, true, 0.2, 0.4},
        Case{true, false, 2, 4, true, 0.6, 0.8}, Case{false, false, 11, 20, false, 0, 0},
        Case{false, true, -5, 10, true, 0, 1.0 / 3}, Case{false, true, 100, 1e6, true, 2.0 / 3, 1}}) {
    Chart chart(kBars, {{1, 2, 3, 4, 5}});
    chart.hideLegend();
    chart.valueRange(c.log ? 1 : 0, c.log ? 1000 : 10);
    if (c.descending) {
      EXPECT_EQ(chart.set(KX_ATTR_Y1_DESCENDING, uint16_t{1}), 1);
    }
    if (c.log) {
      EXPECT_EQ(chart.set(KX_ATTR_Y1_LOGARITHMIC, uint16_t{1}), 1);
    }
    UserAreaSettings area{};
    // The X range reaches far beyond the five groups on both sides, so the rectangle must end
    // exactly at the frame's left and right edges.
    area.x1 = -100, area.x2 = 100, area.y1 = c.y1, area.y2 = c.y2, area.shown = 1;
    area.area.color.red = 65535, area.area.color.opacity = 255;
    EXPECT_EQ(chart.set(KX_ATTR_USER_AREA, area, KX_OBJ_USER_AREA, 0), 1);
    const Recorded drawing(chart);
    ASSERT_EQ(drawing.result, E00_OK);
    const auto areas = drawing.of("drawRect", KX_OBJ_USER_AREA);
    ASSERT_THAT(areas, SizeIs(c.drawn ? 1 : 0));
    if (!c.drawn) continue;
    // The value axis spans the plot frame; rectangles come in device units, y downwards.
    const auto frames = drawing.of("drawRect", KX_OBJ_PLOT_FRAME);
    ASSERT_THAT(frames, SizeIs(1));
    const Rect frame = extentOf(frames[0].points), r = extentOf(areas[0].points);
    const double height = frame.bottom - frame.top;
    // Device y grows downwards, so a height above the frame's bottom is the frame's bottom less
    // the y. In a frame from 0 to 100, an edge at y 80 has the share 0.2.
    EXPECT_NEAR((frame.bottom - r.bottom) / height, c.bottomShare, 0.01) << c.y1 << c.descending;
    EXPECT_NEAR((frame.bottom - r.top) / height, c.topShare, 0.01) << c.y1 << c.descending;
    EXPECT_EQ(r.left, frame.left);
    EXPECT_EQ(r.right, frame.right);
  }
}

TEST(StackTotals, LabelTheNetSumOfEachStackOnceForEachAxisThatHoldsSeries) {
  for (const bool dual : {false, true}) {
    Chart chart(dual ? KX_VARIANT_VERTICAL_BAR_DUAL_AXIS_STACKED : KX_VARIANT_VERTICAL_BAR_STACKED,
                {{3, 1}, {-2, 1}, {4, 1}});
    chart.hideLegend();
    chart.valueRange(-5, 10);
    if (dual) {
      // Series 0 and 1 share the first axis and series 2 has the second to itself, so each axis
      // has a stack of its own in both groups.
      EXPECT_EQ(chart.set(KX_ATTR_SERIES_AXIS, uint16_t{0}, KX_OBJ_DATA_ITEM, 1), 1);
      EXPECT_EQ(chart.set(KX_ATTR_SERIES_AXIS, uint16_t{1}, KX_OBJ_DATA_ITEM, 2), 1);
    }
    // 13 is 1 + 4 + 8, which shows the values and the stack totals together.
    EXPECT_EQ(chart.set(KX_ATTR_DATA_LABEL_FLAGS, uint16_t{13}), 1);
    const Recorded drawing(chart);
    ASSERT_EQ(drawing.result, E00_OK);
    std::vector<std::string> values, totals;
    for (const RecordedCall& call : drawing.of("drawLabel", KX_OBJ_DATA_LABEL))
      if (call.group == 0) values.push_back(call.text);
    // The series number of a total is the index of its axis, so "1:4" is a total of 4 on the
    // second axis.
    for (const RecordedCall& call : drawing.of("drawLabel", KX_OBJ_STACK_TOTAL))
      totals.push_back(std::to_string(call.series) + ":" + call.text);
    EXPECT_THAT(values, ::testing::ElementsAre("3", "-2", "4"));
    if (dual) {
      // The first axis gives 3 - 2 = 1 and 1 + 1 = 2, the second 4 and 1. The totals of one axis
      // come before those of the next.
      EXPECT_THAT(totals, ::testing::ElementsAre("0:1", "0:2", "1:4", "1:1"));
    } else {
      // With one axis the groups add up to 3 - 2 + 4 = 5 and 1 + 1 + 1 = 3.
      EXPECT_THAT(totals, ::testing::ElementsAre("0:5", "0:3"));
    }
  }
}

}  // namespace
}  // namespace kx::test
