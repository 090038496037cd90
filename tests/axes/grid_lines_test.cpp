/*
 * Checks the drawing of grid lines and of the axis's own line by what reaches a recording device,
 * then two smaller helpers. A test in the fixture sets up a grid or axis record, calls a draw
 * function and compares the recorded "drawLine" calls, in order, with the expected segments. The
 * device keeps its calls from one draw to the next, so a test that draws repeatedly clears them
 * first. The last two tests need no device: they read back a digit string or a flag in the graph's
 * look.
 */
#include "axes/grid_lines.h"

#include <gtest/gtest.h>

#include <vector>

#include "graph/axis_identity.h"
#include "graph/graph.h"
#include "kxsdk/axes.h"
#include "kxsdk/graph.h"
#include "kxsdk/graph_settings.h"
#include "support/leak_check.h"
#include "support/recording_device.h"

namespace kx {
namespace {

// The defaulted comparison covers every field, so comparing two vectors checks ids, end points and
// drawing order at once.
struct Drawn {
  uint16_t object;
  int16_t series, group;
  Point from, to;
  bool operator==(const Drawn&) const = default;
};

// Lets a failed comparison print readable segments; it must share the type's namespace to be found
// by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const Drawn& d) {
  return out << "{" << d.object << " " << d.series << "/" << d.group << " " << d.from << "-" << d.to << "}";
}

class GridLines : public ::testing::Test {
 protected:
  std::vector<Drawn> lines() const {
    std::vector<Drawn> out;
    for (const auto& call : device.callsTo("drawLine")) {
      out.push_back({call.object, call.series, call.group, call.points[0], call.points[1]});
    }
    return out;
  }

  // Members are destroyed in reverse order, so the graph and the device are gone before this one's
  // destructor runs.
  LeakCheck leaks;
  test::RecordingDevice device;
  GraphHandle graph{AllocGraphPtr()};
};

using Lines = std::vector<Drawn>;

TEST_F(GridLines, StylesDrawTheirSegmentsAtTheFrameSides) {
  // A vertical axis: its grid lines run across, from e0 = -1000 to e1 = 2000, at y = 500.
  struct Case {
    GridStyle style;
    // 0 is the e0 end, 1 the e1 end and 2 both. With ticks of 300, crossingTicks at side 1 spans
    // 2000 - 300 = 1700 to 2000 + 300 = 2300.
    int16_t frameSide;
    uint16_t object;
    std::vector<std::pair<int16_t, int16_t>> segments;  // From and to along x.
  };
  const Case cases[] = {
      {GridStyle::none, 2, 297, {}},
      {static_cast<GridStyle>(9), 2, 297, {}},
      {GridStyle::line, 0, 297, {{-1000, 2000}}},
      {GridStyle::extendedLine, 2, 297, {{-1300, 2300}}},
      {GridStyle::extendedLine, 1, 297, {{-1000, 2300}}},
      // The minor grids of X, Y1 and Y2 have shorter ticks.
      {GridStyle::extendedLine, 2, 298, {{-1200, 2200}}},
      {GridStyle::innerTicks, 2, 297, {{-1000, -700}, {1700, 2000}}},
      {GridStyle::outerTicks, 0, 297, {{-1300, -1000}}},
      {GridStyle::crossingTicks, 1, 297, {{1700, 2300}}},
      {GridStyle::crossingTicks, 1, 480, {{1700, 2300}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "style " << static_cast<int>(c.style) << " side " << c.frameSide);
    device.calls.clear();
    GridLineRecord grid{.style = c.style, .objectId = c.object};
    EXPECT_EQ(DrawNumGridLine(device.env(), graph.get(), &grid, c.frameSide, 500, -1000, 2000, 1, 2, 4), 0);
    Lines expected;
    // The series is -3 less the eighth number passed, here -3 - 2 = -5; the group is the last one,
    // 4, unchanged.
    for (auto [from, to] : c.segments) expected.push_back({c.object, -5, 4, {from, 500}, {to, 500}});
    EXPECT_EQ(lines(), expected);
  }
}

TEST_F(GridLines, LineWithTicksGivesTheTicksTheirOwnObjectAndLook) {
  GridLineRecord grid{.style = GridStyle::lineAndOuterTicks,
                      .lineSlot = LineSlot{5},
                      .objectId = 297,
                      .tickObjectId = 499,
                      .tickLineSlot = LineSlot{1}};
  // Different widths show which slot each recorded line took its look from.
  lineSlot(graph->look, LineSlot{5}).width = 11;
  lineSlot(graph->look, LineSlot{1}).width = 22;
  // A horizontal axis: vertical lines at x = 300, from the bottom edge 0 to the top edge 1000.
  EXPECT_EQ(DrawNumGridLine(device.env(), graph.get(), &grid, 2, 300, 0, 1000, 0, 0, 0), 0);
  EXPECT_EQ(lines(), (Lines{{297, -3, 0, {300, 0}, {300, 1000}},
                            {499, -3, 0, {300, -300}, {300, 0}},
                            {499, -3, 0, {300, 1000}, {300, 1300}}}));
  const auto calls = device.callsTo("drawLine");
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].line.width, 11);
  EXPECT_EQ(calls[1].line.width, 22);
}

