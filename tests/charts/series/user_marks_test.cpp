// The passes that draw what a host places by value, and the label box tests, run on one axis space of
// 10,000 virtual units each way, on a recording device of one device unit to a virtual unit.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "charts/category/shared_passes.h"
#include "charts/series/label_boxes.h"
#include "charts/series/pass_fixture.h"
#include "charts/series/user_marks.h"
#include "data/chart_data.h"
#include "kxsdk/kxsdk.h"
#include "support/recording_device.h"

namespace kx::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Calls the drawing passes and box tests directly, with graph fields and axis records filled by
// hand, and checks both the returned code and the recorded calls. Marks supplies two linear axes,
// and Stack builds a stacked bar group with ready sums on top of it; a test changes either one
// before it runs a pass. Positions follow from the axis length: the value 50 on 0 to 100 lies at
// 5000. Virtual zero is device 16383 both ways, with device y running down. The alert tests share
// a global pointer with their callback, so it must be set before the pass runs.
constexpr int16_t kLength = PassSpace::kLength;

// A value axis of 0 to 100 and a numeric X axis of 0 to 10; only axis space 0 is there.
struct Marks : PassSpace {
  explicit Marks(const testing::Rows& rows, uint16_t type = KX_TYPE_LINES) : PassSpace(rows, 0, 100, type) {
    for (auto& record : graph->look.series.records)
      if (!record.font) record.font = newFont();
    setAxis(xAxis, 0, 10);
    setAxis(valueAxis, 0, 100);
    // An axis space with ordinate data has a numeric X axis; a null pointer here makes it a
    // category axis.
    space.ordData = &xData;
    axes[1] = axes[2] = axes[3] = nullptr;
    device.measureTextInVirtualUnits(100, 200);
  }
  // Hides the setter of the base to add the position function for an ascending axis. A test that
  // needs another function must set it after this call, which would overwrite it.
  static void setAxis(AxisRecord& axis, double low, double high) {
    PassSpace::setAxis(axis, low, high);
    axis.pfnPos = NumAxisPosAutoAsc;
  }
  // The flags are stored as given, so a caller that links a line or labels its value also passes
  // the bit 1 that switches the line on.
  void userLine(int index, double value, UserLineAxis axis, uint16_t flags) {
    UserLine& line = graph->aUserLine[index];
    line.value = value, line.axis = axis, line.flags = flags;
  }

  // The axis space keeps a pointer to this record, so it has to live as long as the fixture.
  AxisDataRecord xData;
};

TEST(LinkedUserLines, MarkAPointWithOneBentLineAndLabelTheValues) {
  for (const bool log : {false, true}) {
    Marks m({{1, 2, 3}});
    if (log) {
      m.valueData.bLogScale = 1;
      // The axis of a logarithmic scale holds exponents, here 0 to 3, while the user line keeps
      // its plain value: 100 becomes 2 and stands at 2/3.
      Marks::setAxis(m.valueAxis, 0, 3);  // 1 to 1000
    }
    m.userLine(0, log ? 100 : 50, UserLineAxis::y1, UserLine::kLinked | UserLine::kLabelValues | 1);
    m.userLine(2, 5, UserLineAxis::x, UserLine::kLinked | UserLine::kLabelValues | 1);
    ASSERT_EQ(DoUserLines(m.graph.get(), m.device.env(), m.bound.acc.get(), m.axes, 1), E00_OK);
    const auto lines = m.device.callsTo("drawPolyline");
    ASSERT_THAT(lines, SizeIs(1)) << log;
    EXPECT_EQ(lines[0].object, KX_OBJ_USER_LINE1);
    const int y = log ? 6666 : 5000;  // two thirds, cut
    // The line runs from the value axis to the point and then down to the X axis. X is 5 of 0 to
    // 10, hence 5000. The whole bend is recorded under the first line's object.
    EXPECT_THAT(lines[0].points, ElementsAre(Point{0, y}, Point{5000, y}, Point{5000, 0}));
    const auto yLabels = m.of("drawLabel", KX_OBJ_Y1_LABEL);
    ASSERT_THAT(yLabels, SizeIs(1));
    EXPECT_EQ(yLabels[0].text, log ? "100" : "50");  // the value, not its logarithm
    EXPECT_EQ(yLabels[0].series, -9);
    const auto xLabels = m.of("drawLabel", KX_OBJ_X_LABEL);
    ASSERT_THAT(xLabels, SizeIs(1));
    EXPECT_EQ(xLabels[0].text, "5");
    EXPECT_EQ(xLabels[0].group, -9);
  }
}

