// Value axes over the data that reports chart: rates and shares below 1, measurements far below or above
// it, dates and times. Each scale reads as the data: its labels are distinct, ordered and cover the data,
// every bar ends where its value says on every device, and GetAxisScaleMinMax answers the drawn ends.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "charts/chart_fixture.h"
#include "support/device_pictures.h"
#include "support/svg_document.h"
#include "support/svg_ink.h"

namespace kx::test {
namespace {

const auto* const library = ::testing::AddGlobalTestEnvironment(new Library);

// The texts of one object in an SVG export of the laid-out chart.
std::vector<std::string> svgTextsOf(GraphPtr graph, uint16_t object) {
  DrawEnv* device = kx_AllocDevice(KX_DEVICE_SVG);
  kx_SetSize(device, kWidth, kHeight);
  kx_SetOutputFormat(device, KX_OUTPUT_SVG);
  void* buffer = nullptr;
  uint32_t size = 0;
  EXPECT_EQ(kx_ExportToMemory(graph, device, &buffer, &size), E00_OK);
  const SvgDocument svg(std::string_view(static_cast<const char*>(buffer), size));
  kx_FreeMemory(device, buffer);
  kx_FreeDevice(device);
  EXPECT_TRUE(svg.wellFormed()) << svg.error();
  std::vector<std::string> texts;
  for (const SvgElement& e : svg.texts({.object = object})) texts.push_back(e.text);
  return texts;
}

// Day numbers count from 31 December 1899 (day 0 up to 1), with 1900 a leap year: from March 1900 on they
// are the days since 30 December 1899, before it one fewer.
double dayNumber(int month, int day, int year) {
  // Days from 1 March of year 0 of the proleptic calendar, by the usual civil-from-days count.
  const auto civil = [](int y, int m, int d) {
    y -= m <= 2 ? 1 : 0;
    const int era = y / 400, yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    return era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy;
  };
  const int days = civil(year, month, day) - civil(1899, 12, 30);
  return days < 61 ? days - 1 : days;
}

enum class Reads { number, money, date, time };

// A label as the value it shows: a number, "M/D/YYYY", or "hh:mm AM" as a share of the day.
double valueOf(const std::string& text, Reads reads) {
  if (reads == Reads::date) {
    int m = 0, d = 0, y = 0;
    EXPECT_EQ(std::sscanf(text.c_str(), "%d/%d/%d", &m, &d, &y), 3) << text;
    return dayNumber(m, d, y);
  }
  if (reads == Reads::money) {
    EXPECT_EQ(text.front(), '$') << text;
    return std::strtod(text.c_str() + 1, nullptr);
  }
  if (reads == Reads::time) {
    int h = 0, m = 0;
    char half[3] = {};
    EXPECT_EQ(std::sscanf(text.c_str(), "%d:%d %2s", &h, &m, half), 3) << text;
    const int hour = h % 12 + (std::string(half) == "PM" ? 12 : 0);
    return (hour * 60 + m) / 1440.0;
  }
  return std::strtod(text.c_str(), nullptr);
}

struct Kind {
  const char* name;
  std::vector<double> values;
  bool log = false;
  uint16_t formatCode = 0;  // 0 leaves the plain format
  Reads reads = Reads::number;
  // Dates whose ticks stand on the first of a month, or of a year.
  enum class Ticks : uint8_t { any, monthStarts, yearStarts } ticks = Ticks::any;
  double step = 0;  // a step that the host gives, 0 none
};

// Whether a label "M/D/YYYY" is the first of a month (or of January).
bool startsA(const std::string& text, Kind::Ticks ticks) {
  int m = 0, d = 0, y = 0;
  if (std::sscanf(text.c_str(), "%d/%d/%d", &m, &d, &y) != 3) return false;
  return d == 1 && (ticks != Kind::Ticks::yearStarts || m == 1);
}

// Where a value stands between the scale's ends, as a share of the axis.
double shareOf(double v, double lo, double hi, bool log) {
  return log ? (std::log10(v) - std::log10(lo)) / (std::log10(hi) - std::log10(lo)) : (v - lo) / (hi - lo);
}

TEST(ValueScale, ReadsAsItsData) {
  const double day = dayNumber(3, 4, 2024);
  const Kind kinds[] = {
      {"shares", {0.1, 0.3, 0.5, 0.25}},
      {"rates", {0.001, 0.0025, 0.004, 0.002}},
      {"hello's sales in ten thousands", {1.25, 1.1, 1.45, 1.3}},
      {"measurements of 1e-7", {1e-7, 2.5e-7, 3e-7}},
      {"either side of zero", {-0.0004, 0.0001, 0.0003}},
      {"below the old tolerance", {1e-15, 5e-15, 1e-14}},
      {"near the smallest doubles", {1e-300, 2e-300, 3e-300}},
      {"logarithmic, to the largest double", {1e300, 1e305, 1.7e308}, true},
      {"logarithmic over three hundred decades", {1, 1e100, 1e200, 1e300}, true},
      {"logarithmic, below 1e-13", {1e-14, 1e-3, 1}, true},
      {"eight days", {day, day + 2, day + 5, day + 8}, false, 50, Reads::date},
      {"six hours", {0.25, 0.3, 0.4, 0.5}, false, 47, Reads::time},
      {"fourteen months",
       {dayNumber(1, 15, 2024), dayNumber(6, 1, 2024), dayNumber(3, 10, 2025)},
       false,
       50,
       Reads::date,
       Kind::Ticks::monthStarts},
      {"nine years",
       {dayNumber(2, 1, 2016), dayNumber(1, 1, 2020), dayNumber(1, 20, 2025)},
       false,
       50,
       Reads::date,
       Kind::Ticks::yearStarts},
      // Whole steps of centuries from year 0 would start before 1900, whose days no label can show.
      {"two thousand years",
       {dayNumber(1, 1, 1950), dayNumber(6, 1, 2950), dayNumber(1, 20, 3950)},
       false,
       50,
       Reads::date,
       Kind::Ticks::yearStarts},
      {"seventy centuries",
       {dayNumber(1, 1, 1927), dayNumber(6, 1, 5000), dayNumber(1, 20, 8999)},
       false,
       50,
       Reads::date,
       Kind::Ticks::yearStarts},
      // Dollars with two decimals (format code 7 carrying them), stepped by a quarter.
      {"currency by the quarter",
       {0.25, 1.1, 2},
       false,
       static_cast<uint16_t>(KX_FORMAT_CODE_HAS_DECIMALS | 2 << 8 | 7),
       Reads::money,
       Kind::Ticks::any,
       0.25},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    Chart chart(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, {k.values});
    chart.hideLegend();
    if (k.log) {
      EXPECT_EQ(chart.set(KX_ATTR_Y1_LOGARITHMIC, uint16_t{1}), 1);
    }
    if (k.formatCode) {
      EXPECT_EQ(chart.set(KX_ATTR_Y1_LABEL_FORMAT_CODE, k.formatCode), 1);
    }
    if (k.step > 0) {
      MajorStepValue step{};
      step.on = 1;
      step.step = k.step;
      EXPECT_EQ(chart.set(KX_ATTR_Y1_MAJOR_STEP, step), 1);
    }
    layOut(chart, kWidth, kHeight);

    const std::vector<std::string> texts = svgTextsOf(chart.get(), KX_OBJ_Y1_LABEL);
    ASSERT_GE(texts.size(), 2U);
    std::vector<double> shown;
    shown.reserve(texts.size());
    for (const std::string& t : texts) shown.push_back(valueOf(t, k.reads));
    if (k.ticks != Kind::Ticks::any) {
      for (const std::string& t : texts) EXPECT_TRUE(startsA(t, k.ticks)) << testing::PrintToString(texts);
    }
    for (size_t i = 1; i < texts.size(); ++i) {
      EXPECT_NE(texts[i], texts[i - 1]) << testing::PrintToString(texts);
      EXPECT_LT(shown[i - 1], shown[i]) << testing::PrintToString(texts);
    }
    // The scale runs from its first label to its far end, which is labelled where the labels' step lands on
    // it; short of it, the last label stands less than a step below it.
    double min = 0, max = 0;
    EXPECT_EQ(GetAxisScaleMinMax(chart.get(), 0, &min, &max, nullptr), E00_OK);
    const double lo = shown.front(), hi = max;
    const auto [least, most] = std::minmax_element(k.values.begin(), k.values.end());
    EXPECT_LE(lo, *least) << testing::PrintToString(texts);
    EXPECT_GE(hi, *most) << testing::PrintToString(texts);
    const double slack = k.log ? 1e-9 * hi : 1e-9 * (hi - lo);
    EXPECT_NEAR(min, lo, k.log ? 1e-9 * lo : slack);
    const auto apart = [&](double a, double b) { return k.log ? std::log10(b / a) : b - a; };
    EXPECT_GE(apart(shown.back(), hi), -1e-9) << testing::PrintToString(texts);
    EXPECT_LT(apart(shown.back(), hi), apart(shown[0], shown[1]) - 1e-9 * std::abs(apart(shown[0], shown[1])))
        << testing::PrintToString(texts);

    for (const uint32_t device : {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO, KX_DEVICE_SVG}) {
      SCOPED_TRACE(device);
      const std::vector<DetectedNode> nodes =
          detectedOn(chart.get(), device, kWidth, kHeight, {KX_OBJ_PLOT_FRAME, KX_OBJ_BAR, KX_OBJ_Y1_LABEL});
      const DetectedNode* frame = nullptr;
      std::vector<const DetectedNode*> bars, labels;
      for (const DetectedNode& n : nodes) {
        if (n.object == KX_OBJ_PLOT_FRAME && !frame) frame = &n;
        if (n.object == KX_OBJ_BAR) bars.push_back(&n);
        if (n.object == KX_OBJ_Y1_LABEL) labels.push_back(&n);
      }
      ASSERT_NE(frame, nullptr);
      ASSERT_EQ(bars.size(), k.values.size());
      EXPECT_EQ(labels.size(), texts.size());
      const double bottom = std::min(frame->bounds.top, frame->bounds.bottom);
      const double top = std::max(frame->bounds.top, frame->bounds.bottom);
      const double pixel = 32768.0 / kHeight;  // virtual units
      for (const DetectedNode* bar : bars) {
        ASSERT_LT(size_t(bar->group), k.values.size());
        const double v = k.values[size_t(bar->group)];
        // A bar below zero ends at its bottom.
        const double end = v < 0 ? std::min(bar->bounds.top, bar->bounds.bottom)
                                 : std::max(bar->bounds.top, bar->bounds.bottom);
        EXPECT_NEAR(end, bottom + shareOf(v, lo, hi, k.log) * (top - bottom), pixel) << "bar of " << v;
      }
    }
  }
}

// The minor lines of an axis of dates stepped by two months stand where the calendar puts them, as the
// ticks do: one line on the first of the month between, two at the thirds of each interval's own days.
TEST(ValueScale, MinorLinesOfAMonthSteppedAxisFollowTheCalendar) {
  const std::vector<double> days = {dayNumber(1, 15, 2024), dayNumber(6, 1, 2024), dayNumber(3, 10, 2025)};
  for (const int16_t count : {1, 2}) {
    SCOPED_TRACE(count);
    Chart chart(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, {days});
    chart.hideLegend();
    EXPECT_EQ(chart.set(KX_ATTR_Y1_LABEL_FORMAT_CODE, uint16_t{50}), 1);
    DivisionsValue divisions{};
    EXPECT_EQ(GetGraphAttr(chart.get(), 1, 1, -3, -3, KX_ATTR_Y1_DIVISIONS, &divisions), 1);
    divisions.minorGiven = 1;
    divisions.minorStyle = 1;
    divisions.minorCount = count;
    EXPECT_EQ(chart.set(KX_ATTR_Y1_DIVISIONS, divisions), 1);
    uint16_t flags = 0;
    EXPECT_EQ(GetGraphAttr(chart.get(), 1, 1, -3, -3, KX_ATTR_Y1_FLAGS, &flags), 1);
    EXPECT_EQ(chart.set(KX_ATTR_Y1_FLAGS, static_cast<uint16_t>(flags | 8)), 1);
    layOut(chart, kWidth, kHeight);
    double lo = 0, hi = 0;
    ASSERT_EQ(GetAxisScaleMinMax(chart.get(), 0, &lo, &hi, nullptr), E00_OK);
    ASSERT_EQ(lo, dayNumber(1, 1, 2024));
    ASSERT_EQ(hi, dayNumber(5, 1, 2025));
    // The ticks by hand, the first of every second month, and the minor lines between them.
    std::vector<double> expected;
    for (int m = 0; m < 16; m += 2) {
      const double from = dayNumber(1 + m % 12, 1, 2024 + m / 12);
      const double to = dayNumber(1 + (m + 2) % 12, 1, 2024 + (m + 2) / 12);
      if (count == 1) expected.push_back(dayNumber(2 + m % 12, 1, 2024 + m / 12));
      for (int k = 1; count == 2 && k <= 2; ++k) expected.push_back(from + (to - from) * k / 3);
    }
    // Where the lines stand, as the middle of their hit bands; the major lines at the ends mark the axis's.
    std::vector<double> major, minor;
    for (const DetectedNode& n : detectedOn(chart.get(), KX_DEVICE_BITMAP, kWidth, kHeight,
                                            {KX_OBJ_Y1_MAJOR_GRID, KX_OBJ_Y1_MINOR_GRID}))
      (n.object == KX_OBJ_Y1_MAJOR_GRID ? major : minor).push_back((n.bounds.top + n.bounds.bottom) / 2.0);
    std::ranges::sort(major);
    std::ranges::sort(minor);
    ASSERT_EQ(major.size(), 9U);
    ASSERT_EQ(minor.size(), expected.size());
    const double bottom = major.front(), top = major.back();
    // A quarter of a day, in virtual units: the mean step would put them a day or two off.
    const double slack = std::max(2.0, (top - bottom) / (hi - lo) / 4);
    for (size_t i = 0; i < minor.size(); ++i)
      EXPECT_NEAR(minor[i], bottom + (expected[i] - lo) / (hi - lo) * (top - bottom), slack) << "line " << i;
  }
}

// A host's range of 95 to 106 steps by 2 from 96, half a step above its own end: on every device and at
// sizes small and large, both ends stay labelled and no label crowds another (the step's "96" gives way to
// the range's "95"), with a clear gap of at least half a label between neighbours.
TEST(ValueScale, EndsOfAnOddRangeStayLabelledAndUncrowded) {
  Chart chart(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, {{96, 100, 104}});
  chart.hideLegend();
  chart.valueRange(95, 106);
  for (const auto& [width, height] : {std::pair<uint16_t, uint16_t>{kWidth, kHeight}, {320, 240}}) {
    layOut(chart, width, height);
    const std::vector<std::string> texts = svgTextsOf(chart.get(), KX_OBJ_Y1_LABEL);
    ASSERT_GE(texts.size(), 3U);
    EXPECT_EQ(texts.front(), "95");
    EXPECT_EQ(texts.back(), "106");
    for (const uint32_t device : {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO, KX_DEVICE_SVG}) {
      SCOPED_TRACE(testing::Message() << device << " at " << width << " by " << height);
      std::vector<Rect> boxes;
      for (const DetectedNode& n : detectedOn(chart.get(), device, width, height, {KX_OBJ_Y1_LABEL}))
        boxes.push_back(n.bounds);
      ASSERT_EQ(boxes.size(), texts.size());
      std::ranges::sort(boxes, [](const Rect& a, const Rect& b) { return a.bottom < b.bottom; });
      for (size_t i = 1; i < boxes.size(); ++i) {
        const double high = std::abs(boxes[i].top - boxes[i].bottom);
        EXPECT_GE(boxes[i].bottom - boxes[i - 1].top, high / 2) << "label " << i << " crowds the one below";
      }
    }
  }
}

}  // namespace
}  // namespace kx::test

