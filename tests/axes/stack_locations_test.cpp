#include "axes/stack_locations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../data/chart_data.h"
#include "axes/numeric_scale.h"

namespace kx {
namespace {

using testing::Bound;
using testing::GraphHandle;
using testing::pushedGraph;
using testing::Rows;

// A chart whose value axis is scaled over lo..hi on `length` units, with running sums for its groups.
struct Stack {
  Stack(const Rows& rows, double lo, double hi, uint16_t logScale = 0, int16_t length = 2000)
      : graph(pushedGraph(KX_TYPE_BARS, rows)), bound(*graph) {
    data.nScaleMode = ScaleMode::manual;
    data.fManualMin = lo;
    data.fManualMax = hi;
    data.bLogScale = logScale;
    data.bManualDivisions = 1;
    SetRawRange(&axis, &data, 0);
    InitNumAxis(&axis, &data, 1, 0, 0);
    const size_t groups = rows.empty() ? 0 : rows[0].size();
    sums.assign(groups, 0);
    negSums.assign(groups, 0);
    totals.assign(groups, 0);
    negTotals.assign(groups, 0);
    space.valueAxis = &axis;
    space.valueData = &data;
    space.valueLength = length;
    double* const t[4] = {totals.data()};
    double* const nt[4] = {negTotals.data()};
    double* const s[4] = {sums.data()};
    double* const ns[4] = {negSums.data()};
    LockSums(bound.acc.get(), spaces, t, nt, s, ns, nullptr);
    InitSums(bound.acc.get(), spaces);
  }

  struct Riser {
    int16_t answer, far, base;
    double value;
  };
  Riser at(LocationProc proc, int series, int group, int16_t flags = 0) {
    AccSetCurSeries(*bound.acc, VisibleSeries(series));
    Riser r{0, -1, -1, -1};
    int16_t location[2] = {-1, -1};
    r.answer = proc(bound.acc.get(), &space, int16_t(series), int16_t(group), 0, location, &r.value, flags);
    r.far = location[0];
    r.base = location[1];
    return r;
  }