TEST(LinkedUserLines, DrawNothingAcrossAHorizontalChartOrWithoutANumericXAxis) {
  for (const bool horizontal : {true, false}) {
    Marks m({{1, 2, 3}});
    // Each round takes away one condition: the first keeps the numeric X axis but lies sideways,
    // the second is upright but has categories.
    if (!horizontal) m.space.ordData = nullptr;  // a category axis
    m.userLine(0, 50, UserLineAxis::y1, UserLine::kLinked | 1);
    m.userLine(2, 5, UserLineAxis::x, UserLine::kLinked | 1);
    ASSERT_EQ(DoUserLines(m.graph.get(), m.device.env(), m.bound.acc.get(), m.axes, horizontal ? 0 : 1),
              E00_OK);
    EXPECT_THAT(m.device.callsTo("drawPolyline"), IsEmpty());
  }
}

TEST(UserLines, AnUnscaledAxisDrawsNothingAndAFailedLineEndsOnlyTheUserLines) {
  Marks m({{1, 2, 3}});
  m.userLine(0, 50, UserLineAxis::y1, 1);
  m.userLine(1, 60, UserLineAxis::y1, 1);
  m.graph->plot.moreDataHints = 3;
  // The error is returned for the first user line alone, so the hints can still succeed after it.
  m.device.drawAnswer = E00_MEM_ERROR;
  m.device.failingObject = KX_OBJ_USER_LINE1;
  // The failure ends the user lines, but the hints are drawn still and the failure stays the answer.
  EXPECT_EQ(DoUserLines(m.graph.get(), m.device.env(), m.bound.acc.get(), m.axes, 1), E00_MEM_ERROR);
  // The failed call is recorded too, so a count of one shows that the second line wasn't tried.
  EXPECT_THAT(m.device.callsTo("drawPolyline"), SizeIs(1));
  const auto hints = std::count_if(m.device.calls.begin(), m.device.calls.end(),
                                   [](const RecordedCall& c) { return c.object == KX_OBJ_MORE_DATA_HINT; });
  EXPECT_EQ(hints, 6);

  Marks unscaled({{1, 2, 3}});
  // An axis whose ends are equal has no scale. The line's value of 0 equals both ends, and still
  // nothing may be drawn.
  Marks::setAxis(unscaled.valueAxis, 0, 0);
  unscaled.userLine(0, 0, UserLineAxis::y1, 1);
  EXPECT_EQ(
      DoUserLines(unscaled.graph.get(), unscaled.device.env(), unscaled.bound.acc.get(), unscaled.axes, 1),
      E00_OK);
  EXPECT_THAT(unscaled.device.callsTo("drawPolyline"), IsEmpty());
}

