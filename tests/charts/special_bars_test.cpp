// Pareto, Gantt, multi-bar, spectral and waterfall charts drawn as a host draws them, read back from the
// calls that reach the device; and the waterfall's group types and objects.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numeric>
#include <random>
#include <string>

#include "charts/chart_fixture.h"
#include "charts/special/depth_order.h"
#include "graph/graph.h"
#include "support/recording_device.h"

namespace kx::test {
namespace {

constexpr uint16_t kBar = 286, kCell = 259, kTitle = 9;
constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();

// A chart of a type that the catalogue reaches only through its preset, with one value to an item.
struct PresetChart : Chart {
  PresetChart(int16_t entry, const std::vector<std::vector<double>>& rows) : Chart(14, rows) {
    EXPECT_EQ(SetGraphPresetType(get(), 5, entry), 1);
    set(KX_ATTR_DATA_FORMAT, uint16_t{0});
  }
};
constexpr int16_t kMultiBarEntry = 23, kWaterfallEntry = 24, kHorizontalWaterfallEntry = 25;

// The bars of one object, in the order of their left (vertical) or top (horizontal) edges: their extents
// along the value direction in device units, the lower first.
struct Extent {
  int low, high;
};
std::vector<Extent> extentsOf(const Recorded& drawn, uint16_t object, bool vertical, const char* slot) {
  std::vector<RecordedCall> calls = drawn.of(slot, object);
  auto across = [&](const RecordedCall& c) {
    int m = INT32_MAX;
    for (const Point& p : c.points) m = std::min(m, vertical ? p.x : p.y);
    return m;
  };
  std::stable_sort(calls.begin(), calls.end(), [&](auto& a, auto& b) { return across(a) < across(b); });
  std::vector<Extent> out;
  for (const RecordedCall& c : calls) {
    int lo = INT32_MAX, hi = INT32_MIN;
    for (const Point& p : c.points) {
      // Pixels grow downwards: a larger value has a smaller y.
      const int v = vertical ? -p.y : p.x;
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
    out.push_back({lo, hi});
  }
  return out;
}

// Device positions turned into values from two known ones.
struct Scale {
  double unit, offset;
  Scale(int at0, double v0, int at1, double v1) : unit((at1 - at0) / (v1 - v0)), offset(at0 - v0 * unit) {}
  double value(int at) const { return (at - offset) / unit; }
};

// ---- Waterfall group types and objects ----

TEST(WaterfallObjects, GroupTypesAreKeptForGroupsZeroToThirtyOne) {
  Chart chart(14, {{1, 2}});
  GraphPtr g = chart.get();
  EXPECT_EQ(SetWaterFallGroupType(g, 5, 3), 0);
  EXPECT_EQ(SetWaterFallGroupType(g, 5, 3), 3);
  EXPECT_EQ(GetWaterFallGroupType(g, 5), 3);
  EXPECT_EQ(SetWaterFallGroupType(g, 31, 1), 0);
  for (const int16_t outside : {int16_t{32}, int16_t{-1}, int16_t{1000}}) {
    EXPECT_EQ(SetWaterFallGroupType(g, outside, 2), 65535);
    EXPECT_EQ(GetWaterFallGroupType(g, outside), 65535);
  }
  for (int16_t group = 0; group < 32; ++group)
    EXPECT_EQ(GetWaterFallGroupType(g, group), group == 5 ? 3 : group == 31 ? 1 : 0);
}

TEST(WaterfallObjects, SplitAndRangeValuesLiveOnTheirOwnPages) {
  Chart chart(14, {{1, 2}, {3, 4}});
  GraphPtr g = chart.get();
  ASSERT_EQ(g->storage.pageCount, 1);
  const double stored = 2.5;
  EXPECT_EQ(SetWaterFallSplitObjectValue(g, 0, 0, &stored, 2), 1);
  EXPECT_EQ(g->storage.pageCount, 8);  // the data page and pages 1 to 7
  double out = -1;
  for (uint16_t k = 0; k < 4; ++k) EXPECT_EQ(GetWaterFallRangeObjectValue(g, 0, 0, &out, k), 0);
  EXPECT_EQ(out, -1);
  EXPECT_EQ(GetWaterFallSplitObjectValue(g, 0, 0, &out, 2), 1);
  EXPECT_EQ(out, 2.5);
  EXPECT_EQ(GetWaterFallSplitObjectValue(g, 1, 0, &out, 2), 0);
  EXPECT_EQ(FoundSplitValue(g, 0, 0), 1);
  EXPECT_EQ(FoundSplitValue(g, 0, 1), 0);

  const double range = -4;
  EXPECT_EQ(SetWaterFallRangeObjectValue(g, 1, 1, &range, 3), 1);
  EXPECT_EQ(GetWaterFallRangeObjectValue(g, 1, 1, &out, 3), 1);
  EXPECT_EQ(out, -4);

  EXPECT_EQ(SetWaterFallSplitObjectValue(g, 0, 0, nullptr, 2), 1);
  EXPECT_EQ(FoundSplitValue(g, 0, 0), 0);
  // Not a finite number: the object is emptied and the answer is 0.
  EXPECT_EQ(SetWaterFallSplitObjectValue(g, 0, 0, &stored, 1), 1);
  const double nan = kMissing;
  EXPECT_EQ(SetWaterFallSplitObjectValue(g, 0, 0, &nan, 1), 0);
  EXPECT_EQ(FoundSplitValue(g, 0, 0), 0);
}

// An object number outside 0 to 3 or a negative index stores nothing and adds no page.
TEST(WaterfallObjects, BadIndexesStoreNothing) {
  Chart chart(14, {{1, 2}});
  GraphPtr g = chart.get();
  const double v = 1;
  struct Case {
    int16_t series, group, k;
  } cases[] = {{0, 0, -1}, {0, 0, 4}, {-1, 0, 0}, {0, -1, 0}, {0, 0, 32000}};
  for (const Case& c : cases) {
    EXPECT_EQ(SetWaterFallRangeObjectValue(g, c.series, c.group, &v, c.k), 0);
    EXPECT_EQ(SetWaterFallSplitObjectValue(g, c.series, c.group, &v, c.k), 0);
    EXPECT_EQ(SetWaterFallSplitObjectLabel(g, c.series, "x", c.k), c.group < 0 ? 1 : 0) << c.k;
    if (c.group < 0) SetWaterFallSplitObjectLabel(g, c.series, nullptr, c.k);
  }
  EXPECT_EQ(g->storage.pageCount, 6) << "only the label of split object 0 added pages";
  double out = 0;
  EXPECT_EQ(GetWaterFallSplitObjectValue(g, 0, 0, &out, 4), 0);
  EXPECT_EQ(GetWaterFallRangeObjectValue(g, 65535, 0, &out, 0), 0);
}

TEST(WaterfallObjects, SplitLabelsAreCutToWholeCharactersOf255Bytes) {
  Chart chart(14, {{1, 2}});
  GraphPtr g = chart.get();
  char text[KX_TEXT_SIZE] = "untouched";
  EXPECT_EQ(GetWaterFallSplitObjectLabel(g, 0, text, 1), 0);
  EXPECT_STREQ(text, "untouched");
  EXPECT_EQ(SetWaterFallSplitObjectLabel(g, 0, "Tax", 1), 1);
  EXPECT_EQ(GetWaterFallSplitObjectLabel(g, 0, text, 1), 1);
  EXPECT_STREQ(text, "Tax");
  // 254 bytes and a two-byte character: the character does not fit.
  const std::string longText = std::string(254, 'a') + "\xC3\xA9" + "tail";
  EXPECT_EQ(SetWaterFallSplitObjectLabel(g, 0, longText.c_str(), 1), 1);
  EXPECT_EQ(GetWaterFallSplitObjectLabel(g, 0, text, 1), 1);
  EXPECT_EQ(std::string(text), std::string(254, 'a'));
  EXPECT_EQ(SetWaterFallSplitObjectLabel(g, 0, nullptr, 1), 1);
  EXPECT_EQ(GetWaterFallSplitObjectLabel(g, 0, text, 1), 0);
  // A number in the label's cell is no label.
  AssignReal(GetVDMPageFromIndex(g, 6), 5, 2, 3.0, 0, 0);
  EXPECT_EQ(GetWaterFallSplitObjectLabel(g, 0, text, 1), 0);
}

TEST(WaterfallObjects, OnlyTheTwoWaterfallTypesAreWaterfalls) {
  PresetChart vertical(kWaterfallEntry, {{1}}), horizontal(kHorizontalWaterfallEntry, {{1}});
  Chart bars(14, {{1}});
  EXPECT_EQ(IsWaterFallChart(vertical.get()), 1);
  EXPECT_EQ(IsWaterFallChart(horizontal.get()), 1);
  EXPECT_EQ(IsWaterFallChart(bars.get()), 0);
  EXPECT_EQ(IsWaterFallChart(nullptr), 0);
}

// ---- Waterfall drawing ----

// Bars of one series, as values: the first bar's ends are 0 and its own magnitude.
std::vector<std::pair<double, double>> waterfallBars(PresetChart& chart, double firstMagnitude,
                                                     bool vertical) {
  const Recorded drawn(chart);
  EXPECT_EQ(drawn.result, E00_OK);
  const std::vector<Extent> bars = extentsOf(drawn, kBar, vertical, "drawRect");
  std::vector<std::pair<double, double>> values;
  if (bars.empty()) return values;
  const Scale scale(bars[0].low, 0, bars[0].high, firstMagnitude);
  for (const Extent& e : bars) values.push_back({scale.value(e.low), scale.value(e.high)});
  return values;
}

TEST(WaterfallChart, StacksFollowTheRunningTotalInBothOrientations) {
  for (const bool vertical : {true, false}) {
    PresetChart chart(vertical ? kWaterfallEntry : kHorizontalWaterfallEntry, {{10, 5, -3}});
    chart.hideLegend();
    const auto bars = waterfallBars(chart, 10, vertical);
    ASSERT_EQ(bars.size(), 3u) << vertical;
    const std::pair<double, double> expected[] = {{0, 10}, {10, 15}, {12, 15}};
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_NEAR(bars[i].first, expected[i].first, 0.2) << vertical << " " << i;
      EXPECT_NEAR(bars[i].second, expected[i].second, 0.2) << vertical << " " << i;
    }
  }
}

// Forty groups, beyond the 32 that have types: every bar spans what a plain running sum gives.
TEST(WaterfallChart, FortyGroupsWithRestartAndStandaloneMatchARunningSum) {
  std::vector<double> values(40);
  for (int g = 0; g < 40; ++g) {
    values[g] = ((g * 37) % 23) - 8;
    if (values[g] == 0) values[g] = 2;
  }
  values[0] = 12;
  PresetChart chart(kWaterfallEntry, {values});
  chart.hideLegend();
  SetWaterFallGroupType(chart.get(), 10, 1);
  SetWaterFallGroupType(chart.get(), 20, 3);
  std::vector<std::pair<double, double>> expected;
  double running = 0;
  for (int g = 0; g < 40; ++g) {
    const double v = values[g], size = std::fabs(v);
    double start = 0;
    if (g == 20) {
      start = v < 0 ? -size : 0;
    } else {
      if (g == 10) running = 0;
      start = v < 0 ? running - size : running;
      running = v < 0 ? start : running + size;
    }
    expected.push_back({start, start + size});
  }
  const auto bars = waterfallBars(chart, 12, true);
  ASSERT_EQ(bars.size(), 40u);
  for (size_t g = 0; g < 40; ++g) {
    EXPECT_NEAR(bars[g].first, expected[g].first, 0.6) << g;
    EXPECT_NEAR(bars[g].second, expected[g].second, 0.6) << g;
  }
}

// Connectors carry the total across the gap after each group but the last, never beside a standalone group.
TEST(WaterfallChart, ConnectorsSkipTheLastAndStandaloneGroups) {
  PresetChart chart(kWaterfallEntry, {{10, 5, -3, 7, 4}});
  chart.hideLegend();
  SetWaterFallGroupType(chart.get(), 3, 3);
  const Recorded drawn(chart);
  const std::vector<RecordedCall> connectors = drawn.of("drawLine", 345);
  std::vector<int16_t> groups;
  for (const RecordedCall& c : connectors) {
    groups.push_back(c.group);
    EXPECT_EQ(c.series, 1000);
    EXPECT_EQ(c.points[0].y, c.points[1].y);
  }
  EXPECT_THAT(groups, ::testing::ElementsAre(0, 1));
}

// Range and split objects are the host's by absolute series: hiding a series does not hand them on.
TEST(WaterfallChart, ObjectsStayWithTheirSeriesWhenAnotherIsHidden) {
  PresetChart chart(kWaterfallEntry, {{4, 6}, {8, 2}});
  chart.hideLegend();
  const double split = 3;
  ASSERT_EQ(SetWaterFallSplitObjectValue(chart.get(), 1, 0, &split, 0), 1);
  chart.set(KX_ATTR_SERIES_HIDDEN, SeriesWordValue{0, 1});
  const Recorded drawn(chart);
  const std::vector<RecordedCall> slices = drawn.of("drawRect", 410);
  ASSERT_EQ(slices.size(), 1u);
  EXPECT_EQ(slices[0].series, 1);
}

// Split slices run down from the item's top, each below the ones before; a slice after the cut has passed
// the item's base is not drawn.
TEST(WaterfallChart, SplitSlicesCutTheBarFromItsTop) {
  struct Case {
    double split0, split1;
    std::vector<std::pair<double, double>> slices;  // of objects 410 and 411, as values
  } cases[] = {{3, 2, {{7, 10}, {5, 7}}}, {30, 5, {{-20, 10}}}};
  for (const Case& c : cases) {
    PresetChart chart(kWaterfallEntry, {{10}});
    chart.hideLegend();
    ASSERT_EQ(SetWaterFallSplitObjectValue(chart.get(), 0, 0, &c.split0, 0), 1);
    ASSERT_EQ(SetWaterFallSplitObjectValue(chart.get(), 0, 0, &c.split1, 1), 1);
    chart.valueRange(-30, 20);
    const Recorded drawn(chart);
    ASSERT_EQ(drawn.result, E00_OK);
    const std::vector<Extent> item = extentsOf(drawn, kBar, true, "drawRect");
    ASSERT_EQ(item.size(), 1u);
    const Scale scale(item[0].low, 0, item[0].high, 10);
    std::vector<std::pair<double, double>> slices;
    for (const uint16_t object : {410, 411})
      for (const Extent& e : extentsOf(drawn, object, true, "drawRect"))
        slices.push_back({scale.value(e.low), scale.value(e.high)});
    ASSERT_EQ(slices.size(), c.slices.size()) << c.split0;
    for (size_t i = 0; i < slices.size(); ++i) {
      EXPECT_NEAR(slices[i].first, c.slices[i].first, 0.3) << c.split0 << " " << i;
      EXPECT_NEAR(slices[i].second, c.slices[i].second, 0.3) << c.split0 << " " << i;
    }
  }
}

// Range bars stand on the item's stack: the upper one above its top, the lower one below its base, each
// shifted toward the item by its second object; in the depth look only item bars get faces.
TEST(WaterfallChart, RangeBarsStandAboveAndBelowTheItem) {
  struct Case {
    double outer, inner;  // range objects 0 and 2 (upper) or 1 and 3 (lower)
    bool upper;
    double from, to;  // as values
  } cases[] = {
      {4, kMissing, true, 15, 19}, {4, 1, true, 14, 18}, {-3, kMissing, false, 7, 10}, {3, -2, false, 9, 12}};
  for (const bool vertical : {true, false}) {
    for (const Case& c : cases) {
      PresetChart chart(vertical ? kWaterfallEntry : kHorizontalWaterfallEntry, {{10, 5}});
      chart.hideLegend();
      chart.valueRange(0, 20);
      const int16_t k = c.upper ? 0 : 1;
      ASSERT_EQ(SetWaterFallRangeObjectValue(chart.get(), 0, 1, &c.outer, k), 1);
      if (!std::isnan(c.inner)) {
        ASSERT_EQ(SetWaterFallRangeObjectValue(chart.get(), 0, 1, &c.inner, k + 2), 1);
      }
      const Recorded drawn(chart);
      ASSERT_EQ(drawn.result, E00_OK);
      const std::vector<Extent> items = extentsOf(drawn, kBar, vertical, "drawRect");
      const std::vector<Extent> ranges = extentsOf(drawn, c.upper ? 408 : 409, vertical, "drawRect");
      ASSERT_EQ(items.size(), 2u);
      ASSERT_EQ(ranges.size(), 1u) << vertical << " " << c.outer;
      const Scale scale(items[0].low, 0, items[0].high, 10);
      EXPECT_NEAR(scale.value(ranges[0].low), c.from, 0.2) << vertical << " " << c.outer << " " << c.inner;
      EXPECT_NEAR(scale.value(ranges[0].high), c.to, 0.2) << vertical << " " << c.outer << " " << c.inner;
      EXPECT_TRUE(drawn.of("drawRect", c.upper ? 409 : 408).empty());
    }
  }

  PresetChart depth(kWaterfallEntry, {{10, 5}});
  depth.hideLegend();
  const double range = 4, split = 2;
  ASSERT_EQ(SetWaterFallRangeObjectValue(depth.get(), 0, 1, &range, 0), 1);
  ASSERT_EQ(SetWaterFallSplitObjectValue(depth.get(), 0, 0, &split, 0), 1);
  depth.set(KX_ATTR_DEPTH_LOOK, uint16_t{1});
  const Recorded drawn(depth);
  ASSERT_EQ(drawn.result, E00_OK);
  ASSERT_EQ(drawn.of("drawRect", 408).size(), 1u);
  ASSERT_EQ(drawn.of("drawRect", 410).size(), 1u);
  for (const uint16_t face : {396, 397}) {
    std::vector<int16_t> groups;
    for (const RecordedCall& c : drawn.of("drawPolygon", face)) groups.push_back(c.group);
    EXPECT_THAT(groups, ::testing::ElementsAre(0, 1)) << face;
  }
}

// With the groups reversed the bars are laid out from the far end, and the running total still starts at the
// first group of the data.
TEST(WaterfallChart, ReversedGroupsStartTheTotalAtTheFirstGroupOfTheData) {
  for (const bool vertical : {true, false}) {
    PresetChart chart(vertical ? kWaterfallEntry : kHorizontalWaterfallEntry, {{10, 5, -3}});
    chart.hideLegend();
    chart.set(KX_ATTR_DATA_GROUPS_REVERSED, uint16_t{1});
    const Recorded drawn(chart);
    ASSERT_EQ(drawn.result, E00_OK);
    std::vector<RecordedCall> bars = drawn.of("drawRect", kBar);
    ASSERT_EQ(bars.size(), 3u);
    // In the category direction: left to right, or top to bottom (device y grows downwards).
    auto across = [&](const RecordedCall& c) { return vertical ? c.points[0].x : c.points[0].y; };
    std::stable_sort(bars.begin(), bars.end(), [&](auto& a, auto& b) { return across(a) < across(b); });
    EXPECT_EQ(bars[0].group, 2) << vertical;
    EXPECT_EQ(bars[2].group, 0) << vertical;
    const std::vector<Extent> extents = extentsOf(drawn, kBar, vertical, "drawRect");
    const Scale scale(extents[2].low, 0, extents[2].high, 10);
    EXPECT_NEAR(scale.value(extents[1].low), 10, 0.2) << vertical;
    EXPECT_NEAR(scale.value(extents[1].high), 15, 0.2) << vertical;
    EXPECT_NEAR(scale.value(extents[0].low), 12, 0.2) << vertical;
    EXPECT_NEAR(scale.value(extents[0].high), 15, 0.2) << vertical;
  }
}

// Series names stand beside the first and the last group's bars on the outer side of their slot, split
// labels beside the first group's slices, and the reversed order exchanges the sides; an item with a split
// value gets no name.
TEST(WaterfallChart, NamesAndSplitLabelsStandOutsideTheFirstAndLastBars) {
  for (const bool vertical : {true, false}) {
    for (const bool reversed : {false, true}) {
      SCOPED_TRACE(testing::Message() << "vertical " << vertical << " reversed " << reversed);
      PresetChart chart(vertical ? kWaterfallEntry : kHorizontalWaterfallEntry, {{10, 5, 3}, {4, 2, 1}});
      chart.hideLegend();
      ASSERT_EQ(SetGraphSeriesLabel(chart.get(), 0, "Alpha"), 1);
      ASSERT_EQ(SetGraphSeriesLabel(chart.get(), 1, "Beta"), 1);
      const double split = 3;
      ASSERT_EQ(SetWaterFallSplitObjectValue(chart.get(), 0, 0, &split, 0), 1);
      ASSERT_EQ(SetWaterFallSplitObjectLabel(chart.get(), 0, "Cut", 0), 1);
      chart.set(KX_ATTR_SERIES_LABELS_ON_CHART, uint16_t{3});
      if (reversed) chart.set(KX_ATTR_DATA_GROUPS_REVERSED, uint16_t{1});
      const Recorded drawn(chart);
      ASSERT_EQ(drawn.result, E00_OK);
      // Bars reach the device in its own units, labels in virtual ones.
      auto barOf = [&](int16_t series, int16_t group) {
        for (const RecordedCall& c : drawn.of("drawRect", kBar))
          if (c.series == series && c.group == group) return c;
        ADD_FAILURE() << "no bar " << series << " " << group;
        return RecordedCall{};
      };
      std::vector<std::string> texts;
      for (const RecordedCall& label : drawn.of("drawLabel", 400)) {
        texts.push_back(label.text + "@" + std::to_string(label.group));
        Point at{(label.points[0].x + label.points[1].x) / 2, (label.points[0].y + label.points[1].y) / 2};
        vdPoint(drawn.device.env(), &at);
        const RecordedCall bar = barOf(label.series, label.group);
        ASSERT_EQ(bar.points.size(), 2u);
        const int left = std::min(bar.points[0].x, bar.points[1].x),
                  right = std::max(bar.points[0].x, bar.points[1].x);
        const int top = std::min(bar.points[0].y, bar.points[1].y),
                  bottom = std::max(bar.points[0].y, bar.points[1].y);
        // Toward the far end of the slots: the right (vertical) or the bottom (horizontal).
        const bool after = (label.group == 0) == reversed;
        if (vertical) {
          EXPECT_TRUE(after ? at.x > right : at.x < left) << label.text << " " << at.x;
          EXPECT_TRUE(at.y >= top && at.y <= bottom) << label.text << " " << at.y;
        } else {
          EXPECT_TRUE(after ? at.y > bottom : at.y < top) << label.text << " " << at.y;
          EXPECT_TRUE(at.x >= left && at.x <= right) << label.text << " " << at.x;
        }
      }
      EXPECT_THAT(texts, ::testing::UnorderedElementsAre("Cut@0", "Beta@0", "Alpha@2", "Beta@2"));
    }
  }
}

TEST(WaterfallChart, ValueLabelsShowMagnitudesAndTotalsStandAtTheStarts) {
  PresetChart chart(kWaterfallEntry, {{10, 5, -3}});
  chart.hideLegend();
  chart.set(KX_ATTR_DATA_LABEL_FLAGS, uint16_t{1 | 8});
  const Recorded drawn(chart);
  std::vector<std::string> values, totals;
  for (const RecordedCall& c : drawn.of("drawLabel", 260)) values.push_back(c.text);
  for (const RecordedCall& c : drawn.of("drawLabel", 401)) totals.push_back(c.text);
  // One series: the first group shows its total, not its value.
  EXPECT_THAT(values, ::testing::ElementsAre("5", "3"));
  EXPECT_THAT(totals, ::testing::ElementsAre("10"));

  // The total is the group's, drawn with the last series of the group even where that one has no value.
  PresetChart two(kWaterfallEntry, {{4, 1}, {kMissing, 2}});
  two.hideLegend();
  two.set(KX_ATTR_DATA_LABEL_FLAGS, uint16_t{8});
  const Recorded both(two);
  const std::vector<RecordedCall> total = both.of("drawLabel", 401);
  ASSERT_EQ(total.size(), 1u);
  EXPECT_EQ(total[0].text, "4");
  EXPECT_EQ(total[0].series, 1);
  EXPECT_EQ(total[0].group, 0);
}

// A connector that the host has moved is drawn where it was moved to, as long as before.
TEST(WaterfallChart, AMovedConnectorKeepsItsLength) {
  PresetChart chart(kWaterfallEntry, {{10, 5, 3}});
  chart.hideLegend();
  const Recorded before(chart);
  const std::vector<RecordedCall> plain = before.of("drawLine", 345);
  ASSERT_EQ(plain.size(), 2u);
  const Rect from{0, 0, 100, -100}, to{0, 3000, 100, 2900};
  ASSERT_GE(SetMoveableLabelPosition(chart.get(), 345, 1000, 0, &from, &to), 0);
  const Recorded after(chart);
  const std::vector<RecordedCall> moved = after.of("drawLine", 345);
  ASSERT_EQ(moved.size(), 2u);
  const auto& p = plain[0].points;
  const auto& m = moved[0].points;
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].x, p[0].x);
  EXPECT_EQ(m[1].x, p[1].x);
  // Lines reach the device in virtual units, y upwards.
  EXPECT_EQ(m[0].y - p[0].y, 3000);
  EXPECT_EQ(m[1].y - p[1].y, 3000);
  EXPECT_EQ(moved[1].points[0].y, plain[1].points[0].y);
}