namespace kx::test {
namespace {

// The labels of the first value axis, as the recording device receives them.
std::vector<std::string> y1Labels(Chart& chart) {
  const Recorded drawing(chart);
  EXPECT_EQ(drawing.result, E00_OK);
  std::vector<std::string> texts;
  for (const RecordedCall& call : drawing.of("drawLabel", KX_OBJ_Y1_LABEL)) texts.push_back(call.text);
  return texts;
}

// A new graph steps as its data need; the switch still rounds the steps to whole numbers, and DetermineScale
// still rounds them always.
TEST(ValueScale, NewGraphsTakeFractionalStepsAndTheSwitchStillRounds) {
  const std::vector<std::string> fine = {"0", "0.1", "0.2", "0.3", "0.4", "0.5"};
  const std::vector<std::string> whole = {"0", "1"};
  for (const bool rounded : {false, true}) {
    Chart chart(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, {{0.1, 0.3, 0.5}});
    chart.hideLegend();
    if (rounded) SetAxisFractionalGrids(chart.get(), 0, 0);
    layOut(chart, kWidth, kHeight);
    EXPECT_EQ(y1Labels(chart), rounded ? whole : fine);
    double min = 0, max = 0;
    uint16_t ticks = 0;
    EXPECT_EQ(GetAxisScaleMinMax(chart.get(), 0, &min, &max, &ticks), E00_OK);
    EXPECT_DOUBLE_EQ(max, rounded ? 1 : 0.5);
    EXPECT_EQ(ticks, rounded ? 0 : 4);
  }
  DetermineScaleRec rec{};
  rec.dataMin = 0;
  rec.dataMax = 0.5;
  EXPECT_EQ(DetermineScale(&rec), E00_OK);
  EXPECT_DOUBLE_EQ(rec.scaleMin, 0);
  EXPECT_DOUBLE_EQ(rec.scaleMax, 1);
  EXPECT_EQ(rec.interiorTicks, 0);
}

// GetAxisScaleMinMax answers the Y1 axis that the next drawing draws: ends `ends`, which the drawing labels
// `labels`, with one label at each interior tick between them.
void expectTheNextDrawnY1(Chart& chart, std::pair<double, double> ends,
                          const std::pair<std::string, std::string>& labels) {
  double min = -1, max = -1;
  uint16_t ticks = 0;
  EXPECT_EQ(GetAxisScaleMinMax(chart.get(), 0, &min, &max, &ticks), E00_OK);
  EXPECT_DOUBLE_EQ(min, ends.first);
  EXPECT_DOUBLE_EQ(max, ends.second);
  const std::vector<std::string> drawn = y1Labels(chart);
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn.front(), labels.first);
  EXPECT_EQ(drawn.back(), labels.second);
  EXPECT_EQ(ticks + 2U, drawn.size());
}

// The answer follows the graph's type now, not the one an earlier drawing had: a percent chart's -1 to 1
// clamp and its shares are gone once the chart is side by side, before the next layout as after it.
TEST(ValueScale, GetAxisScaleMinMaxFollowsATypeChange) {
  Chart chart(KX_VARIANT_VERTICAL_BAR_PERCENT, {{35, 20}, {10, 30}});
  chart.hideLegend();
  layOut(chart, kWidth, kHeight);
  EXPECT_EQ(y1Labels(chart).back(), "100%");
  ASSERT_EQ(ChangeGraphType(chart.get(), KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE), 1);
  for (const bool laidOut : {false, true}) {
    SCOPED_TRACE(laidOut ? "after the layout" : "before the layout");
    if (laidOut) layOut(chart, kWidth, kHeight);
    expectTheNextDrawnY1(chart, {0, 35}, {"0", "35"});
  }
}

// A percent chart draws its shares on a linear axis whatever Y1's log word says, and the answer is that
// axis from the layout on, before its first drawing as after it: upright and on their side, bars, areas and
// lines, with the word on and off. The word stays as the host set it until the chart is drawn.
TEST(ValueScale, GetAxisScaleMinMaxOfAPercentChartIsTheDrawnLinearAxis) {
  const int16_t variants[] = {KX_VARIANT_VERTICAL_BAR_PERCENT, KX_VARIANT_HORIZONTAL_BAR_PERCENT,
                              KX_VARIANT_VERTICAL_AREA_PERCENT, KX_VARIANT_HORIZONTAL_LINE_PERCENT};
  for (const int16_t variant : variants)
    for (const uint16_t logarithmic : {0, 1}) {
      SCOPED_TRACE("variant " + std::to_string(variant) + (logarithmic ? ", log word on" : ", log word off"));
      Chart chart(variant, {{35, 20, 50}, {10, 30, 50}});
      chart.hideLegend();
      ASSERT_EQ(chart.set(KX_ATTR_Y1_LOGARITHMIC, logarithmic), 1);
      layOut(chart, kWidth, kHeight);
      for (const bool drawn : {false, true}) {
        SCOPED_TRACE(drawn ? "after a drawing" : "before the first drawing");
        uint16_t word = 7;
        GetGraphAttr(chart.get(), 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_Y1_LOGARITHMIC, &word);
        if (!drawn) {
          EXPECT_EQ(word, logarithmic);
        }
        expectTheNextDrawnY1(chart, {0, 1}, {"0%", "100%"});
      }
    }
}

}  // namespace
}  // namespace kx::test

