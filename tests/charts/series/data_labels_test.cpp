// Data labels and the unstacked trend pass as a host gets them: bar and line charts whose attributes are set
// through the attribute layer, drawn on a device that records the calls (device units, y downwards).
#include <gmock/gmock.h>

#include <cstring>

#include "charts/chart_fixture.h"
#include "charts/series/series_passes.h"
#include "graph/graph.h"
#include "support/recording_device.h"

namespace kx::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr uint16_t kBar = 286, kDataLine = 258;

std::vector<std::string> texts(const std::vector<RecordedCall>& calls) {
  std::vector<std::string> found;
  for (const RecordedCall& call : calls) found.push_back(call.text);
  return found;
}

TEST(DataLabels, StandBeyondTheirBarsAndBeforeANegativeOneInRed) {
  for (const int16_t variant :
       {KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE}) {
    const bool vertical = variant == KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE;
    Chart chart(variant, {{2, 4, -3}});
    chart.hideLegend();
    chart.valueRange(-5, 5);
    EXPECT_EQ(chart.set(KX_ATTR_Y1_DATA_LABEL_PLACEMENT, int16_t{4}), 1);
    EXPECT_EQ(chart.set(KX_ATTR_DATA_LABEL_FLAGS, uint16_t{1}), 1);
    AdvFormatStruct format{};
    ASSERT_EQ(GetGraphAttr(chart.get(), 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_Y1_VALUE_FORMAT, &format), 1);
    std::strcpy(format.negativeInRed, "red");
    ASSERT_EQ(chart.set(KX_ATTR_Y1_VALUE_FORMAT, format), 1);
    const ColorInst before = chart.get()->look.fonts.fntDataText.color;
    const Recorded drawing(chart);
    EXPECT_EQ(drawing.result, E00_OK);
    auto labels = drawing.of("drawLabel", KX_OBJ_DATA_LABEL);
    const auto bars = drawing.of("drawRect", kBar);
    // Labels are given in virtual units, bars reach the device in its own.
    for (RecordedCall& label : labels)
      for (Point& corner : label.points) vdPoint(drawing.device.env(), &corner);
    ASSERT_THAT(labels, SizeIs(3));
    ASSERT_THAT(bars, SizeIs(3));
    EXPECT_THAT(texts(labels), ElementsAre("2", "4", "-3"));
    // Along the value direction, device coordinates growing from the bar's base to its end: upwards in
    // vertical charts, to the right in horizontal ones.
    auto along = [vertical](const RecordedCall& c, int i) {
      return vertical ? -c.points[i].y : c.points[i].x;
    };
    auto across = [vertical](const RecordedCall& c, int i) {
      return vertical ? c.points[i].x : c.points[i].y;
    };
    for (int g = 0; g < 3; ++g) {
      const int barLow = std::min(along(bars[g], 0), along(bars[g], 1));
      const int barHigh = std::max(along(bars[g], 0), along(bars[g], 1));
      const int labelLow = std::min(along(labels[g], 0), along(labels[g], 1));
      const int labelHigh = std::max(along(labels[g], 0), along(labels[g], 1));
      if (g < 2) {
        EXPECT_GE(labelLow, barHigh) << variant << " " << g;  // beyond the bar's end
        EXPECT_EQ(labels[g].fontColor.red, before.red) << g;
      } else {
        EXPECT_LE(labelHigh, barLow) << variant << " " << g;  // beyond the end of a bar that runs back
        EXPECT_EQ(labels[g].fontColor.red, 65535);
        EXPECT_EQ(labels[g].fontColor.green, 0);
      }
      // Centred across the bar.
      EXPECT_NEAR(across(labels[g], 0) + across(labels[g], 1), across(bars[g], 0) + across(bars[g], 1), 2)
          << variant << " " << g;
      EXPECT_EQ(labels[g].extra.size(), 28u);
    }
    // The label's font is put back after a red label.
    EXPECT_EQ(chart.get()->look.fonts.fntDataText.color.red, before.red);
    EXPECT_EQ(chart.get()->look.fonts.fntDataText.color.colorIndex, before.colorIndex);
  }
}