// ---- Pareto ----

TEST(ParetoChart, OrdersGroupsByTotalAndShowsTheRunningShare) {
  Chart chart(KX_VARIANT_PARETO_PERCENT, {{5, 20, 10}});
  chart.hideLegend();
  chart.set(KX_ATTR_Y2_DESCENDING, uint16_t{0});
  const Recorded drawn(chart);
  ASSERT_EQ(drawn.result, E00_OK);
  const std::vector<Extent> bars = extentsOf(drawn, kBar, true, "drawRect");
  ASSERT_EQ(bars.size(), 3u);
  const double h0 = bars[0].high - bars[0].low, h1 = bars[1].high - bars[1].low,
               h2 = bars[2].high - bars[2].low;
  // The bars stand on the axis minimum, which the chart sets to the least value: compare differences.
  EXPECT_GT(h0, h1);
  EXPECT_GT(h1, h2);
  EXPECT_NEAR((h0 - h1) / (h1 - h2), (20.0 - 10) / (10 - 5), 0.1);
  // Each bar is recorded as the group of the data that it shows.
  std::vector<RecordedCall> shown = drawn.of("drawRect", kBar);
  std::stable_sort(shown.begin(), shown.end(),
                   [](auto& a, auto& b) { return a.points[0].x < b.points[0].x; });
  std::vector<int16_t> groups;
  for (const RecordedCall& c : shown) groups.push_back(c.group);
  EXPECT_THAT(groups, ::testing::ElementsAre(1, 2, 0));
  const double shares[] = {20.0 / 35, 30.0 / 35, 1.0};
  for (int16_t k = 0; k < 3; ++k) {
    double percent = 0, value = 0;
    EXPECT_EQ(GetGraphQDRDisplayValue(chart.get(), 1, k, &percent, &value, 0), E00_OK);
    EXPECT_NEAR(value, shares[k], 1e-12);
    EXPECT_NEAR(percent, 100 * shares[k], 1e-9);
  }
}