namespace kx::test {
namespace {

// Bars of 10, 50, 20 and 15 on a host's range of 0 to 30, under each off-scale mode, on every device: mode
// 0 leaves the bar of 50 out (no bar of no length at its base), modes 1 to 3 end it at the plot's edge, and
// every other bar ends where its value says. No bar reaches past the plot, and the cut bar is hit there.
TEST(OffScaleMode, BarsBeyondAGivenRange) {
  const std::vector<double> values = {10, 50, 20, 15};
  const struct {
    int16_t variant;
    bool vertical, stacked;
  } layouts[] = {{KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, true, false},
                 {KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE, false, false},
                 {KX_VARIANT_VERTICAL_BAR_STACKED, true, true}};
  for (const auto& l : layouts) {
    for (const uint16_t mode : {0, 1, 2, 3}) {
      SCOPED_TRACE(testing::Message() << "variant " << l.variant << " mode " << mode);
      std::vector<std::vector<double>> rows = {values};
      if (l.stacked) rows.push_back({5, 5, 5, 5});
      Chart chart(l.variant, rows);
      chart.hideLegend();
      chart.valueRange(0, 30);
      EXPECT_EQ(chart.set(KX_ATTR_Y1_OFF_SCALE_MODE, mode), 1);
      layOut(chart, kWidth, kHeight);
      for (const uint32_t device : {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO, KX_DEVICE_SVG}) {
        SCOPED_TRACE(device);
        const std::vector<DetectedNode> nodes =
            detectedOn(chart.get(), device, kWidth, kHeight, {KX_OBJ_PLOT_FRAME, KX_OBJ_BAR});
        ASSERT_FALSE(nodes.empty());
        ASSERT_EQ(nodes[0].object, KX_OBJ_PLOT_FRAME);
        const Rect& f = nodes[0].bounds;
        // Along the values: from the frame's bottom up, or from its left to the right.
        const double from = l.vertical ? std::min(f.top, f.bottom) : std::min(f.left, f.right);
        const double to = l.vertical ? std::max(f.top, f.bottom) : std::max(f.left, f.right);
        const double pixel = 32768.0 / (l.vertical ? kHeight : kWidth);
        bool beyondShown = false;
        for (const DetectedNode& n : nodes) {
          if (n.object != KX_OBJ_BAR) continue;
          const double low =
              l.vertical ? std::min(n.bounds.top, n.bounds.bottom) : std::min(n.bounds.left, n.bounds.right);
          const double high =
              l.vertical ? std::max(n.bounds.top, n.bounds.bottom) : std::max(n.bounds.left, n.bounds.right);
          EXPECT_GE(low, from - pixel);
          EXPECT_LE(high, to + pixel) << "a bar reaches past the plot";
          if (n.series != 0) continue;
          const double v = values[size_t(n.group)];
          if (n.group == 1) beyondShown = true;
          EXPECT_NEAR(high, from + std::min(v, 30.0) / 30 * (to - from), pixel) << "the bar of " << v;
        }
        EXPECT_EQ(beyondShown, mode != 0);
      }
      if (mode == 2) {
        // A point of the cut bar just inside the plot's edge finds it.
        DrawEnv* detect = ZR_DryRunTheGraph(chart.get(), 1, 1, 1, kWidth, kHeight);
        ASSERT_NE(detect, nullptr);
        DetNodeRef bar{};
        ASSERT_EQ(GetDetNode(chart.get(), KX_OBJ_BAR, 0, 1, 0, &bar), 1);
        const Rect b = LockDetNodeRef(&bar)->bounds;
        UnlockDetNodeRef(&bar);
        Point at = l.vertical ? Point{(b.left + b.right) / 2, std::max(b.top, b.bottom) - 100}
                              : Point{std::max(b.left, b.right) - 100, (b.top + b.bottom) / 2};
        DetNodeRef ref{};
        ASSERT_EQ(FindDetNode(detect, chart.get(), &at, &ref), 1);
        const DetNode* node = LockDetNodeRef(&ref);
        EXPECT_EQ(GetDetNodeObjectID(node), KX_OBJ_BAR);
        EXPECT_EQ(node->groupID, 1);
        UnlockDetNodeRef(&ref);
        kx_FreeDevice(detect);
      }
    }
  }
}

// A split chart's second band, whose series stand on Y2, under each off-scale mode of Y2, on every device and
// page. No range is given, so no value is off the scale and every mode draws the second band's lines or bars
// as mode 0 does. Modes 2 and 3 cut what they draw at the plot's edge, and that edge was the first band's
// alone: the second band's series were left out altogether, or left as a flat line along the split.
TEST(OffScaleMode, SecondBandOfASplitChartShowsUnderEveryMode) {
  for (const int16_t variant :
       {KX_VARIANT_VERTICAL_LINE_BIPOLAR_ABSOLUTE, KX_VARIANT_HORIZONTAL_LINE_BIPOLAR_ABSOLUTE,
        KX_VARIANT_VERTICAL_BAR_BIPOLAR_SIDE_BY_SIDE}) {
    Chart chart(variant, {{10, 12, 15, 14, 18, 20}, {5, 8, 30, 2, 12, 25}});
    chart.hideLegend();
    chart.color(0, kBlue);
    chart.color(1, kRed);
    chart.seriesLine(0, kBlue);
    chart.seriesLine(1, kRed);
    EXPECT_EQ(chart.set(KX_ATTR_Y_SPLIT_POSITION, int16_t{40}), 1);
    layOut(chart, kWidth, kHeight);
    for (const PictureDevice device : kPictureDevices) {
      for (const PageGround ground : kPageGrounds) {
        long asMode0 = 0;
        for (const uint16_t mode : {0, 1, 2, 3}) {
          SCOPED_TRACE(testing::Message() << "variant " << variant << " on " << nameOf(device) << ", "
                                          << pageName(ground) << ", mode " << mode);
          EXPECT_EQ(chart.set(KX_ATTR_Y2_OFF_SCALE_MODE, mode), 1);
          const Image image = devicePicture(chart.get(), device, kWidth, kHeight, true, true, ground);
          const long red = std::count(image.pixels.begin(), image.pixels.end(), kRed.argb());
          if (mode == 0) {
            asMode0 = red;
            ASSERT_GT(red, 300) << "the second band's series under mode 0";
          } else {
            EXPECT_NEAR(red, asMode0, static_cast<double>(asMode0) / 20) << "the second band's series";
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace kx::test

namespace kx::test {
namespace {

// Items that reach past a host's range, for every kind of item that a value scale places, under each
// off-scale mode and on every device. The items on the scale stand where their values say; nothing of the
// item's colour stands outside the plot (but for half a marker, which a value at the scale's end has too);
// mode 0 shows nothing of an item whose value is beyond the range, modes 1 to 3 show the item to the plot's
// edge, and a hit on what shows of it finds it.
// An item's node and where it reaches along the values.
struct Reach {
  uint16_t object;
  int16_t series, group;
  double high, low;
};

TEST(OffScaleMode, EveryKindOfItemStopsAtThePlotsEdge) {
  enum class Extra { none, candles, errorBars };
  const struct {
    const char* name;
    int16_t variant;
    std::vector<std::vector<double>> rows;
    double low, high;
    int beyond;  // the group whose item passes the range's top
    Extra extra = Extra::none;
    int16_t series = 0;  // the series of that item
    // Items on the scale and where they reach: the top and the bottom of their nodes, in axis values (a
    // marker's centre is its value), by hand.
    std::vector<Reach> reaches = {};
  } cases[] = {
      {"line",
       KX_VARIANT_VERTICAL_LINE_ABSOLUTE,
       {{10, 50, 20, 15}},
       0,
       30,
       1,
       Extra::none,
       0,
       {{KX_OBJ_DATA_MARKER, 0, 0, 10, 10},
        {KX_OBJ_DATA_MARKER, 0, 2, 20, 20},
        {KX_OBJ_DATA_MARKER, 0, 3, 15, 15}}},
      {"area", KX_VARIANT_VERTICAL_AREA_ABSOLUTE, {{10, 50, 20, 15}}, 0, 30, 1},
      {"stacked bars",
       KX_VARIANT_VERTICAL_BAR_STACKED,
       {{10, 20, 20, 15}, {5, 20, 5, 5}},
       0,
       30,
       1,
       Extra::none,
       1,
       {{KX_OBJ_BAR, 0, 0, 10, 0},
        {KX_OBJ_BAR, 1, 0, 15, 10},
        {KX_OBJ_BAR, 0, 1, 20, 0},
        {KX_OBJ_BAR, 1, 2, 25, 20}}},
      // Falling candles (high, low, open, close) whose second passes 32 with its high and its open.
      {"candles",
       KX_VARIANT_HILO_OPEN_CLOSE_STOCK,
       {{30, 22, 28, 24, 36, 25, 34, 27, 31, 21, 29, 23}},
       20,
       32,
       1,
       Extra::candles,
       0,
       {{KX_OBJ_STOCK_ITEM, 0, 0, 28, 24}, {KX_OBJ_STOCK_ITEM, 0, 2, 29, 23}}},
      // The bar of 10 carries an error bar to 25 above it, the one of 25 one to 40, past the range.
      {"error bars",
       KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE,
       {{10, 25, 20, 15}},
       0,
       30,
       1,
       Extra::errorBars,
       0,
       {{KX_OBJ_BAR, 0, 0, 10, 0}, {KX_OBJ_ERROR_BAR, 0, 0, 25, 10}, {KX_OBJ_BAR, 0, 1, 25, 0}}},
  };
  const Argb red = kRed.argb(), blue = kBlue.argb();
  for (const auto& c : cases) {
    for (const uint16_t mode : {0, 1, 2, 3}) {
      SCOPED_TRACE(testing::Message() << c.name << " under mode " << mode);
      Chart chart(c.variant, c.rows);
      if (c.extra == Extra::candles) {
        EXPECT_EQ(SetGraphPresetType(chart.get(), 5, 21), 1);
        EXPECT_EQ(chart.set(KX_ATTR_DATA_FORMAT, uint16_t{3}), 1);
        EXPECT_EQ(chart.set(KX_ATTR_STOCK_BAR_WIDTH, int16_t{600}), 1);
      }
      chart.hideLegend();
      chart.valueRange(c.low, c.high);
      EXPECT_EQ(chart.set(KX_ATTR_Y1_OFF_SCALE_MODE, mode), 1);
      for (int16_t s = 0; s < int16_t(c.rows.size()); ++s) chart.color(s, s == 0 ? kRed : kGreen);
      chart.seriesLine(0, kRed, 200);
      chart.set(KX_ATTR_LINE_COLOR, kRed, KX_OBJ_DATA_ITEM, 0);
      // The colour of the item that passes the range.
      Argb item = c.series == 0 ? red : kGreen.argb();
      if (c.extra == Extra::errorBars) {
        item = blue;
        EXPECT_EQ(chart.set(KX_ATTR_Y_ERROR_BARS_SHOWN, uint16_t{1}), 1);
        EXPECT_EQ(chart.set(KX_ATTR_SERIES_Y_ERROR_BARS, SeriesWordValue{0, 1}), 1);
        ErrorBarValue amounts{};
        amounts.plus = 15;  // 25 reaches 40
        amounts.capWidth = 20;
        EXPECT_EQ(SetBarAttr(chart.get(), 0, KX_ALL, KX_OBJ_DATA_ITEM, KX_ATTR_ERROR_BAR_AMOUNTS, &amounts),
                  1);
        EXPECT_EQ(chart.set(KX_ATTR_LINE_COLOR, kBlue, KX_OBJ_ERROR_BAR), 1);
      }
      layOut(chart, kWidth, kHeight);
      double min = 0, max = 0;
      EXPECT_EQ(GetAxisScaleMinMax(chart.get(), 0, &min, &max, nullptr), E00_OK);
      EXPECT_DOUBLE_EQ(min, c.low);
      EXPECT_DOUBLE_EQ(max, c.high);

      DrawEnv* detect = ZR_DryRunTheGraph(chart.get(), 1, 1, 1, kWidth, kHeight);
      ASSERT_NE(detect, nullptr);
      DetNodeRef ref{};
      ASSERT_EQ(GetDetNode(chart.get(), KX_OBJ_PLOT_FRAME, -3, -3, 0, &ref), 1);
      Rect frame = LockDetNodeRef(&ref)->bounds;
      UnlockDetNodeRef(&ref);
      vdRect(detect, &frame);
      const int left = std::min(frame.left, frame.right), right = std::max(frame.left, frame.right);
      const int top = std::min(frame.top, frame.bottom), bottom = std::max(frame.top, frame.bottom);
      // Half a marker, in pixels, for the charts that mark their points.
      const int slack = c.variant == KX_VARIANT_VERTICAL_LINE_ABSOLUTE ? 12 : 2;
      // Where the item that passes the range stands across the plot: its group's share of the width.
      const int groups = int(c.rows[0].size()) / (c.extra == Extra::candles ? 4 : 1);
      const double across = left + (c.beyond + 0.5) / groups * (right - left);

      for (const uint32_t device : {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO, KX_DEVICE_SVG}) {
        SCOPED_TRACE(device);
        const std::vector<DetectedNode> nodes = detectedOn(
            chart.get(), device, kWidth, kHeight,
            {KX_OBJ_PLOT_FRAME, KX_OBJ_DATA_MARKER, KX_OBJ_BAR, KX_OBJ_STOCK_ITEM, KX_OBJ_ERROR_BAR});
        ASSERT_FALSE(nodes.empty());
        ASSERT_EQ(nodes[0].object, KX_OBJ_PLOT_FRAME);
        const double from = std::min(nodes[0].bounds.top, nodes[0].bounds.bottom);
        const double to = std::max(nodes[0].bounds.top, nodes[0].bounds.bottom);
        const auto at = [&](double v) { return from + (v - c.low) / (c.high - c.low) * (to - from); };
        const double pixel = 32768.0 / kHeight;
        for (const Reach& r : c.reaches) {
          const auto node = std::ranges::find_if(nodes, [&](const DetectedNode& n) {
            return n.object == r.object && n.series == r.series && n.group == r.group;
          });
          ASSERT_NE(node, nodes.end()) << "object " << r.object << " of " << r.series << ", " << r.group;
          const double high = std::max(node->bounds.top, node->bounds.bottom);
          const double low = std::min(node->bounds.top, node->bounds.bottom);
          if (r.object == KX_OBJ_DATA_MARKER) {
            EXPECT_NEAR((high + low) / 2, at(r.high), pixel) << "marker of group " << r.group;
          } else {
            EXPECT_NEAR(high, at(r.high), pixel)
                << "object " << r.object << " of " << r.series << ", " << r.group;
            EXPECT_NEAR(low, at(r.low), pixel)
                << "object " << r.object << " of " << r.series << ", " << r.group;
          }
        }
        // Nothing that the plot's edge hides wholly keeps a place in the hit tests beyond it.
        for (const DetectedNode& n : nodes) {
          EXPECT_LE(std::min(n.bounds.top, n.bounds.bottom), to)
              << "object " << n.object << " of " << n.group;
          EXPECT_GE(std::max(n.bounds.top, n.bounds.bottom), from)
              << "object " << n.object << " of " << n.group;
        }
      }
      for (const PictureDevice device : kPictureDevices) {
        SCOPED_TRACE(nameOf(device));
        const Image picture = devicePicture(chart.get(), device, kWidth, kHeight, true);
        ASSERT_EQ(picture.width, kWidth);
        const auto near = [](Argb a, Argb b) {
          const auto channel = [](Argb v, int shift) { return int(v >> shift & 255); };
          for (const int shift : {0, 8, 16})
            if (std::abs(channel(a, shift) - channel(b, shift)) > 60) return false;
          return true;
        };
        int outside = 0;
        std::vector<Point>
            atTheEdge;  // pixels of the item in a row just inside the plot's top, near its column
        for (int y = 0; y < kHeight; ++y) {
          for (int x = 0; x < kWidth; ++x) {
            if (!near(picture.at(x, y), item)) continue;
            if (x < left - slack || x > right + slack || y < top - slack || y > bottom + slack) ++outside;
            if (y == top + 3 && std::abs(x - across) < (right - left) / groups / 2.0)
              atTheEdge.push_back({x, y});
          }
        }
        EXPECT_EQ(outside, 0) << "pixels of the item outside the plot";
        if (mode == 0 && c.extra != Extra::errorBars) {
          EXPECT_THAT(atTheEdge, testing::IsEmpty()) << "an item beyond the range is shown";
          continue;
        }
        EXPECT_FALSE(atTheEdge.empty()) << "the item beyond the range does not reach the plot's edge";
        if (atTheEdge.empty() || device != PictureDevice::bitmap) continue;
        Point at = atTheEdge[atTheEdge.size() / 2];
        dvPoint(detect, &at);
        DetNodeRef hit{};
        ASSERT_EQ(FindDetNode(detect, chart.get(), &at, &hit), 1);
        const DetNode* node = LockDetNodeRef(&hit);
        const uint16_t object = GetDetNodeObjectID(node);
        EXPECT_EQ(node->seriesID, c.series) << "object " << object;
        // A line or an area is one item of its series.
        const bool ofTheSeries = object == KX_OBJ_DATA_LINE || object == KX_OBJ_DATA_AREA;
        EXPECT_EQ(node->groupID, ofTheSeries ? -3 : c.beyond)
            << "object " << object << " of group " << node->groupID;
        UnlockDetNodeRef(&hit);
      }
      kx_FreeDevice(detect);
    }
  }
}

// A logarithmic axis reaching below 1 whose labels are written in a number code: each tick below 1 carries
// the decimals that it needs to read as itself (past a code's room, every tick takes the scientific form),
// and the ticks at and above 1 keep the code's own look, on X and Y1 of a scatter and on the Y2 axis of a
// dual-axis chart.
TEST(ValueScale, LogarithmicTicksBelowOneReadAsThemselves) {
  struct Axis {
    const char* name;
    int16_t variant;
    uint16_t log, code, object;
  };
  const Axis axes[] = {
      {"X", KX_VARIANT_XY_SCATTER, KX_ATTR_X_LOGARITHMIC, KX_ATTR_X_LABEL_FORMAT_CODE, KX_OBJ_X_LABEL},
      {"Y1", KX_VARIANT_XY_SCATTER, KX_ATTR_Y1_LOGARITHMIC, KX_ATTR_Y1_LABEL_FORMAT_CODE, KX_OBJ_Y1_LABEL},
      {"Y2", KX_VARIANT_VERTICAL_BAR_DUAL_AXIS_SIDE_BY_SIDE, KX_ATTR_Y2_LOGARITHMIC,
       KX_ATTR_Y2_LABEL_FORMAT_CODE, KX_OBJ_Y2_LABEL},
  };
  const std::vector<std::vector<double>> ranges = {
      {0.001, 0.04, 2.5, 1000},
      {0.021, 0.25, 1.45, 52, 3800},  // the masses of twelve mammals, in kg
      {1e-18, 1e-3, 1},               // past the fifteen decimals that a code carries
  };
  for (const Axis& a : axes) {
    for (const uint16_t code : {1, 2, 3, 4, 5, 6}) {
      for (const std::vector<double>& values : ranges) {
        const bool dual = a.variant == KX_VARIANT_VERTICAL_BAR_DUAL_AXIS_SIDE_BY_SIDE;
        // Beside bars of 5 on Y1, the masses' Y2 scale is drawn from 1 up.
        if (dual && values.front() > 0.01) continue;
        SCOPED_TRACE(testing::Message() << a.name << " code " << code << " from " << values.front());
        const std::vector<double> y1(values.size(), 5.0);
        // A scatter pairs its series: the X values, then the Y values.
        Chart chart(a.variant, dual ? std::vector<std::vector<double>>{y1, values}
                                    : std::vector<std::vector<double>>{values, values});
        chart.hideLegend();
        EXPECT_EQ(chart.set(a.log, uint16_t{1}), 1);
        EXPECT_EQ(chart.set(a.code, code), 1);
        layOut(chart, kWidth, kHeight);

        const std::vector<std::string> texts = svgTextsOf(chart.get(), a.object);
        ASSERT_GE(texts.size(), 3U);
        std::vector<double> shown;
        for (std::string t : texts) {
          std::erase(t, ',');
          char* end = nullptr;
          shown.push_back(std::strtod(t.c_str(), &end));
          EXPECT_EQ(*end, '\0') << t;
          const double power = std::pow(10.0, std::round(std::log10(shown.back())));
          EXPECT_NEAR(shown.back(), power, 1e-9 * power) << t << " of " << testing::PrintToString(texts);
          // At and above 1 the ticks are whole decades, which the decimals of a decade step show whole.
          if (shown.back() >= 1) {
            EXPECT_EQ(t.find('.'), std::string::npos) << t;
          }
        }
        // Distinct, whichever way the axis writes them, and some of them below 1.
        std::sort(shown.begin(), shown.end());
        for (size_t i = 1; i < shown.size(); ++i)
          EXPECT_LT(shown[i - 1], shown[i]) << testing::PrintToString(texts);
        EXPECT_LT(shown.front(), 1) << testing::PrintToString(texts);
        // Every device lays out the same labels.
        for (const uint32_t device : {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO, KX_DEVICE_SVG}) {
          EXPECT_EQ(detectedOn(chart.get(), device, kWidth, kHeight, {a.object}).size(), texts.size())
              << device;
        }
      }
    }
  }
}

// The power of ten 10^p as a label writes it: in full, or as "1e+16", "1e-05".
std::string powerText(int p, bool scientific) {
  if (scientific) {
    char text[16];
    std::snprintf(text, sizeof text, "1e%c%02d", p < 0 ? '-' : '+', std::abs(p));
    return text;
  }
  return p >= 0 ? "1" + std::string(size_t(p), '0') : "0." + std::string(size_t(-p - 1), '0') + "1";
}

// The labels of the chart's Y1 axis made logarithmic, written in `code` (0 leaves the plain format), as the
// layout at the test's size leaves them.
std::vector<std::string> logarithmicLabels(Chart& chart, uint16_t code = 0) {
  chart.hideLegend();
  EXPECT_EQ(chart.set(KX_ATTR_Y1_LOGARITHMIC, uint16_t{1}), 1);
  if (code) {
    EXPECT_EQ(chart.set(KX_ATTR_Y1_LABEL_FORMAT_CODE, code), 1);
  }
  layOut(chart, kWidth, kHeight);
  return svgTextsOf(chart.get(), KX_OBJ_Y1_LABEL);
}

// The labels of a logarithmic axis are all in one form: powers of ten in full while they all lie within the
// plain range, from 1e-13 to 1e15, else every one of them as "1e+NN", as a data label writes a value beyond
// it, where 1 to 1e300 wrote "100000000" between "1" and "1e+16", and 1e-15 to 1e-6 wrote
// "0.000000000000001" beside a data label's "2.5e-15". Each label is the power of ten of its tick, the first
// the lowest and the last the highest where the labels' step lands on it. An end at the largest double reads
// as that end.
TEST(ValueScale, LogarithmicLabelsShareOneForm) {
  const struct Case {
    std::vector<double> values;
    uint16_t code;  // 0 leaves the plain format
    int lowest, highest;
    bool scientific;
  } cases[] = {
      {{1, 1e100, 1e200, 1e300}, 0, 0, 300, true},
      {{1, 1e10, 1e16}, 0, 0, 16, true},
      {{1, 1e9, 1e15}, 0, 0, 15, false},
      {{0.001, 1, 1e12}, 0, -3, 12, false},
      {{1e-13, 1e-6, 1}, 0, -13, 0, false},
      {{3.2e-15, 1e-9, 2.7e-7}, 0, -15, -6, true},
      {{1, 1e20}, 5, 0, 20, true},
      {{1, 1e20}, 2, 0, 20, true},
      {{1e-18, 1e-3, 1}, 2, -18, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << " up to " << c.values.back());
    Chart chart(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, {c.values});
    const std::vector<std::string> texts = logarithmicLabels(chart, c.code);
    ASSERT_GE(texts.size(), 2U);
    EXPECT_EQ(texts.front(), powerText(c.lowest, c.scientific));
    std::vector<int> powers;
    int previous = c.lowest - 1;
    for (const std::string& t : texts) {
      int p = previous + 1;
      while (p <= c.highest && powerText(p, c.scientific) != t) ++p;
      EXPECT_LE(p, c.highest) << t << " is no later power of ten in " << testing::PrintToString(texts);
      powers.push_back(p);
      previous = p;
    }
    // The last is the highest, or, where the labels' step does not land on it, less than a step below it.
    EXPECT_GT(powers.back() + (powers[1] - powers[0]), c.highest) << testing::PrintToString(texts);
  }

  // The top decade of 1e300 to 1.7e308 ends at the largest power of ten that a double holds, 10^308.2547:
  // its label reads it back to the last digit but one, and not past the largest double as nine digits would.
  Chart chart(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, {{1e300, 1e305, 1.7e308}});
  const std::vector<std::string> texts = logarithmicLabels(chart);
  ASSERT_GE(texts.size(), 2U);
  EXPECT_EQ(texts.front(), "1e+300");
  double min = 0, max = 0;
  ASSERT_EQ(GetAxisScaleMinMax(chart.get(), 0, &min, &max, nullptr), E00_OK);
  const double top = std::strtod(texts.back().c_str(), nullptr);
  EXPECT_TRUE(std::isfinite(top)) << texts.back();
  EXPECT_NEAR(top, max, max * 1e-15) << texts.back();
  EXPECT_GT(top, 1e308) << texts.back();
}

// A scale of values beyond 1e15 that lie close together keeps the digits of its step in its labels, however
// small the step beside the values: data from 1e18 to 1e18 + 4e8 wrote nine labels "1E+18".
TEST(ValueScale, LabelsOfCloseValuesBeyondThePlainRangeReadApart) {
  const struct Case {
    double base;
    std::vector<std::string> first, last;  // The first two labels and the last.
  } cases[] = {
      {1e16, {"1.000000000E+16", "1.000000005E+16"}, {"1.000000040E+16"}},
      {3e17, {"3.0000000000E+17", "3.0000000005E+17"}, {"3.0000000040E+17"}},
      {1e18, {"1.00000000000E+18", "1.00000000005E+18"}, {"1.00000000040E+18"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.base);
    Chart chart(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, {{c.base, c.base + 2e8, c.base + 4e8}});
    chart.hideLegend();
    EXPECT_EQ(chart.set(KX_ATTR_Y1_EXCLUDE_ZERO, uint16_t{1}), 1);
    layOut(chart, kWidth, kHeight);
    const std::vector<std::string> texts = svgTextsOf(chart.get(), KX_OBJ_Y1_LABEL);
    ASSERT_GE(texts.size(), 3U) << testing::PrintToString(texts);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 2), c.first);
    EXPECT_EQ(std::vector<std::string>{texts.back()}, c.last);
  }
}

// Amounts and shares on a logarithmic axis below 1 read as their ticks, where 0.001 read "$0" and "0%": each
// tick below 1 (below 1 % for a share) takes the decimals of its leading digit, whatever decimals the code
// gives, and the grouped amounts and shares with their sign placed as the code says.
TEST(ValueScale, LogarithmicAmountsAndSharesBelowOneReadAsTheirTicks) {
  const std::vector<std::string> amounts = {"$0.00001", "$0.0001", "$0.001", "$0.01", "$0.1", "$1"};
  const std::vector<std::string> shares = {"0.001%", "0.01%", "0.1%", "1%", "10%", "100%"};
  for (const uint16_t code : {7, 8, 9, 10, 11, 12, 13, 14, 15, 16}) {
    for (const double lowest : {0.001, 0.00001}) {
      SCOPED_TRACE(testing::Message() << "code " << code << " from " << lowest);
      Chart chart(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, {{lowest, 0.02, 0.5, 1}});
      const std::vector<std::string>& all = code <= 10 ? amounts : shares;
      const size_t skipped = lowest == 0.001 ? 2 : 0;
      EXPECT_EQ(logarithmicLabels(chart, code),
                std::vector<std::string>(all.begin() + ptrdiff_t(skipped), all.end()));
    }
  }
}

// A share is written a hundredfold, so its ticks take the decimals of the hundredfold step: shares up to 0.02
// % read "0.004%", where they read "0.00400%", the decimals that the step would need as a plain number. A
// step of three decimals or fewer keeps them, and amounts keep the decimals of their own step.
TEST(ValueScale, SharesTakeTheDecimalsOfTheirHundredfoldStep) {
  struct Case {
    uint16_t code;
    std::vector<double> values;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {13, {0.00005, 0.0002, 0.00012}, {"0.000%", "0.004%", "0.008%", "0.012%", "0.016%", "0.020%"}},
      {11, {0.00005, 0.0002, 0.00012}, {"0.000%", "0.004%", "0.008%", "0.012%", "0.016%", "0.020%"}},
      {15,
       {0.0000005, 0.000002, 0.0000012},
       {"0.00000%", "0.00004%", "0.00008%", "0.00012%", "0.00016%", "0.00020%"}},
      {13, {0.05, 0.2, 0.12}, {"0.00%", "4.00%", "8.00%", "12.00%", "16.00%", "20.00%"}},
      {8, {0.0005, 0.002, 0.0012}, {"$0.0000", "$0.0004", "$0.0008", "$0.0012", "$0.0016", "$0.0020"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << " up to " << c.values[1]);
    Chart chart(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, {c.values});
    chart.hideLegend();
    EXPECT_EQ(chart.set(KX_ATTR_Y1_LABEL_FORMAT_CODE, c.code), 1);
    layOut(chart, kWidth, kHeight);
    EXPECT_EQ(svgTextsOf(chart.get(), KX_OBJ_Y1_LABEL), c.labels);
  }
}

// The decimals after the point of a label, 0 for a whole number.
int decimalsShown(const std::string& label) {
  const size_t point = label.find('.');
  return point == std::string::npos ? 0 : int(label.size() - point - 1);
}

// A scale in the plain format shows as many decimals as its step has, zeros at their end too, and a whole
// number as itself: 5,000 shaft diameters binned from 24.86 to 25.14 mm by 0.02 read "24.9", "25" and "25.1"
// between "24.88" and "24.92", leakage currents below 1e-12 stepped by 2e-13 "0.000000000001" over
// "0.0000000000008", and shares stepped by 0.25 "0.5" between "0.25" and "0.75". On pages of 320 by 240 and
// 800 by 600, where fewer labels may show.
TEST(ValueScale, PlainLabelsShowTheDecimalsOfTheirStep) {
  std::vector<double> diameters, leakage;
  for (int i = 0; i < 400; ++i) {
    diameters.push_back(25.0 + 0.12 * std::sin(i * 0.37) * std::cos(i * 0.11));
    const double bias = 1e-13 + 8e-13 * (0.5 + 0.5 * std::sin(i * 0.7));
    leakage.push_back(bias);
    leakage.push_back(bias + 5e-14 * std::cos(i * 1.3));
  }
  struct Case {
    const char* name;
    int16_t variant;
    std::vector<double> values;
    uint16_t rangeCode, stepCode;  // 0: the automatic scale
    double low, high, step;
    uint16_t object;
    int decimals;                  // of every label but a whole number's
    std::vector<std::string> all;  // the labels at 800 by 600, where they are known
  };
  const Case cases[] = {
      {"diameters",
       KX_VARIANT_VERTICAL_HISTOGRAM,
       diameters,
       KX_ATTR_X_RANGE,
       KX_ATTR_X_MAJOR_STEP,
       24.86,
       25.14,
       0.02,
       KX_OBJ_X_LABEL,
       2,
       {"24.86", "24.88", "24.90", "24.92", "24.94", "24.96", "24.98", "25", "25.02", "25.04", "25.06",
        "25.08", "25.10", "25.12", "25.14"}},
      {"leakage", KX_VARIANT_XY_SCATTER, leakage, 0, 0, 0, 0, 0, KX_OBJ_Y1_LABEL, 13, {}},
      {"shares",
       KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE,
       {0.2, 0.9, 0.6},
       KX_ATTR_Y1_RANGE,
       KX_ATTR_Y1_MAJOR_STEP,
       0,
       1,
       0.25,
       KX_OBJ_Y1_LABEL,
       2,
       {"0", "0.25", "0.50", "0.75", "1"}},
      // The ends of a host's range read as themselves, and so do the ticks that count from its start: the
      // step's one decimal wrote 0.05 to 0.95 by 0.1 as "0.1", "0.2", "0.2", "0.4", ... "0.9", "0.9", and
      // the automatic step's none the top end of 0 to 9.96 as "10".
      {"tenths from 0.05",
       KX_VARIANT_VERTICAL_LINE_ABSOLUTE,
       {0.2, 0.9, 0.6},
       KX_ATTR_Y1_RANGE,
       KX_ATTR_Y1_MAJOR_STEP,
       0.05,
       0.95,
       0.1,
       KX_OBJ_Y1_LABEL,
       2,
       {"0.05", "0.15", "0.25", "0.35", "0.45", "0.55", "0.65", "0.75", "0.85", "0.95"}},
      {"fifths to 0.96",
       KX_VARIANT_VERTICAL_LINE_ABSOLUTE,
       {0.2, 0.9, 0.6},
       KX_ATTR_Y1_RANGE,
       0,
       0.04,
       0.96,
       0,
       KX_OBJ_Y1_LABEL,
       2,
       {"0.04", "0.20", "0.40", "0.60", "0.80", "0.96"}},
      {"to 9.96",
       KX_VARIANT_VERTICAL_LINE_ABSOLUTE,
       {2, 9, 6},
       KX_ATTR_Y1_RANGE,
       0,
       0,
       9.96,
       0,
       KX_OBJ_Y1_LABEL,
       2,
       {"0", "2", "4", "6", "8", "9.96"}},
  };
  for (const Case& c : cases)
    for (const auto& [width, height] : {std::pair{320, 240}, std::pair{800, 600}}) {
      SCOPED_TRACE(testing::Message() << c.name << " at " << width);
      Chart chart(c.variant, {c.values});
      chart.hideLegend();
      if (c.rangeCode) {
        EXPECT_EQ(chart.set(c.rangeCode, RangeValue{1, {0, 0, 0}, c.low, c.high}), 1);
        if (c.stepCode) {
          EXPECT_EQ(chart.set(c.stepCode, MajorStepValue{1, {0, 0, 0}, c.step}), 1);
        }
      }
      layOut(chart, uint16_t(width), uint16_t(height));
      const SvgDocument svg = svgExport(chart.get(), width, height);
      std::vector<std::string> labels;
      for (const SvgElement& e : svg.texts({.object = c.object})) labels.push_back(e.text);
      ASSERT_GE(labels.size(), 3u);
      for (const std::string& label : labels) {
        const double value = std::strtod(label.c_str(), nullptr);
        if (value != std::trunc(value)) {
          EXPECT_EQ(decimalsShown(label), c.decimals) << "\"" << label << "\"";
        } else {
          EXPECT_EQ(decimalsShown(label), 0) << "\"" << label << "\"";
        }
      }
      if (width == 800 && !c.all.empty()) {
        EXPECT_EQ(labels, c.all);
      }
    }
}

// A scale with a label other than 0 below 1e-13, where the general format writes a value with a power of
// ten, writes every label so, with the decimals that the step needs of the largest: 0 to 1e-13 by 1e-14 read
// "0.00000000000001" to "0.00000000000010" where the general format writes 5e-14 "5e-14". A scale whose
// labels stay at 1e-13 and above keeps its digits, beside a bar chart and on the depth axis of a 3D floor
// alike, which counts its ticks down from its far end: there the tick that shows 1e-13 computed as a hair
// below it, and the depth scale of 0 to 1e-12 read "0.0e+00", "2.0e-13", ... where the bar chart's reads "0",
// "0.0000000000002", ...
TEST(ValueScale, LabelsBelowThePlainRangeTakeAPowerOfTen) {
  char general[256] = {};
  StdFormat(5e-14, nullptr, 0, general, 1033);
  EXPECT_STREQ(general, "5e-14");
  // Multiples of 1e-13 as the bar chart's scale writes them, with the step's 13 decimals, and as the floor's
  // writes them, in the general format's shortest digits.
  const auto digits = [](std::initializer_list<int> tenths) {
    std::vector<std::string> texts;
    for (const int n : tenths) {
      char text[32];
      std::snprintf(text, sizeof text, "0.00000000000%02d", n);
      texts.emplace_back(n == 0 ? "0" : text);
    }
    return texts;
  };
  const auto shortest = [](std::initializer_list<int> tenths) {
    std::vector<std::string> texts;
    for (const int n : tenths) {
      char text[32];
      std::snprintf(text, sizeof text, "0.000000000000%d", n);
      texts.emplace_back(n == 0 ? "0" : n == 10 ? "0.000000000001" : text);
    }
    return texts;
  };
  const std::vector<std::string> powers = {"0.0e+00", "1.0e-14", "2.0e-14", "3.0e-14", "4.0e-14", "5.0e-14",
                                           "6.0e-14", "7.0e-14", "8.0e-14", "9.0e-14", "1.0e-13"};
  const struct {
    double high, step;
    std::vector<std::string> bars, floor;
  } cases[] = {
      {1e-13, 1e-14, powers, powers},
      {1e-12, 2e-13, digits({0, 2, 4, 6, 8, 10}), shortest({0, 2, 4, 6, 8, 10})},
      {1e-12, 1e-13, digits({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
       shortest({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10})},
      {8e-13, 2e-13, digits({0, 2, 4, 6, 8}), shortest({0, 2, 4, 6, 8})},
      {3e-13, 1e-13, digits({0, 1, 2, 3}), shortest({0, 1, 2, 3})},
      {9e-13, 3e-13, digits({0, 3, 6, 9}), shortest({0, 3, 6, 9})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.high << " by " << c.step);
    {
      SCOPED_TRACE("bar chart");
      Chart chart(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, {{c.high / 2, c.high / 4}});
      chart.hideLegend();
      EXPECT_EQ(chart.set(KX_ATTR_Y1_RANGE, RangeValue{1, {0, 0, 0}, 0, c.high}), 1);
      EXPECT_EQ(chart.set(KX_ATTR_Y1_MAJOR_STEP, MajorStepValue{1, {0, 0, 0}, c.step}), 1);
      layOut(chart, 800, 600);
      EXPECT_EQ(svgTextsOf(chart.get(), KX_OBJ_Y1_LABEL), c.bars);
    }
    SCOPED_TRACE("3D floor");
    // Three rows of three points (z, x, y) over the depth scale; the floor shows so many of its labels as
    // stand apart, each of them one of the scale's.
    std::vector<std::vector<double>> rows;
    for (int r = 0; r < 3; ++r) {
      rows.emplace_back();
      for (int p = 0; p < 3; ++p)
        rows.back().insert(rows.back().end(), {c.high * r / 2, p * 4.0, r + p + 1.0});
    }
    Chart chart(KX_VARIANT_3D_XYZ_SCATTER, rows);
    ASSERT_EQ(SetGraphPresetType(chart.get(), KX_PRESET_3D, KX_ENTRY_3D_XYZ_SURFACE), 1);
    EXPECT_EQ(chart.set(KX_ATTR_DATA_FORMAT, uint16_t{2}), 1);
    EXPECT_EQ(chart.set(KX_ATTR_Z_RANGE, RangeValue{1, {0, 0, 0}, 0, c.high}), 1);
    EXPECT_EQ(chart.set(KX_ATTR_Z_MAJOR_STEP, MajorStepValue{1, {0, 0, 0}, c.step}), 1);
    SetGraphDocSize(chart.get(), 800 * 2540.0 / 96, 600 * 2540.0 / 96);
    ASSERT_EQ(ZR_PlaceDefaultElements(chart.get(), 0x807F7F | PDE_3D_CUBE | PDE_3D_VIEW, 0, 800, 600),
              E00_OK);
    const std::vector<std::string> shown = svgTextsOf(chart.get(), KX_OBJ_AXIS3D_Z_LABEL);
    EXPECT_GE(shown.size(), 2U);
    for (const std::string& text : shown) EXPECT_THAT(c.floor, testing::Contains(text));
  }
}

// A format code below 60 takes the decimals that the scale's step needs, as the code writes the ticks: a
// scientific code counts them from each label's leading digit and keeps the step's own, up to three, where
// they tell the ticks apart, where it counted the step's from the units and read "1.00000000000e-11"; a
// number in thousands or millions counts them in the thousands or millions it writes, where every tick of a
// step of 0.25 read "0.00K" and of 1000 "0M". The other codes keep the step's decimals. (A step of 2e-13 in
// thousands or millions, and 1e-11 in millions, would want more decimals than a code carries.)
TEST(ValueScale, EachCodeTakesTheDecimalsItsTicksNeed) {
  const struct {
    uint16_t code;
    double step;
    std::vector<std::string> labels;  // of 0 to four steps
  } cases[] = {
      {1, 1e-11, {"0", "0.00000000001", "0.00000000002", "0.00000000003", "0.00000000004"}},
      {1, 0.25, {"0", "0.25", "0.50", "0.75", "1"}},
      {1, 2e-13, {"0", "0.0000000000002", "0.0000000000004", "0.0000000000006", "0.0000000000008"}},
      {1, 1000, {"0", "1000", "2000", "3000", "4000"}},
      {2, 1e-11, {"0.00000000000", "0.00000000001", "0.00000000002", "0.00000000003", "0.00000000004"}},
      {2, 0.25, {"0.00", "0.25", "0.50", "0.75", "1.00"}},
      {2,
       2e-13,
       {"0.0000000000000", "0.0000000000002", "0.0000000000004", "0.0000000000006", "0.0000000000008"}},
      {2, 1000, {"0", "1000", "2000", "3000", "4000"}},
      {7, 1e-11, {"$0.00000000000", "$0.00000000001", "$0.00000000002", "$0.00000000003", "$0.00000000004"}},
      {7, 0.25, {"$0.00", "$0.25", "$0.50", "$0.75", "$1.00"}},
      {7,
       2e-13,
       {"$0.0000000000000", "$0.0000000000002", "$0.0000000000004", "$0.0000000000006", "$0.0000000000008"}},
      {7, 1000, {"$0", "$1000", "$2000", "$3000", "$4000"}},
      {11, 1e-11, {"0.000000000%", "0.000000001%", "0.000000002%", "0.000000003%", "0.000000004%"}},
      {11, 0.25, {"0.00%", "25.00%", "50.00%", "75.00%", "100.00%"}},
      {11, 2e-13, {"0.00000000000%", "0.00000000002%", "0.00000000004%", "0.00000000006%", "0.00000000008%"}},
      {11, 1000, {"0%", "100,000%", "200,000%", "300,000%", "400,000%"}},
      {20, 1e-11, {"0.000e+00", "1.000e-11", "2.000e-11", "3.000e-11", "4.000e-11"}},
      {20, 0.25, {"0.00e+00", "2.50e-01", "5.00e-01", "7.50e-01", "1.00e+00"}},
      {20, 2e-13, {"0.000e+00", "2.000e-13", "4.000e-13", "6.000e-13", "8.000e-13"}},
      {20, 1000, {"0e+00", "1e+03", "2e+03", "3e+03", "4e+03"}},
      {23,
       1e-11,
       {"0.00000000000000K", "0.00000000000001K", "0.00000000000002K", "0.00000000000003K",
        "0.00000000000004K"}},
      {23, 0.25, {"0.00000K", "0.00025K", "0.00050K", "0.00075K", "0.00100K"}},
      {23, 1000, {"0K", "1K", "2K", "3K", "4K"}},
      {35, 0.25, {"0.00000000M", "0.00000025M", "0.00000050M", "0.00000075M", "0.00000100M"}},
      {35, 1000, {"0.000M", "0.001M", "0.002M", "0.003M", "0.004M"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << ", step " << c.step);
    Chart chart(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, {{c.step * 2, c.step * 3}});
    chart.hideLegend();
    EXPECT_EQ(chart.set(KX_ATTR_Y1_RANGE, RangeValue{1, {0, 0, 0}, 0, c.step * 4}), 1);
    EXPECT_EQ(chart.set(KX_ATTR_Y1_MAJOR_STEP, MajorStepValue{1, {0, 0, 0}, c.step}), 1);
    EXPECT_EQ(chart.set(KX_ATTR_Y1_LABEL_FORMAT_CODE, c.code), 1);
    layOut(chart, 800, 600);
    EXPECT_EQ(svgTextsOf(chart.get(), KX_OBJ_Y1_LABEL), c.labels);
  }
}

// Day numbers past 31 December 9999 have no date to read: on an axis of dates that runs past it, each tick
// beyond is written as the number it is, the first of a year that counts on from 9999, where every one of
// them read "12/31/9999". The ticks before it stay dates, and no two labels read alike.
TEST(ValueScale, DaysPastTheLastDateReadAsTheirNumbers) {
  for (const uint16_t code : {50, 55}) {
    SCOPED_TRACE(code);
    Chart chart(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, {{dayNumber(1, 1, 9000), 2800000, 3100000}});
    chart.hideLegend();
    EXPECT_EQ(chart.set(KX_ATTR_Y1_LABEL_FORMAT_CODE, code), 1);
    EXPECT_EQ(chart.set(KX_ATTR_Y1_EXCLUDE_ZERO, uint16_t{1}), 1);
    layOut(chart, kWidth, kHeight);
    const std::vector<std::string> texts = svgTextsOf(chart.get(), KX_OBJ_Y1_LABEL);
    ASSERT_GE(texts.size(), 3U);
    int dates = 0, numbers = 0;
    double previous = 0;
    for (std::string t : texts) {
      double day = 0;
      if (t.find('/') != std::string::npos || std::isalpha(static_cast<unsigned char>(t[0]))) {
        ++dates;
        EXPECT_EQ(numbers, 0) << "a date after a number in " << testing::PrintToString(texts);
        // "M/D/YYYY"; the two-digit years of date and time read in order only within a century.
        day = code == 50 ? valueOf(t, Reads::date) : previous + 1;
      } else {
        ++numbers;
        std::erase(t, ',');
        char* end = nullptr;
        day = std::strtod(t.c_str(), &end);
        EXPECT_EQ(*end, '\0') << t;
        EXPECT_GT(day, dayNumber(12, 31, 9999)) << t;
        int year = 10000;
        while (dayNumber(1, 1, year) < day) ++year;
        EXPECT_EQ(day, dayNumber(1, 1, year)) << t << " is no first of January";
      }
      EXPECT_GT(day, previous) << testing::PrintToString(texts);
      previous = day;
    }
    EXPECT_GE(dates, 2) << testing::PrintToString(texts);
    EXPECT_GE(numbers, 2) << testing::PrintToString(texts);
    EXPECT_GE(previous, 3100000) << testing::PrintToString(texts);
  }
}

}  // namespace
}  // namespace kx::test