TEST(SplitMarkers, NeedASpaceAndAValueThatTheAxisHolds) {
  struct Case {
    double first;
    uint16_t axisSpace;
    bool log;
  };
  // 0 and -5 have no logarithm, space 1 is a null pointer in this fixture, and NAN has no place on
  // any axis. All four are skipped without an error.
  for (const Case c : {Case{0, 0, true}, Case{-5, 0, true}, Case{50, 1, false}, Case{NAN, 0, false}}) {
    Marks m({{1, 2, 3}});
    m.valueData.bLogScale = c.log;
    if (c.log) Marks::setAxis(m.valueAxis, 0, 3);
    // With labels switched on, an empty call list shows that a skipped marker leaves no text
    // behind either.
    m.graph->splitMarkers.labelMode = SplitMarkerLabels::aboveMarker;
    SplitMarker marker{};
    marker.firstValue = c.first, marker.secondValue = 5, marker.shown = 1, marker.size = 500;
    marker.axisSpace = c.axisSpace;
    EXPECT_EQ(DoSplitMarker(m.graph.get(), m.device.env(), m.axes, marker, 0, 1), E00_OK);
    EXPECT_THAT(m.device.calls, IsEmpty()) << c.first;
  }
  // On a logarithmic axis the marker stands at the logarithm of its value.
  Marks m({{1, 2, 3}});
  m.valueData.bLogScale = 1;
  Marks::setAxis(m.valueAxis, 0, 3);
  SplitMarker marker{};
  // The logarithm of 10 is 1, a third of the axis from 0 to 3, which is 3333 units up.
  marker.firstValue = 10, marker.secondValue = 5, marker.shown = 1, marker.size = 500;
  EXPECT_EQ(DoSplitMarker(m.graph.get(), m.device.env(), m.axes, marker, 0, 1), E00_OK);
  ASSERT_THAT(m.device.calls, ::testing::Not(IsEmpty()));
  // The middle between the outermost points is the marker's centre, whatever calls draw its shape.
  int top = INT32_MAX, bottom = INT32_MIN;
  for (const RecordedCall& call : m.device.calls)
    for (const Point& p : call.points) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  EXPECT_NEAR((top + bottom) / 2.0, 16383 - 3333, 2);  // device y of a third of the height
}

TEST(UserAreas, AFailedRectangleEndsThePassAndTheFrameOutlineComesBack) {
  Marks m({{1, 2, 3, 4, 5}});
  // A step of 2 on the axis of 0 to 10 would give three bands. The error comes with the first, so
  // a single recorded rectangle shows that the pass stopped there.
  m.xAxis.fMajorStep = 2, m.xAxis.nMajor = 5;
  m.graph->gridBands.mode = GridBandMode::alongX;
  LineInst& frame = lineSlot(*m.graph, LineSlot::frame);
  // Read before the pass and compared after it, so that a frame line left changed by the early
  // return is noticed.
  const uint16_t index = frame.color.colorIndex;
  m.device.drawAnswer = E00_MEM_ERROR;
  EXPECT_EQ(DoUserAreas(m.graph.get(), m.device.env(), &m.space, 1, &m.xAxis, &m.valueAxis, &m.valueData),
            E00_MEM_ERROR);
  EXPECT_THAT(m.of("drawRect", KX_OBJ_GRID_BAND), SizeIs(1));
  EXPECT_EQ(frame.color.colorIndex, index);
}

// Bands cover 0 to 2, 4 to 6 and 8 to 10. On an axis that ends at 9 the third would stick out and
// is dropped, and the second starts at 4 / 9 of the length, 4444. A tiny, negative or infinite
// step gives no bands and no error.
TEST(GridBands, CoverEveryOtherStepAndLeaveOutAPartBandOrAStepTooSmall) {
  struct Case {
    double high, step;
    std::vector<int> lefts;  // of the bands, in virtual units
  };
  for (const Case& c : {Case{10, 2, {0, 4000, 8000}}, Case{9, 2, {0, 4444}}, Case{10, 1e-9, {}},
                        Case{10, -2, {}}, Case{10, INFINITY, {}}}) {
    Marks m({{1, 2, 3}});
    Marks::setAxis(m.xAxis, 0, c.high);
    m.xAxis.fMajorStep = c.step, m.xAxis.nMajor = 5;
    m.graph->gridBands.mode = GridBandMode::alongX;
    EXPECT_EQ(DrawGridBands(m.graph.get(), m.device.env(), &m.space, 1, &m.xAxis, &m.valueAxis, &m.valueData),
              E00_OK);
    std::vector<int> lefts;
    for (const RecordedCall& call : m.of("drawRect", KX_OBJ_GRID_BAND))
      lefts.push_back(call.points[0].x - 16383);
    ASSERT_EQ(lefts.size(), c.lefts.size()) << c.high << " " << c.step;
    for (size_t i = 0; i < lefts.size(); ++i) EXPECT_NEAR(lefts[i], c.lefts[i], 1);
  }
}