// The value axis reaches from the least value to the grand total, and no further only when that holds
// every bar: totals of negative data, or a total that negative values bring below the largest bar, still
// show each bar at its own length.
TEST(ParetoChart, EveryBarShowsWhateverTheSignOfItsTotal) {
  const std::vector<double> cases[] = {{-5, -20, -10}, {50, -30, 10}};
  for (const std::vector<double>& values : cases) {
    Chart chart(KX_VARIANT_PARETO_PERCENT, {values});
    chart.hideLegend();
    const Recorded drawn(chart);
    ASSERT_EQ(drawn.result, E00_OK);
    std::vector<RecordedCall> shown = drawn.of("drawRect", kBar);
    ASSERT_EQ(shown.size(), values.size()) << values[0];
    std::stable_sort(shown.begin(), shown.end(),
                     [](auto& a, auto& b) { return a.points[0].x < b.points[0].x; });
    // Largest total first: the value ends of the bars fall from left to right, rectangles in device units
    // with y downwards, one unit of value the same length everywhere.
    std::vector<double> sorted = values;
    std::ranges::sort(sorted, std::greater<>());
    const auto end = [&](size_t k) {
      const auto& p = shown[k].points;
      return sorted[k] >= 0 ? -std::min(p[0].y, p[1].y) : -std::max(p[0].y, p[1].y);
    };
    const double unit = (end(0) - end(2)) / (sorted[0] - sorted[2]);
    EXPECT_GT(unit, 0) << values[0];
    EXPECT_NEAR(end(0) - end(1), unit * (sorted[0] - sorted[1]), 2) << values[0];
  }
}

