/*
 * Checks the arithmetic that turns the values of a group into places in a stack or a pie. An init
 * call fixes the group, the series count and the total, and each following step moves the same
 * cursor on by one series, so the steps have to come after the init and in order. Pies count a
 * negative value by its size, while plain stacks count it as zero. The last test covers sums that
 * need no cursor.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "chart_data.h"
#include "data/stacks/stacking_cursor.h"

namespace {

using namespace kx;
using namespace kx::testing;

std::vector<double> walk(DataAccessor& acc, bool pie, bool cumulative, const double* values, int count) {
  StackCursor cursor;
  (pie ? StdcInit_Pie : StdcInit)(acc, cursor, cumulative, 0, 0, int16_t(count), 0, 0, 0, 1, values);
  std::vector<double> positions;
  for (int s = 0; s < count; ++s) {
    // Starting from -1 makes a step that writes no position show up in the result.
    double position = -1;
    (pie ? StdcGetNext_Pie : StdcGetNext)(acc, cursor, &position, values);
    positions.push_back(position);
  }
  return positions;
}

TEST(StackCursor, GivesEachSeriesItsPlaceInTheStack) {
  GraphHandle graph = pushedGraph(KX_TYPE_PIE, {{2}, {-3}, {5}});
  Bound bound(*graph);
  using ::testing::DoubleEq;
  using ::testing::ElementsAre;
  // The pie takes 2, 3 and 5 of a total of 10, giving running shares of 0.2, 0.5 and 1. The stack
  // below takes 2, 0 and 5 of 7, so the second series adds nothing.
  EXPECT_THAT(walk(*bound.acc, true, true, nullptr, 3),
              ElementsAre(DoubleEq(0.2), DoubleEq(0.5), DoubleEq(1)));
  EXPECT_THAT(walk(*bound.acc, false, true, nullptr, 3),
              ElementsAre(DoubleEq(2.0 / 7), DoubleEq(2.0 / 7), DoubleEq(1)));
  const double values[] = {1, 3};
  EXPECT_THAT(walk(*bound.acc, false, false, values, 2), ElementsAre(DoubleEq(0.25), DoubleEq(0.75)));
}

TEST(StackCursor, AGroupWithoutATotalStaysAtZero) {
  GraphHandle graph = pushedGraph(KX_TYPE_PIE, {{0}, {-4}});
  Bound bound(*graph);
  // Both values count as zero here, and the shares are 0 rather than the NaN that 0 / 0 would
  // give.
  EXPECT_THAT(walk(*bound.acc, false, true, nullptr, 2), ::testing::ElementsAre(0, 0));
  StackCursor cursor;
  StdcInit(*bound.acc, cursor, 1, 0, 0, 2, 0, 0, 0, 1, nullptr);
  EXPECT_EQ(StdcGetTotal(cursor), 0);
  EXPECT_EQ(StdcCurValueMapped(cursor, 1), 0);
}

// Values near the largest double sum to infinity; their shares stay those of the values.
TEST(StackCursor, ValuesWhoseSumOverflowsKeepTheirShares) {
  GraphHandle graph = pushedGraph(KX_TYPE_PIE, {{1e308}, {-1.5e308}, {1.5e308}});
  Bound bound(*graph);
  using ::testing::DoubleEq;
  // The sizes add up to 4e308, beyond the range of a double, yet the shares are 1 / 4, 2.5 / 4 and
  // 1.
  EXPECT_THAT(walk(*bound.acc, true, true, nullptr, 3),
              ::testing::ElementsAre(DoubleEq(0.25), DoubleEq(0.625), DoubleEq(1)));
  StackCursor cursor;
  StdcInit_Pie(*bound.acc, cursor, 1, 0, 0, 3, 0, 0, 0, 1, nullptr);
  EXPECT_EQ(StdcGetTotal(cursor), INFINITY);  // what a total label shows
  double position = -1;
  StdcGetNext_Pie(*bound.acc, cursor, &position, nullptr);
  EXPECT_DOUBLE_EQ(StdcCurValueMapped(cursor, 1), 0.25);
  double running = -1;
  StdcGetNextInput(*bound.acc, cursor, &running, nullptr);  // negatives clamped: 1e308 + 0
  EXPECT_DOUBLE_EQ(running, 1e308);
}

TEST(StackCursor, AMappedSliceReadsTheGroupOfTheCursor) {
  GraphHandle graph = pushedGraph(KX_TYPE_PIE, {{2, 7}, {-3, 1}});
  Bound bound(*graph);
  ASSERT_EQ(bound.value(0, 0), 2);  // leaves group 0 selected
  const double values[] = {2, 7, -3, 1};
  StackCursor cursor;
  // The cursor is set to group 1, with 7 and 1 making a total of 8, while the accessor still has
  // group 0 selected. Reading the accessor's group would give 2 instead of 7.
  StdcInit_Pie(*bound.acc, cursor, 1, 1, 0, 2, 0, 0, 0, 1, values);
  ASSERT_EQ(StdcGetTotal(cursor), 8);
  double position = -1;
  StdcGetNext_PieMapped(*bound.acc, 0, cursor, &position, 0);
  EXPECT_DOUBLE_EQ(position, 7.0 / 8);
  // With -1 for the series, the value passed in is used by its size: (7 + 4) / 8. The position may
  // exceed 1.
  StdcGetNext_PieMapped(*bound.acc, -1, cursor, &position, -4);
  EXPECT_DOUBLE_EQ(position, 11.0 / 8);
}

TEST(StackCursor, SumsAndStackedValues) {
  GraphHandle graph = pushedGraph(KX_TYPE_BARS, {{-5, 1}, {2, -2}, {-1, 4}});
  Bound bound(*graph);
  double sums[2];
  EXPECT_EQ(GetSums(*bound.acc, 2, sums, nullptr), 3);
  EXPECT_EQ(sums[0], 0);  // -4 is stored as 0
  // The last argument picks what is added: 2 the negatives (-5 - 1), 1 the sizes (1 + 2 + 4), 3
  // the positives (1 + 4) and 0 everything (1 - 2 + 4).
  EXPECT_EQ(GetStackedValue(*bound.acc, 0, 2, 0, 2), -6);
  EXPECT_EQ(GetStackedValue(*bound.acc, 0, 2, 1, 1), 7);
  EXPECT_EQ(GetStackedValue(*bound.acc, 0, 2, 1, 3), 5);
  EXPECT_EQ(GetStackedValue(*bound.acc, 0, 2, 1, 0), 3);
  const double values[] = {1, 2, 3, 4, 5, 6};
  // The array holds the series one after another, two groups each, so series 2 is 5 + 6.
  EXPECT_EQ(GetSumSeries(*bound.acc, 0, 1, 2, values), 11);
  int16_t box[] = {0, 0, 100, 50};
  // A negative fraction widens the box: a tenth of 100 is 10 at the left and right, a tenth of 50
  // is 5 at the top and bottom.
  InsetBoxByFraction(&box[0], &box[1], &box[2], &box[3], -0.1);
  EXPECT_THAT(box, ::testing::ElementsAre(-10, -5, 110, 55));
}

}  // namespace
