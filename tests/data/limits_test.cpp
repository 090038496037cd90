/*
 * Checks the axis ranges that FindLimits derives from chart data, by chart type, stacking, layers,
 * waterfall settings and host callbacks. A test builds a graph from rows that are pushed into
 * storage or pulled from a host, adjusts its look, then binds an accessor, runs FindLimits and
 * reads the raw limits back. The group sums made on the way live in the graph until DestroyLimits
 * clears them, while the raw limits can still be read afterwards. Tests that inspect the sums
 * therefore bind and destroy by themselves instead of using the common helper.
 */
#include <gmock/gmock.h>

#include "chart_data.h"
#include "data/limits/limits.h"

namespace {

using namespace kx;
using namespace kx::testing;

// Both values start at 0, so a failed read is reported by the expectation and still returns a
// defined pair.
std::pair<double, double> limitsOf(Graph& graph, int id = kRawY1) {
  double low = 0, high = 0;
  EXPECT_EQ(GetRawLimits(&graph, static_cast<uint16_t>(id), &low, &high), E00_OK);
  return {low, high};
}

// The limits are read after DestroyLimits, so they must not depend on the sums it clears. A caller
// that needs a second axis can call limitsOf again on the same graph.
std::pair<double, double> findLimits(Graph& graph, int id = kRawY1, Result expected = E00_OK) {
  Bound bound(graph);
  EXPECT_EQ(FindLimits(&graph, bound.acc.get()), expected);
  DestroyLimits(graph, *bound.acc);
  return limitsOf(graph, id);
}

using Limits = std::pair<double, double>;

TEST(Limits, EachFamilyHasItsRule) {
  struct Case {
    const char* name;
    uint16_t type, layout, format, logY1;
    Rows rows;
    Limits y1;
  };
  // Stacked groups reach 15 and 25; the floor is 10 less a tenth of the span, 10 - 15 / 10 = 8.5,
  // but 0 on a log scale. Negative values stack separately, so -20 is not offset by the 5 in its
  // group. The gantt pair is a start and a length, 3 + 4 = 7, and the waterfall runs through 5, 2
  // and 6.
  const Case cases[] = {
      {"stacked", KX_TYPE_BARS, KX_LAYOUT_STACKED, 0, 0, {{10, 20}, {5, 5}}, {8.5, 25}},
      {"stacked log", KX_TYPE_BARS, KX_LAYOUT_STACKED, 0, 1, {{10, 20}, {5, 5}}, {0, 25}},
      {"stacked negative", KX_TYPE_BARS, KX_LAYOUT_STACKED, 0, 0, {{10, -20}, {5, 5}}, {-20, 15}},
      {"percent", KX_TYPE_BARS, KX_LAYOUT_PERCENT, 0, 0, {{1, 2}, {3, 4}}, {0, 1}},
      {"percent negative", KX_TYPE_BARS, KX_LAYOUT_PERCENT, 0, 0, {{1, 2}, {-3, 4}}, {-1, 1}},
      {"plain", KX_TYPE_BARS, KX_LAYOUT_ABSOLUTE, 0, 0, {{1, -2}, {7, 4}}, {-2, 7}},
      {"gantt", KX_TYPE_GANTT, KX_LAYOUT_ABSOLUTE, 1, 0, {{3, 4}}, {3, 7}},
      {"waterfall", KX_TYPE_WATERFALL, KX_LAYOUT_ABSOLUTE, 0, 0, {{5, -3, 4}}, {0, 6}},
  };
  for (const Case& c : cases) {
    GraphHandle graph = pushedGraph(c.type, c.rows);
    graph->look.type.nRiserLayout = c.layout;
    graph->dataLook.wDataFormat = c.format;
    graph->dataLook.dataY1.bLogScale = c.logY1;
    EXPECT_EQ(findLimits(*graph), c.y1) << c.name;
  }
}

TEST(Limits, PositionRulesFoldXAndY) {
  struct Case {
    const char* name;
    uint16_t type;
    double reference;
    Rows rows;
    Limits x, y1;
  };
  // The reference value sets the top of X when it is 85, but with 5 the data still reach 7. In the
  // centroid rows the 0 counts for X and the -1 only for Y1.
  const Case cases[] = {
      {"resource return", KX_TYPE_RESOURCE_RETURN, 85, {{-3, 2, 50, 50}, {4, -5, 50, 50}}, {0, 85}, {-3, 0}},
      {"resource return, small reference", KX_TYPE_RESOURCE_RETURN, 5, {{-3, 2}, {4, -5}}, {0, 7}, {-3, 0}},
      {"centroid", KX_TYPE_CENTROID, 0, {{1, 2, 3, 4, 5, 6}, {0, 9, 9, -1, 9, 9}}, {0, 9}, {-1, 9}},
  };
  for (const Case& c : cases) {
    GraphHandle graph = pushedGraph(c.type, c.rows);
    graph->resourceReturn.referenceValue = c.reference;
    // The returned Y1 pair is dropped because both axes are read from the graph below.
    findLimits(*graph);
    EXPECT_EQ(limitsOf(*graph, kRawX), c.x) << c.name;
    EXPECT_EQ(limitsOf(*graph, kRawY1), c.y1) << c.name;
  }
}

TEST(Limits, LayersOfA3DChartStandOnEachOther) {
  struct Case {
    double second;
    Limits y1;
  };
  // A second layer of 3 lifts the top to 2 + 3 = 5, while -4 does not pull the range below 2. NAN
  // marks a layer whose cell is never assigned.
  for (const Case& c : {Case{3, {2, 5}}, Case{-4, {2, 2}}, Case{NAN, {2, 2}}}) {
    GraphHandle graph = pushedGraph(KX_TYPE_3D_BARS, {{2}});
    graph->look.type.engineClass = KX_ENGINE_3D;
    graph->storage.info.nPages = 2;
    const int16_t second = AddPage2Storage(&graph->storage);
    ASSERT_NE(second, 0);
    if (!std::isnan(c.second)) AssignReal(second, 5, 3, c.second, 0, 0);
    EXPECT_EQ(findLimits(*graph), c.y1) << c.second;
    EXPECT_EQ(limitsOf(*graph, kRawY3), Limits(0, 0));
  }
}

// A host that offers its layers is told which one to answer from, as the drawing tells it.
struct LayeredHost : Host {
  std::vector<Rows> layers;
  // Copies the chosen layer into rows, from which the host answers. A page out of range returns 0
  // and leaves the current rows in place.
  static int16_t select(int16_t page, void* user) {
    LayeredHost& host = *static_cast<LayeredHost*>(user);
    if (page < 0 || page >= int(host.layers.size())) return 0;
    host.rows = host.layers[size_t(page)];
    return 1;
  }
};

TEST(Limits, LayersOfferedByAHostStandOnEachOther) {
  LayeredHost host;
  host.layers = {{{2}}, {{3}}};
  host.rows = host.layers[0];
  GraphHandle graph = pulledGraph(KX_TYPE_3D_BARS, host);
  graph->look.type.engineClass = KX_ENGINE_3D;
  graph->storage.info.nPages = 2;
  graph->storage.info.selectPage = LayeredHost::select;
  EXPECT_EQ(findLimits(*graph), Limits(2, 5));
  // FindLimits has to leave the host on its first layer, not on the last one it visited.
  EXPECT_EQ(host.rows, host.layers[0]);
}

// Series with the same riserType share a stack. One stack has its floor at 10 - 35 / 10 = 6.5;
// with classes 0, 2, 2 the last two series stack to 35 and the floor is 10 - 25 / 10 = 7.5.
TEST(Limits, EmphasisClassesStackApart) {
  struct Case {
    std::vector<uint16_t> classes;
    Limits y1;
  };
  // Series of 10, 30 and 5: one stack reaches 45; three stacks reach 30, with the floor 10 - 20 / 10.
  const Case cases[] = {{{0, 0, 0}, {6.5, 45}}, {{0, 1, 2}, {8, 30}}, {{0, 2, 2}, {7.5, 35}}};
  for (const Case& c : cases) {
    GraphHandle graph = pushedGraph(KX_TYPE_BARS, {{10}, {30}, {5}});
    graph->look.type.nRiserLayout = KX_LAYOUT_STACKED;
    graph->dataLook.series.resize(3);
    for (size_t s = 0; s < 3; ++s) graph->dataLook.series[s].riserType = c.classes[s];
    EXPECT_EQ(findLimits(*graph), c.y1) << c.classes[1] << c.classes[2];
  }
}

TEST(Limits, StackedSumsStayForTheDrawersUntilDestroyed) {
  GraphHandle graph = pushedGraph(KX_TYPE_BARS, {{10, 20}, {5, -5}});
  graph->look.type.nRiserLayout = KX_LAYOUT_STACKED;
  // With dual axes on, the two series keep separate totals: series 0 fills entry 0 and series 1
  // entry 1, where its 5 and -5 go to the positive and the negative totals.
  graph->look.type.bDualAxes = KX_DUAL_Y2;
  graph->dataLook.series.resize(2);  // both on Y1
  Bound bound(*graph);
  ASSERT_EQ(bound.result, E00_OK);
  // The second run must start its sums afresh; if it added to the first, the totals would read 20
  // and 40.
  for (int run = 0; run < 2; ++run) ASSERT_EQ(FindLimits(graph.get(), bound.acc.get()), E00_OK);
  const WorkState& work = graph->work;
  EXPECT_THAT(work.ahGroupTotals[0], ::testing::ElementsAre(10, 20));
  EXPECT_THAT(work.ahGroupTotals[1], ::testing::ElementsAre(5, 0));
  EXPECT_THAT(work.ahGroupNegTotals[1], ::testing::ElementsAre(0, -5));
  DestroyLimits(*graph, *bound.acc);
  for (int split = 0; split < kSplitCount; ++split)
    EXPECT_TRUE(work.ahGroupSums[split].empty() && work.ahGroupNegSums[split].empty() &&
                work.ahGroupTotals[split].empty() && work.ahGroupNegTotals[split].empty());
}

// Group 31 restarts at 1 and the eight groups after it add 1 each, which gives the top of 9. The
// sums must cover all 40 groups, beyond the 32 that have a type of their own.
TEST(Limits, WaterfallKeepsAnAmountForEveryGroup) {
  GraphHandle graph = pushedGraph(KX_TYPE_WATERFALL, {Rows::value_type(40, 1.0)});
  for (auto& type : graph->waterfall.groupTypes) type = WaterfallGroupType::restart;
  // The first 32 groups restart at 1; the rest continue from there.
  EXPECT_EQ(findLimits(*graph), Limits(0, 9));
  EXPECT_EQ(graph->waterfall.groupSums.count(), 40);
  EXPECT_EQ(graph->waterfall.groupSums[39].magnitude, 1);
}

TEST(Limits, WaterfallRangeBarsWidenTheRange) {
  struct Case {
    WaterfallGroupType type;
    double value;
    std::array<double, 4> ranges;  // objects 0 to 3; NaN: none
    Limits y1;
  };
  constexpr double kNone = NAN;
  // Object 0 extends the bar upwards from its upper end and object 1 downwards from its lower end:
  // a bar from 0 to 4 gives 5 or -1. Objects 2 and 3 take their amount back from those ends, as in
  // 3 + 2 - 0.5 = 4.5 and -2 - 1 + 0.5 = -2.5.
  const Case cases[] = {
      {WaterfallGroupType::continuing, 4, {1, kNone, kNone, kNone}, {0, 5}},
      {WaterfallGroupType::continuing, -2, {1, kNone, kNone, kNone}, {-2, 1}},
      {WaterfallGroupType::continuing, 4, {kNone, 1, kNone, kNone}, {-1, 4}},
      {WaterfallGroupType::continuing, -2, {kNone, 1, kNone, 0.5}, {-2.5, 0}},
      {WaterfallGroupType::standalone, 3, {2, kNone, 0.5, kNone}, {0, 4.5}},
      // A falling standalone group hangs its lower bar from its value: -2 - 1 + 0.5.
      {WaterfallGroupType::standalone, -2, {kNone, 1, kNone, 0.5}, {-2.5, 0}},
  };
  for (const Case& c : cases) {
    GraphHandle graph = pushedGraph(KX_TYPE_WATERFALL, {{c.value}});
    graph->waterfall.groupTypes[0] = c.type;
    // Range object k is stored on page k + 1, behind the page of the data itself, so all four
    // pages are added even when a case fills only one.
    for (int page = 1; page <= 4; ++page) ASSERT_NE(AddPage2Storage(&graph->storage), 0);
    for (int k = 0; k < 4; ++k)
      if (!std::isnan(c.ranges[size_t(k)]))
        AssignReal(static_cast<int16_t>(graph->storage.pageIds[k + 1]), 5, 3, c.ranges[size_t(k)], 0, 0);
    EXPECT_EQ(findLimits(*graph), c.y1) << c.value << " " << int(c.type);
  }
}

// A range object belongs to the item that the host names, whatever order the groups are shown in.
TEST(Limits, WaterfallRangeBarsFollowTheirItemInReversedGroups) {
  for (const uint16_t reversed : {0, 1}) {
    GraphHandle graph = pushedGraph(KX_TYPE_WATERFALL, {{5, 3}});
    graph->dataLook.groupsReversed = reversed;
    const double top = 10;
    // Were the 10 given to group 0 instead, the top would be 5 + 10 = 15, so the expected 18 tells
    // the two apart.
    ASSERT_EQ(SetWaterFallRangeObjectValue(graph.get(), 0, 1, &top, 0), 1);
    // Group 1 stands on the 5 of group 0: its bar ends at 5 + 3 + 10.
    EXPECT_EQ(findLimits(*graph), Limits(0, 18)) << reversed;
  }
}

struct RangesHost : Host {
  // No unsigned id equals -1, so by default the host answers for every axis.
  int refuseId = -1;
  static int16_t ranges(uint16_t id, double* low, double* high, void* user) {
    if (static_cast<RangesHost*>(user)->refuseId == id) return 0;
    *low = -100;
    *high = 100;
    return 1;
  }
};

// Limits given by the host replace the computed range, yet the sums for all three groups must
// still be made. When the host refuses Y1, the range comes from the data again: 5, 2, 6 gives 0 to
// 6.
TEST(Limits, HostRangesStillMakeTheGroupSums) {
  struct Case {
    uint16_t type, layout;
    int refuse;
    Limits y1;
  };
  const Case cases[] = {{KX_TYPE_WATERFALL, KX_LAYOUT_ABSOLUTE, -1, {-100, 100}},
                        {KX_TYPE_PARETO, KX_LAYOUT_STACKED, -1, {-100, 100}},
                        {KX_TYPE_BARS, KX_LAYOUT_PERCENT, -1, {-100, 100}},
                        {KX_TYPE_WATERFALL, KX_LAYOUT_ABSOLUTE, kRawY1, {0, 6}}};
  for (const Case& c : cases) {
    RangesHost host;
    host.rows = {{5, -3, 4}};
    host.refuseId = c.refuse;
    GraphHandle graph = pulledGraph(c.type, host);
    graph->look.type.nRiserLayout = c.layout;
    graph->storage.info.getRawLimits = RangesHost::ranges;
    // Bound here rather than through findLimits, which would clear the group sums before they are
    // counted.
    Bound bound(*graph);
    ASSERT_EQ(FindLimits(graph.get(), bound.acc.get()), E00_OK);
    EXPECT_EQ(limitsOf(*graph), c.y1) << c.type;
    EXPECT_EQ(graph->work.ahGroupSums[0].count(), 3) << c.type;
    if (Is2DWaterfall(c.type)) {
      EXPECT_EQ(graph->waterfall.groupSums.count(), 3);
    }
    DestroyLimits(*graph, *bound.acc);
  }
}

TEST(Limits, ExtrasWidenTheRange) {
  GraphHandle graph = pushedGraph(KX_TYPE_BARS, {{0, 100}});
  graph->dataLook.series.resize(1);
  graph->dataLook.series[0].bSeriesDataText = 1;
  graph->look.axisY1.dataLabelPlacement = DataLabelPlacement::beyondEnd;
  EXPECT_EQ(findLimits(*graph), Limits(0, 105));
  // The user line at 500 outranks the 105 that the labels need, and the quality band's lower limit
  // takes the bottom to -7.
  graph->aUserLine[0].flags = 1;
  graph->aUserLine[0].value = 500;
  graph->axisQuality[kQualityY1].enabled = 1;
  graph->axisQuality[kQualityY1].lowerLimit = -7;
  EXPECT_EQ(findLimits(*graph), Limits(-7, 500));
  double low, high;
  EXPECT_EQ(GetRawLimits(graph.get(), 6, &low, &high), E00_RANGE_ERROR);
}

TEST(Limits, DataLabelsBeyondTheEndGetHeadroom) {
  struct Case {
    uint16_t type, fromMinimum;
    Rows rows;
    Limits y1;
  };
  // For bars the headroom is 5 percent of the length drawn: 5 for a bar from 0 to 100, but 4 when
  // the axis starts at the minimum of 20. Falling bars get it below. The line chart gets 2.5 below
  // and 1 above, horizontal bars and scatter charts none. The scatter row holds pairs, so Y1 sees
  // 100 and 2.
  const Case cases[] = {
      {KX_TYPE_BARS, 0, {{0, 100}}, {0, 105}},          {KX_TYPE_BARS, 1, {{20, 100}}, {20, 104}},
      {KX_TYPE_BARS, 0, {{-100, -20}}, {-105, -20}},    {KX_TYPE_BARS, 1, {{-100, -20}}, {-104, -20}},
      {KX_TYPE_LINES, 0, {{-50, 100}}, {-52.5, 101}},   {KX_TYPE_H_BARS, 0, {{0, 100}}, {0, 100}},
      {KX_TYPE_SCATTER, 0, {{0, 100, 1, 2}}, {2, 100}},
  };
  for (const Case& c : cases) {
    GraphHandle graph = pushedGraph(c.type, c.rows);
    graph->dataLook.series.resize(1);
    graph->dataLook.series[0].bSeriesDataText = 1;
    graph->look.axisY1.dataLabelPlacement = DataLabelPlacement::beyondEnd;
    graph->dataLook.dataY1.excludeZero = c.fromMinimum;
    const Limits y1 = findLimits(*graph);
    EXPECT_DOUBLE_EQ(y1.first, c.y1.first) << c.type << " " << c.rows[0][0];
    EXPECT_DOUBLE_EQ(y1.second, c.y1.second) << c.type << " " << c.rows[0][0];
  }
}

}  // namespace