// On a logarithmic Y1 the chart's range from the least value, which stacked bars put at 0, to the grand
// total still holds every bar: totals ten times apart end a decade apart, and the scale that a host asks for
// is the drawn one, a decade on either side of the data.
TEST(ParetoChart, ALogarithmicValueAxisHoldsEveryBar) {
  for (const uint16_t variant : {KX_VARIANT_PARETO, KX_VARIANT_PARETO_PERCENT}) {
    Chart chart(variant, {{4, 400, 40}});
    chart.hideLegend();
    ASSERT_EQ(chart.set(KX_ATTR_Y1_LOGARITHMIC, uint16_t{1}), 1);
    const Recorded drawn(chart);
    ASSERT_EQ(drawn.result, E00_OK) << variant;
    std::vector<RecordedCall> shown = drawn.of("drawRect", kBar);
    ASSERT_EQ(shown.size(), 3u) << variant;
    std::stable_sort(shown.begin(), shown.end(),
                     [](auto& a, auto& b) { return a.points[0].x < b.points[0].x; });
    const auto top = [&](size_t k) { return std::min(shown[k].points[0].y, shown[k].points[1].y); };
    const double decade = top(1) - top(0);
    EXPECT_GT(decade, 0) << variant;
    EXPECT_NEAR(top(2) - top(1), decade, 2) << variant;
    double lo = 0, hi = 0;
    ASSERT_EQ(GetAxisScaleMinMax(chart.get(), 0, &lo, &hi, nullptr), E00_OK) << variant;
    EXPECT_LE(lo, 4) << variant;
    EXPECT_GE(hi, 444) << variant;
  }
}

