// Trend lines as a host gets them: a stacked line chart, its attributes set through the attribute layer.
#include <gmock/gmock.h>

#include <cmath>

#include "charts/chart_fixture.h"
#include "support/recording_device.h"

namespace kx::test {
namespace {

constexpr int16_t kStackedLines = 29, kHorizontalStackedLines = 36;

TEST(TrendChart, LabelsTheLinearFitOfAStackedLineChart) {
  for (const int16_t variant : {kStackedLines, kHorizontalStackedLines}) {
    Chart chart(variant, {{2, 4, 5, 4, 5}});
    chart.hideLegend();
    chart.valueRange(0, 10);
    for (const uint16_t code :
         {KX_ATTR_TREND_LINEAR, KX_ATTR_TREND_SHOW_CORRELATION, KX_ATTR_TREND_SHOW_FORMULA})
      EXPECT_EQ(chart.set(code, uint16_t{1}, KX_OBJ_DATA_ITEM, 0), 1);
    EXPECT_EQ(chart.set(KX_ATTR_SERIES_FORMAT_CODE, uint16_t{4}, KX_OBJ_DATA_ITEM, 0), 1);
    const Recorded drawing(chart);
    EXPECT_EQ(drawing.result, E00_OK);
    const auto labels = drawing.of("drawLabel", KX_OBJ_TREND_LABEL);
    ASSERT_THAT(labels, ::testing::SizeIs(1)) << variant;
    EXPECT_EQ(labels[0].text, "y = 0.60x + 2.20 r = 0.77");
    EXPECT_THAT(drawing.of("drawPolyline", KX_OBJ_TREND_LINEAR), ::testing::Not(::testing::IsEmpty()));
  }
}

// Each of the six curve fits of a series' curve-fit word draws its trend line in a stacked chart.
TEST(TrendChart, DrawsEveryCurveFitOfAStackedChart) {
  for (const uint16_t bit : {1, 2, 4, 8, 16, 32}) {
    Chart chart(kStackedLines, {{2, 4, 5, 4, 5}});
    chart.hideLegend();
    chart.valueRange(0, 10);
    EXPECT_EQ(chart.set(KX_ATTR_TREND_CURVE_FITS, bit, KX_OBJ_DATA_ITEM, 0), 1);
    const Recorded drawing(chart);
    EXPECT_EQ(drawing.result, E00_OK) << bit;
    EXPECT_THAT(drawing.of("drawPolyline", KX_OBJ_TREND_LINEAR), ::testing::SizeIs(1)) << bit;
  }
}

// The labels of two series' trends hang one below the other from the frame's top-left corner, a few device
// units inside it, so that the axis line along the frame's left edge does not run through their text.
TEST(TrendChart, LabelsStackDownInsideTheFramesCorner) {
  Chart chart(KX_VARIANT_VERTICAL_LINE_ABSOLUTE, {{2, 4, 5, 4, 5}, {1, 2, 3, 4, 5}});
  chart.hideLegend();
  chart.valueRange(0, 10);
  for (const int16_t series : {0, 1})
    for (const uint16_t code : {KX_ATTR_TREND_LINEAR, KX_ATTR_TREND_SHOW_FORMULA})
      EXPECT_EQ(chart.set(code, uint16_t{1}, KX_OBJ_DATA_ITEM, series), 1);
  const Recorded drawing(chart);
  EXPECT_EQ(drawing.result, E00_OK);
  const auto labels = drawing.of("drawLabel", KX_OBJ_TREND_LABEL);
  ASSERT_THAT(labels, ::testing::SizeIs(2));
  Point corner{kFrame.left, kFrame.top};
  vdPoint(drawing.device.env(), &corner);
  int previousBottom = 0;
  for (size_t i = 0; i < labels.size(); ++i) {
    Point topLeft = labels[i].points[0], bottomRight = labels[i].points[1];
    vdPoint(drawing.device.env(), &topLeft);
    vdPoint(drawing.device.env(), &bottomRight);
    EXPECT_GE(topLeft.x - corner.x, 2) << i;  // device units, y downwards
    EXPECT_LE(topLeft.x - corner.x, 4) << i;
    if (i == 0) {
      EXPECT_GE(topLeft.y - corner.y, 2);
      EXPECT_LE(topLeft.y - corner.y, 4);
    } else {
      EXPECT_NEAR(topLeft.y, previousBottom, 1);
    }
    previousBottom = bottomRight.y;
  }
}

// A category chart fits its trend at the groups' own positions, so its label reads the same at every
// picture size: y = 10x over ten groups, with six decimals and two series side by side.
TEST(TrendChart, LabelsACategoryFitAlikeAtEverySize) {
  std::vector<double> tens, twenties;
  for (int g = 1; g <= 10; ++g) tens.push_back(10.0 * g), twenties.push_back(20.0 * g - 5);
  const uint16_t sixDecimals = KX_FORMAT_CODE_HAS_DECIMALS | 6 << 8 | 4;
  for (const int16_t variant : {KX_VARIANT_VERTICAL_LINE_ABSOLUTE, KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE,
                                KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE}) {
    std::vector<std::vector<std::string>> texts;
    for (const int16_t scale : {2, 4, 8}) {
      Chart chart(variant, {tens, twenties});
      chart.hideLegend();
      chart.valueRange(0, 200);
      for (const int16_t series : {0, 1}) {
        for (const uint16_t code : {KX_ATTR_TREND_LINEAR, KX_ATTR_TREND_SHOW_FORMULA})
          EXPECT_EQ(chart.set(code, uint16_t{1}, KX_OBJ_DATA_ITEM, series), 1);
        EXPECT_EQ(chart.set(KX_ATTR_SERIES_FORMAT_CODE, sixDecimals, KX_OBJ_DATA_ITEM, series), 1);
      }
      const int16_t width = static_cast<int16_t>(200 * scale), height = static_cast<int16_t>(150 * scale);
      ZR_PlaceDefaultElements(chart.get(), 0x847F7F, 0, width, height);
      RecordingDevice device;
      const Rect pixels{0, 0, width, height};
      DESetDestRect(device.env(), &pixels);
      ASSERT_EQ(DrawTheGraph(device.env(), chart.get(), 1, 1, 1), E00_OK);
      std::vector<std::string> labels;
      for (const RecordedCall& call : callsOf(device, "drawLabel", KX_OBJ_TREND_LABEL))
        labels.push_back(call.text);
      ASSERT_THAT(labels, ::testing::SizeIs(2)) << variant;
      texts.push_back(labels);
    }
    // The line series stand at the groups themselves, the bars a quarter group to either side: the fit is
    // the exact one.
    const bool line = variant == KX_VARIANT_VERTICAL_LINE_ABSOLUTE;
    EXPECT_THAT(texts[0][0], ::testing::StartsWith(line ? "y = 10.000000x + " : "y = 10.000000x + 2.500000"));
    EXPECT_EQ(texts[0][1], line ? "y = 20.000000x + -5.000000" : "y = 20.000000x + -10.000000");
    EXPECT_EQ(texts[1], texts[0]) << variant;
    EXPECT_EQ(texts[2], texts[0]) << variant;
  }
}

// The fits of ln y whose line the series keeps leave out a value of 0 or below, which has no logarithm: a
// line chart of the curve at groups 1 to 6 with one group at such a value reads as the curve alone.
TEST(TrendChart, CurveFitsOfLnYLeaveOutValuesWithoutALogarithm) {
  const struct {
    uint16_t bit;
    double (*curve)(double);
    const char* text;
  } cases[] = {
      {8, [](double x) { return std::exp(0.1 * x * x - x + 2); }, "ln(y) = 0.10x^2 + -1.00x + 2.00"},
      {32, [](double x) { return std::exp(1 + 0.5 / x); }, "y = 2.72 * exp(0.50 // x)"},
  };
  for (const auto& c : cases) {
    for (const double stray : {0.0, -3.0}) {
      SCOPED_TRACE(std::string(c.text) + " with " + std::to_string(stray));
      std::vector<double> values;
      for (int g = 1; g <= 6; ++g) values.push_back(g == 4 ? stray : c.curve(g));
      Chart chart(KX_VARIANT_VERTICAL_LINE_ABSOLUTE, {values});
      chart.hideLegend();
      chart.valueRange(-5, 10);
      EXPECT_EQ(chart.set(KX_ATTR_TREND_CURVE_FITS, c.bit, KX_OBJ_DATA_ITEM, 0), 1);
      EXPECT_EQ(chart.set(KX_ATTR_TREND_SHOW_FORMULA, uint16_t{1}, KX_OBJ_DATA_ITEM, 0), 1);
      EXPECT_EQ(chart.set(KX_ATTR_SERIES_FORMAT_CODE, uint16_t{4}, KX_OBJ_DATA_ITEM, 0), 1);
      const Recorded drawing(chart);
      EXPECT_EQ(drawing.result, E00_OK);
      const auto labels = drawing.of("drawLabel", KX_OBJ_TREND_LABEL);
      ASSERT_THAT(labels, ::testing::SizeIs(1));
      EXPECT_EQ(labels[0].text, c.text);
      EXPECT_THAT(drawing.of("drawPolyline", KX_OBJ_TREND_LINEAR), ::testing::Not(::testing::IsEmpty()));
    }
  }
}

// A quadratic or log-quadratic fit needs three points: over two it draws nothing, and the drawing answers
// E00_SINGLE_GROUP and draws no later series' trend, as the attribute header tells; a third point draws both.
TEST(TrendChart, FitsOfThreeCoefficientsOverTwoPointsEndTheTrends) {
  const double none = std::nan("");
  for (const uint16_t bit : {1, 8}) {
    for (const double third : {none, 2.0}) {
      SCOPED_TRACE(std::to_string(bit) + " with " + std::to_string(third));
      Chart chart(KX_VARIANT_VERTICAL_LINE_ABSOLUTE, {{1, 4, third, none}, {1, 2, 3, 4}});
      chart.hideLegend();
      chart.valueRange(0, 10);
      EXPECT_EQ(chart.set(KX_ATTR_TREND_CURVE_FITS, bit, KX_OBJ_DATA_ITEM, 0), 1);
      EXPECT_EQ(chart.set(KX_ATTR_TREND_LINEAR, uint16_t{1}, KX_OBJ_DATA_ITEM, 1), 1);
      const Recorded drawing(chart);
      const bool fitted = !std::isnan(third);
      EXPECT_EQ(drawing.result, fitted ? E00_OK : E00_SINGLE_GROUP);
      EXPECT_THAT(drawing.of("drawPolyline", KX_OBJ_TREND_LINEAR), ::testing::SizeIs(fitted ? 2 : 0));
    }
  }
}

}  // namespace
}  // namespace kx::test