// The layout chooses where value labels go: it centres them on bars that have room for them, whatever the
// host had set before. A placement set after the layout holds.
TEST(DataLabels, ThePlacementIsTheLayoutsUntilTheHostSetsItAfterwards) {
  Chart chart(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, {{2, 4, 3}});
  chart.hideLegend();
  chart.valueRange(0, 10);
  EXPECT_EQ(chart.set(KX_ATTR_DATA_LABEL_FLAGS, uint16_t{1}), 1);
  EXPECT_EQ(chart.set(KX_ATTR_Y1_DATA_LABEL_PLACEMENT, int16_t{4}), 1);
  ASSERT_EQ(ZR_PlaceDefaultElements(chart.get(), PDE_DATA_LABELS, 0, kWidth, kHeight), E00_OK);
  int16_t code = -1;
  ASSERT_EQ(GetGraphAttr(chart.get(), 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_Y1_DATA_LABEL_PLACEMENT, &code),
            1);
  EXPECT_EQ(code, 0);
  // Each label's and bar's extent upwards in device units, bottom first.
  struct Extent {
    int low, high;
  };
  auto extents = [&](std::vector<Extent>& labels, std::vector<Extent>& bars) {
    const Recorded drawing(chart);
    ASSERT_EQ(drawing.result, E00_OK);
    for (RecordedCall label : drawing.of("drawLabel", KX_OBJ_DATA_LABEL)) {
      for (Point& corner : label.points) vdPoint(drawing.device.env(), &corner);
      labels.push_back({std::min(-label.points[0].y, -label.points[1].y),
                        std::max(-label.points[0].y, -label.points[1].y)});
    }
    for (const RecordedCall& bar : drawing.of("drawRect", kBar))
      bars.push_back(
          {std::min(-bar.points[0].y, -bar.points[1].y), std::max(-bar.points[0].y, -bar.points[1].y)});
  };
  std::vector<Extent> labels, bars;
  extents(labels, bars);
  ASSERT_THAT(labels, SizeIs(3));
  ASSERT_THAT(bars, SizeIs(3));
  for (int g = 0; g < 3; ++g) {
    EXPECT_NEAR(labels[g].low + labels[g].high, bars[g].low + bars[g].high, 2) << g;  // centred
    EXPECT_LT(labels[g].high, bars[g].high) << g;
  }
  EXPECT_EQ(chart.set(KX_ATTR_Y1_DATA_LABEL_PLACEMENT, int16_t{4}), 1);
  labels.clear();
  bars.clear();
  extents(labels, bars);
  ASSERT_THAT(labels, SizeIs(3));
  ASSERT_THAT(bars, SizeIs(3));
  for (int g = 0; g < 3; ++g) EXPECT_GE(labels[g].low, bars[g].high) << g;  // beyond the bar's end
}

TEST(DataLabels, StacksShowOwnValuesRunningSumsOrShares) {
  struct Case {
    const char* name;
    int16_t variant;
    std::vector<std::vector<double>> rows;
    uint16_t flags;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {"own values", KX_VARIANT_VERTICAL_BAR_STACKED, {{3}, {-2}, {4}}, 13, {"3", "-2", "4"}},
      {"running sums", KX_VARIANT_VERTICAL_BAR_STACKED, {{3}, {-2}, {4}}, 1, {"3", "-2", "7"}},
      // The shares of a percent stack are of its whole height, 3 + |-1|.
      {"percent stack", KX_VARIANT_VERTICAL_BAR_PERCENT, {{3}, {-1}}, 1, {"3", "-1"}},
      {"share of a total of 0", KX_VARIANT_VERTICAL_BAR_STACKED, {{0}, {0}}, 33, {"0", "0"}},
  };
  for (const Case& c : cases) {
    Chart chart(c.variant, c.rows);
    chart.hideLegend();
    EXPECT_EQ(chart.set(KX_ATTR_Y1_VALUE_FORMAT_CODE, uint16_t{1}), 1) << c.name;
    EXPECT_EQ(chart.set(KX_ATTR_DATA_LABEL_FLAGS, c.flags), 1) << c.name;
    const Recorded drawing(chart);
    EXPECT_EQ(drawing.result, E00_OK) << c.name;
    EXPECT_EQ(texts(drawing.of("drawLabel", KX_OBJ_DATA_LABEL)), c.labels) << c.name;
  }
}

TEST(DataLabels, AutofitWithoutALabelLeavesTheFontAlone) {
  Chart chart(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, {{NAN, NAN}});
  chart.set(KX_ATTR_DATA_LABEL_FLAGS, uint16_t{1});
  chart.set(KX_ATTR_DATA_LABEL_AUTOFIT, uint16_t{1});
  const int16_t size = chart.get()->look.fonts.fntDataText.size;
  const Recorded drawing(chart);
  EXPECT_EQ(drawing.result, E00_OK);
  EXPECT_THAT(drawing.of("drawLabel", KX_OBJ_DATA_LABEL), IsEmpty());
  EXPECT_EQ(chart.get()->look.fonts.fntDataText.size, size);
}