TEST(ParetoChart, EqualTotalsKeepTheDataOrderAndAZeroTotalHasNoShares) {
  Chart equal(KX_VARIANT_PARETO_PERCENT, {{3, 7, 3, 7}});
  const double shares[] = {0.35, 0.7, 0.85, 1.0};
  for (int16_t k = 0; k < 4; ++k) {
    double percent = 0, value = 0;
    GetGraphQDRDisplayValue(equal.get(), 1, k, &percent, &value, 0);
    EXPECT_NEAR(value, shares[k], 1e-12) << k;
  }
  // The category labels follow the order, and groups of equal totals keep the order of the data.
  const char* names[] = {"A", "B", "C", "D"};
  for (int16_t g = 0; g < 4; ++g) SetGraphGroupsLabel(equal.get(), g, names[g]);
  equal.hideLegend();
  const Recorded labelled(equal);
  std::vector<RecordedCall> labels = labelled.of("drawLabel", 272);
  std::stable_sort(labels.begin(), labels.end(),
                   [](auto& a, auto& b) { return a.points[0].x < b.points[0].x; });
  std::vector<std::string> texts;
  for (const RecordedCall& c : labels) texts.push_back(c.text);
  EXPECT_THAT(texts, ::testing::ElementsAre("B", "D", "A", "C"));
  Chart zero(KX_VARIANT_PARETO_PERCENT, {{0, 0}});
  const Recorded drawn(zero);
  EXPECT_EQ(drawn.result, E00_OK);
  double percent = -1, value = -1;
  GetGraphQDRDisplayValue(zero.get(), 1, 0, &percent, &value, 0);
  EXPECT_EQ(value, 0.0);
}

// The running share's legend entry reads the label that the host stored for the series that the type adds,
// the one after the data's last, as it names any series; where the legend lists the lines that the host
// names, the host names it through its value-format callback instead, asked for the cumulative line's object
// with the legend's series count.
int16_t nameTheShare(double, char* text, uint16_t size, uint16_t code, uint16_t object, int16_t series,
                     int16_t, uint32_t, void*, int32_t*, void*) {
  if (object != KX_OBJ_PARETO_CUMULATIVE) return 0;
  std::snprintf(text, size, "share %d %d", int(code), int(series));
  return 1;
}