// A label box against an item box of 1,000 by 4,000 units about (4500, 4000).
TEST(LeaderLines, RunFromTheItemToTheLabelsNearerEdge) {
  // Boxes are given as left, top, right, bottom with y upwards, so top is the larger number.
  constexpr Box kItem{4000, 6000, 5000, 2000};
  struct Case {
    Box label;
    bool drawn;
    // A label above the item is joined from the middle of its bottom edge to the middle of the
    // item's top. One to the right is joined from a unit before its left edge, 7999 for 8000, to
    // the item's right edge. A label that overlaps the item gets no line.
    Point end, start;
  };
  for (const Case& c : {Case{{4300, 7400, 4700, 7000}, true, {4500, 7000}, {4500, 6000}},
                        Case{{8000, 4200, 9000, 3800}, true, {7999, 4000}, {5000, 4000}},
                        Case{{4200, 4500, 4800, 3500}, false, {}, {}}}) {
    Marks m(testing::Rows{{1}});
    m.graph->labelOptions.showLeaders = 1;
    EXPECT_EQ(DrawLeaderLine(m.graph.get(), m.device.env(), kItem, c.label, 0, 2), E00_OK);
    const auto lines = m.of("drawLine", KX_OBJ_DATA_LABEL_LEADER);
    ASSERT_THAT(lines, SizeIs(c.drawn ? 1 : 0)) << c.label.left;
    if (!c.drawn) continue;
    EXPECT_THAT(lines[0].points, ElementsAre(c.end, c.start));
    EXPECT_EQ(lines[0].group, 2);
  }
  // The label is the one that got a line above, so here it is the option left unset that keeps the
  // line away.
  Marks off(testing::Rows{{1}});
  EXPECT_EQ(DrawLeaderLine(off.graph.get(), off.device.env(), kItem, {8000, 4200, 9000, 3800}, 0, 0), E00_OK);
  EXPECT_THAT(off.device.calls, IsEmpty());
}

// One group's stack of 3, -2 and 4 on a value axis of 0 to 10.
struct Stack : Marks {
  // The riser layout and the flags 4 and 8 are all needed for totals; the tests below take them
  // away one by one.
  Stack() : Marks({{3}, {-2}, {4}}, KX_TYPE_BARS) {
    graph->look.type.nRiserLayout = KX_LAYOUT_STACKED;
    graph->look.dataLabels.wDataTextShow = 1 | 4 | 8;
    Marks::setAxis(valueAxis, 0, 10);
    // The chart has one group, so the address of a single number serves as an array with one entry
    // for each sum.
    space.pfSums = &sums, space.pfNegSums = &negSums, space.pfTotals = &totals;
  }
  Box totalBox() {
    const auto labels = of("drawLabel", KX_OBJ_STACK_TOTAL);
    EXPECT_THAT(labels, SizeIs(1));
    // The count has already been reported as wrong; returning an empty box keeps the lines below
    // from indexing an empty list.
    if (labels.size() != 1) return {};
    const std::vector<Point>& p = labels[0].points;  // virtual units
    return {int16_t(p[0].x), int16_t(p[0].y), int16_t(p[1].x), int16_t(p[1].y)};
  }
  // Draws the totals, giving way to the labels shown so far.
  KxResult drawTotals() { return DrawStackTotals(graph.get(), device.env(), bound.acc.get(), axes, shown); }
  // The positive parts are 3 + 4 = 7 and the negative part is -2. The label shows the net sum of
  // 5, but its place follows the 7.
  double sums = 7, negSums = -2, totals = 7;
  // The boxes of labels shown so far: a pass checks a new label against them and adds it when it
  // is drawn.
  ValueLabels shown;
};

