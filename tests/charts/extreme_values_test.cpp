// Values at the edges of what a chart can show: logarithmic axes over data at or below zero, bars of the
// largest doubles, and the labels of stacks.
#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <utility>

#include "charts/chart_fixture.h"

namespace kx::test {
namespace {

const auto* const library = ::testing::AddGlobalTestEnvironment(new Library);

std::vector<std::string> labelsOf(const Recorded& drawing, uint16_t object) {
  std::vector<std::string> texts;
  for (const RecordedCall& call : drawing.of("drawLabel", object)) texts.push_back(call.text);
  return texts;
}

// A value at or below 0 has no place on a logarithmic axis: the scale leaves it out as it leaves out an empty
// cell, so that every positive value stands on it, its bar rising from the scale's foot to its power's share
// also on a scale below 1, and every power it shows reads as that power.
TEST(LogarithmicAxis, LeavesOutValuesAtOrBelowZeroAsEmptyCells) {
  const double none = std::numeric_limits<double>::quiet_NaN();
  const struct {
    std::vector<double> values;
    double min, max;
    std::vector<std::string> labels;
  } cases[] = {
      {{-3, 0.2, 0.5}, 0.1, 1, {"0.1", "1"}},
      {{0, 0.04, 0.5}, 0.01, 1, {"0.01", "0.1", "1"}},
      {{5, 50, -3, 500, 2000}, 1, 1e4, {"1", "10", "100", "1000", "10000"}},
      {{0.5, 0, 3, 40}, 0.1, 100, {"0.1", "1", "10", "100"}},
      {{-5, 0, -1}, 1, 10, {"1", "10"}},
      {{-2, 3e-5}, 1e-5, 1e-4, {"0.00001", "0.0001"}},
      {{2e-5, 0, 5e-5}, 1e-5, 1e-4, {"0.00001", "0.0001"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.values));
    std::vector<double> emptied = c.values;
    for (double& v : emptied)
      if (v <= 0) v = none;
    std::vector<std::pair<double, double>> ends[2];
    for (int k = 0; k < 2; ++k) {
      Chart chart(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, {k == 0 ? c.values : emptied});
      chart.hideLegend();
      EXPECT_EQ(chart.set(KX_ATTR_Y1_LOGARITHMIC, uint16_t{1}), 1);
      const Recorded drawing(chart);
      EXPECT_EQ(drawing.result, E00_OK);
      EXPECT_EQ(labelsOf(drawing, KX_OBJ_Y1_LABEL), c.labels);
      double min = 0, max = 0;
      EXPECT_EQ(GetAxisScaleMinMax(chart.get(), 0, &min, &max, nullptr), E00_OK);
      EXPECT_DOUBLE_EQ(min, c.min);
      EXPECT_DOUBLE_EQ(max, c.max);
      ends[k] = barEnds(drawing);
    }
    EXPECT_EQ(ends[0], ends[1]);
    ASSERT_EQ(ends[0].size(), c.values.size());
    const double decades = std::log10(c.max / c.min);
    for (size_t i = 0; i < c.values.size(); ++i) {
      if (c.values[i] <= 0) continue;
      EXPECT_NEAR(ends[0][i].first, 0, 0.004) << "bar " << i;
      EXPECT_NEAR(ends[0][i].second, std::log10(c.values[i] / c.min) / decades, 0.004) << "bar " << i;
    }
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

// The far end of every item of a stacked chart along the value direction, by series and group, as a share of
// the plot frame (0 at its bottom or left): bars by their rectangles (device units, y downwards), lines and
// areas by their points (virtual units, y upwards).
std::vector<std::vector<double>> farEnds(const Recorded& drawing, int kind, bool across, size_t groups,
                                         double zero) {
  std::vector<std::vector<double>> ends;
  const auto share = [&](double v, double lo, double hi) { return (v - lo) / (hi - lo); };
  if (kind == 0) {
    const std::vector<RecordedCall> frames = drawing.of("drawRect", KX_OBJ_PLOT_FRAME);
    if (frames.empty()) return ends;
    const auto& f = frames[0].points;
    const double lo = across ? std::min(f[0].x, f[1].x) : std::max(f[0].y, f[1].y);
    const double hi = across ? std::max(f[0].x, f[1].x) : std::min(f[0].y, f[1].y);
    std::vector<double> series;
    for (const RecordedCall& call : drawing.of("drawRect", 286)) {
      const Point a = call.points[0], b = call.points[1];
      // A stack grows away from 0, which lies at `zero`.
      const double s1 = share(across ? a.x : a.y, lo, hi), s2 = share(across ? b.x : b.y, lo, hi);
      series.push_back(std::abs(s1 - zero) > std::abs(s2 - zero) ? s1 : s2);
      if (series.size() == groups) ends.push_back(std::exchange(series, {}));
    }
    return ends;
  }
  const double lo = across ? kFrame.left : kFrame.bottom, hi = across ? kFrame.right : kFrame.top;
  for (const RecordedCall& call :
       drawing.of(kind == 1 ? "drawPolyline" : "drawPolygon", kind == 1 ? 258 : 256)) {
    // By the place along the category direction (groups run down a horizontal chart), the point farthest out.
    std::map<int, double> farthest;
    for (const Point& p : call.points) {
      const int place = across ? -p.y : p.x;
      const double v = share(across ? p.x : p.y, lo, hi);
      const auto [at, fresh] = farthest.emplace(place, v);
      if (!fresh && std::abs(v - zero) > std::abs(at->second - zero)) at->second = v;
    }
    std::vector<double> series;
    for (const auto& [place, v] : farthest) series.push_back(v);
    ends.push_back(series);
  }
  return ends;
}

// A chart exported by a raster device at its size, decoded.
Image exported(Chart& chart, uint32_t kind, int16_t width, int16_t height) {
  DrawEnv* device = kx_AllocDevice(kind);
  EXPECT_EQ(kx_SetSize(device, width, height), E00_OK);
  EXPECT_EQ(kx_SetOutputFormat(device, KX_OUTPUT_PNG), E00_OK);
  void* buffer = nullptr;
  uint32_t size = 0;
  EXPECT_EQ(kx_DrawBegin(device), E00_OK);
  EXPECT_EQ(kx_ExportToMemory(chart.get(), device, &buffer, &size), E00_OK);
  EXPECT_EQ(kx_DrawEnd(device), E00_OK);
  Image image;
  if (buffer) image = decodeImage(Bytes(static_cast<uint8_t*>(buffer), static_cast<uint8_t*>(buffer) + size));
  kx_FreeMemory(device, buffer);
  kx_FreeDevice(device);
  return image;
}

// Text ink: opaque black or the grey of its antialiased edge, which no bar, frame or page of these charts
// has.
bool inked(Argb pixel) {
  const int a = pixel >> 24 & 255, r = pixel >> 16 & 255, g = pixel >> 8 & 255, b = pixel & 255;
  return a > 128 && std::max({r, g, b}) < 192 && std::max({r, g, b}) - std::min({r, g, b}) < 24;
}

// The value labels of laid-out charts over the largest doubles read as the values of their ticks, with the
// decimals that the step needs in scientific form, stand at their values' places on the scale, also on a
// span wider than the largest double, and lie wholly within the picture at every size, whether they fit
// their font to the room or keep its size.
TEST(ValueAxis, LabelsOfTheLargestDoublesReadTrueAndFitThePicture) {
  using Labels = std::vector<std::string>;
  const struct {
    std::vector<double> values;
    Labels labels;
  } cases[] = {
      // the labels of the vertical bar chart
      {{1.7e308}, {"0.0E+00", "1.7E+308"}},
      {{1e308, 2e307, 5e307, 1e308}, {"0.0E+00", "2.0E+307", "4.0E+307", "6.0E+307", "8.0E+307", "1.0E+308"}},
      {{1.7e308, -0.85e308}, {"-8.500E+307", "4.250E+307", "1.700E+308"}},
      {{-1.7e308, 1.7e308}, {"-1.7E+308", "0.0E+00", "1.7E+308"}},
      // ticks whose sums from the start overflow or cancel to residue of the step
      {{1e308, -1e308},
       {"-1.2E+308", "-8.0E+307", "-4.0E+307", "0.0E+00", "4.0E+307", "8.0E+307", "1.2E+308"}},
      {{2.5e9, 1.2e9},
       {"0.0E+00", "4.0E+08", "8.0E+08", "1.2E+09", "1.6E+09", "2.0E+09", "2.4E+09", "2.8E+09"}},
  };
  for (const int16_t variant : {KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE,
                                KX_VARIANT_VERTICAL_LINE_ABSOLUTE}) {
    const bool across = variant == KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE;  // the value axis runs across
    for (const auto& c : cases) {
      for (const int scale : {2, 4, 8, -2, -4, -8}) {  // negative: the labels keep their font size
        SCOPED_TRACE(testing::PrintToString(c.values) + " in variant " + std::to_string(variant) +
                     " at scale " + std::to_string(scale));
        Chart chart(variant, {c.values});
        ASSERT_EQ(chart.set(KX_ATTR_Y1_LABEL_AUTOFIT, uint16_t{scale > 0}), 1);
        const int16_t width = static_cast<int16_t>(160 * std::abs(scale)),
                      height = static_cast<int16_t>(120 * std::abs(scale));
        ZR_PlaceDefaultElements(chart.get(), 0x807F7F, 0, width, height);
        RecordingDevice device;
        const Rect pixels{0, 0, width, height};
        DESetDestRect(device.env(), &pixels);
        ASSERT_EQ(DrawTheGraph(device.env(), chart.get(), 1, 1, 1), E00_OK);
        Labels texts;
        std::vector<double> values, centres;
        for (const RecordedCall& call : callsOf(device, "drawLabel", KX_OBJ_Y1_LABEL)) {
          texts.push_back(call.text);
          ASSERT_EQ(call.points.size(), 2u);
          Point a = call.points[0], b = call.points[1];
          vdPoint(device.env(), &a);
          vdPoint(device.env(), &b);
          EXPECT_GE(std::min(a.x, b.x), 0) << call.text;
          EXPECT_LE(std::max(a.x, b.x), width) << call.text;
          EXPECT_GE(std::min(a.y, b.y), 0) << call.text;
          EXPECT_LE(std::max(a.y, b.y), height) << call.text;
          values.push_back(std::strtod(call.text.c_str(), nullptr));
          centres.push_back(across ? (a.x + b.x) / 2.0 : (a.y + b.y) / 2.0);
        }
        std::vector<size_t> order(texts.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::sort(order.begin(), order.end(), [&](size_t i, size_t j) { return values[i] < values[j]; });
        Labels sorted;
        for (const size_t i : order) sorted.push_back(texts[i]);
        if (variant == KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE) {
          EXPECT_EQ(sorted, c.labels);
        }
        // Every chart's labels read as evenly spaced values, one step of the labels apart, as its ticks are.
        for (size_t k = 2; k < order.size(); ++k) {
          const double first = values[order[0]] / 2, step = values[order[1]] / 2 - first;
          EXPECT_NEAR((values[order[k]] / 2 - first) / step, static_cast<double>(k), 1e-9) << texts[order[k]];
        }
        // No text is cut at the picture's left or right edge, on either raster device, where the devices'
        // own measures fit the labels' font.
        if (std::abs(scale) <= 4) {
          for (const uint32_t kind : {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO}) {
            const Image image = exported(chart, kind, width, height);
            ASSERT_EQ(image.width, width) << kind;
            for (int y = 0; y < image.height; ++y) {
              EXPECT_FALSE(inked(image.at(0, y))) << "device " << kind << ", row " << y;
              EXPECT_FALSE(inked(image.at(image.width - 1, y))) << "device " << kind << ", row " << y;
            }
          }
        }
        if (order.size() < 3) continue;
        // Each label's centre lies where its value does between the lowest and the highest.
        const size_t low = order.front(), high = order.back();
        for (const size_t i : order) {
          const double share = (values[i] / 2 - values[low] / 2) / (values[high] / 2 - values[low] / 2);
          EXPECT_NEAR(centres[i], centres[low] + share * (centres[high] - centres[low]), 1.5) << texts[i];
        }
      }
    }
  }
}

// Stacks that pass the largest double stand on a scale that reaches it, the item that passes it cut at the
// scale's end, and a percent chart shows the shares of such stacks as it shows any; each item's label shows
// its own value or its share where asked, and a running sum beyond the doubles reads "inf". Bars, lines and
// areas of both directions alike.
TEST(StackedCharts, StacksPastTheLargestDoubleReachTheScalesEnd) {
  constexpr double M = std::numeric_limits<double>::max();
  constexpr double a = 1e308 / M, b = 5e307 / M, d = 1.5e308 / M;
  using Ends = std::vector<std::vector<double>>;
  const struct {
    std::vector<std::vector<double>> values;
    double min, max;
    Ends stacked, percent;
  } cases[] = {
      {{{1e308, 5e307}, {1e308, 1e308}}, 0, M, {{a, b}, {1, d}}, {{0.5, 1.0 / 3}, {1, 1}}},
      {{{-1e308, -5e307}, {-1e308, -1e308}}, -M, 0, {{1 - a, 1 - b}, {0, 1 - d}}, {{0.25, 1.0 / 3}, {0, 0}}},
      {{{1e308, -1e308}, {1e308, -1e308}},
       -M,
       M,
       {{(1 + a) / 2, (1 - a) / 2}, {1, 0}},
       {{0.75, 0.25}, {1, 0}}},
  };
  const struct {
    int16_t variant;
    int kind;  // 0 bars, 1 lines, 2 areas
    bool across, percent;
  } variants[] = {
      {KX_VARIANT_VERTICAL_BAR_STACKED, 0, false, false},
      {KX_VARIANT_HORIZONTAL_BAR_STACKED, 0, true, false},
      {KX_VARIANT_VERTICAL_BAR_PERCENT, 0, false, true},
      {KX_VARIANT_HORIZONTAL_BAR_PERCENT, 0, true, true},
      {KX_VARIANT_VERTICAL_LINE_STACKED, 1, false, false},
      {KX_VARIANT_HORIZONTAL_LINE_STACKED, 1, true, false},
      {KX_VARIANT_VERTICAL_LINE_PERCENT, 1, false, true},
      {KX_VARIANT_HORIZONTAL_LINE_PERCENT, 1, true, true},
      {KX_VARIANT_VERTICAL_AREA_STACKED, 2, false, false},
      {KX_VARIANT_HORIZONTAL_AREA_STACKED, 2, true, false},
      {KX_VARIANT_VERTICAL_AREA_PERCENT, 2, false, true},
      {KX_VARIANT_HORIZONTAL_AREA_PERCENT, 2, true, true},
  };
  for (const auto& c : cases) {
    for (const auto& v : variants) {
      SCOPED_TRACE(testing::PrintToString(c.values) + " in variant " + std::to_string(v.variant));
      Chart chart(v.variant, c.values);
      chart.hideLegend();
      ASSERT_EQ(chart.set(KX_ATTR_DATA_LABEL_FLAGS, uint16_t{1 | 4}), 1);
      const Recorded drawing(chart);
      EXPECT_EQ(drawing.result, E00_OK);
      double min = 0, max = 0;
      EXPECT_EQ(GetAxisScaleMinMax(chart.get(), 0, &min, &max, nullptr), E00_OK);
      EXPECT_EQ(min, v.percent ? (c.min < 0 ? -1 : 0) : c.min);
      EXPECT_EQ(max, v.percent ? 1 : c.max);
      const Ends expected = v.percent ? c.percent : c.stacked;
      const double zero = -min / (max / 2 - min / 2) / 2;
      const Ends ends = farEnds(drawing, v.kind, v.across, 2, zero);
      ASSERT_EQ(ends.size(), expected.size());
      for (size_t s = 0; s < ends.size(); ++s) {
        ASSERT_EQ(ends[s].size(), expected[s].size()) << "series " << s;
        for (size_t g = 0; g < ends[s].size(); ++g)
          EXPECT_NEAR(ends[s][g], expected[s][g], 0.004) << "series " << s << ", group " << g;
      }
      // The items' own values.
      std::vector<std::string> own;
      for (const auto& row : c.values)
        for (const double value : row) {
          char text[16];
          std::snprintf(text, sizeof text, "%g", value);
          own.push_back(text);
        }
      if (!v.percent) {
        EXPECT_EQ(labelsOf(drawing, KX_OBJ_DATA_LABEL), own);
      }
    }
  }
  // A running sum beyond the largest double reads as infinite, not as the largest double, while shares of
  // the stack and net totals read true.
  using Labels = std::vector<std::string>;
  const struct {
    std::vector<std::vector<double>> values;
    uint16_t flags;
    Labels labels, totals;
  } labelCases[] = {
      {cases[0].values, 1, {"1e+308", "5e+307", "inf", "1.5e+308"}, {}},
      {cases[0].values, 32, {"0.5", "0.33", "1", "1"}, {}},
      {cases[0].values, 4 | 32, {"0.5", "0.33", "0.5", "0.67"}, {}},
      {cases[0].values, 4 | 8, Labels(4, ""), {"inf", "1.5e+308"}},
      {{{1e308}, {1e308}, {-1e308}, {-1.5e308}}, 4 | 8, Labels(4, ""), {"-5e+307"}},
  };
  for (const auto& c : labelCases) {
    SCOPED_TRACE(testing::PrintToString(c.values) + " with " + std::to_string(c.flags));
    Chart chart(KX_VARIANT_VERTICAL_BAR_STACKED, c.values);
    ASSERT_EQ(chart.set(KX_ATTR_DATA_LABEL_FLAGS, c.flags), 1);
    const Recorded drawing(chart);
    EXPECT_EQ(labelsOf(drawing, KX_OBJ_DATA_LABEL), c.labels);
    EXPECT_EQ(labelsOf(drawing, KX_OBJ_STACK_TOTAL), c.totals);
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

// Stacks of 3, -1 and 5 and of 4, 2 and 6, worked by hand: running sums grow on each side of 0 apart, with 4
// each item shows its own value, shares are of the stack's end on the item's side (stacked) or of the
// group's whole height, 9 and 12 (percent), totals are the net sums (stacked) or the positive totals
// (percent). A percent chart's value format is a percentage, which writes its shares; its amounts, a running
// sum or an item's own value, take that format's general form, as its totals do, so there a running sum of 3
// reads "3", not "300%".
TEST(StackedBars, DataLabelBitsWithANegativeValueShowWhatTheHeaderSays) {
  using Labels = std::vector<std::string>;
  const Labels none(6, "");
  const struct {
    int16_t variant;
    uint16_t flags;
    Labels labels, totals;
  } cases[] = {
      {KX_VARIANT_VERTICAL_BAR_STACKED, 1, {"3", "4", "-1", "6", "8", "12"}, {}},
      {KX_VARIANT_VERTICAL_BAR_STACKED, 1 | 128, {"3", "4", "-1", "6", "8", "12"}, {}},
      {KX_VARIANT_VERTICAL_BAR_STACKED, 1 | 8, {"3", "4", "-1", "6", "8", "12"}, {}},
      {KX_VARIANT_VERTICAL_BAR_STACKED, 1 | 4, {"3", "4", "-1", "2", "5", "6"}, {}},
      {KX_VARIANT_VERTICAL_BAR_STACKED, 4, none, {}},
      {KX_VARIANT_VERTICAL_BAR_STACKED, 8, none, {}},
      {KX_VARIANT_VERTICAL_BAR_STACKED, 4 | 8, none, {"7", "12"}},
      {KX_VARIANT_VERTICAL_BAR_STACKED, 1 | 4 | 8, {"3", "4", "-1", "2", "5", "6"}, {"7", "12"}},
      {KX_VARIANT_VERTICAL_BAR_STACKED, 32, {"0.38", "0.33", "1", "0.5", "1", "1"}, {}},
      {KX_VARIANT_VERTICAL_BAR_STACKED, 1 | 4 | 32, {"0.38", "0.33", "1", "0.17", "0.62", "0.5"}, {}},
      {KX_VARIANT_VERTICAL_BAR_PERCENT, 1 | 128, {"3", "4", "", "6", "8", "12"}, {}},
      {KX_VARIANT_VERTICAL_BAR_PERCENT, 1 | 4, {"3", "4", "", "2", "5", "6"}, {}},
      {KX_VARIANT_VERTICAL_BAR_PERCENT, 4 | 8, none, {"8", "12"}},
      {KX_VARIANT_VERTICAL_BAR_PERCENT, 32, {"33%", "33%", "", "50%", "89%", "100%"}, {}},
      {KX_VARIANT_VERTICAL_BAR_PERCENT, 1 | 4 | 32, {"33%", "33%", "", "17%", "56%", "50%"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.variant) + " with " + std::to_string(c.flags));
    Chart chart(c.variant, {{3, 4}, {-1, 2}, {5, 6}});
    chart.hideLegend();
    ASSERT_EQ(chart.set(KX_ATTR_DATA_LABEL_FLAGS, c.flags), 1);
    const Recorded drawing(chart);
    EXPECT_EQ(drawing.result, E00_OK);
    Labels labels = labelsOf(drawing, KX_OBJ_DATA_LABEL);
    // The negative item of a percent chart is left to its format's negative pattern.
    if (c.variant == KX_VARIANT_VERTICAL_BAR_PERCENT && labels.size() > 2 && !c.labels[0].empty())
      labels[2] = "";
    EXPECT_EQ(labels, c.labels);
    EXPECT_EQ(labelsOf(drawing, KX_OBJ_STACK_TOTAL), c.totals);
  }
  // A change of type into percent and out of it, while 1 is set.
  Chart chart(KX_VARIANT_VERTICAL_BAR_STACKED, {{3, 4}, {1, 2}});
  ASSERT_EQ(chart.set(KX_ATTR_DATA_LABEL_FLAGS, uint16_t{1 | 4 | 8}), 1);
  uint16_t flags = 0;
  ASSERT_EQ(ChangeGraphType(chart.get(), KX_VARIANT_VERTICAL_BAR_PERCENT), 1);
  ASSERT_EQ(GetGraphAttr(chart.get(), 1, 1, -3, -3, KX_ATTR_DATA_LABEL_FLAGS, &flags), 1);
  EXPECT_EQ(flags, 1 | 4 | 32);
  ASSERT_EQ(ChangeGraphType(chart.get(), KX_VARIANT_VERTICAL_BAR_STACKED), 1);
  ASSERT_EQ(GetGraphAttr(chart.get(), 1, 1, -3, -3, KX_ATTR_DATA_LABEL_FLAGS, &flags), 1);
  EXPECT_EQ(flags, 1 | 4);
}

// A layout that places the data labels shows the values of a percent chart as shares and those of any other
// as values: while bit 1 is set it sets bit 32 in a percent layout and clears it in a stacked one, as the
// header tells; a word without bit 1 stays.
TEST(StackedBars, ALayoutOfDataLabelsChoosesSharesByTheLayout) {
  const struct {
    int16_t variant;
    uint16_t flags, laidOut;
  } cases[] = {
      // stacked: values
      {KX_VARIANT_VERTICAL_BAR_STACKED, 1 | 32, 1},
      {KX_VARIANT_VERTICAL_BAR_STACKED, 1 | 4 | 32, 1 | 4},
      // percent: shares
      {KX_VARIANT_VERTICAL_BAR_PERCENT, 1, 1 | 32},
      {KX_VARIANT_VERTICAL_BAR_PERCENT, 1 | 8, 1 | 8 | 32},
      // no value shown: as it was
      {KX_VARIANT_VERTICAL_BAR_STACKED, 2 | 32, 2 | 32},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.variant) + " with " + std::to_string(c.flags));
    Chart chart(c.variant, {{3, 4}, {1, 2}});
    ASSERT_EQ(chart.set(KX_ATTR_DATA_LABEL_FLAGS, c.flags), 1);
    ASSERT_EQ(ZR_PlaceDefaultElements(chart.get(), PDE_DATA_LABELS, 0, 800, 600), E00_OK);
    uint16_t flags = 0;
    ASSERT_EQ(GetGraphAttr(chart.get(), 1, 1, -3, -3, KX_ATTR_DATA_LABEL_FLAGS, &flags), 1);
    EXPECT_EQ(flags, c.laidOut);
  }
}

// A label of a value scale as a number; a percent reads as its share and a negative one stands in
// parentheses.
double valueOfLabel(const std::string& text) {
  const double unit = text.find('%') != std::string::npos ? 0.01 : 1;
  if (text[0] == '(') return -std::strtod(text.c_str() + 1, nullptr) * unit;
  return std::strtod(text.c_str(), nullptr) * unit;
}

// GetAxisScaleMinMax answers the scale whose labels the drawing shows, on every orientation and layout of
// the bar, line and area charts: after a layout, before anything is drawn, as after the drawing. A horizontal
// chart's value axis takes coarser steps than an upright one, a percent axis stops at -100 % and 100 %, and
// split axes share the range of both.
TEST(GetAxisScaleMinMax, AnswersTheScaleThatTheDrawingLabels) {
  const struct {
    int16_t variant;
    std::vector<std::vector<double>> rows;
    int16_t secondSeriesAxis;  // -1 as the variant places it
    double min, max;           // worked by hand: the first axis's ends as its labels read
  } cases[] = {
      {KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, {{35, 20}}, -1, 0, 35},
      {KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE, {{35, 20}}, -1, 0, 40},
      {KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE, {{1e308, -1e308}}, -1, -1.6e308, 1.6e308},
      {KX_VARIANT_HORIZONTAL_LINE_ABSOLUTE, {{35, 20}}, -1, 0, 40},
      {KX_VARIANT_HORIZONTAL_BAR_STACKED, {{35, 20}, {10, 30}}, -1, 0, 60},
      {KX_VARIANT_HORIZONTAL_BAR_DUAL_AXIS_SIDE_BY_SIDE, {{35, 20}, {3, 7}}, 1, 0, 40},
      // The layout measures its labels for 0 to 8 by 4 here; the upright axis is drawn by ones.
      {KX_VARIANT_VERTICAL_BAR_DUAL_AXIS_SIDE_BY_SIDE, {{7, 3}, {1, 2}}, 1, 0, 7},
      {KX_VARIANT_VERTICAL_BAR_PERCENT, {{35, -20}, {-10, 30}}, -1, -1, 1},
      // Split axes, each with its own range, the second turned to rise from 0 as the first does, since the
      // two bands start together at the foot of a plot without a split position: where two scales read
      // different numbers where their bands meet, neither end there is labelled.
      {KX_VARIANT_VERTICAL_BAR_BIPOLAR_SIDE_BY_SIDE, {{35, 20}, {3, 70}}, 1, 0, 40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.variant);
    Chart chart(c.variant, c.rows);
    chart.hideLegend();
    if (c.secondSeriesAxis >= 0) {
      ASSERT_EQ(chart.set(KX_ATTR_SERIES_AXIS, uint16_t(c.secondSeriesAxis), KX_OBJ_DATA_ITEM, 1), 1);
    }
    if (c.variant == KX_VARIANT_VERTICAL_BAR_BIPOLAR_SIDE_BY_SIDE) {
      ASSERT_EQ(chart.set(KX_ATTR_Y2_DESCENDING, uint16_t{0}), 1);
    }
    layOut(chart, kWidth, kHeight);
    struct Answer {
      double min = 0, max = 0;
      uint16_t ticks = 0;
    } laidOut[2], drawn[2];
    for (int axis : {0, 1})
      EXPECT_EQ(
          GetAxisScaleMinMax(chart.get(), axis, &laidOut[axis].min, &laidOut[axis].max, &laidOut[axis].ticks),
          E00_OK);
    const Recorded drawing(chart);
    ASSERT_EQ(drawing.result, E00_OK);
    for (int axis : {0, 1}) {
      SCOPED_TRACE(axis == 0 ? "Y1" : "Y2");
      const std::vector<std::string> labels =
          labelsOf(drawing, axis == 0 ? KX_OBJ_Y1_LABEL : KX_OBJ_Y2_LABEL);
      if (axis == 1 && labels.empty()) continue;  // no second scale drawn
      ASSERT_GE(labels.size(), 2U);
      const double first = valueOfLabel(labels.front()), last = valueOfLabel(labels.back());
      Answer& a = drawn[axis];
      EXPECT_EQ(GetAxisScaleMinMax(chart.get(), axis, &a.min, &a.max, &a.ticks), E00_OK);
      EXPECT_DOUBLE_EQ(a.min, std::min(first, last)) << testing::PrintToString(labels);
      EXPECT_DOUBLE_EQ(a.max, std::max(first, last)) << testing::PrintToString(labels);
      EXPECT_EQ(a.ticks + 2U, labels.size()) << testing::PrintToString(labels);
      EXPECT_DOUBLE_EQ(laidOut[axis].min, a.min) << "after the layout";
      EXPECT_DOUBLE_EQ(laidOut[axis].max, a.max) << "after the layout";
      EXPECT_EQ(laidOut[axis].ticks, a.ticks) << "after the layout";
    }
    EXPECT_DOUBLE_EQ(drawn[0].min, c.min);
    EXPECT_DOUBLE_EQ(drawn[0].max, c.max);
  }
}

}  // namespace
}  // namespace kx::test

namespace kx::test {
namespace {

// A currency axis stepping by a quarter carries two decimals in its code after a layout, and its amounts
// show them: every tick reads apart, where the currency's own decimals read "$0 $0 $0 $1" and so on.
TEST(ValueAxis, CurrencyLabelsShowTheDecimalsOfTheirStep) {
  for (const uint16_t code : {7, 9}) {  // currency without and with groups, no decimals of their own
    Chart chart(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, {{0.3, 1.2, 2.0, 1.7}});
    chart.hideLegend();
    SetAxisFractionalGrids(chart.get(), 0, 1);
    chart.valueRange(0, 2);
    const MajorStepValue step{.on = 1, .unused = {}, .step = 0.25};
    ASSERT_EQ(chart.set(KX_ATTR_Y1_MAJOR_STEP, step), 1);
    ASSERT_EQ(chart.set(KX_ATTR_Y1_LABEL_FORMAT_CODE, code), 1);
    layOut(chart, 480, 360);
    uint16_t stored = 0;
    ASSERT_EQ(GetGraphAttr(chart.get(), 1, 1, -3, -3, KX_ATTR_Y1_LABEL_FORMAT_CODE, &stored), 1);
    EXPECT_EQ(stored, KX_FORMAT_CODE_HAS_DECIMALS | 2 << 8 | code);
    const Recorded drawing(chart);
    ASSERT_EQ(drawing.result, E00_OK);
    std::vector<std::string> texts = labelsOf(drawing, KX_OBJ_Y1_LABEL);
    std::sort(texts.begin(), texts.end());
    EXPECT_THAT(texts, ::testing::ElementsAre("$0.00", "$0.25", "$0.50", "$0.75", "$1.00", "$1.25", "$1.50",
                                              "$1.75", "$2.00"))
        << code;
  }
}

}  // namespace
}  // namespace kx::test