TEST(ParetoChart, TheHostNamesTheRunningShareInTheLegend) {
  for (const bool host : {false, true}) {
    Chart chart(KX_VARIANT_PARETO_PERCENT, {{5, 20, 10}});
    ASSERT_EQ(SetGraphSeriesLabel(chart.get(), 0, "Complaints"), 1);
    EXPECT_EQ(SetGraphSeriesLabel(chart.get(), 1, "Running share"), 1);
    if (host) {
      chart.get()->storage.info.formatValue = nameTheShare;
      ASSERT_EQ(chart.set(KX_ATTR_LEGEND_STATISTIC_LINES, uint16_t{1}), 1);
    }
    const Recorded drawn(chart);
    ASSERT_EQ(drawn.result, E00_OK);
    std::vector<std::string> texts;
    for (const RecordedCall& call : drawn.of("drawLabel", KX_OBJ_LEGEND_TEXT))
      if (!call.text.empty()) texts.push_back(call.text);
    // Asked with format code 99 and the two series of the legend: the counts and their share.
    if (host)
      EXPECT_THAT(texts, ::testing::UnorderedElementsAre("Complaints", "share 99 2"));
    else
      EXPECT_THAT(texts, ::testing::UnorderedElementsAre("Complaints", "Running share"));
  }
}

// ---- Gantt ----

// Flat bars reach the device as rectangles.
TEST(GanttChart, BarsSpanStartToStartPlusDuration) {
  Chart chart(KX_VARIANT_GANTT, {{10, 5, 2, 3, 12, -4}});
  chart.hideLegend();
  chart.valueRange(0, 20);
  const Recorded drawn(chart);
  ASSERT_EQ(drawn.result, E00_OK);
  std::vector<RecordedCall> bars = drawn.of("drawRect", kBar);
  ASSERT_EQ(bars.size(), 3u);
  std::vector<Extent> spans;
  for (const RecordedCall& c : bars) {
    int lo = INT32_MAX, hi = INT32_MIN;
    for (const Point& p : c.points) lo = std::min(lo, p.x), hi = std::max(hi, p.x);
    spans.push_back({lo, hi});
  }
  std::vector<int16_t> groups;
  for (const RecordedCall& c : bars) groups.push_back(c.group);
  const auto of = [&](int16_t g) {
    return spans[std::find(groups.begin(), groups.end(), g) - groups.begin()];
  };
  const Scale scale(of(0).low, 10, of(0).high, 15);
  EXPECT_NEAR(scale.value(of(1).low), 2, 0.1);
  EXPECT_NEAR(scale.value(of(1).high), 5, 0.1);
  // A negative duration runs back from the start.
  EXPECT_NEAR(scale.value(of(2).low), 8, 0.1);
  EXPECT_NEAR(scale.value(of(2).high), 12, 0.1);
}

// On a logarithmic axis a bar runs from log10(start) to log10(start + duration); an end at or below 0 has
// no place and skips the bar.
TEST(GanttChart, LogarithmicBarsSpanTheLogarithmsOfTheirEnds) {
  Chart chart(KX_VARIANT_GANTT, {{10, 90, 100, 900, 0, 5, 50, -60}});
  chart.hideLegend();
  chart.set(KX_ATTR_Y1_LOGARITHMIC, uint16_t{1});
  chart.valueRange(1, 10000);
  const Recorded drawn(chart);
  ASSERT_EQ(drawn.result, E00_OK);
  std::vector<RecordedCall> bars = drawn.of("drawRect", kBar);
  ASSERT_EQ(bars.size(), 2u);
  std::sort(bars.begin(), bars.end(), [](auto& a, auto& b) { return a.group < b.group; });
  auto span = [](const RecordedCall& c) {
    int lo = INT32_MAX, hi = INT32_MIN;
    for (const Point& p : c.points) lo = std::min(lo, p.x), hi = std::max(hi, p.x);
    return Extent{lo, hi};
  };
  const Extent first = span(bars[0]), second = span(bars[1]);
  const Scale decades(first.low, 1, first.high, 2);
  EXPECT_NEAR(decades.value(second.low), 2, 0.05);
  EXPECT_NEAR(decades.value(second.high), 3, 0.05);
}

TEST(GanttChart, BarsKeepTheirLegendColoursWithASeriesHidden) {
  Chart chart(KX_VARIANT_GANTT, {{1, 2}, {3, 4}, {5, 6}});
  chart.color(0, kRed);
  chart.color(1, kGreen);
  chart.color(2, kBlue);
  chart.set(KX_ATTR_SERIES_HIDDEN, SeriesWordValue{0, 1});
  const Recorded drawn(chart);
  const std::vector<RecordedCall> bars = drawn.of("drawRect", kBar);
  ASSERT_EQ(bars.size(), 2u);
  for (const RecordedCall& c : bars) {
    ASSERT_TRUE(c.hasArea);
    const Rgb expected = c.series == 1 ? kGreen : kBlue;
    EXPECT_NE(c.series, 0);
    EXPECT_EQ(c.area.color.red, expected.red) << c.series;
    EXPECT_EQ(c.area.color.blue, expected.blue) << c.series;
  }
}

// The depth order from overlapping extents is the one that CheckOrder gives position by position.
TEST(GanttChart, DepthOrderMatchesCheckOrderAtEveryPosition) {
  Chart chart(KX_VARIANT_GANTT, {{1, 2}});
  std::mt19937 random(77);
  std::uniform_int_distribution<int> coordinate(-3000, 3000), size(10, 900);
  for (const Point16 shear : {Point16{300, 200}, Point16{-250, 150}, Point16{180, -220}}) {
    chart.get()->look.depth.ptDepthOffset = shear;
    // Bars of a task grid, some of them on one another, as the Gantt chart extrudes them.
    std::vector<Point3D16> corners(8 * 120);
    std::vector<DepthBarRec> bars(120);
    for (size_t i = 0; i < bars.size(); ++i) {
      Point3D16* c = &corners[8 * i];
      const int x0 = coordinate(random), y0 = coordinate(random) / 4 * 4;
      const int x1 = x0 + size(random), y1 = y0 + size(random) / 3;
      const Point3D16 front[4] = {{int16_t(x1), int16_t(y0), 0},
                                  {int16_t(x1), int16_t(y1), 0},
                                  {int16_t(x0), int16_t(y1), 0},
                                  {int16_t(x0), int16_t(y0), 0}};
      for (int k = 0; k < 4; ++k) {
        c[k] = front[k];
        c[k + 4] = {int16_t(front[k].x + shear.x), int16_t(front[k].y + shear.y), 0};
      }
      DepthBarRec& r = bars[i];
      r.corners = c;
      r.sequence = static_cast<int16_t>(i);
      GetExtents(c, 8, &r.minX, &r.maxX, &r.maxY, &r.minY);
    }
    std::vector<DepthBarRec> expected = bars;
    for (int32_t i = 0; i < int32_t(expected.size()); ++i)
      CheckOrder(chart.get(), expected.data(), int32_t(expected.size()), i);
    orderOverlappingBars(chart.get(), bars);
    std::vector<int16_t> want, got;
    for (const DepthBarRec& r : expected) want.push_back(r.sequence);
    for (const DepthBarRec& r : bars) got.push_back(r.sequence);
    EXPECT_EQ(got, want) << shear.x << " " << shear.y;
    // The fixture must make the order matter.
    std::vector<int16_t> plain(bars.size());
    std::iota(plain.begin(), plain.end(), int16_t{0});
    EXPECT_NE(want, plain);
  }
}