namespace {

TEST(Limits, AHostCanBindItsOwnAccessor) {
  using namespace kx::testing;
  GraphHandle graph = pushedGraph(KX_TYPE_BARS, {{10, 20}, {5, 5}});
  graph->look.type.nRiserLayout = KX_LAYOUT_STACKED;
  DataAccessor* acc = AllocDataAccessor();
  ASSERT_NE(acc, nullptr);
  ASSERT_EQ(AccBindPath(KX_TYPE_BARS, &graph->look, &graph->dataLook, acc, &graph->storage), E00_OK);
  EXPECT_EQ(FindLimits(graph.get(), acc), E00_OK);
  double low = 0, high = 0;
  kx::GetRawLimits(graph.get(), kx::kRawY1, &low, &high);
  EXPECT_EQ(low, 8.5);
  EXPECT_EQ(high, 25);
  // Takes the accessor, so it has to run before the accessor is freed.
  kx::DestroyLimits(*graph, *acc);
  FreeDataAccessor(acc);  // unbinds too
}

// A host suppresses a riser by a percent; while the process-wide switch is on, less than 100 leaves it out.
TEST(Limits, SuppressedRisersLeaveTheScatterRangesWhileTheSwitchIsOn) {
  struct Case {
    uint16_t ignore, percent;
    int16_t series, group;
    uint16_t scope;
    Limits y1;
  };
  // Series 0 holds 1 and -2, series 1 holds 7 and 4. A record names the riser, its series or its group.
  const Case cases[] = {
      {0, 50, 1, 0, 0, {-2, 7}}, {1, 50, 1, 0, 0, {-2, 4}}, {1, 100, 1, 0, 0, {-2, 7}},
      {1, 99, 0, 1, 0, {1, 7}},  {1, 0, 5, 5, 0, {-2, 7}},  {1, 10, 1, 9, 1, {-2, 1}},
      {1, 10, 9, 1, 2, {1, 7}},  {1, 10, 1, 0, 3, {-2, 7}},
  };
  // Leaving out riser 1, 0 removes the 7, so the top falls to 4. Scope 1 drops all of series 1 and
  // ignores the group, leaving -2 to 1; scope 2 drops group 1 and ignores the series, leaving 1 to
  // 7. A record for riser 5, 5 or with scope 3 changes nothing.
  for (const Case& c : cases) {
    GraphHandle graph = pushedGraph(KX_TYPE_BARS, {{1, -2}, {7, 4}});
    RiserEffectRequest riser{KX_RISER_SUPPRESSION, c.series, c.group, c.percent, 0, c.scope, 0, 0, 0};
    SetSuppressRiser(graph.get(), &riser);
    uint16_t ignore = c.ignore;
    // Set for every case, off as well as on, so that no case inherits the value of the one before.
    ASSERT_EQ(SetGraphAttr(graph.get(), KX_LAYER_GRAPH, KX_OBJ_NONE, KX_ALL, KX_ALL,
                           KX_ATTR_LIMITS_IGNORE_SUPPRESSED, &ignore),
              1);
    EXPECT_EQ(findLimits(*graph), c.y1) << c.ignore << " " << c.percent << " " << c.series << " " << c.scope;
  }
  // The switch belongs to the process: leave it off.
  uint16_t off = 0;
  // The graphs of the loop are gone by now, and the call needs one even though the switch is not
  // kept per graph.
  GraphHandle graph = pushedGraph(KX_TYPE_BARS, {{1}});
  SetGraphAttr(graph.get(), KX_LAYER_GRAPH, KX_OBJ_NONE, KX_ALL, KX_ALL, KX_ATTR_LIMITS_IGNORE_SUPPRESSED,
               &off);
}

}  // namespace
