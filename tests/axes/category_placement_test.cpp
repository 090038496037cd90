/*
 * Checks how groups, bars, points and the base line are placed along an axis, with lengths chosen
 * so that the results can be worked out by hand. A spacing function first fills an
 * OrdSpacingRecord from the layout, the counts and the axis length, and the NumWhere functions
 * then turn that record and a series and group index into positions. The record has to be filled
 * again whenever the direction or the counts change. A null environment leaves pixel sizes out of
 * the sum, and the tests about pixels pass one with its two rectangles set.
 */
#include "axes/category_placement.h"

#include <gtest/gtest.h>

#include "../data/chart_data.h"
#include "axes/numeric_scale.h"
#include "draw/env.h"

namespace kx {
namespace {

using testing::GraphHandle;
using testing::pushedGraph;

// With the second argument 0 the scale runs half a unit beyond the first and last group, 0.5 to
// 4.5, so that each group has a whole slot. With 1 the outer groups stand on the ends, 1 to 4.
// Reversing keeps the minimum and maximum but starts at 4 and changes the position function.
TEST(CategoryPlacement, InitOrdAxisCentresOrSpreadsTheGroups) {
  AxisRecord axis;
  ASSERT_EQ(InitOrdAxis(&axis, 0, 4, 0), E00_OK);
  EXPECT_EQ(axis.fScaleMin, 0.5);
  EXPECT_EQ(axis.fScaleMax, 4.5);
  EXPECT_EQ(axis.nMajor, 4);
  EXPECT_EQ(axis.pfnPos, NumAxisPosAutoAsc);
  ASSERT_EQ(InitOrdAxis(&axis, 1, 4, 1), E00_OK);
  EXPECT_EQ(axis.fScaleMin, 1);
  EXPECT_EQ(axis.fScaleMax, 4);
  EXPECT_EQ(axis.fFrom, 4);  // reversed
  EXPECT_EQ(axis.pfnPos, NumAxisPosAutoDes);
  EXPECT_EQ(InitOrdAxis(nullptr, 0, 4, 0), E00_INVALID_NULL_ARG);
}

struct Geometry {
  double barWidth, groupGap, groupPitch, seriesPitch, startOffset;
};

void expectGeometry(const OrdSpacingRecord& r, const Geometry& g) {
  EXPECT_DOUBLE_EQ(r.barWidth, g.barWidth);
  EXPECT_DOUBLE_EQ(r.groupGap, g.groupGap);
  EXPECT_DOUBLE_EQ(r.groupPitch, g.groupPitch);
  EXPECT_DOUBLE_EQ(r.seriesPitch, g.seriesPitch);
  EXPECT_DOUBLE_EQ(r.startOffset, g.startOffset);
}

// Four groups on 12000 have slots of 3000. A gap of 20 percent takes 600 and leaves three bars of
// 800. Overlap 50 keeps that width but moves half of the gap between the bars: 300 over two spaces
// adds 150 to the pitch. Overlap -50 halves the pitch to 400, so the bars span 1600 and the gap
// grows to 1400. Two stacks on two axes share the width of one, 900 each.
TEST(CategoryPlacement, BarsOfALayoutShareTheirGroupsSlot) {
  struct Case {
    const char* name;
    uint16_t layout, dual;
    int16_t gap, overlap, series;
    Geometry expected;
  };
  const Case cases[] = {
      {"side by side", KX_LAYOUT_SIDE_BY_SIDE, 0, 20, 0, 3, {800, 600, 3000, 800, 300}},
      {"side by side, overlap 50", KX_LAYOUT_SIDE_BY_SIDE, 0, 20, 50, 3, {800, 300, 3000, 950, 150}},
      {"side by side, overlap -50", KX_LAYOUT_SIDE_BY_SIDE, 0, 20, -50, 3, {800, 1400, 3000, 400, 700}},
      {"stacked", KX_LAYOUT_STACKED, 0, 40, 0, 3, {1800, 1200, 3000, 0, 600}},
      {"stacked on two axes", KX_LAYOUT_STACKED, KX_DUAL_Y2, 40, 0, 3, {900, 1200, 3000, 0, 600}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GraphHandle graph(AllocGraphPtr());
    graph->look.type.nRiserLayout = c.layout;
    graph->look.type.bDualAxes = c.dual;
    graph->look.risers.groupGapPercent = c.gap;
    graph->look.risers.overlapPercent = c.overlap;
    OrdSpacingRecord r;
    SetOrdSpacing(nullptr, graph.get(), nullptr, &r, c.series, 4, 12000, 0);
    expectGeometry(r, c.expected);
  }
}

TEST(CategoryPlacement, PositionsInsideTheSlots) {
  GraphHandle graph(AllocGraphPtr());
  graph->look.type.nRiserLayout = KX_LAYOUT_SIDE_BY_SIDE;
  graph->look.risers.groupGapPercent = 20;
  OrdSpacingRecord r;
  SetOrdSpacing(nullptr, graph.get(), nullptr, &r, 3, 4, 12000, 0);
  double low = 0, high = 0;
  // Group 2 starts at 6000, the start offset adds 300 and one bar before it 800, so series 1 spans
  // 7100 to 7900.
  NumWhereOrdBar(&r, 1, 2, 0, &low, &high);
  EXPECT_EQ(low, 7100);
  EXPECT_EQ(high, 7900);
  NumWhereOrdBar(&r, 1, 2, 1, &low, &high);  // the second stack stands one bar on
  EXPECT_EQ(low, 7900);
  int16_t centre = 0;
  // Series -1 asks for the middle of the whole slot, 3000 / 2 = 1500, while series 0 gives the
  // middle of its own bar, 300 + 400 = 700.
  NumWhereOrd(&r, -1, 0, &centre);
  EXPECT_EQ(centre, 1500);
  NumWhereOrd(&r, 0, 0, &centre);
  EXPECT_EQ(centre, 700);
  NumWhereOrdOverlappingBar(&r, -1, 0, &centre);
  EXPECT_EQ(centre, 700);
  NumWhereOrdBarOverlappingBar(&r, 0, 0, 0, &low, &high);
  EXPECT_EQ(low, 700);

  // The reversed record mirrors positions on the length: 12000 - 1500 = 10500, and the bar from
  // 7100 to 7900 becomes 4100 to 4900, with low still below high.
  SetOrdSpacing(nullptr, graph.get(), nullptr, &r, 3, 4, 12000, 1);
  NumWhereOrd(&r, -1, 0, &centre);
  EXPECT_EQ(centre, 10500);
  NumWhereOrdBar(&r, 1, 2, 0, &low, &high);
  EXPECT_EQ(low, 4100);
  EXPECT_EQ(high, 4900);
}

// A hundred groups on 10000 have slots of 100, so ten bars side by side would get 10 units or
// less. The width is raised to one pixel, even though the bars then no longer fit their slot.
TEST(CategoryPlacement, ATinyDeviceKeepsBarsOnePixelWide) {
  GraphHandle graph(AllocGraphPtr());
  graph->look.type.nRiserLayout = KX_LAYOUT_SIDE_BY_SIDE;
  DrawEnv env;
  env.virtualRect = {0, 1000, 10000, 0};
  env.destRect = {0, 0, 10, 10};  // one pixel is 1000 virtual units
  OrdSpacingRecord r;
  SetOrdSpacing(&env, graph.get(), nullptr, &r, 10, 100, 10000, 0);
  EXPECT_DOUBLE_EQ(r.barWidth, 1000);
}

TEST(CategoryPlacement, OverlappingBarsAreCappedAndMakeRoomForAMissingLastBar) {
  GraphHandle graph = pushedGraph(KX_TYPE_OVERLAPPING_BARS, {{1, NAN}, {2, 3}});
  testing::Bound bound(*graph);
  ASSERT_EQ(bound.result, E00_OK);
  DrawEnv env;
  env.virtualRect = {0, 1000, 64000, 0};
  env.destRect = {0, 0, 6400, 10};  // one pixel is 10 virtual units
  OrdSpacingRecord r;
  SetOrdSpacing(&env, graph.get(), bound.acc.get(), &r, 2, 2, 12000, 0);
  EXPECT_DOUBLE_EQ(r.barWidth, 450);  // 45 pixels, below two thirds of the 6000 slot
  // The second bar stands half a bar further on, so the pair covers 1.5 * 450 = 675 and the gap is
  // 5325. The start is half of that plus a quarter of a bar, 2662.5 + 112.5 = 2775.
  EXPECT_DOUBLE_EQ(r.groupGap, 6000 - 1.5 * 450);
  EXPECT_DOUBLE_EQ(r.groupPitch, 6000);
  EXPECT_DOUBLE_EQ(r.startOffset, r.groupGap / 2 + 450 / 4.0);
}

// The area's 16000 points have 15999 steps between them, about 1.875 units each. A pitch cut to a
// whole 1 would put the last point near 16000 instead of 30000. Markers have a slot per group
// instead, so their first point stands half a slot in.
TEST(CategoryPlacement, AreaAndMarkerPitchesAreRealQuotients) {
  OrdSpacingRecord r;
  EXPECT_EQ(SetAreaOrdSpacing(nullptr, &r, 1, 16000, 0, 30000, 0), 1);
  EXPECT_EQ(r.areaMode, 1);
  int16_t last = 0;
  NumWhereOrd(&r, 0, 15999, &last);
  EXPECT_NEAR(last, 30000, 1);
  SetAreaOrdSpacing(nullptr, &r, 1, 1, 0, 30000, 0);  // one point counts as two
  EXPECT_DOUBLE_EQ(r.groupPitch, 30000);

  SetMarkerOrdSpacing(nullptr, &r, 8, 16000, 50, 30000, 0);
  EXPECT_DOUBLE_EQ(r.groupPitch, 30000.0 / 16000);
  SetMarkerOrdSpacing(nullptr, &r, 0, 0, 50, 30000, 0);  // no series or groups count as one
  EXPECT_DOUBLE_EQ(r.groupPitch, 30000);
  EXPECT_DOUBLE_EQ(r.startOffset, 15000);

  GraphHandle graph(AllocGraphPtr());
  SetOrdSpacing(nullptr, graph.get(), nullptr, &r, 0, 0, 12000, 0);
  EXPECT_DOUBLE_EQ(r.groupPitch, 12000);
}

// Positions are the base's share of the scale times 4000, cut to a whole number: zero on -20 to 50
// lies at 20 / 70 * 4000 = 1142.86, which gives 1142. A base of 30 on 10 to 50 lies halfway, at
// 2000. A base outside the scale moves to its nearer end, unless the mode asks for the minimum.
TEST(CategoryPlacement, TheBaseLineStandsWhereTheScaleAllows) {
  struct Case {
    const char* name;
    double min, max, base;
    uint16_t layout;
    uint32_t baseMode;
    int16_t position;  // on length 4000
  };
  const Case cases[] = {
      {"above zero: minimum", 10, 50, 0, KX_LAYOUT_ABSOLUTE, 0, 0},
      {"across zero: zero", -20, 50, 0, KX_LAYOUT_ABSOLUTE, 0, 1142},
      {"below zero: maximum", -50, -10, 0, KX_LAYOUT_ABSOLUTE, 0, 4000},
      {"below zero, from the minimum", -50, -10, 0, KX_LAYOUT_ABSOLUTE, 1, 0},
      {"base value", 10, 50, 30, KX_LAYOUT_ABSOLUTE, 0, 2000},
      {"stacks ignore the base value", -20, 50, 30, KX_LAYOUT_STACKED, 0, 1142},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AxisRecord axis{.baseValue = c.base};
    axis.fScaleMin = axis.fFrom = c.min;
    axis.fScaleMax = axis.fTo = c.max;
    AxisSpace space;
    space.valueAxis = &axis;
    space.riserLayout = c.layout;
    space.sumsStartMode = c.baseMode;
    space.valueLength = 4000;
    int16_t position = -1;
    GetBaseLoc(&space, &position);
    EXPECT_EQ(position, c.position);
  }
}

TEST(CategoryPlacement, TheWholeAxisServesLinesAndAreasWithoutBars) {
  GraphHandle line = pushedGraph(KX_TYPE_LINES, {{1, 2}, {3, 4}});
  EXPECT_EQ(CanUseEntireOrdAxis(line.get()), 1);
  // The series list is sized first, so that the entry for the second series exists before it is
  // written. One series drawn as bars is enough to refuse the whole axis.
  line->dataLook.series.resize(2);
  line->dataLook.series[1].riserType = 1;  // drawn as bars
  EXPECT_EQ(CanUseEntireOrdAxis(line.get()), 0);
  // A binding that fails answers 0, even where the type would allow it.
  GraphHandle single = pushedGraph(KX_TYPE_LINES, {{1, 2}});
  EXPECT_EQ(CanUseEntireOrdAxis(single.get()), 1);
  single->look.type.bDualAxes = KX_DUAL_Y2;
  EXPECT_EQ(CanUseEntireOrdAxis(single.get()), 0);
  GraphHandle bars = pushedGraph(KX_TYPE_BARS, {{1, 2}});
  EXPECT_EQ(CanUseEntireOrdAxis(bars.get()), 0);
  EXPECT_EQ(CanUseEntireOrdAxis(nullptr), 0);
}

}  // namespace
}  // namespace kx