// Lays the chart out and draws it: the left quarter of the picture holds names, and none of their ink
// touches the picture's left edge.
void expectNamesClearOfTheLeftEdge(Chart& chart) {
  ASSERT_EQ(ZR_PlaceDefaultElements(chart.get(), 0x4EFF7F, 0, kWidth, kHeight), E00_OK);
  const Image image = chart.png();
  ASSERT_EQ(image.width, kWidth);
  const Argb white = Rgb{65535, 65535, 65535}.argb();
  int inked = 0, anywhere = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width / 4; ++x)
      if (image.at(x, y) != white) ++(x < 3 ? inked : anywhere);
  EXPECT_GT(anywhere, 0);  // the names are drawn
  EXPECT_EQ(inked, 0);
}

// The layout gives the task names room at the left, where the Gantt chart's category axis stands: no text
// touches the picture's left edge.
TEST(GanttChart, TheLayoutLeavesRoomForTheTaskNames) {
  Chart chart(KX_VARIANT_GANTT, {{0, 10, 8, 12, 18, 6}, {0, 12, 11, 14, 24, 7}});
  const char* names[] = {"Design and review", "", "Build", "", "Acceptance test", ""};
  for (int16_t g = 0; g < 6; ++g) SetGraphGroupsLabel(chart.get(), g, names[g]);
  expectNamesClearOfTheLeftEdge(chart);
}

// The names of a spectral map's rows stand left of its grid: the layout gives them room, so that no text
// touches the picture's left edge.
TEST(SpectralMap, TheLayoutLeavesRoomForTheRowNames) {
  Chart chart(KX_VARIANT_SPECTRAL, {{12, 35, 58}, {45, 52, 61}, {88, 95, 72}});
  const char* names[] = {"Hydraulic press", "Lathe", "Milling machine"};
  for (int16_t s = 0; s < 3; ++s) SetGraphSeriesLabel(chart.get(), s, names[s]);
  expectNamesClearOfTheLeftEdge(chart);
}

// ---- Multi-bar ----

TEST(MultiBarChart, OneCellForEachVisibleSeriesAndTheHiddenOneStaysHidden) {
  PresetChart chart(kMultiBarEntry, {{1, 2}, {3, 4}, {5, 6}});
  const char* names[] = {"North", "Central", "South"};
  for (int16_t s = 0; s < 3; ++s) SetGraphSeriesLabel(chart.get(), s, names[s]);
  chart.set(KX_ATTR_SERIES_HIDDEN, SeriesWordValue{0, 1});
  const Recorded drawn(chart);
  ASSERT_EQ(drawn.result, E00_OK);
  std::vector<std::string> titles;
  for (const RecordedCall& c : drawn.of("drawLabel", kTitle))
    if (c.group == -3) titles.push_back(c.text);
  EXPECT_THAT(titles, ::testing::ElementsAre("Central", "South"));
  std::vector<int16_t> barSeries;
  for (const RecordedCall& c : drawn.of("drawRect", kBar)) barSeries.push_back(c.series);
  EXPECT_THAT(barSeries, ::testing::UnorderedElementsAre(1, 1, 2, 2));
  SeriesWordValue hidden{0, 0};
  GetGraphAttr(chart.get(), 1, 1, -3, -3, KX_ATTR_SERIES_HIDDEN, &hidden);
  EXPECT_EQ(hidden.value, 1);
  int16_t columns = 0;
  GetGraphAttr(chart.get(), 1, 1, -3, -3, KX_ATTR_PIES_PER_ROW, &columns);
  EXPECT_EQ(columns, 2);  // int(sqrt(2) + 1)
}

// ---- Spectral map ----

// The drawn cells of a spectral map on a manual range of 0 to 100, without its legend.
std::vector<RecordedCall> spectralCells(Chart& chart, int16_t bands) {
  chart.hideLegend();
  chart.set(KX_ATTR_COLOR_COUNT, bands);
  chart.valueRange(0, 100);
  const Recorded drawn(chart);
  EXPECT_EQ(drawn.result, E00_OK);
  std::vector<RecordedCall> cells;
  for (const RecordedCall& c : drawn.device.calls)
    if (c.object == kCell && !c.detected) cells.push_back(c);
  return cells;
}

TEST(SpectralMap, ValuesFallIntoTheirBandsAndCellsAreHitInEveryColumn) {
  Chart chart(KX_VARIANT_SPECTRAL, {{10, 50, 100}});
  std::vector<RecordedCall> cells = spectralCells(chart, 5);
  ASSERT_EQ(cells.size(), 3u);
  std::sort(cells.begin(), cells.end(), [](auto& a, auto& b) { return a.points[0].x < b.points[0].x; });
  EXPECT_EQ(cells[0].series, 0);
  EXPECT_EQ(cells[1].series, 2);
  EXPECT_EQ(cells[2].series, 4);

  DrawEnv* env = ZR_DryRunTheGraph(chart.get(), 1, 1, 1, kWidth, kHeight);
  ASSERT_NE(env, nullptr);
  const Box& frame = chart.get()->look.boxPlotFrame;
  const int width = frame.right - frame.left;
  const int16_t bands[] = {0, 2, 4};
  for (int g = 0; g < 3; ++g) {
    const Point centre{frame.left + width * (2 * g + 1) / 6, (frame.top + frame.bottom) / 2};
    DetNodeRef ref{};
    ASSERT_TRUE(FindDetNode(env, chart.get(), &centre, &ref)) << g;
    const DetNode* node = LockDetNodeRef(&ref);
    EXPECT_EQ(node->objectID, kCell) << g;
    EXPECT_EQ(node->seriesID, bands[g]) << g;
  }
  kx_FreeDevice(env);
}

TEST(SpectralMap, NoBandsDrawNoCells) {
  Chart chart(KX_VARIANT_SPECTRAL, {{10, 50}});
  chart.set(KX_ATTR_COLOR_COUNT, int16_t{0});
  const Recorded drawn(chart);
  EXPECT_EQ(drawn.result, E00_OK);
  for (const RecordedCall& c : drawn.device.calls) EXPECT_NE(c.object, kCell);
}