TEST(DataLabels, PlacementCodesMirrorAndSpan) {
  EXPECT_EQ(CheckDTXTValue(4), 0);
  EXPECT_EQ(CheckDTXTValue(5), 10);
  EXPECT_EQ(CheckDTXTValue(-1), 10);
  const int16_t mirrored[] = {0, 4, 3, 2, 1, 0};
  for (int16_t code = 0; code <= 5; ++code) EXPECT_EQ(FlipDTXTPlace(code), mirrored[code]) << code;
  // Along y, a level label has no gap; extents near the page's end stop short of the missing mark.
  RecordingDevice device;
  struct Case {
    uint16_t code;
    int16_t lo, hi, size;
    int16_t a, b;
  };
  const Case cases[] = {{0, 100, 301, 50, 175, 225}, {1, 100, 300, 50, 50, 100},
                        {2, 100, 300, 50, 100, 150}, {3, 100, 300, 50, 250, 300},
                        {4, 100, 300, 50, 300, 350}, {4, 100, 32700, 500, 32700, 32766}};
  for (const Case& c : cases) {
    int16_t lo = c.lo, hi = c.hi;
    PlaceDTXTSpan(device.env(), 1, 0, c.code, &lo, &hi, c.size);
    EXPECT_EQ(lo, c.a) << c.code;
    EXPECT_EQ(hi, c.b) << c.code;
  }
}

// The trend line of 2, 4, 5, 4, 5 is y = 0.6 x + 2.2: at the third group it passes through the value 4,
// which the second item has.
TEST(TrendPass, TheLinearFitPassesThroughItsValueAtTheThirdGroup) {
  struct Case {
    const char* name;
    int16_t variant;
    bool descending;
  };
  const Case cases[] = {{"vertical", KX_VARIANT_VERTICAL_LINE_ABSOLUTE, false},
                        {"descending", KX_VARIANT_VERTICAL_LINE_ABSOLUTE, true},
                        {"horizontal", KX_VARIANT_HORIZONTAL_LINE_ABSOLUTE, false}};
  for (const Case& c : cases) {
    Chart chart(c.variant, {{2, 4, 5, 4, 5}});
    chart.hideLegend();
    chart.valueRange(0, 10);
    if (c.descending) chart.set(KX_ATTR_Y1_DESCENDING, uint16_t{1});
    for (const uint16_t code :
         {KX_ATTR_TREND_LINEAR, KX_ATTR_TREND_SHOW_CORRELATION, KX_ATTR_TREND_SHOW_FORMULA})
      EXPECT_EQ(chart.set(code, uint16_t{1}, KX_OBJ_DATA_ITEM, 0), 1);
    EXPECT_EQ(chart.set(KX_ATTR_SERIES_FORMAT_CODE, uint16_t{4}, KX_OBJ_DATA_ITEM, 0), 1);
    const Recorded drawing(chart);
    EXPECT_EQ(drawing.result, E00_OK) << c.name;
    EXPECT_THAT(texts(drawing.of("drawLabel", KX_OBJ_TREND_LABEL)), ElementsAre("y = 0.60x + 2.20 r = 0.77"))
        << c.name;
    const auto data = drawing.of("drawPolyline", kDataLine);
    const auto trend = drawing.of("drawPolyline", KX_OBJ_TREND_LINEAR);
    ASSERT_THAT(data, SizeIs(1)) << c.name;
    ASSERT_THAT(trend, SizeIs(1)) << c.name;
    const bool vertical = c.variant == KX_VARIANT_VERTICAL_LINE_ABSOLUTE;
    auto along = [vertical](Point p) { return vertical ? p.x : p.y; };
    auto across = [vertical](Point p) { return vertical ? p.y : p.x; };
    const double third = along(data[0].points[2]), four = across(data[0].points[1]);
    // The trend's samples on either side of the third group, interpolated there.
    const std::vector<Point>& samples = trend[0].points;
    bool found = false;
    for (size_t i = 0; i + 1 < samples.size() && !found; ++i) {
      const double a = along(samples[i]), b = along(samples[i + 1]);
      if ((a - third) * (b - third) > 0 || a == b) continue;
      const double t = (third - a) / (b - a);
      EXPECT_NEAR(across(samples[i]) + t * (across(samples[i + 1]) - across(samples[i])), four, 1.5)
          << c.name;
      found = true;
    }
    EXPECT_TRUE(found) << c.name;
  }
}

}  // namespace
}  // namespace kx::test

