// A value axis drawn onto a device that writes its calls down: grid lines, minor lines, base line, results.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "axes/numeric_scale.h"
#include "data/chart_data.h"
#include "graph/graph.h"
#include "kxsdk/axes.h"
#include "kxsdk/device_procs.h"
#include "kxsdk/draw_env.h"
#include "kxsdk/graph.h"
#include "support/leak_check.h"
#include "support/recording_device.h"

namespace kx {
namespace {

// The plot: a vertical axis runs from y = 0 to 3000 beside x = -1000..2000.
constexpr Box kPlot{-1000, 3000, 2000, 0};

class NumericAxis : public ::testing::Test {
 protected:
  NumericAxis() {
    device.measureTextInVirtualUnits(100, 200);
    axis.major.style = GridStyle::line;
    axis.minor.style = GridStyle::line;
    axis.baseLine.show = 0;
  }

  // The axis as scaling leaves it: ticks from lo to hi by step (exponents on a logarithmic axis).
  void scale(double lo, double hi, double step, bool log = false, bool descending = false) {
    axis.fScaleMin = lo;
    axis.fScaleMax = hi;
    axis.fMajorStep = step;
    axis.nMajor = static_cast<int16_t>(std::lround((hi - lo) / step)) - 1;
    axis.bDescending = descending;
    axis.fFrom = descending ? hi : lo;
    axis.fTo = descending ? lo : hi;
    data.bLogScale = log;
  }

  KxResult draw(uint32_t orientation = 1) {
    Box box = kPlot;
    return DoNumAxis(nullptr, device.env(), graph.get(), &axis, &data, &box, 0, orientation);
  }

  // The places (along the axis) of the lines drawn with a grid record, by the record's object.
  std::vector<int> linesOf(const GridLineRecord& grid, bool detected = false) const {
    std::vector<int> at;
    for (const auto& call : device.calls)
      if (call.slot == "drawLine" && call.detected == detected && call.object == grid.objectId)
        at.push_back(call.points[0].y);
    return at;
  }

  LeakCheck leaks;
  test::RecordingDevice device{true};
  GraphHandle graph{AllocGraphPtr()};
  AxisRecord& axis = graph->look.axisY1;
  AxisDataRecord& data = graph->dataLook.dataY1;
};

TEST_F(NumericAxis, LogarithmicAxisHasMinorLinesAtTheLogarithmsOfItsDigitsInEachDecade) {
  DESetDrawMode(device.env(), KX_MODE_DETECT);
  data.bLogScale = 1;
  data.fRawMin = 3;
  data.fRawMax = 870;
  SetRawRange(&axis, &data, 0);
  ASSERT_EQ(InitNumAxis(&axis, &data, 0, 0, 0), 0);
  ASSERT_EQ(axis.fScaleMin, 0);  // 1 to 1000
  ASSERT_EQ(axis.fScaleMax, 3);
  axis.wFlags = kShowMajorGrid | kShowMinorGrid | kShowAxisLabels;
  ASSERT_EQ(draw(), 0);
  // Four labels, one for each decade's end, at equal distances up the axis.
  std::vector<std::string> texts;
  std::vector<int> middles;
  for (const auto& call : device.callsTo("drawLabel")) {
    texts.push_back(call.text);
    LabelPlacement placement;
    ASSERT_EQ(call.extra.size(), sizeof placement);
    std::memcpy(&placement, call.extra.data(), sizeof placement);
    middles.push_back(placement.anchor.y);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"1", "10", "100", "1000"}));
  ASSERT_EQ(middles.size(), 4u);
  EXPECT_NE(middles[0], middles[1]);
  EXPECT_EQ(middles[1] - middles[0], middles[2] - middles[1]);
  EXPECT_EQ(middles[2] - middles[1], middles[3] - middles[2]);
  // The frame border is invisible in a new graph, so the grid starts at the range start.
  EXPECT_EQ(linesOf(axis.major, true), (std::vector<int>{0, 1000, 2000, 3000}));
  std::vector<int> minors;
  for (int decade = 0; decade < 3; ++decade)
    for (int digit : {2, 4, 6, 8}) minors.push_back(decade * 1000 + int(1000 * std::log10(digit)));
  EXPECT_EQ(linesOf(axis.minor, true), minors);
  EXPECT_TRUE(linesOf(axis.major).empty()) << "nothing reaches the draw table in detect mode";

  // Descending, each decade's lines are mirrored.
  device.calls.clear();
  axis.wFlags = kShowMajorGrid | kShowMinorGrid;
  scale(0, 3, 1, true, true);
  ASSERT_EQ(draw(), 0);
  const std::vector<int> mirrored = linesOf(axis.minor, true);
  ASSERT_EQ(mirrored.size(), 12u);
  EXPECT_EQ(mirrored[0], int(1000 * (1 - std::log10(2))));
  EXPECT_EQ(mirrored[4], 1000 + int(1000 * (1 - std::log10(2))));
}