// A maximum at or below 0 ends the bands at the maximum, which joins the last band.
TEST(SpectralMap, ANegativeMaximumStillFillsTheLastBand) {
  Chart chart(KX_VARIANT_SPECTRAL, {{-100, -60, -10}});
  chart.set(KX_ATTR_COLOR_COUNT, int16_t{2});
  chart.valueRange(-100, -10);
  const Recorded drawn(chart);
  std::vector<int16_t> bands;
  for (const RecordedCall& c : drawn.device.calls)
    if (c.object == kCell) bands.push_back(c.series);
  EXPECT_THAT(bands, ::testing::UnorderedElementsAre(0, 0, 1));
}

// A legend taller than wide stacks the bands downwards, band 0 on top, in equal parts of its inner box; its
// scale is drawn with the Y1 direction turned, which the axis has back afterwards.
TEST(SpectralMap, AVerticalLegendStacksTheBandsAndLeavesTheScaleAsItWas) {
  Chart chart(KX_VARIANT_SPECTRAL, {{10, 50, 100}});
  chart.set(KX_ATTR_COLOR_COUNT, int16_t{4});
  chart.valueRange(0, 100);
  Box& legend = chart.get()->look.legend.boxLegend;
  legend = {-5000, -1000, 1000, -2000};  // wider than tall
  { const Recorded across(chart); }
  const AxisRecord& y1 = chart.get()->look.axisY1;
  const double from = y1.fFrom, to = y1.fTo;
  legend = {-1000, 3000, 1000, -3000};  // 2000 by 6000
  const Recorded drawn(chart);
  ASSERT_EQ(drawn.result, E00_OK);
  EXPECT_EQ(y1.fFrom, from);
  EXPECT_EQ(y1.fTo, to);
  std::vector<RecordedCall> swatches;
  for (const RecordedCall& c : drawn.device.calls)
    if (c.object == 351 && !c.detected) swatches.push_back(c);
  ASSERT_EQ(swatches.size(), 4u);
  auto top = [](const RecordedCall& c) {
    int m = INT32_MAX;
    for (const Point& p : c.points) m = std::min(m, p.y);
    return m;
  };
  auto height = [&](const RecordedCall& c) {
    int m = INT32_MIN;
    for (const Point& p : c.points) m = std::max(m, p.y);
    return m - top(c);
  };
  for (int16_t k = 0; k < 4; ++k) {
    EXPECT_EQ(swatches[k].series, k);
    EXPECT_EQ(swatches[k].group, -4 - k);
    // Pixels grow downwards: each band lies below the one before, all of one height (inner 4800 of 6000).
    if (k > 0) {
      EXPECT_GT(top(swatches[k]), top(swatches[k - 1]));
    }
    EXPECT_NEAR(height(swatches[k]), height(swatches[0]), 1);
  }
}

// Every band has a border entry of its own, like the series' borders, also beyond the series count.
TEST(SpectralMap, BandsBeyondTheSeriesCountHaveBordersLikeTheOthers) {
  Chart chart(KX_VARIANT_SPECTRAL, {{10, 90}});
  std::vector<RecordedCall> cells = spectralCells(chart, 5);
  ASSERT_EQ(cells.size(), 2u);
  std::sort(cells.begin(), cells.end(), [](auto& a, auto& b) { return a.series < b.series; });
  ASSERT_EQ(cells[1].series, 4);
  EXPECT_EQ(cells[1].hasLine, cells[0].hasLine);
  EXPECT_EQ(cells[1].line.color.opacity, cells[0].line.color.opacity);
  EXPECT_EQ(cells[1].line.color.red, cells[0].line.color.red);
  EXPECT_EQ(cells[1].line.width, cells[0].line.width);
}

// Beyond the riser detection limit, Gantt and waterfall bars are drawn but not recorded for hit testing.
TEST(SpecialBarDrawers, BarsBeyondTheDetectionLimitAreNotRecorded) {
  Chart gantt(KX_VARIANT_GANTT, {{1, 2, 4, 3}, {2, 2, 5, 1}});
  PresetChart waterfall(kWaterfallEntry, {{10, 5, -3}, {2, 1, 4}});
  for (Chart* chart : {&gantt, static_cast<Chart*>(&waterfall)}) {
    for (const uint16_t limit : {uint16_t{1024}, uint16_t{2}}) {
      SetRiserDetNodeLimit(chart->get(), limit);
      RecordingDevice device(true);
      const Rect pixels{0, 0, kWidth, kHeight};
      DESetDestRect(device.env(), &pixels);
      DESetDrawMode(device.env(), 3);
      ASSERT_EQ(DrawTheGraph(device.env(), chart->get(), 1, 1, 1), E00_OK);
      size_t drawn = 0, recorded = 0;
      for (const RecordedCall& c : device.calls) {
        if (c.object == kBar) ++(c.detected ? recorded : drawn);
        if (c.object == KX_OBJ_NONE && !c.detected) ++drawn;
      }
      EXPECT_GE(drawn, 4u) << limit;
      EXPECT_EQ(recorded > 0, limit == 1024) << limit;
    }
  }
}

// With no series or no groups the drawers draw nothing and answer 0.
TEST(SpecialBarDrawers, DrawNothingWithoutData) {
  Chart chart(KX_VARIANT_GANTT, {{1, 2}});
  Graph& g = *chart.get();
  DataAccessor* acc = AllocDataAccessor();
  ASSERT_EQ(AccBindPath(g.look.type.nGraphType, &g.look, &g.dataLook, acc, &g.storage), E00_OK);
  chart.set(KX_ATTR_SERIES_HIDDEN, SeriesWordValue{0, 1});
  AccBindPath(g.look.type.nGraphType, &g.look, &g.dataLook, acc, &g.storage);
  RecordingDevice device;
  const Box& f = kFrame;
  EXPECT_EQ(Gantt2D(device.env(), &g, acc, f.left, f.top, f.right, f.bottom), E00_OK);
  EXPECT_EQ(SpecMap2D(device.env(), &g, acc, f.left, f.top, f.right, f.bottom), E00_OK);
  EXPECT_EQ(MultiBars2D(device.env(), &g, acc, f.left, f.top, f.right, f.bottom, 0), E00_OK);
  EXPECT_EQ(WaterFall2D(device.env(), &g, acc, f.left, f.top, f.right, f.bottom, 1), E00_OK);
  EXPECT_EQ(Pareto(device.env(), &g, acc, f.left, f.top, f.right, f.bottom, 1), E00_OK);
  EXPECT_TRUE(device.calls.empty());
  AccUnBindPath(&g.look, &g.dataLook, acc, &g.storage);
  FreeDataAccessor(acc);
}

}  // namespace
}  // namespace kx::test