  GraphHandle graph;
  Bound bound;
  AxisRecord axis;
  AxisDataRecord data;
  AxisSpace space;
  AxisSpace* spaces[4] = {&space};
  std::vector<double> sums, negSums, totals, negTotals;
};

TEST(StackLocations, NegativeValuesStackDownwardsOnTheirOwnSums) {
  Stack stack({{3}, {-2}, {4}}, -10, 10);
  ASSERT_EQ(stack.bound.result, E00_OK);
  struct Expected {
    int16_t base, far;
    double value;
  };
  const Expected expected[] = {{1000, 1300, 3}, {1000, 800, -2}, {1300, 1700, 7}};
  for (int s = 0; s < 3; ++s) {
    const Stack::Riser r = stack.at(GetStackBothLoc, s, 0);
    EXPECT_EQ(r.answer, 1) << s;
    EXPECT_EQ(r.base, expected[s].base) << s;
    EXPECT_EQ(r.far, expected[s].far) << s;
    EXPECT_EQ(r.value, expected[s].value) << s;
  }
  // Another pass starts from the same sums.
  InitSums(stack.bound.acc.get(), stack.spaces);
  EXPECT_EQ(stack.at(GetStackBothLoc, 0, 0).far, 1300);
}

TEST(StackLocations, MissingItemsHoldsAndExtents) {
  Stack stack({{3}, {NAN}, {4}}, 0, 10);
  EXPECT_EQ(stack.at(GetStackBothLoc, 0, 0).far, 600);
  const Stack::Riser missing = stack.at(GetStackBothLoc, 1, 0);
  EXPECT_EQ(missing.answer, 0);
  EXPECT_EQ(missing.base, 600);
  EXPECT_EQ(missing.far, 600);  // a riser of no height at the running sum
  // The stack goes on from the same sum; flag 4 reports the item's own extent, 128 holds it.
  EXPECT_EQ(stack.sums[0], 3);
  EXPECT_EQ(stack.at(GetStackBothLoc, 2, 0, 4).value, 4);
  stack.sums[0] = 3;
  EXPECT_EQ(stack.at(GetStackBothLoc, 2, 0).value, 7);
  stack.sums[0] = 3;
  const Stack::Riser held = stack.at(GetStackBothLoc, 2, 0, 128);
  EXPECT_EQ(held.far, 600);
  EXPECT_EQ(stack.sums[0], 3);

  stack.sums[0] = 3;
  const Stack::Riser far = stack.at(GetStackFarLoc, 2, 0);
  EXPECT_EQ(far.answer, 1);
  EXPECT_EQ(far.far, 1400);
  EXPECT_EQ(far.base, -1);  // only the far end
}

TEST(StackLocations, ALogarithmicStackStartsAtZeroAndMapsItsSums) {
  Stack stack({{10}, {90}}, 1, 1000, 1, 3000);
  ASSERT_EQ(stack.axis.fScaleMax, 3);
  EXPECT_EQ(stack.sums[0], 0);
  const Stack::Riser first = stack.at(GetStackBothLoc, 0, 0);
  EXPECT_EQ(first.answer, 1);
  EXPECT_EQ(first.value, 10);
  EXPECT_EQ(first.far, 1000);
  EXPECT_EQ(first.base, 0);  // a base of 0 stands at the minimum
  const Stack::Riser second = stack.at(GetStackBothLoc, 1, 0);
  EXPECT_EQ(second.value, 100);
  EXPECT_EQ(second.far, 2000);
  EXPECT_EQ(second.base, 1000);

  InitSums(stack.bound.acc.get(), stack.spaces);
  const Stack::Riser far = stack.at(GetStackFarLoc, 0, 0);
  EXPECT_EQ(far.far, 1000);
  EXPECT_EQ(far.value, 10);

  // Stacks that start at the minimum do so only on a linear axis.
  stack.space.sumsStartMode = 1;
  InitSums(stack.bound.acc.get(), stack.spaces);
  EXPECT_EQ(stack.sums[0], 0);
  Stack linear({{10}}, 20, 60);
  linear.space.sumsStartMode = 1;
  InitSums(linear.bound.acc.get(), linear.spaces);
  EXPECT_EQ(linear.sums[0], 20);
  EXPECT_EQ(linear.negSums[0], 20);
}

TEST(StackLocations, AbsoluteItemsAndTheLogRule) {
  Stack linear({{5, -5}, {8, -8}}, -10, 10);
  const Stack::Riser abs = linear.at(GetAbsBothLoc, 0, 0);
  EXPECT_EQ(abs.answer, 1);
  EXPECT_EQ(abs.far, 1500);
  EXPECT_EQ(abs.base, 1000);
  // Lipstick series 0 reaches the farther of itself and series 1, and reports the difference.
  const Stack::Riser lip = linear.at(GetAbsLocLipStick, 0, 0);
  EXPECT_EQ(lip.far, 1800);
  EXPECT_EQ(lip.value, -3);
  EXPECT_EQ(linear.at(GetAbsLocLipStick, 0, 1).far, 200);

  Stack log({{0, 100}}, 1, 1000, 1, 3000);
  const Stack::Riser zero = log.at(GetAbsLoc, 0, 0);
  EXPECT_EQ(zero.answer, 0);
  EXPECT_EQ(zero.far, 0);
  EXPECT_EQ(log.at(GetAbsLoc, 0, 1).far, 2000);
}

TEST(StackLocations, PercentSharesOfTheGroupTotal) {
  Stack stack({{1, 5}, {3, 0}}, 0, 1, 0, 1000);
  stack.totals = {4, 0};
  const Stack::Riser first = stack.at(GetStackPerBothLoc, 0, 0);
  EXPECT_EQ(first.far, 250);
  EXPECT_EQ(stack.at(GetStackPerFarLoc, 1, 0).far, 1000);
  // A group whose totals are both zero gives every item a share of 0.
  const Stack::Riser none = stack.at(GetStackPerBothLoc, 0, 1);
  EXPECT_EQ(none.value, 0);
  EXPECT_EQ(none.far, 0);
}

TEST(StackLocations, UnboundSumsAnswerZeroAndWriteNothingElse) {
  Stack stack({{3}}, 0, 10);
  stack.space.pfSums = nullptr;
  stack.space.pfNegSums = nullptr;
  InitSums(stack.bound.acc.get(), stack.spaces);
  for (const LocationProc proc : {GetStackBothLoc, GetStackFarLoc, GetStackPerBothLoc, GetStackPerFarLoc}) {
    const Stack::Riser r = stack.at(proc, 0, 0);
    EXPECT_EQ(r.answer, 0);
    EXPECT_EQ(r.far, 0);
  }
  // A group beyond the arrays is refused the same way.
  stack.space.pfSums = stack.sums.data();
  EXPECT_EQ(stack.at(GetStackBothLoc, 0, 5).answer, 0);
}

TEST(StackLocations, WaterfallGroupsStartFromTheirTypes) {
  Stack stack({{10, -4, 6}}, -20, 20);
  Graph& graph = *stack.graph;
  graph.waterfall.groupTypes[2] = WaterfallGroupType::standalone;
  graph.waterfall.groupSums.assign(3, WaterfallGroupSum{});
  graph.waterfall.groupSums[0] = {10, 0};
  graph.waterfall.groupSums[1] = {4, 1};
  graph.waterfall.groupSums[2] = {6, 0};
  InitWaterFallSums(&graph, stack.bound.acc.get(), stack.spaces);
  EXPECT_EQ(stack.sums, (std::vector<double>{0, 6, 0}));

  // Each item stacks by its size; the falling group reaches from 6 up to 10.
  AccSetCurSeries(*stack.bound.acc, VisibleSeries(0));
  int16_t location[2] = {};
  double value = 0;
  EXPECT_EQ(
      GetWaterFallStackBothLoc(stack.bound.acc.get(), &stack.space, 0, 1, 0, location, &value, 0, 0, &graph),
      1);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(location[1], 1300);
  EXPECT_EQ(location[0], 1500);

  // Groups past the table of 32 continue; the amounts come from the array of all groups.
  graph.waterfall.groupSums.resize(1);
  InitWaterFallSums(&graph, stack.bound.acc.get(), stack.spaces);
  EXPECT_EQ(stack.sums, (std::vector<double>{0, 10, 0}));
}

}  // namespace
}  // namespace kx