TEST_F(NumericAxis, TheMiddleLabelOfADescendingAxisAcrossZeroReadsZero) {
  scale(-0.3, 0.3, 0.1, false, true);
  axis.wFlags = kShowAxisLabels;
  ASSERT_EQ(draw(), 0);
  std::vector<std::string> texts;
  for (const auto& call : device.callsTo("drawLabel"))
    if (!call.detected) texts.push_back(call.text);
  ASSERT_EQ(texts.size(), 7u);
  EXPECT_EQ(texts[3], "0");
}

TEST_F(NumericAxis, LabelsAfterAFailedGridDoNotHideTheFailure) {
  scale(0, 100, 25);
  axis.wFlags = kShowMajorGrid | kShowAxisLabels;
  device.detectAnswer = E00_RANGE_ERROR;  // Lines and labels fail only in the detect table.
  DESetDrawMode(device.env(), KX_MODE_DETECT);
  EXPECT_EQ(draw(), E00_RANGE_ERROR);
  EXPECT_EQ(linesOf(axis.major, true).size(), 1u);
  EXPECT_FALSE(device.callsTo("drawLabel").empty()) << "the labels are still drawn";
}

TEST_F(NumericAxis, AQualityBarMovesTheLabelsOutUnlessItOnlyShadesTheFrame) {
  data.fRawMin = 0;
  data.fRawMax = 100;
  SetRawRange(&axis, &data, 0);
  ASSERT_EQ(InitNumAxis(&axis, &data, 0, 0, 0), 0);
  axis.wFlags = kShowAxisLabels;
  AxisQuality& quality = graph->axisQuality[kQualityY1];
  quality.barWidth = 600;
  quality.barGap = 100;
  quality.shadeBands = 1;
  // The right edge of each label box, and whether a zone of the bar or a band of the frame was drawn.
  const auto drawnNow = [&] {
    device.calls.clear();
    EXPECT_EQ(draw(), 0);
    std::vector<int> rights;
    for (const auto& call : device.callsTo("drawLabel"))
      if (!call.detected) rights.push_back(call.points[1].x);
    bool zones = false;
    for (const auto& call : device.calls)
      zones |= !call.detected &&
               (call.object == KX_OBJ_Y1_QUALITY_ZONE1 || call.object == KX_OBJ_Y1_QUALITY_BAND1);
    return std::pair{rights, zones};
  };
  const auto [plain, noZones] = drawnNow();
  ASSERT_FALSE(plain.empty());
  EXPECT_FALSE(noZones);

  quality.enabled = 1;
  quality.barSide = QualityBarSide::low;
  const auto [moved, lowZones] = drawnNow();
  EXPECT_TRUE(lowZones);
  ASSERT_EQ(moved.size(), plain.size());
  EXPECT_EQ(moved[0], plain[0] - 700) << "beyond the bar and its gap";

  quality.barSide = QualityBarSide::none;  // Frame bands only: drawn from the low side, labels stay.
  const auto [kept, bandZones] = drawnNow();
  EXPECT_TRUE(bandZones);
  EXPECT_EQ(kept, plain);
}

TEST_F(NumericAxis, GridSwitchesAndTheFrameBorderChooseTheMajorLines) {
  scale(0, 100, 25);  // Ticks at 0, 750, 1500, 2250 and 3000.
  axis.wFlags = kShowMajorGrid;
  struct Case {
    int16_t atMin, atMax;
    bool border;
    std::vector<int> lines;
  };
  const Case cases[] = {
      {1, 1, false, {0, 750, 1500, 2250, 3000}}, {0, 1, false, {750, 1500, 2250, 3000}},
      {1, 0, false, {0, 750, 1500, 2250}},       {0, 0, false, {750, 1500, 2250}},
      {1, 1, true, {750, 1500, 2250, 3000}},  // The border stands at the start.
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.atMin << c.atMax << c.border);
    device.calls.clear();
    axis.gridAtMin = c.atMin;
    axis.gridAtMax = c.atMax;
    LineInst& border = lineSlot(*graph, LineSlot::frame);
    border.color.colorIndex = c.border ? 0 : KX_COLOR_INDEX_NONE;
    border.color.opacity = 255;
    ASSERT_EQ(draw(), 0);
    EXPECT_EQ(linesOf(axis.major), c.lines);
  }
}

