// The trend pass and the statistic lines: their levels, the moving average, and the order and ids of what
// the pass draws for a series.
#include <gmock/gmock.h>

#include "charts/series/series_passes.h"
#include "charts/series/trend_fixture.h"

namespace kx::test {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// 2, 4, 4, 4, 5, 5, 7, 9 at x = 1..8: mean 5, sample deviation sqrt(32 / 7) = 2.138.
const std::vector<double> kValues = {2, 4, 4, 4, 5, 5, 7, 9};

std::vector<int32_t> heightsOf(const std::vector<Point>& line) {
  std::vector<int32_t> ys;
  for (const Point& p : line) ys.push_back(p.y);
  return ys;
}

TEST(StatisticLines, LieAtTheMeanAndOneDeviationEachSide) {
  struct Case {
    const char* name;
    TrendSpace::Drawer draw;
    bool descending;
    std::vector<int32_t> levels;  // one line each, in virtual units on a value axis 0..10
  };
  const Case cases[] = {
      {"mean", MeanLine, false, {5000}},
      {"deviation", StandardDeviation, false, {7138, 2861}},
      {"minimum", MinLine, false, {2000}},
      {"maximum", MaxLine, false, {9000}},
      // Placed over the start and end values: a descending axis puts the upper line low.
      {"deviation, descending", StandardDeviation, true, {2861, 7138}},
  };
  for (const Case& c : cases) {
    TrendSpace chart(atGroups(kValues), 1, 8, 0, 10);
    if (c.descending) TrendSpace::descend(chart.valueAxis);
    EXPECT_EQ(chart.draw(c.draw), E00_OK) << c.name;
    const auto lines = chart.polylines();
    ASSERT_EQ(lines.size(), c.levels.size()) << c.name;
    for (size_t i = 0; i < lines.size(); ++i) {
      ASSERT_THAT(lines[i], SizeIs(100)) << c.name;
      EXPECT_EQ(lines[i].front().x, 0) << c.name;
      EXPECT_EQ(lines[i].back().x, kPlotLength) << c.name;
      EXPECT_THAT(heightsOf(lines[i]), Each(c.levels[i])) << c.name;
    }
  }
}

TEST(StatisticLines, HorizontalChartsAndEmptyOrOffScaleSeries) {
  TrendSpace level(atGroups(kValues), 1, 8, 0, 10);
  EXPECT_EQ(level.draw(MeanLine, 0), E00_OK);
  ASSERT_THAT(level.polylines(), SizeIs(1));
  EXPECT_EQ(level.polylines()[0].front(), (Point{5000, 0}));

  // One value has no deviation; a level off the scale or on a logarithmic axis at 0 places nothing.
  TrendSpace single({{1, 3}}, 1, 8, 0, 10);
  EXPECT_EQ(single.draw(StandardDeviation), E00_OK);
  TrendSpace high(atGroups({20, 30}), 1, 8, 0, 10);
  EXPECT_EQ(high.draw(MeanLine), E00_OK);
  TrendSpace zero(atGroups({0, 0}), 1, 8, 0, 2);
  zero.valueData.bLogScale = 1;
  EXPECT_EQ(zero.draw(MeanLine), E00_OK);
  EXPECT_THAT(single.polylines(), IsEmpty());
  EXPECT_THAT(high.polylines(), IsEmpty());
  EXPECT_THAT(zero.polylines(), IsEmpty());
}

KxResult movingAverage(TrendSpace& chart, uint16_t period) {
  return MovAvg(chart.graph.get(), chart.device.env(), chart.bound.acc.get(), 0, 0, TrendSpace::value,
                &chart.space, 1, period);
}

TEST(MovingAverage, WindowsEndAtTheirLastItem) {
  TrendSpace chart(atGroups(kValues), 1, 8, 0, 10);
  EXPECT_EQ(movingAverage(chart, 3), E00_OK);
  ASSERT_THAT(chart.polylines(), SizeIs(1));
  // 3.333, 4, 4.333, 4.667, 5.667 and 7 at x = 3..8 of the axis 1..8.
  EXPECT_THAT(chart.polylines()[0], ElementsAre(Point{2857, 3333}, Point{4285, 4000}, Point{5714, 4333},
                                                Point{7142, 4666}, Point{8571, 5666}, Point{10000, 7000}));
  EXPECT_EQ(chart.device.callsTo("drawPolyline")[0].object, KX_OBJ_MOVING_AVERAGE);
}

TEST(MovingAverage, GapsAndOffScalePointsBreakTheLine) {
  // A window whose last item is missing gives no point; a point off the scale ends the run.
  std::vector<Pair> pairs = atGroups({1, 1, 1, 1, 9, 9, 1, 1});
  pairs[3].present = false;
  TrendSpace chart(pairs, 1, 8, 0, 5);
  EXPECT_EQ(movingAverage(chart, 2), E00_OK);
  std::vector<std::vector<int32_t>> runs;
  for (const auto& line : chart.polylines()) runs.push_back(heightsOf(line));
  // Windows ending at groups 2, 3, 5, 6, 7, 8: means 1, 1, (9), 9, 5, 1.
  EXPECT_THAT(runs, ElementsAre(ElementsAre(2000, 2000), ElementsAre(10000, 2000)));

  TrendSpace three(atGroups({1, 2, 3}), 1, 3, 0, 5);
  EXPECT_EQ(movingAverage(three, 3), E00_OK);
  EXPECT_THAT(three.polylines(), IsEmpty());
}

TEST(TrendPass, DrawsTheSelectedLinesOfEachSeriesInOrder) {
  TrendSpace chart(atGroups(kValues), 1, 8, 0, 10);
  chart.graph->look.trend.sampleCount = 0;
  DataSerDepLook& r = chart.record();
  r.linearFit = r.movingAverage = r.deviationLines = r.meanLine = r.maximumLine = 1;
  chart.graph->look.trend.nMovAvgPeriod = 3;
  AxisSpace* axes[4] = {&chart.space, nullptr, nullptr, nullptr};
  EXPECT_EQ(
      DoLinRLines(chart.graph.get(), chart.device.env(), chart.bound.acc.get(), TrendSpace::value, axes, 1),
      E00_OK);
  EXPECT_EQ(chart.graph->look.trend.sampleCount, 100);
  std::vector<uint16_t> objects;
  for (const RecordedCall& call : chart.device.callsTo("drawPolyline")) objects.push_back(call.object);
  EXPECT_THAT(objects, ElementsAreArray({KX_OBJ_MEAN_LINE, KX_OBJ_MAXIMUM_LINE, KX_OBJ_DEVIATION_LINE,
                                         KX_OBJ_DEVIATION_LINE, KX_OBJ_TREND_LINEAR, KX_OBJ_MOVING_AVERAGE}));
  // A series whose axis index selects no space is passed over.
  chart.device.calls.clear();
  AxisSpace* none[4] = {};
  EXPECT_EQ(
      DoLinRLines(chart.graph.get(), chart.device.env(), chart.bound.acc.get(), TrendSpace::value, none, 1),
      E00_OK);
  EXPECT_THAT(chart.device.calls, IsEmpty());
  EXPECT_EQ(IsTrendVisible(chart.graph.get(), 0), 1);
  r = DataSerDepLook{};
  r.minimumLine = 1;
  EXPECT_EQ(IsTrendVisible(chart.graph.get(), 0), 0);
}

}  // namespace
}  // namespace kx::test