namespace kx::test {
namespace {

// A long smoothed series with a polynomial trend and a wide moving average exports whole.
TEST(TrendPass, LongSmoothedSeriesExportToSvg) {
  constexpr int kGroups = 16000;
  std::vector<double> values(kGroups);
  for (int g = 0; g < kGroups; ++g) values[g] = 50 + 30 * std::sin(g / 300.0) + (g % 7);
  Chart chart(KX_VARIANT_VERTICAL_LINE_ABSOLUTE, {values});
  chart.hideLegend();
  EXPECT_EQ(chart.set(KX_ATTR_SMOOTH_CURVES, uint16_t{1}), 1);
  EXPECT_EQ(chart.set(KX_ATTR_MOVING_AVERAGE_PERIOD, uint16_t{500}), 1);
  EXPECT_EQ(chart.set(KX_ATTR_TREND_POLYNOMIAL, uint16_t{1}, KX_OBJ_DATA_ITEM, 0), 1);
  EXPECT_EQ(chart.set(KX_ATTR_TREND_POLYNOMIAL_ORDER, int16_t{3}, KX_OBJ_DATA_ITEM, 0), 1);
  EXPECT_EQ(chart.set(KX_ATTR_SERIES_MOVING_AVERAGE, uint16_t{1}, KX_OBJ_DATA_ITEM, 0), 1);
  ScratchFile file;
  DrawEnv* device = kx_AllocDevice(KX_DEVICE_SVG);
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(kx_SetSize(device, kWidth, kHeight), E00_OK);
  EXPECT_EQ(kx_SetOutputFormat(device, KX_OUTPUT_SVG), E00_OK);
  EXPECT_EQ(kx_DrawBegin(device), E00_OK);
  EXPECT_EQ(kx_ExportToFile(chart.get(), device, file.path()), E00_OK);
  EXPECT_EQ(kx_DrawEnd(device), E00_OK);
  kx_FreeDevice(device);
  EXPECT_GT(file.contents().size(), 10000u);
}

}  // namespace
}  // namespace kx::test

namespace kx::test {
namespace {

// Data-driven error bars run from each item's low value to its high value, in both orientations.
TEST(ErrorBarsOfData, RunFromLowToHigh) {
  for (const int16_t variant :
       {KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE}) {
    // Value, low and high of two items.
    Chart chart(variant, {{4, 3, 6, 5, 1, 9}});
    chart.hideLegend();
    chart.valueRange(0, 10);
    EXPECT_EQ(ShowDataDrivenErrorBarsOnYAxis(chart.get(), 1, 0), E00_OK);
    EXPECT_EQ(chart.set(KX_ATTR_LINE_COLOR, kRed, KX_OBJ_ERROR_BAR), 1);
    const Recorded drawing(chart);
    EXPECT_EQ(drawing.result, E00_OK);
    const bool vertical = variant == KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE;
    // The bars themselves; the caps of bars along x are error-bar lines too, here of no length.
    std::vector<RecordedCall> bars;
    for (const RecordedCall& call : drawing.of("drawLine", KX_OBJ_ERROR_BAR))
      if (!(call.points[0] == call.points[1])) bars.push_back(call);
    ASSERT_EQ(bars.size(), 2u) << variant;
    auto length = [vertical](const RecordedCall& c) {
      return std::abs(vertical ? c.points[1].y - c.points[0].y : c.points[1].x - c.points[0].x);
    };
    EXPECT_NEAR(double(length(bars[0])) / length(bars[1]), 3.0 / 8, 0.02) << variant;
    // 3..6 and 1..9 of an axis 0..10 across the frame's 18,000 or 24,000 units.
    const double span = vertical ? 18000 : 24000;
    EXPECT_NEAR(length(bars[1]), span * 0.8, 2) << variant;
  }
}

// The median of a data-driven bar is a small square at the median, as large in a horizontal chart as in a
// vertical one: half the cap's device half width each way, at least 2 device units.
TEST(ErrorBarsOfData, MarkTheMedianWithASmallSquare) {
  std::vector<int> sides;
  for (const int16_t variant :
       {KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE}) {
    Chart chart(variant, {{5, 3, 8, 6}});  // value, low, high and median
    chart.hideLegend();
    chart.valueRange(0, 10);
    EXPECT_EQ(ShowDataDrivenErrorBarsOnYAxis(chart.get(), 1, 1), E00_OK);
    ErrorBarValue amounts{};
    amounts.capWidth = 10;  // 200 virtual units, 5 device units wide
    EXPECT_EQ(SetBarAttr(chart.get(), 0, KX_ALL, KX_OBJ_DATA_ITEM, KX_ATTR_ERROR_BAR_AMOUNTS, &amounts), 1);
    EXPECT_EQ(chart.set(KX_ATTR_LINE_COLOR, kRed, KX_OBJ_ERROR_BAR), 1);
    const Recorded drawing(chart);
    EXPECT_EQ(drawing.result, E00_OK);
    const auto marks = drawing.of("drawEllipse", KX_OBJ_NONE);
    ASSERT_THAT(marks, SizeIs(1)) << variant;
    // In device units.
    const auto device = [&drawing](Point p) {
      vdPoint(drawing.device.env(), &p);
      return p;
    };
    const Point a = device(marks[0].points[0]), b = device(marks[0].points[1]);
    const int width = std::abs(b.x - a.x), height = std::abs(b.y - a.y);
    EXPECT_EQ(width, height) << variant;
    EXPECT_GE(width, 4) << variant;
    EXPECT_LE(width, 5) << variant;
    sides.push_back(width);
    // The median 6 lies three fifths of the way from the low end 3 to the high end 8.
    const bool vertical = variant == KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE;
    const auto along = [vertical](Point p) { return vertical ? p.y : p.x; };
    std::vector<RecordedCall> bars;
    for (const RecordedCall& call : drawing.of("drawLine", KX_OBJ_ERROR_BAR))
      if (along(call.points[0]) != along(call.points[1])) bars.push_back(call);  // not a cap
    ASSERT_THAT(bars, SizeIs(1)) << variant;
    const double low = along(device(bars[0].points[0])), high = along(device(bars[0].points[1]));
    EXPECT_NEAR((along(a) + along(b)) / 2.0, low + 0.6 * (high - low), 1) << variant;
  }
  ASSERT_THAT(sides, SizeIs(2));
  EXPECT_EQ(sides[0], sides[1]);
}

}  // namespace
}  // namespace kx::test

