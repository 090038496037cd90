#include <gmock/gmock.h>

#include "chart_data.h"
#include "data/limits/limits.h"

namespace {

using namespace kx;
using namespace kx::testing;

std::pair<double, double> limitsOf(Graph& graph, int id = kRawY1) {
  double low = 0, high = 0;
  EXPECT_EQ(GetRawLimits(&graph, static_cast<uint16_t>(id), &low, &high), E00_OK);
  return {low, high};
}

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

TEST(Limits, StackedSumsStayForTheDrawersUntilDestroyed) {
  GraphHandle graph = pushedGraph(KX_TYPE_BARS, {{10, 20}, {5, -5}});
  graph->look.type.nRiserLayout = KX_LAYOUT_STACKED;
  graph->look.type.bDualAxes = KX_DUAL_Y2;
  graph->dataLook.series.resize(2);  // both on Y1
  Bound bound(*graph);
  ASSERT_EQ(bound.result, E00_OK);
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

TEST(Limits, WaterfallKeepsAnAmountForEveryGroup) {
  GraphHandle graph = pushedGraph(KX_TYPE_WATERFALL, {Rows::value_type(40, 1.0)});
  for (auto& type : graph->waterfall.groupTypes) type = WaterfallGroupType::restart;
  // The first 32 groups restart at 1; the rest continue from there.
  EXPECT_EQ(findLimits(*graph), Limits(0, 9));
  EXPECT_EQ(graph->waterfall.groupSums.count(), 40);
  EXPECT_EQ(graph->waterfall.groupSums[39].magnitude, 1);
}

TEST(Limits, WaterfallRangeBarsWidenTheRange) {
  GraphHandle graph = pushedGraph(KX_TYPE_WATERFALL, {{-2}});
  graph->waterfall.groupTypes[0] = WaterfallGroupType::standalone;
  for (int page = 1; page <= 4; ++page) ASSERT_NE(AddPage2Storage(&graph->storage), 0);
  const auto rangePage = [&](int k) { return static_cast<int16_t>(graph->storage.pageIds[k + 1]); };
  AssignReal(rangePage(1), 5, 3, 1.0, 0, 0);
  AssignReal(rangePage(3), 5, 3, 0.5, 0, 0);
  // A falling standalone group hangs its lower bar from its value: -2 - 1 + 0.5.
  EXPECT_EQ(findLimits(*graph), Limits(-2.5, 0));
}

struct RangesHost : Host {
  int refuseId = -1;
  static int16_t ranges(uint16_t id, double* low, double* high, void* user) {
    if (static_cast<RangesHost*>(user)->refuseId == id) return 0;
    *low = -100;
    *high = 100;
    return 1;
  }
};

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
  graph->aUserLine[0].flags = 1;
  graph->aUserLine[0].value = 500;
  graph->axisQuality[kQualityY1].enabled = 1;
  graph->axisQuality[kQualityY1].lowerLimit = -7;
  EXPECT_EQ(findLimits(*graph), Limits(-7, 500));
  double low, high;
  EXPECT_EQ(GetRawLimits(graph.get(), 6, &low, &high), E00_RANGE_ERROR);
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
  kx::DestroyLimits(*graph, *acc);
  FreeDataAccessor(acc);  // unbinds too
}

}  // namespace