TEST(StackTotals, ShowTheNetSumBeyondTheEndOfThePositiveStack) {
  Stack s;
  ASSERT_EQ(s.drawTotals(), E00_OK);
  const auto labels = s.of("drawLabel", KX_OBJ_STACK_TOTAL);
  ASSERT_THAT(labels, SizeIs(1));
  EXPECT_EQ(labels[0].text, "5");
  EXPECT_EQ(labels[0].series, 0);
  // The positive stack ends at 7 of 10, which is 7000, and the label starts 75 units beyond it.
  EXPECT_EQ(s.totalBox().bottom, 7000 + 75);
}

TEST(StackTotals, StandBelowOnADescendingAxisAndAtItsEndWhenTheScaleCannotPlaceThem) {
  Stack descending;
  // The ends, the flag and the position function describe the same direction and have to be
  // changed together. On the turned axis 7 lies at 3000, and the label hangs 75 units below it.
  std::swap(descending.valueAxis.fFrom, descending.valueAxis.fTo);
  descending.valueAxis.bDescending = 1;
  descending.valueAxis.pfnPos = NumAxisPosAutoDes;
  ASSERT_EQ(descending.drawTotals(), E00_OK);
  const Box below = descending.totalBox();
  EXPECT_EQ(below.top, 3000 - 75);

  Stack offScale;
  // A position function that answers 2 and writes no position stands for a value that can't be
  // placed. The label then goes beyond the end of the axis, at its full length.
  offScale.valueAxis.pfnPos = [](double, double, double, double, int16_t*) -> int16_t { return 2; };
  ASSERT_EQ(offScale.drawTotals(), E00_OK);
  EXPECT_EQ(offScale.totalBox().bottom, kLength + 75);
}

// A total gives way to the labels the pass showed before it, as a data label does, and joins them.
TEST(StackTotals, GiveWayToTheLabelsShownBeforeThem) {
  Stack free;
  ASSERT_EQ(free.drawTotals(), E00_OK);
  const Box total = free.totalBox();
  EXPECT_EQ(free.shown.shown().count(), 1u);

  Stack covered;
  // A strip of 100 units at the left of the place found above is enough to keep the total away. A
  // second Stack is built alike, so its total would land in the same box.
  covered.shown.shown().keep({total.left, total.top, int16_t(total.left + 100), total.bottom});
  ASSERT_EQ(covered.drawTotals(), E00_OK);
  EXPECT_THAT(covered.of("drawLabel", KX_OBJ_STACK_TOTAL), IsEmpty());
}

TEST(StackTotals, AreDrawnOnlyForStackedLayoutsWithBothFlags) {
  // Each set of flags lacks one of the two bits, 8 in the first and 4 in the second.
  for (const uint16_t flags : {uint16_t{1 | 4}, uint16_t{1 | 8}}) {
    Stack s;
    s.graph->look.dataLabels.wDataTextShow = flags;
    EXPECT_EQ(s.drawTotals(), E00_OK);
    EXPECT_THAT(s.device.calls, IsEmpty());
  }
  Stack sideBySide;
  sideBySide.graph->look.type.nRiserLayout = KX_LAYOUT_SIDE_BY_SIDE;
  EXPECT_EQ(sideBySide.drawTotals(), E00_OK);
  EXPECT_THAT(sideBySide.device.calls, IsEmpty());
}

// The alert callback of the tests: items of group 1 are in alert, in the style and text of the test.
struct AlertHost {
  int32_t style = 0;
  std::string text;   // empty keeps the formatted value
  bool fill = false;  // writes all 256 bytes without an end
  std::vector<std::pair<int, int>> asked;
  // Stays false once a call has found an output that wasn't zero, so one check after the pass
  // covers all the calls.
  bool outputsPreset = true;
};
// The callback reaches the running test's data through this pointer. It points at a local of the
// test's loop, so it is cleared before that local ends.
AlertHost* host = nullptr;