namespace kx::test {
namespace {

// Labels of one group that collide stack up: the second on top of the first, or, when it overlaps only the
// first's lower part by at most half its height, moved down below it. The bars of the group stand apart, and
// each label is as wide as its bar and one and a half times the room between them, so that the two labels
// meet while neither reaches the other bar, over which a label gives way (as one wider than both bars did).
TEST(DataLabels, LabelsOfOneGroupStackUp) {
  struct Case {
    double second;
    bool onTop;
  };
  for (const Case c : {Case{51, true}, Case{46, false}}) {
    Chart chart(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, {{50}, {c.second}});
    chart.hideLegend();
    chart.valueRange(0, 100);
    EXPECT_EQ(chart.set(KX_ATTR_Y1_DATA_LABEL_PLACEMENT, int16_t{4}), 1);
    EXPECT_EQ(chart.set(KX_ATTR_GROUP_GAP, int16_t{40}), 1);
    EXPECT_EQ(chart.set(KX_ATTR_BAR_OVERLAP, int16_t{25}), 1);
    RecordingDevice device;
    device.measureTextInVirtualUnits(100, 800);
    ASSERT_EQ(DrawTheGraph(device.env(), chart.get(), 1, 1, 1), E00_OK);
    std::vector<int> edges;  // left to right
    for (const RecordedCall& call : device.callsTo("drawRect"))
      if (call.object == KX_OBJ_BAR)
        for (const Point& corner : call.points) edges.push_back(corner.x);
    ASSERT_THAT(edges, SizeIs(4));
    std::ranges::sort(edges);
    const int bar = edges[1] - edges[0], room = edges[2] - edges[1];
    ASSERT_GT(room, 0);
    EXPECT_EQ(chart.set(KX_ATTR_DATA_LABEL_FLAGS, uint16_t{1}), 1);
    device.measureTextInVirtualUnits((bar + room * 3 / 2) / 2, 800);  // two digits
    device.calls.clear();
    ASSERT_EQ(DrawTheGraph(device.env(), chart.get(), 1, 1, 1), E00_OK);
    std::vector<RecordedCall> labels;
    for (const RecordedCall& call : device.callsTo("drawLabel"))
      if (call.object == KX_OBJ_DATA_LABEL) labels.push_back(call);
    ASSERT_THAT(labels, SizeIs(2)) << c.second;
    const int firstTop = labels[0].points[0].y, firstBottom = labels[0].points[1].y;
    const int secondTop = labels[1].points[0].y, secondBottom = labels[1].points[1].y;
    EXPECT_EQ(firstTop - firstBottom, 800);
    EXPECT_EQ(secondTop - secondBottom, 800);
    if (c.onTop)
      EXPECT_EQ(secondBottom, firstTop) << c.second;
    else
      EXPECT_EQ(secondTop, firstBottom) << c.second;
  }
}

}  // namespace
}  // namespace kx::test