TEST_F(GridLines, EverySegmentIsDrawnAndTheLastAnswers) {
  GridLineRecord grid{.style = GridStyle::lineAndCrossingTicks, .objectId = 297, .tickObjectId = 499};
  // Every line answers 9, yet all three are drawn: an error does not stop the ones after it.
  device.drawAnswer = 9;
  EXPECT_EQ(DrawNumGridLine(device.env(), graph.get(), &grid, 2, 0, 0, 1000, 1, 0, 0), 9);
  EXPECT_EQ(lines().size(), 3u);
}

TEST_F(GridLines, AlternateObjectFlagNumbersTheGroupLikeTheSeries) {
  // With the flag set the group is also counted down from -3: 3 becomes -3 - 3 = -6, where it
  // would otherwise stay 3.
  graph->settings3D.bAlt3DObjects = 1;
  GridLineRecord grid{.style = GridStyle::line, .objectId = 291};
  DrawNumGridLine(device.env(), graph.get(), &grid, 0, 100, 0, 1000, 0, 3, 3);
  EXPECT_EQ(lines(), (Lines{{291, -6, -6, {100, 0}, {100, 1000}}}));
}

TEST_F(GridLines, AxisBodyLineFollowsTheFrameSideAndTheLineSwitch) {
  AxisRecord& y1 = axisRecord(graph->look, AxisId::y1);
  // Left, top, right, bottom, with y growing upwards. Y1 therefore gives lines at x = -1000 and x
  // = 900, and X on its high side one at y = 800.
  Box plot{-1000, 800, 900, -700};
  y1.side = AxisSide::both;
  EXPECT_EQ(DoAxisBodyLine(device.env(), graph.get(), &y1, &plot, 1), 0);
  EXPECT_EQ(lines(),
            (Lines{{295, -3, 0, {-1000, -700}, {-1000, 800}}, {295, -3, 0, {900, -700}, {900, 800}}}));

  device.calls.clear();
  AxisRecord& x = axisRecord(graph->look, AxisId::x);
  x.side = AxisSide::high;
  EXPECT_EQ(DoAxisBodyLine(device.env(), graph.get(), &x, &plot, 0), 0);
  EXPECT_EQ(lines(), (Lines{{289, -3, 0, {-1000, 800}, {900, 800}}}));

  // Without its line bit the axis draws no line, though the rest of it shows.
  device.calls.clear();
  y1.wFlags = kShowWholeAxis & ~kShowAxisLine;
  EXPECT_EQ(DoAxisBodyLine(device.env(), graph.get(), &y1, &plot, 1), 0);
  EXPECT_TRUE(lines().empty());

  // A failing first side leaves the second undrawn.
  y1.wFlags = kShowWholeAxis;
  device.drawAnswer = 9;
  EXPECT_EQ(DoAxisBodyLine(device.env(), graph.get(), &y1, &plot, 1), 9);
  EXPECT_EQ(lines().size(), 1u);
}

TEST(MinorLogDigits, FewerDigitsForMoreDecades) {
  struct Case {
    double decades;
    const char* digits;
  };
  for (const Case& c : {Case{-1, "23456789"}, Case{1, "23456789"}, Case{2, "23456789"}, Case{3, "2468"},
                        Case{4, "25"}, Case{5.9, "25"}, Case{6, "3"}, Case{40, "3"}}) {
    AxisRecord axis;
    axis.fScaleMin = 1;
    // The digits depend on the difference of the two bounds, so the scale is held in decades. The
    // steps come at exactly 3, 4 and 6 decades: 5.9 still gives "25". A reversed scale, -1, gets
    // the full set.
    axis.fScaleMax = 1 + c.decades;
    EXPECT_STREQ(GetMinorLogStr(&axis), c.digits) << c.decades;
  }
}

TEST(FractionalGrids, WhichNamesTheAxis) {
  LeakCheck leaks;
  GraphHandle graph{AllocGraphPtr()};
  struct Case {
    uint32_t which;
    AxisId axis;
  };
  // 7 names no axis of its own and falls back to y1.
  for (const Case& c : {Case{0, AxisId::y1}, Case{1, AxisId::y2}, Case{2, AxisId::x}, Case{3, AxisId::z},
                        Case{4, AxisId::y3}, Case{5, AxisId::y4}, Case{7, AxisId::y1}}) {
    axisRecord(graph->look, c.axis).fractionalSteps = 0;
    SetAxisFractionalGrids(graph.get(), c.which, 1);
    EXPECT_EQ(axisRecord(graph->look, c.axis).fractionalSteps, 1) << c.which;
    SetAxisFractionalGrids(graph.get(), c.which, 0);
  }
  // 1 must reach y2 alone, so y1 and ord, cleared here, have to stay 0.
  axisRecord(graph->look, AxisId::y1).fractionalSteps = 0;
  axisRecord(graph->look, AxisId::ord).fractionalSteps = 0;
  SetAxisFractionalGrids(graph.get(), 1, 1);
  EXPECT_EQ(axisRecord(graph->look, AxisId::y1).fractionalSteps, 0);
  EXPECT_EQ(axisRecord(graph->look, AxisId::ord).fractionalSteps, 0);
}

}  // namespace
}  // namespace kx
