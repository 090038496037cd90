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

}  // namespace
}  // namespace kx::test