int16_t alertCallback(void*, uint16_t series, uint16_t group, double*, int64_t, int64_t, int64_t, char* text,
                      uint16_t size, int32_t* x, int32_t* y, int32_t* style) {
  host->asked.emplace_back(series, group);
  host->outputsPreset = host->outputsPreset && *x == 0 && *y == 0 && *style == 0;
  // Returning 0 leaves the item without an alert. The question is noted before this, so asked also
  // holds items that aren't in alert.
  if (group != 1) return 0;
  if (host->fill)
    std::memset(text, 'z', size);
  else if (!host->text.empty())
    std::snprintf(text, size, "%s", host->text.c_str());
  *style = host->style;
  return 1;
}

// Takes the place of a chart type's position function. It answers for any item with a box of its
// own and, if a buffer is given, a text such as "0.1" for series 0 and group 1.
int16_t alertPosition(Graph*, DataAccessor*, AxisSpace*, int16_t series, uint16_t group, uint16_t, Box* box,
                      char* text, uint16_t, uint16_t) {
  *box = {int16_t(1000 * group), 3000, int16_t(1000 * group + 500), 2000};
  if (text) std::snprintf(text, KX_TEXT_SIZE, "%d.%d", series, group);
  return 1;
}

TEST(Alerts, DrawTheTextsOfTheItemsInAlertInTheFontOfTheirStyle) {
  // A style outside 0 to 2 is held at the nearer end: 7 uses the third font and -1 the first. The
  // text filled with 256 letters is cut to 255, which leaves room for its end.
  struct Case {
    int32_t style;
    uint16_t object;
    std::string text;
    bool fill;
    std::string drawn;
  };
  for (const Case& c : {Case{7, KX_OBJ_ALERT_LABEL + 2, "", false, "0.1"},
                        Case{-1, KX_OBJ_ALERT_LABEL, "high", false, "high"},
                        Case{1, KX_OBJ_ALERT_LABEL + 1, "", true, std::string(255, 'z')}}) {
    Marks m({{1, 2, NAN}});
    // The sizes 300, 301 and 302 differ, so the recorded size tells which font was used.
    for (int k = 0; k < 3; ++k) m.graph->alerts.fonts[k].size = static_cast<int16_t>(300 + k);
    AlertHost alerts{c.style, c.text, c.fill};
    host = &alerts;
    EXPECT_EQ(RegisterCallback_Alert(m.graph.get(), alertCallback), E00_OK);
    EXPECT_EQ(DoAlerts(m.graph.get(), m.device.env(), m.bound.acc.get(), alertPosition, m.axes), E00_OK);
    const auto labels = m.of("drawLabel", c.object);
    ASSERT_THAT(labels, SizeIs(1)) << c.style;
    EXPECT_EQ(labels[0].text, c.drawn);
    EXPECT_EQ(labels[0].fontSize, 300 + (c.object - KX_OBJ_ALERT_LABEL));
    EXPECT_EQ(labels[0].group, 1);
    // The missing value of group 2 is never offered.
    EXPECT_THAT(alerts.asked, ElementsAre(std::pair(0, 0), std::pair(0, 1)));
    EXPECT_TRUE(alerts.outputsPreset);
    host = nullptr;
  }
  // With no callback registered there is nobody to ask, and the pass succeeds without drawing.
  Marks none({{1, 2}});
  EXPECT_EQ(DoAlerts(none.graph.get(), none.device.env(), none.bound.acc.get(), alertPosition, none.axes),
            E00_OK);
  EXPECT_THAT(none.device.calls, IsEmpty());
}

