// Error bars: where each half of a bar ends for every kind, on linear, descending and logarithmic axes, which
// halves a side keeps, and the data-driven switch.
#include <gmock/gmock.h>

#include <cmath>

#include "charts/series/pass_fixture.h"

namespace kx::test {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

struct Bars {
  uint16_t kind = 0, side = 0;
  double plus = 0, minus = 0;
  uint16_t multiple = 1;
  uint16_t capWidth = 0;
};

// Y error bars for series 0, set as a host sets them.
void setBars(PassSpace& p, const Bars& b) {
  uint16_t on = 1;
  ASSERT_EQ(SetGraphAttr(p.graph.get(), 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_Y_ERROR_BARS_SHOWN, &on), 1);
  SeriesWordValue shown{0, 1};
  ASSERT_EQ(SetBarAttr(p.graph.get(), 0, KX_ALL, KX_OBJ_DATA_ITEM, KX_ATTR_SERIES_Y_ERROR_BARS, &shown), 1);
  ErrorBarValue value{};
  value.kind = b.kind;
  value.side = b.side;
  value.plus = b.plus;
  value.minus = b.minus;
  value.multiple = b.multiple;
  value.capWidth = b.capWidth;
  for (const uint16_t code : {KX_ATTR_ERROR_BAR_KIND, KX_ATTR_ERROR_BAR_SIDE, KX_ATTR_ERROR_BAR_AMOUNTS})
    ASSERT_EQ(SetBarAttr(p.graph.get(), 0, KX_ALL, KX_OBJ_DATA_ITEM, static_cast<int16_t>(code), &value), 1);
}

// The halves drawn: from the item, or the point it stands for, to the end, and their group ids.
struct Half {
  Point from, to;
  int16_t group;
  bool operator==(const Half&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Half& h) {
  return out << h.from << "-" << h.to << " #" << h.group;
}

std::vector<Half> halves(const PassSpace& p) {
  std::vector<Half> found;
  for (const RecordedCall& call : p.of("drawLine", KX_OBJ_ERROR_BAR))
    found.push_back({call.points[0], call.points[1], call.group});
  return found;
}

const std::vector<double> kValues = {2, 4, 4, 4, 5, 5, 7, 9};

TEST(ErrorBars, EndsOfEveryKind) {
  struct Case {
    const char* name;
    Bars bars;
    int group;                // whose halves are checked
    double centre, up, down;  // values
  };
  // Over 2, 4, 4, 4, 5, 5, 7, 9: mean 5, population deviation 2, sample deviation 2.138 and standard error
  // 2.138 / sqrt(8) = 0.756.
  const double error = std::sqrt(32.0 / 7) / std::sqrt(8.0);
  const Case cases[] = {
      {"fixed", {.kind = 0, .plus = 1.5}, 1, 4, 5.5, 2.5},
      {"percent", {.kind = 1, .plus = 25}, 7, 9, 11.25, 6.75},
      {"sample deviation, twice", {.kind = 2, .multiple = 2}, 0, 5, 5 + 2 * 2.13809, 5 - 2 * 2.13809},
      {"population deviation", {.kind = 5}, 3, 5, 7, 3},
      {"standard error", {.kind = 3}, 7, 9, 9 + error, 9 - error},
      {"plus and minus", {.kind = 4, .plus = 2, .minus = 0.5}, 2, 4, 6, 3.5},
      // The amounts' magnitudes count.
      {"negative amounts", {.kind = 4, .plus = -2, .minus = -0.5}, 2, 4, 6, 3.5},
  };
  for (const Case& c : cases) {
    PassSpace p({kValues}, 0, 20);
    setBars(p, c.bars);
    EXPECT_EQ(DoErrorBars(p.graph.get(), p.env(), p.acc(), PassSpace::position, p.axes, 1, 0), E00_OK);
    const auto drawn = halves(p);
    ASSERT_EQ(drawn.size(), 16u) << c.name;
    const Half up = drawn[2 * c.group], down = drawn[2 * c.group + 1];
    const int x = 1000 * (c.group + 1);
    auto at = [](double v) { return std::lround(v * 500); };
    EXPECT_EQ(up.from, (Point{x, static_cast<int32_t>(at(c.centre))})) << c.name;
    EXPECT_NEAR(up.to.y, at(c.up), 1) << c.name;
    EXPECT_NEAR(down.to.y, at(c.down), 1) << c.name;
    EXPECT_EQ(up.group, c.group) << c.name;
    EXPECT_EQ(down.group, c.group + 1000) << c.name;
  }
}

// The statistic kinds count the cells that hold values, as the series' mean and deviation lines do, and no
// kind draws a bar at a missing cell. Over
// 100, 101, 102 and 103 with two gaps: mean 101.5, squared deviations 5, so a sample deviation of
// sqrt(5 / 3), a population deviation of sqrt(5 / 4) and a standard error of sqrt(5 / 3) / 2.
TEST(ErrorBars, StatisticsLeaveOutMissingCells) {
  const double gap = std::nan("");
  const std::vector<double> values = {100, gap, 101, 102, gap, 103};
  const double sample = std::sqrt(5.0 / 3), population = std::sqrt(5.0 / 4), error = sample / 2;
  struct Case {
    const char* name;
    Bars bars;
    double up, down;  // from the centre: the mean, or the item's own value
    bool onMean;
  };
  const Case cases[] = {
      {"sample deviation", {.kind = 2}, sample, sample, true},
      {"sample deviation, twice", {.kind = 2, .multiple = 2}, 2 * sample, 2 * sample, true},
      {"population deviation", {.kind = 5}, population, population, true},
      {"standard error", {.kind = 3}, error, error, false},
      // The kinds of amounts draw at the items that have values alone, as before.
      {"fixed", {.kind = 0, .plus = 1.5}, 1.5, 1.5, false},
      {"plus and minus", {.kind = 4, .plus = 2, .minus = 0.5}, 2, 0.5, false},
  };
  // Value axis 90 to 110 over 10,000 units: 500 units a value.
  auto at = [](double v) { return std::lround((v - 90) * 500); };
  for (const Case& c : cases) {
    PassSpace p({values}, 90, 110);
    setBars(p, c.bars);
    EXPECT_EQ(DoErrorBars(p.graph.get(), p.env(), p.acc(), PassSpace::position, p.axes, 1, 0), E00_OK);
    const auto drawn = halves(p);
    ASSERT_EQ(drawn.size(), 8u) << c.name;  // the four items that have values
    const int groups[] = {0, 2, 3, 5};
    for (size_t i = 0; i < 4; ++i) {
      const Half up = drawn[2 * i], down = drawn[2 * i + 1];
      const double centre = c.onMean ? 101.5 : values[static_cast<size_t>(groups[i])];
      EXPECT_EQ(up.from.x, 1000 * (groups[i] + 1)) << c.name;
      EXPECT_NEAR(up.from.y, at(centre), 1) << c.name << " " << i;
      EXPECT_NEAR(up.to.y, at(centre + c.up), 1) << c.name << " " << i;
      EXPECT_NEAR(down.to.y, at(centre - c.down), 1) << c.name << " " << i;
    }
  }
  // Two values among gaps still make a deviation; one does not.
  for (const auto& [row, bars] : {std::pair{std::vector<double>{gap, 100, gap, 102}, size_t{4}},
                                  std::pair{std::vector<double>{gap, 100, gap, gap}, size_t{0}}}) {
    PassSpace p({row}, 90, 110);
    setBars(p, {.kind = 2});
    EXPECT_EQ(DoErrorBars(p.graph.get(), p.env(), p.acc(), PassSpace::position, p.axes, 1, 0), E00_OK);
    EXPECT_EQ(halves(p).size(), bars);
  }
}

TEST(ErrorBars, EachEndIsMappedOnTheAxisItself) {
  struct Case {
    const char* name;
    double from, to;  // the value axis, in exponents when logarithmic
    bool log;
    double value;
    Bars bars;
    std::vector<Half> drawn;
  };
  const Case cases[] = {
      // 100 + 90 = 190 lies at log 190 / 3 of the height, 100 - 90 = 10 at a third (positions are cut to
      // whole
      // units).
      {"logarithmic",
       0,
       3,
       true,
       100,
       {.kind = 0, .plus = 90},
       {{{1000, 6666}, {1000, 7595}, 0}, {{1000, 6666}, {1000, 3333}, 1000}}},
      // 250 lies at log 250 / 3; an end of 0 or less goes to the axis minimum.
      {"logarithmic, below 0",
       0,
       3,
       true,
       100,
       {.kind = 0, .plus = 150},
       {{{1000, 6666}, {1000, 7993}, 0}, {{1000, 6666}, {1000, 0}, 1000}}},
      // On a descending axis the plus part points down.
      {"descending",
       10,
       0,
       false,
       2,
       {.kind = 0, .plus = 1},
       {{{1000, 8000}, {1000, 7000}, 0}, {{1000, 8000}, {1000, 9000}, 1000}}},
      // An end at coordinate 0 is drawn like any other.
      {"end at 0",
       0,
       10,
       false,
       2,
       {.kind = 0, .plus = 2},
       {{{1000, 2000}, {1000, 4000}, 0}, {{1000, 2000}, {1000, 0}, 1000}}},
      {"plus only", 0, 10, false, 2, {.kind = 0, .side = 1, .plus = 1}, {{{1000, 2000}, {1000, 3000}, 0}}},
      {"minus only",
       0,
       10,
       false,
       2,
       {.kind = 0, .side = 2, .plus = 1},
       {{{1000, 2000}, {1000, 1000}, 1000}}},
      {"no amount", 0, 10, false, 2, {.kind = 0}, {}},
  };
  for (const Case& c : cases) {
    PassSpace p({{c.value}}, c.from, c.to);
    p.valueData.bLogScale = c.log;
    setBars(p, c.bars);
    EXPECT_EQ(DoErrorBars(p.graph.get(), p.env(), p.acc(), PassSpace::position, p.axes, 1, 0), E00_OK);
    EXPECT_THAT(halves(p), ElementsAreArray(c.drawn)) << c.name;
  }
}

TEST(ErrorBars, HorizontalChartsMeasureAlongX) {
  PassSpace p({{2}}, 0, 10);
  setBars(p, {.kind = 0, .plus = 1, .capWidth = 10});
  // The horizontal callback puts the value along x.
  auto horizontal = [](DataAccessor* acc, AxisSpace* space, uint16_t slot, uint16_t group, int16_t* x,
                       int16_t* y) -> int16_t { return PassSpace::position(acc, space, slot, group, y, x); };
  EXPECT_EQ(DoErrorBars(p.graph.get(), p.env(), p.acc(), horizontal, p.axes, 0, 0), E00_OK);
  // Bars along x have caps across them of the cap width, 10 percent of 2000 units, and no group offset.
  EXPECT_THAT(halves(p),
              ElementsAreArray({Half{{2000, 1000}, {3000, 1000}, 0}, Half{{3000, 900}, {3000, 1100}, 0},
                                Half{{2000, 1000}, {1000, 1000}, 0}, Half{{1000, 900}, {1000, 1100}, 0}}));
}

TEST(ErrorBars, StatisticKindsNeedTwoGroupsAndAFailureEndsThePass) {
  {
    PassSpace p({{4}}, 0, 10);
    setBars(p, {.kind = 5});
    EXPECT_EQ(DoErrorBars(p.graph.get(), p.env(), p.acc(), PassSpace::position, p.axes, 1, 0), E00_OK);
    EXPECT_THAT(p.device.calls, IsEmpty());
  }
  PassSpace p({kValues}, 0, 10);
  setBars(p, {.kind = 0, .plus = 1});
  p.device.drawAnswer = E00_MEM_ERROR;
  EXPECT_EQ(DoErrorBars(p.graph.get(), p.env(), p.acc(), PassSpace::position, p.axes, 1, 0), E00_MEM_ERROR);
  EXPECT_EQ(p.device.calls.size(), 1u);
}

TEST(ErrorBars, DataDrivenSwitch) {
  PassSpace p({kValues}, 0, 10);
  EXPECT_EQ(ShowDataDrivenErrorBarsOnYAxis(p.graph.get(), 1, 1), E00_OK);
  EXPECT_EQ(ErrorBarMedianValueIsVisible(p.graph.get()), 1);
  EXPECT_EQ(GetDataDrivenErrorBarsOnYAxisVisibility(p.graph.get()), 1);
  EXPECT_EQ(p.graph->look.series.records[0].yErrorBar.kind, ErrorBarKind::fromData);
  EXPECT_EQ(ShowDataDrivenErrorBarsOnYAxis(p.graph.get(), 1, 0), E00_OK);
  EXPECT_EQ(ErrorBarMedianValueIsVisible(p.graph.get()), 0);
  EXPECT_EQ(ShowDataDrivenErrorBarsOnYAxis(p.graph.get(), 0, 0), E00_OK);
  EXPECT_EQ(GetDataDrivenErrorBarsOnYAxisVisibility(p.graph.get()), 0);
  EXPECT_EQ(p.graph->look.series.records[0].showYErrorBars, 0);
}

}  // namespace
}  // namespace kx::test