TEST_F(NumericAxis, LinearMinorLinesKeepAQuarterStepFromTheTicks) {
  axis.wFlags = kShowMinorGrid;
  data.minorCount = 3;
  scale(0, 100, 25);  // Intervals of 750, minor step 187.5.
  ASSERT_EQ(draw(), 0);
  // The first interval is laid out from its end; all lie 187.5 apart within their interval.
  const std::vector<int> expected{562, 375, 187, 937, 1125, 1312, 1687, 1875, 2062, 2437, 2625, 2812};
  EXPECT_EQ(linesOf(axis.minor), expected);

  // 1.25 minor steps per interval leave no room beyond the quarters.
  device.calls.clear();
  data.minorCount = 0;
  scale(0, 100, 25);
  axis.fMajorStep = 31.25;  // minor step = 937.5 of 750: none fits.
  ASSERT_EQ(draw(), 0);
  EXPECT_TRUE(linesOf(axis.minor).empty());
}

TEST_F(NumericAxis, MinorLinesCloserThanOneUnitAreLeftOutAndTheMajorLinesStay) {
  axis.wFlags = kShowMajorGrid | kShowMinorGrid;
  scale(0, 100, 25);  // Four intervals of 750.
  ASSERT_EQ(draw(), 0);
  const std::vector<int> majors = linesOf(axis.major);
  ASSERT_FALSE(majors.empty());
  struct Case {
    int16_t count;
    size_t minors;
  };
  // 749 minor lines a unit apart fit each interval; one more brings them closer than a unit.
  const Case cases[] = {{3, 12}, {749, 4 * 749}, {750, 0}, {32767, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    device.calls.clear();
    data.minorCount = c.count;
    ASSERT_EQ(draw(), 0);
    EXPECT_EQ(linesOf(axis.minor).size(), c.minors);
    EXPECT_EQ(linesOf(axis.major), majors);
  }
}

TEST_F(NumericAxis, BaseLineStandsAtTheBaseValueOrAtZeroInStacks) {
  scale(-50, 50, 25);
  axis.wFlags = 0;  // Nothing but the base line.
  axis.baseLine = {.show = 1, .style = GridStyle::line, .objectId = 299};
  axis.baseValue = 25;
  struct Case {
    uint16_t layout;
    int16_t show;
    uint16_t type;
    double min;
    std::vector<int> lines;
  };
  const Case cases[] = {
      {KX_LAYOUT_ABSOLUTE, 1, KX_TYPE_BARS, -50, {2250}},
      {KX_LAYOUT_STACKED, 1, KX_TYPE_BARS, -50, {1500}},
      {KX_LAYOUT_PERCENT, 1, KX_TYPE_BARS, -50, {1500}},
      {KX_LAYOUT_ABSOLUTE, 0, KX_TYPE_BARS, -50, {}},
      // Lipstick bars below 0 always get one, at the nearer end when the value is off the scale.
      {KX_LAYOUT_ABSOLUTE, 0, 70, -50, {2250}},
      {KX_LAYOUT_ABSOLUTE, 0, 70, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "layout " << c.layout << " type " << c.type);
    device.calls.clear();
    testing::setType(*graph, c.type);
    graph->look.type.nRiserLayout = c.layout;
    axis.baseLine.show = c.show;
    axis.fScaleMin = c.min;
    ASSERT_EQ(draw(), 0);
    EXPECT_EQ(linesOf(axis.baseLine), c.lines);
  }
  device.calls.clear();
  testing::setType(*graph, 70);
  axis.fScaleMin = -50;
  axis.baseValue = 80;  // Beyond the top: the line goes to the end of the axis.
  ASSERT_EQ(draw(), 0);
  EXPECT_EQ(linesOf(axis.baseLine), (std::vector<int>{3000}));
}

TEST_F(NumericAxis, TheFirstFailureIsTheAnswerAndACancelEndsTheDrawing) {
  scale(0, 100, 25);
  axis.wFlags = kShowMajorGrid | kShowMinorGrid | kShowAxisLine | kShowAxisLabels;
  axis.baseLine = {.show = 1, .style = GridStyle::line, .objectId = 299};
  for (KxResult failure : {KxResult{E00_RANGE_ERROR}, KxResult{E00_USER_BREAK}}) {
    SCOPED_TRACE(failure);
    device.calls.clear();
    device.drawAnswer = failure;
    EXPECT_EQ(draw(), failure);
    // The first major line failed: no further grid, axis or base line was tried.
    EXPECT_EQ(linesOf(axis.major), (std::vector<int>{0}));
    EXPECT_TRUE(linesOf(axis.minor).empty() && linesOf(axis.baseLine).empty());
    EXPECT_EQ(device.callsTo("drawLine").size(), 2u) << "one line, drawn and detected";
    // The labels still go out after a failure, but nothing does after a cancel.
    EXPECT_EQ(device.callsTo("drawLabel").empty(), failure == E00_USER_BREAK);
  }
}

}  // namespace
}  // namespace kx