TEST(LabelBoxTests, OverlapIncludesSharedEdges) {
  struct Case {
    Box a, b;
    int16_t overlap;
  };
  // Boxes that meet at x = 10 overlap, and those one unit apart, at 10 and 11, don't. The same
  // holds upwards, and a box inside another overlaps it.
  for (const Case& c : {Case{{0, 10, 10, 0}, {10, 10, 20, 0}, 1}, Case{{0, 10, 10, 0}, {11, 10, 20, 0}, 0},
                        Case{{0, 10, 10, 0}, {0, 20, 10, 10}, 1}, Case{{0, 10, 10, 0}, {0, 21, 10, 11}, 0},
                        Case{{0, 10, 10, 0}, {2, 8, 8, 2}, 1}}) {
    EXPECT_EQ(checkBoxOverlap(c.a, c.b), c.overlap) << c.b.left << "," << c.b.top;
    EXPECT_EQ(checkBoxOverlap(c.b, c.a), c.overlap);
  }
}

TEST(LabelBoxTests, CircleTestsHoldOnAWideDevice) {
  RecordingDevice wide;
  const Rect pixels{0, 0, 1920, 1080};
  DESetDestRect(wide.env(), &pixels);
  struct Case {
    Box box;
    // Inside and outside aren't opposites: a box that the circle cuts, like the strip, is neither.
    int16_t radius, cx, cy;
    int16_t inside, outside;
  };
  for (const Case& c : {Case{{9000, 50, 9050, 0}, 200, 9000, 0, 1, 0},    // far right: no 16-bit wrap
                        Case{{9300, 50, 9400, 0}, 200, 9000, 0, 0, 1},    // clear of the circle
                        Case{{8600, 20, 9400, -20}, 200, 9000, 0, 0, 0},  // a strip through it
                        Case{{-9050, 50, -9000, 0}, 200, -9000, 0, 1, 0}}) {
    EXPECT_EQ(insideCircle(wide.env(), c.box, c.radius, 0, c.cx, c.cy), c.inside) << c.box.left;
    EXPECT_EQ(outsideCircle(wide.env(), c.box, c.radius, 0, c.cx, c.cy), c.outside) << c.box.left;
  }
  // A circle of radius 0 covers nothing, so even a box around its centre lies outside.
  EXPECT_EQ(outsideCircle(wide.env(), {0, 10, 10, 0}, 0, 0, 5, 5), 1);
  // On a square device, corners on the circle lie inside it.
  RecordingDevice square;
  // Equal sides give one scale both ways, so plain distances hold: a corner at (300, 400) is
  // exactly 500 from the centre, and one at (300, 401) is just beyond.
  const Rect side{0, 0, 1000, 1000};
  DESetDestRect(square.env(), &side);
  EXPECT_EQ(insideCircle(square.env(), {-300, 400, 300, -400}, 500, 0, 0, 0), 1);
  EXPECT_EQ(insideCircle(square.env(), {-300, 401, 300, -400}, 500, 0, 0, 0), 0);
  EXPECT_EQ(outsideCircle(square.env(), {300, 400, 400, 300}, 500, 0, 0, 0),
            0);  // within the bounding square
}

TEST(GetQDRValuePreCalc, GivesTheValueAndLeavesXOfAMissingItem) {
  Marks m({{4, NAN}});
  // The value -1 shows which outputs a call wrote. X keeps it both times, while y becomes 0 for
  // the missing item, so the return value is what tells a missing item from a real zero.
  double x = -1, y = -1;
  // A null axis space is accepted here; the value comes from the accessor.
  EXPECT_EQ(GetQDRValuePreCalc(m.bound.acc.get(), nullptr, 0, 0, &x, &y), 1);
  EXPECT_EQ(y, 4);
  EXPECT_EQ(x, -1);
  EXPECT_EQ(GetQDRValuePreCalc(m.bound.acc.get(), &m.space, 0, 1, &x, &y), 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(x, -1);
}

}  // namespace
}  // namespace kx::test
