// Values at the edges of what a chart can show: logarithmic axes over data at or below zero, bars of the
// largest doubles, and the labels of stacks.
#include <gmock/gmock.h>

#include "charts/chart_fixture.h"

namespace kx::test {
namespace {

const auto* const library = ::testing::AddGlobalTestEnvironment(new Library);

std::vector<std::string> labelsOf(const Recorded& drawing, uint16_t object) {
  std::vector<std::string> texts;
  for (const RecordedCall& call : drawing.of("drawLabel", object)) texts.push_back(call.text);
  return texts;
}

// The scale reaches below 1 over data that does not, and every power it shows reads as that power.
TEST(LogarithmicAxis, LabelsEveryPowerItShowsOverDataAtOrBelowZero) {
  const struct {
    std::vector<double> values;
    std::vector<std::string> labels;
  } cases[] = {
      {{-3, 0.2, 0.5}, {"0.001", "0.01", "0.1", "1"}},
      {{0, 0.04, 0.5}, {"0.001", "0.01", "0.1", "1"}},
      {{-5, 50, 100}, {"1", "10", "100"}},
      {{-5, 0, -1}, {"1", "10"}},
      {{-2, 3e-5}, {"0.0000001", "0.000001", "0.00001", "0.0001"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.values));
    Chart chart(14, {c.values});
    chart.hideLegend();
    EXPECT_EQ(chart.set(KX_ATTR_Y1_LOGARITHMIC, uint16_t{1}), 1);
    const Recorded drawing(chart);
    EXPECT_EQ(drawing.result, E00_OK);
    EXPECT_EQ(labelsOf(drawing, KX_OBJ_Y1_LABEL), c.labels);
  }
}

// Bars of any finite size stand on a scale that holds them, each as long as its share of the scale.
TEST(BarChart, BarsOfTheLargestDoublesTakeTheirShareOfTheScale) {
  const struct {
    std::vector<double> values;
    double min, max;
    std::vector<std::pair<double, double>> shares;
  } cases[] = {
      {{1e308, 2e307, 5e307, 1e308}, 0, 1e308, {{0, 1}, {0, 0.2}, {0, 0.5}, {0, 1}}},
      {{1e308, -1e308}, -1.2e308, 1.2e308, {{0.5, 2.2 / 2.4}, {0.2 / 2.4, 0.5}}},
      {{1e300, 4e304, 1e305}, 0, 1e305, {{0, 0}, {0, 0.4}, {0, 1}}},
      {{1.5e308, 1e300}, 0, 1.6e308, {{0, 1.5 / 1.6}, {0, 0}}},
      {{1.7e308, -0.85e308}, -0.85e308, 1.7e308, {{1.0 / 3, 1}, {0, 1.0 / 3}}},
      {{1.7e308}, 0, 1.7e308, {{0, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.values));
    Chart chart(14, {c.values});
    chart.hideLegend();
    const Recorded drawing(chart);
    EXPECT_EQ(drawing.result, E00_OK);
    double min = 0, max = 0;
    EXPECT_EQ(GetAxisScaleMinMax(chart.get(), 0, &min, &max, nullptr), E00_OK);
    EXPECT_DOUBLE_EQ(min, c.min);
    EXPECT_DOUBLE_EQ(max, c.max);
    const auto ends = barEnds(drawing);
    ASSERT_EQ(ends.size(), c.shares.size());
    for (size_t i = 0; i < ends.size(); ++i) {
      EXPECT_NEAR(ends[i].first, c.shares[i].first, 0.004) << "bar " << i;
      EXPECT_NEAR(ends[i].second, c.shares[i].second, 0.004) << "bar " << i;
    }
  }
}

// A stack of 3, 1 and 5 and one of 4, 2 and 6: each label shows the running sum, or with bit 4 the item's own
// value, at its item; totals need bit 4 with bit 8, and bits 4 and 8 alone add nothing to be shown.
TEST(StackedBars, DataLabelBitsShowWhatTheHeaderSays) {
  using Labels = std::vector<std::string>;
  const Labels sums = {"3", "4", "4", "6", "9", "12"}, own = {"3", "4", "1", "2", "5", "6"};
  const struct {
    uint16_t flags;
    Labels labels, totals;
  } cases[] = {
      {1, sums, {}},
      {1 | 128, sums, {}},
      {1 | 4, own, {}},
      {1 | 4 | 8, own, {"9", "12"}},
      {1 | 4 | 8 | 128, own, {"9", "12"}},
      {4 | 8, {"", "", "", "", "", ""}, {"9", "12"}},
  };
  std::vector<int32_t> placesOfSums;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    Chart chart(15, {{3, 4}, {1, 2}, {5, 6}});
    chart.hideLegend();
    chart.valueRange(0, 20);
    ASSERT_EQ(chart.set(KX_ATTR_DATA_LABEL_FLAGS, c.flags), 1);
    const Recorded drawing(chart);
    EXPECT_EQ(drawing.result, E00_OK);
    EXPECT_EQ(labelsOf(drawing, KX_OBJ_DATA_LABEL), c.labels);
    EXPECT_EQ(labelsOf(drawing, KX_OBJ_STACK_TOTAL), c.totals);
    // Each label stands at its own item, whatever it shows.
    std::vector<int32_t> places;
    for (const RecordedCall& call : drawing.of("drawLabel", KX_OBJ_DATA_LABEL))
      places.push_back(call.points[0].y);
    if (placesOfSums.empty()) placesOfSums = places;
    EXPECT_EQ(places, placesOfSums);
  }
}

}  // namespace
}  // namespace kx::test
