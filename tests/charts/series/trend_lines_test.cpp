// The regression and basis-fit trend lines: their fits against arithmetic, their labels, and the curves
// they place.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "charts/series/least_squares.h"
#include "charts/series/trend_fixture.h"
#include "charts/series/trend_terms.h"

namespace kx::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

// The fit record after a fit: coefficients, then r.
std::vector<double> fitRecord(TrendSpace& chart, TrendSpace::Drawer fit) {
  chart.record().showCorrelation = 1;
  EXPECT_EQ(chart.draw(fit), E00_OK);
  return {chart.graph->work.trendFit.begin(), chart.graph->work.trendFit.end()};
}

TEST(TrendFits, AgreeWithArithmeticToEightDigits) {
  struct Case {
    const char* name;
    TrendSpace::Drawer fit;
    std::vector<Pair> pairs;
    std::vector<double> record;  // coefficients in the record's order, then r
  };
  auto from = [](double first, const std::vector<double>& values) { return atGroups(values, first); };
  std::vector<Pair> hyperbolic, modifiedHyperbolic, rational, modifiedExponential, logQuadratic, quadratic;
  for (int x = 1; x <= 6; ++x) {
    hyperbolic.push_back({double(x), 3 + 2.0 / x});
    modifiedHyperbolic.push_back({double(x), 1 / (1 + 0.5 * x)});
    rational.push_back({double(x), x / (2.0 + 3 * x)});
    modifiedExponential.push_back({double(x), std::exp(1 + 2.0 / x)});
    logQuadratic.push_back({double(x), std::exp(0.1 * x * x - x + 2)});
    quadratic.push_back({2000.0 + x, (x - 3.0) * (x - 3.0) + 3});  // (x - 2003)^2 + 3
  }
  const Case cases[] = {
      {"linear", CalcLinRLine, from(1, {2, 4, 5, 4, 5}), {0.6, 2.2, 0.7745966692414834}},
      {"years", CalcLinRLine, from(2000, {10, 13, 16, 19, 22, 25, 28, 31, 34, 37, 40}), {3, -5990, 1}},
      {"plus 2000", CalcLinRLine, from(2001, {2, 4, 5, 4, 5}), {0.6, -1197.8, 0.7745966692414834}},
      {"Anscombe",
       CalcLinRLine,
       {{10, 8.04},
        {8, 6.95},
        {13, 7.58},
        {9, 8.81},
        {11, 8.33},
        {14, 9.96},
        {6, 7.24},
        {4, 4.26},
        {12, 10.84},
        {7, 4.82},
        {5, 5.68}},
       {0.500090909090909, 3.00009090909091, 0.81642051634484}},
      {"falling tiny", CalcLinRLine, from(1, {4e-8, 3e-8, 2e-8, 1e-8}), {-1e-8, 5e-8, -1}},
      {"quadratic on years", CalcQuadraticLine, quadratic, {1, -4006, 4012012, NAN}},
      {"hyperbolic", CalcHyperbolic, hyperbolic, {3, 2, NAN}},
      {"modified hyperbolic", CalcModifiedHyperbolic, modifiedHyperbolic, {1, 0.5, 1}},
      {"rational", CalcRational, rational, {2, 3, NAN}},
      {"modified exponential", CalcModifiedExponential, modifiedExponential, {1, 2, NAN}},
      {"log-quadratic", CalcLogQuadraticLine, logQuadratic, {0.1, -1, 2, NAN}},
  };
  for (const Case& c : cases) {
    TrendSpace chart(c.pairs, 0, 10, 0, 10);
    const std::vector<double> got = fitRecord(chart, c.fit);
    ASSERT_THAT(got, SizeIs(c.record.size())) << c.name;
    for (size_t k = 0; k + 1 < got.size(); ++k)
      EXPECT_NEAR(got[k], c.record[k], 1e-8 * std::max(1.0, std::fabs(c.record[k]))) << c.name << " " << k;
    if (!std::isnan(c.record.back())) {
      EXPECT_NEAR(got.back(), c.record.back(), 1e-8) << c.name;
    }
    EXPECT_GE(got.back(), -1) << c.name;
    EXPECT_LE(got.back(), 1) << c.name;
  }
}

TEST(TrendFits, RecordRZeroWhenItIsNotAskedFor) {
  TrendSpace chart(atGroups({2, 4, 5, 4, 5}), 0, 10, 0, 10);
  ASSERT_EQ(chart.draw(CalcLinRLine), E00_OK);
  EXPECT_THAT(chart.graph->work.trendFit, SizeIs(3));
  EXPECT_EQ(chart.graph->work.trendFit[2], 0.0);
}

// A series with too few pairs, also once the values that a logarithm cannot take are left out, or with such
// a value under a model that it cancels, has no fit: nothing is drawn, the answer is 0, and another series'
// fit record stays.
TEST(TrendLines, DrawNothingWithoutAFit) {
  struct Case {
    const char* name;
    TrendSpace::Drawer drawer;
    std::vector<double> values;
  };
  const Case cases[] = {
      {"one pair", LinearRegress, {3}},
      {"log-quadratic of 0 and -2", LogQuadraticRegress, {1, 0, -2}},
      {"modified exponential of -1 and 0", ModifiedExponential, {-1, 2, 0}},
      {"exponential of 0", DoLinRExp, {1, 2, 0, 8}},
      {"power of -2", DoLinRLog, {1, -2, 4, 8}},
      {"hyperbolic of zeros", Hyperbolic, {0, 0, 0}},
      {"polynomial of one pair", DoLinRNPoly, {5}},
  };
  for (const Case& c : cases) {
    TrendSpace chart(atGroups(c.values), 0, 10, -10, 10);
    chart.graph->work.trendFit.assign({7, 7, 7});
    chart.record().showFormula = chart.record().showCorrelation = 1;
    EXPECT_EQ(chart.draw(c.drawer), E00_OK) << c.name;
    EXPECT_THAT(chart.device.calls, IsEmpty()) << c.name;
    EXPECT_THAT(chart.graph->work.trendFit, ElementsAre(7, 7, 7)) << c.name;
  }
}

TEST(TrendLines, AnswerTheirFailures) {
  TrendSpace two(atGroups({1, 3}), 0, 10, 0, 10);
  EXPECT_EQ(two.draw(QuadraticRegress), kFitTooFewRows);
  EXPECT_THAT(two.device.calls, IsEmpty());
  EXPECT_EQ(two.draw(LinearRegress, 1, 0, 5), E00_RANGE_ERROR);

  TrendSpace cancelled(atGroups({1, 2, 3}), 0, 10, 0, 10);
  cancelled.device.drawAnswer = E00_USER_BREAK;
  cancelled.record().showFormula = 1;
  EXPECT_EQ(cancelled.draw(LinearRegress), E00_USER_BREAK);
  EXPECT_THAT(cancelled.labels(), IsEmpty());  // no label after a failed run
}

// "y = 0.60x + 2.20 r = 0.77" and a line through 4 at the third group, whichever way the axes run.
TEST(TrendLines, LabelAndPlaceTheLinearFitOnEveryAxisDirection) {
  for (const int variant : {0, 1, 2, 3}) {  // plain, descending value axis, horizontal, reversed X axis
    TrendSpace chart(atGroups({2, 4, 5, 4, 5}), 1, 5, 0, 10);
    chart.set(KX_ATTR_TREND_LINEAR, uint16_t{1});
    chart.set(KX_ATTR_TREND_SHOW_CORRELATION, uint16_t{1});
    chart.set(KX_ATTR_TREND_SHOW_FORMULA, uint16_t{1});
    chart.set(KX_ATTR_SERIES_FORMAT_CODE, uint16_t{4});
    chart.graph->look.trend.sampleCount = 5;  // samples at the groups
    if (variant == 1) TrendSpace::descend(chart.valueAxis);
    if (variant == 3) TrendSpace::descend(chart.xAxis);
    ASSERT_EQ(chart.draw(LinearRegress, variant == 2 ? 0 : 1), E00_OK);
    EXPECT_THAT(chart.labels(), ElementsAre("y = 0.60x + 2.20 r = 0.77")) << variant;
    const auto runs = chart.polylines();
    ASSERT_THAT(runs, SizeIs(1));
    ASSERT_THAT(runs[0], SizeIs(5));
    const int along = 5000, value = variant == 1 ? 6000 : 4000;  // x = 3 of 1..5; 4 of 0..10
    const Point expected = variant == 2 ? Point{value, along} : Point{along, value};
    EXPECT_NEAR(runs[0][2].x, expected.x, 1) << variant;
    EXPECT_NEAR(runs[0][2].y, expected.y, 1) << variant;
    EXPECT_NEAR(runs[0][1].x,
                variant == 3   ? 7500
                : variant == 2 ? 3400
                               : 2500,
                1)
        << variant;  // x = 2, y = 3.4
    EXPECT_EQ(chart.device.callsTo("drawPolyline")[0].object, KX_OBJ_TREND_LINEAR);
    EXPECT_EQ(chart.device.callsTo("drawLabel")[0].object, KX_OBJ_TREND_LABEL);
  }
}

TEST(TrendLabels, ReadAsTheirModelsSay) {
  struct Case {
    TrendSpace::Drawer drawer;
    std::vector<double> values;
    uint16_t formula, correlation;
    const char* text;
  };
  const Case cases[] = {
      {DoLinRExp, {1, 2, 4, 8}, 1, 1, "y = 0.50 * 2.00^x r = 1.00"},
      {DoLinRExp, {1, 1, 100, 1, 1}, 0, 1, " r = 0.00"},  // fits worse than the mean
      {LinearRegress, {2, 4, 5, 4, 5}, 0, 1, " r = 0.77"},
      {QuadraticRegress, {2, 5, 10, 17}, 1, 0, "y = 1.00x^2 + 0.00x + 1.00"},
      {Hyperbolic, {5, 4, 11.0 / 3, 3.5}, 1, 0, "y = 3.00 + 2.00 // x"},
      {DoLinRNPoly, {3, 7, 13, 21}, 1, 0, "y = 1.00 + 1.00x^1 + 1.00x^2"},
      {DoLinRLog, {1, 4, 9, 16}, 1, 0, "y = 1.00 * x^2.00"},
  };
  for (const Case& c : cases) {
    TrendSpace chart(atGroups(c.values), 1, 4, 0, 20);
    chart.set(KX_ATTR_SERIES_FORMAT_CODE, uint16_t{4});
    chart.record().polynomialOrder = 2;
    chart.record().showFormula = c.formula;
    chart.record().showCorrelation = c.correlation;
    ASSERT_EQ(chart.draw(c.drawer), E00_OK) << c.text;
    EXPECT_THAT(chart.labels(), ElementsAre(c.text));
  }
  TrendSpace quiet(atGroups({2, 4, 5}), 1, 4, 0, 20);
  ASSERT_EQ(quiet.draw(LinearRegress), E00_OK);
  EXPECT_THAT(quiet.labels(), IsEmpty());
}

// A trend drawer, the curve its data lie on and the label it reads.
struct CurveCase {
  TrendSpace::Drawer drawer;
  double (*curve)(double);
  const char* text;
};

// A point where the model has no value (x of 0 or below under ln x and x^b, x = 0 under 1/x) takes no part
// in the fit, its r or its line: data on the curve plus such a point read as the curve alone.
TEST(TrendFits, LeaveOutPointsWhereTheModelHasNoValue) {
  const CurveCase cases[] = {
      {DoLinRNaturalLog, [](double x) { return 3 * std::log(x) + 2; }, "y = 3.00 * ln(x) + 2.00"},
      {DoLinRLog, [](double x) { return 2 * std::sqrt(x); }, "y = 2.00 * x^0.50"},
      {Hyperbolic, [](double x) { return 3 + 2 / x; }, "y = 3.00 + 2.00 // x"},
      {Rational, [](double x) { return x / (0.5 + 0.25 * x); }, "y = x // (0.50 + 0.25x)"},
      {ModifiedExponential, [](double x) { return std::exp(1 + 0.5 / x); }, "y = 2.72 * exp(0.50 // x)"},
  };
  for (const CurveCase& c : cases) {
    for (const double stray : {0.0, -1.0, -4.0}) {
      std::vector<Pair> pairs{{stray, 50}};
      for (int x = 1; x <= 10; ++x) pairs.push_back({double(x), c.curve(x)});
      const bool reciprocal =
          c.drawer == Hyperbolic || c.drawer == Rational || c.drawer == ModifiedExponential;
      if (reciprocal && stray != 0) continue;  // 1/x has a value there
      TrendSpace chart(pairs, -4, 10, 0, 50);
      chart.set(KX_ATTR_SERIES_FORMAT_CODE, uint16_t{4});
      chart.graph->look.trend.sampleCount = 15;  // samples at -4, -3, ..., 10
      chart.record().showFormula = 1;
      chart.record().showCorrelation = 1;
      ASSERT_EQ(chart.draw(c.drawer), E00_OK) << c.text;
      ASSERT_THAT(chart.labels(), SizeIs(1)) << c.text;
      // r is the straight-line correlation of the fitted pairs, worked here over x = 1..10 alone.
      std::vector<double> xs, vs;
      for (int x = 1; x <= 10; ++x) {
        xs.push_back(x);
        const double y = c.curve(x);
        vs.push_back(c.drawer == Rational ? 1 / y : c.drawer == ModifiedExponential ? std::log(y) : y);
      }
      char r[16];
      std::snprintf(r, sizeof r, "%.2f", correlationCoefficient(xs, vs));
      if (c.drawer == DoLinRLog) std::snprintf(r, sizeof r, "1.00");  // the curve meets every point
      EXPECT_EQ(chart.labels()[0], std::string(c.text) + " r = " + r) << stray;
      // The line meets the curve at x = 10, the last sample: 10,000 virtual units span 0..50.
      const auto runs = chart.polylines();
      ASSERT_THAT(runs, Not(IsEmpty())) << c.text;
      EXPECT_NEAR(runs.back().back().y, c.curve(10) / 50 * kPlotLength, 1.5) << c.text << " " << stray;
    }
  }
}

// With fewer points left than the model has coefficients, nothing is drawn and the answer is 0.
TEST(TrendFits, DrawNothingWhenTooFewPointsHaveAValue) {
  for (const TrendSpace::Drawer drawer : {DoLinRNaturalLog, DoLinRLog, Hyperbolic}) {
    std::vector<Pair> pairs{{0, 5}, {3, 4}};
    if (drawer != Hyperbolic) pairs.push_back({-2, 7});
    TrendSpace chart(pairs, -4, 10, 0, 50);
    chart.record().showFormula = 1;
    EXPECT_EQ(chart.draw(drawer), E00_OK);
    EXPECT_THAT(chart.polylines(), IsEmpty());
    EXPECT_THAT(chart.labels(), IsEmpty());
  }
}

// By default a trend label keeps four significant digits of every coefficient, however small, so that the
// equation on the chart is true. The data lie on polynomials whose coefficients span many magnitudes: the
// certified sets Wampler 1 and 2 (x = 0..20), a quadratic whose three terms need four digits each, a
// quadratic of loads up to 3e6 and a tenth-order polynomial over x = -8.75..-3.125 in steps of 1/16, whose
// highest terms are small.
TEST(TrendLabels, KeepFourDigitsOfEveryCoefficientByDefault) {
  struct Case {
    const char* name;
    std::vector<double> coefficients;  // ascending powers
    std::vector<double> xs;
  };
  std::vector<double> toTwenty, loads, filipLike;
  for (int x = 0; x <= 20; ++x) toTwenty.push_back(x);
  for (int twice = 0; twice < 2; ++twice)
    for (int k = 1; k <= 20; ++k) loads.push_back(150000.0 * k);
  for (int k = -140; k <= -50; ++k) filipLike.push_back(k / 16.0);
  const Case cases[] = {
      {"Wampler 1", {1, 1, 1, 1, 1, 1}, toTwenty},
      {"Wampler 2", {1, 0.1, 0.01, 0.001, 1e-4, 1e-5}, toTwenty},
      {"four digits needed", {1.2346, 1.2346e-3, 1.2346e-6}, toTwenty},
      {"loads", {6.73565789473684e-4, 7.32059160401003e-7, -3.16081871345029e-15}, loads},
      {"tenth order",
       {-1467.4896, -2772.1796, -2316.3711, -1127.9739, -354.47823, -75.124202, -10.875318, -1.0622150,
        -0.067019115, -0.0024678108, -4.0296253e-5},
       filipLike},
  };
  for (const Case& c : cases) {
    std::vector<Pair> pairs;
    for (const double x : c.xs) {
      double y = 0;
      for (size_t k = c.coefficients.size(); k-- > 0;) y = y * x + c.coefficients[k];
      pairs.push_back({x, y});
    }
    TrendSpace chart(pairs, c.xs.front(), c.xs.back(), -1e7, 1e7);
    chart.record().polynomialOrder = static_cast<int16_t>(c.coefficients.size() - 1);
    chart.record().showFormula = 1;
    ASSERT_EQ(chart.draw(DoLinRNPoly), E00_OK) << c.name;
    ASSERT_THAT(chart.labels(), SizeIs(1)) << c.name;
    const std::string label = chart.labels()[0];
    const std::vector<double> read = polynomialTerms(label);
    ASSERT_EQ(read.size(), c.coefficients.size()) << label;
    for (size_t k = 0; k < read.size(); ++k)
      EXPECT_NEAR(read[k], c.coefficients[k], 5.0001e-4 * std::fabs(c.coefficients[k]))
          << c.name << ", term " << k << ": " << label;
  }
}

// A term that stays within the fit's rounding of 0 reads 0 by default, where four digits would show the
// rounding; a term that is small but the data's own keeps its digits.
TEST(TrendLabels, ReadTheFitsRoundingAsZeroByDefault) {
  const CurveCase cases[] = {
      {LinearRegress, [](double x) { return 10 * x; }, "y = 10x + 0"},
      {DoLinRNPoly, [](double x) { return x * x; }, "y = 0 + 0x^1 + 1x^2"},
      {LinearRegress, [](double x) { return 1 + 1e-9 * x; }, "y = 1.000e-09x + 1"},
  };
  for (const CurveCase& c : cases) {
    std::vector<Pair> pairs;
    for (int x = 1; x <= 10; ++x) pairs.push_back({x / 3.0, c.curve(x / 3.0)});
    TrendSpace chart(pairs, 0, 4, 0, 40);
    chart.record().polynomialOrder = 2;
    chart.record().showFormula = 1;
    ASSERT_EQ(chart.draw(c.drawer), E00_OK) << c.text;
    EXPECT_THAT(chart.labels(), ElementsAre(c.text));
  }
}

// A label that would pass its 255 bytes is left out, where a cut one would end in the middle of a term and
// read as another equation; the curve stands without it. A label that fits is whole: it has every term and r.
TEST(TrendLabels, ThatWouldPass255BytesAreLeftOutAndNeverCut) {
  std::vector<Pair> filipLike;  // a tenth-order polynomial over x = -8.75..-3.125 in steps of 1/16
  const double tenth[] = {-1467.4896, -2772.1796, -2316.3711,   -1127.9739,    -354.47823,   -75.124202,
                          -10.875318, -1.0622150, -0.067019115, -0.0024678108, -4.0296253e-5};
  for (int k = -140; k <= -50; ++k) {
    double y = 0;
    for (size_t j = std::size(tenth); j-- > 0;) y = y * (k / 16.0) + tenth[j];
    filipLike.push_back({k / 16.0, y});
  }
  constexpr uint16_t kScientific15 = KX_FORMAT_CODE_HAS_DECIMALS | 15 << 8 | 20;
  // The series' own format, and by default.
  const uint16_t codes[] = {0, 1, 2, 4, 5, 7, 10, 11, 13, 17, 20, 22, 25, 0x8401, kScientific15};
  size_t leftOut = 0, whole = 0;
  for (const int order : {3, 10, 20, 30}) {
    for (const uint16_t code : codes) {
      SCOPED_TRACE(::testing::Message() << "order " << order << ", code " << std::hex << code);
      TrendSpace chart(filipLike, -8.75, -3.125, -5000, 5000);
      chart.set(KX_ATTR_SERIES_FORMAT_CODE, code);
      chart.record().polynomialOrder = static_cast<int16_t>(order);
      chart.record().showFormula = chart.record().showCorrelation = 1;
      ASSERT_EQ(chart.draw(DoLinRNPoly), E00_OK);
      EXPECT_THAT(chart.polylines(), Not(IsEmpty()));
      const auto labels = chart.labels();
      ASSERT_LE(labels.size(), 1u);
      if (labels.empty()) {
        ++leftOut;
        continue;
      }
      ++whole;
      const std::string& text = labels[0];
      EXPECT_LE(text.size(), 255u);
      EXPECT_EQ(text.rfind("y = ", 0), 0u) << text;
      EXPECT_NE(text.find("x^" + std::to_string(order) + " r = "), std::string::npos) << text;
      EXPECT_EQ(std::count(text.begin(), text.end(), '^'), order) << text;
    }
  }
  EXPECT_GT(leftOut, 0u);
  EXPECT_GT(whole, 0u);
  // Order 10 in scientific form with 15 decimals: eleven terms of some 25 bytes each.
  TrendSpace chart(filipLike, -8.75, -3.125, -5000, 5000);
  chart.set(KX_ATTR_SERIES_FORMAT_CODE, kScientific15);
  chart.record().polynomialOrder = 10;
  chart.record().showFormula = chart.record().showCorrelation = 1;
  ASSERT_EQ(chart.draw(DoLinRNPoly), E00_OK);
  EXPECT_THAT(chart.labels(), IsEmpty());
  EXPECT_THAT(chart.polylines(), Not(IsEmpty()));
}

// Points that all stand at one x have no trend: every model draws neither line nor label and answers 0, and a
// fit leaves the record as it was. Values that are all equal keep their flat line, with r = 1 as a series
// without spread has it.
TEST(TrendLines, NoneThroughPointsAtOneX) {
  const TrendSpace::Drawer drawers[] = {LinearRegress,    QuadraticRegress,   LogQuadraticRegress,
                                        Hyperbolic,       ModifiedHyperbolic, ModifiedExponential,
                                        Rational,         DoLinRExp,          DoLinRLog,
                                        DoLinRNaturalLog, DoLinRNPoly};
  for (const TrendSpace::Drawer drawer : drawers) {
    for (const double at : {3.0, 1.7e9}) {
      TrendSpace chart({{at, 1}, {at, 2}, {at, 3}, {at, 4}}, at - 2, at + 2, 0, 10);
      chart.record().polynomialOrder = 2;
      chart.record().showFormula = chart.record().showCorrelation = 1;
      EXPECT_EQ(chart.draw(drawer), E00_OK);
      EXPECT_THAT(chart.device.calls, IsEmpty()) << at;
    }
    TrendSpace flat(atGroups({2.5, 2.5, 2.5, 2.5}), 1, 4, 0, 5);
    flat.set(KX_ATTR_SERIES_FORMAT_CODE, uint16_t{4});
    flat.record().polynomialOrder = 2;
    flat.record().showFormula = flat.record().showCorrelation = 1;
    EXPECT_EQ(flat.draw(drawer), E00_OK);
    const auto runs = flat.polylines();
    ASSERT_THAT(runs, SizeIs(1));
    for (const Point& p : runs[0]) EXPECT_NEAR(p.y, kPlotLength / 2, 1);
    ASSERT_THAT(flat.labels(), SizeIs(1));
    EXPECT_THAT(flat.labels()[0], ::testing::EndsWith(" r = 1.00"));
  }
  for (const TrendSpace::Drawer fit :
       {CalcLinRLine, CalcQuadraticLine, CalcModifiedHyperbolic, CalcRational}) {
    TrendSpace chart({{3, 1}, {3, 2}, {3, 4}}, 1, 5, 0, 10);
    chart.graph->work.trendFit.assign({7, 7, 7});
    EXPECT_EQ(chart.draw(fit), E00_OK);
    EXPECT_THAT(chart.graph->work.trendFit, ElementsAre(7, 7, 7));
  }
}

// The 1/(a + bx) curve carries its label wherever it is drawn, also where its last sample lies off the scale
// or just past its end.
TEST(TrendLabels, OfTheModifiedHyperbolaGoWithItsCurve) {
  std::vector<Pair> noInt1, line, exact, half, two;
  for (int x = 60; x <= 70; ++x) noInt1.push_back({double(x), x + 70.0});
  for (int x = 1; x <= 10; ++x) {
    line.push_back({double(x), 2.0 * x + 1});
    exact.push_back({double(x), 1 / (2 - 0.1 * x)});
    half.push_back({double(x), 1 / (1 - 0.05 * x)});
  }
  two = {{1, 1 / 1.9}, {10, 1}};
  const struct {
    const char* name;
    std::vector<Pair> pairs;
    double xLow, xHigh, yLow, yHigh;
  } cases[] = {
      {"NoInt1", noInt1, 60, 70, 130, 140},   {"NoInt1, wider", noInt1, 55, 75, 120, 150},
      {"2x + 1", line, 1, 10, 0, 25},         {"1 / (2 - 0.1x)", exact, 1, 10, 0, 1},
      {"1 / (1 - 0.05x)", half, 1, 10, 0, 2}, {"two points", two, 1, 10, 0, 1},
  };
  for (const auto& c : cases) {
    for (const auto& [formula, correlation] : {std::pair{1, 1}, {1, 0}, {0, 1}}) {
      TrendSpace chart(c.pairs, c.xLow, c.xHigh, c.yLow, c.yHigh);
      chart.record().showFormula = static_cast<uint16_t>(formula);
      chart.record().showCorrelation = static_cast<uint16_t>(correlation);
      ASSERT_EQ(chart.draw(ModifiedHyperbolic), E00_OK) << c.name;
      EXPECT_THAT(chart.polylines(), Not(IsEmpty())) << c.name;
      EXPECT_THAT(chart.labels(), SizeIs(1)) << c.name << " " << formula << correlation;
    }
  }
  // A curve that never meets the plot has no label.
  TrendSpace away(exact, 1, 10, 50, 60);
  away.record().showFormula = 1;
  ASSERT_EQ(away.draw(ModifiedHyperbolic), E00_OK);
  EXPECT_THAT(away.polylines(), IsEmpty());
  EXPECT_THAT(away.labels(), IsEmpty());
}

// The decimal logarithm of the first number of a label in the form "y = 1.234e-5922 * ...", whose power a
// double does not hold.
double log10OfFirstNumber(const std::string& label) {
  const size_t from = label.find(" = ") + 3, power = label.find_first_of("eE", from);
  const double mantissa = std::strtod(label.substr(from, power - from).c_str(), nullptr);
  const long exponent = power == std::string::npos ? 0 : std::strtol(label.c_str() + power + 1, nullptr, 10);
  return std::log10(std::fabs(mantissa)) + static_cast<double>(exponent);
}

// A coefficient that is not 0 never reads 0: where its format, or a double, cannot hold it, it shows its
// leading digits and their power of ten. Over Unix timestamps a value doubling every day is 100 2^(x / 86400
// - 19675.925...), so A is 10 to the 2 - (1.7e9 / 86400) log10 2; and 100 (x / 1.7e9)^50 has A = 100
// / 1.7e9^50.
TEST(TrendLabels, ShowCoefficientsBeyondTheirFormat) {
  constexpr uint16_t kScientific15 = KX_FORMAT_CODE_HAS_DECIMALS | 15 << 8 | 20;
  std::vector<Pair> doubling, power;
  for (int day = 0; day <= 6; ++day) doubling.push_back({1.7e9 + day * 86400.0, 100 * std::pow(2.0, day)});
  for (int k = 0; k <= 6; ++k) power.push_back({1.7e9 * (1 + 0.01 * k), 100 * std::pow(1 + 0.01 * k, 50)});
  const long double log10Of2 = 0.30102999566398119521373889472449302677L;
  const double doublingA = static_cast<double>(2 - 1.7e9L / 86400 * log10Of2);
  const double powerA = static_cast<double>(2 - 50 * std::log10(1.7e9L));
  const struct {
    const char* name;
    TrendSpace::Drawer drawer;
    std::vector<Pair> pairs;
    double log10A;
  } cases[] = {
      {"exponential", DoLinRExp, doubling, doublingA},
      {"power", DoLinRLog, power, powerA},
  };
  for (const auto& c : cases) {
    for (const uint16_t code : {uint16_t{0}, uint16_t{4}, uint16_t{5}, kScientific15}) {
      TrendSpace chart(c.pairs, c.pairs.front().x, c.pairs.back().x, 0, 1e5);
      chart.set(KX_ATTR_SERIES_FORMAT_CODE, code);
      chart.record().showFormula = 1;
      ASSERT_EQ(chart.draw(c.drawer), E00_OK);
      ASSERT_THAT(chart.labels(), SizeIs(1)) << c.name;
      const std::string label = chart.labels()[0];
      EXPECT_NEAR(log10OfFirstNumber(label), c.log10A, code == 5 ? 0.5 : 0.01) << c.name << ": " << label;
      EXPECT_EQ(label.find("e+00 *"), std::string::npos) << label;
    }
  }
  // By default the base of the daily doubling keeps four digits of its growth, ln 2 / 86400 a second, where
  // four digits of the base alone read "1^x", a curve that does not grow.
  const long double ln2 = 0.69314718055994530941723212145817656807L;
  for (const auto& [pairs, growth] : {std::pair{doubling, std::expm1(ln2 / 86400)},
                                      {std::vector<Pair>{{1, 2}, {2, 2.02}, {3, 2.0402}}, 0.01L}}) {
    TrendSpace chart(pairs, pairs.front().x, pairs.back().x, 0, 1e5);
    chart.record().showFormula = 1;
    ASSERT_EQ(chart.draw(DoLinRExp), E00_OK);
    ASSERT_THAT(chart.labels(), SizeIs(1));
    const std::string label = chart.labels()[0];
    const size_t times = label.find(" * "), caret = label.find("^x");
    ASSERT_NE(caret, std::string::npos) << label;
    const double base = std::strtod(label.substr(times + 3, caret - times - 3).c_str(), nullptr);
    EXPECT_NEAR(base - 1, static_cast<double>(growth), 5e-4 * static_cast<double>(growth)) << label;
  }
  // A slope below what two decimals show reads in its own digits.
  std::vector<Pair> gentle;
  for (int x = 1; x <= 5; ++x) gentle.push_back({double(x), 2 + 1e-5 * x});
  TrendSpace chart(gentle, 1, 5, 0, 5);
  chart.set(KX_ATTR_SERIES_FORMAT_CODE, uint16_t{4});
  chart.record().showFormula = 1;
  ASSERT_EQ(chart.draw(LinearRegress), E00_OK);
  EXPECT_THAT(chart.labels(), ElementsAre("y = 1.00e-05x + 2.00"));
}

TEST(TrendLabels, StackDownFromTheFrameAndCarryTheirSeries) {
  TrendSpace chart(atGroups({1, 2, 4, 8}), 1, 4, 0, 20, 3);
  for (int s = 0; s < 3; ++s) chart.record(s).showCorrelation = 1;
  // Series 2 is the second visible one; its basis-fit label says so, its line keeps the absolute series.
  ASSERT_EQ(chart.draw(DoLinRExp, 1, 1, 2), E00_OK);
  ASSERT_EQ(chart.draw(LinearRegress, 1, 0, 0), E00_OK);
  const auto labels = chart.device.callsTo("drawLabel");
  ASSERT_THAT(labels, SizeIs(2));
  EXPECT_EQ(labels[0].series, 1);
  EXPECT_EQ(chart.device.callsTo("drawPolyline")[0].series, 2);
  EXPECT_EQ(labels[1].series, 0);
  const Box second = chart.record(2).trendLabelBox, first = chart.record(0).trendLabelBox;
  // Three device units inside the frame's top-left corner, clear of the axis line on its edge.
  const int gapX = dvScaleWidth(chart.device.env(), 3), gapY = dvScaleHeight(chart.device.env(), 3);
  EXPECT_GT(gapX, 0);
  EXPECT_EQ(first.left, gapX);
  EXPECT_EQ(first.top, kPlotLength - gapY);
  EXPECT_EQ(second.left, gapX);
  EXPECT_EQ(second.top, kPlotLength - gapY - 2 * (first.top - first.bottom));
  EXPECT_EQ(labels[1].extra.size(), sizeof(LabelPlacement));  // the linear label's detection record
  EXPECT_TRUE(labels[0].extra.empty());
}

TEST(PolynomialTrend, MeetsEveryPointOfAQuarticAndKeepsItsOrderInBounds) {
  std::vector<double> values;
  for (int x = 1; x <= 20; ++x) values.push_back(std::pow(x, 4));
  TrendSpace chart(atGroups(values), 1, 20, -50000, 200000);
  chart.record().polynomialOrder = 4;
  chart.graph->look.trend.sampleCount = 20;
  ASSERT_EQ(chart.draw(DoLinRNPoly), E00_OK);
  const auto runs = chart.polylines();
  ASSERT_THAT(runs, SizeIs(1));
  ASSERT_THAT(runs[0], SizeIs(20));
  for (int i = 0; i < 20; ++i) {
    const double expected = (values[i] + 50000) / 250000 * kPlotLength;
    EXPECT_NEAR(runs[0][i].y, expected, 1.5) << i;  // truncated to whole units
  }
  EXPECT_EQ(chart.device.callsTo("drawPolyline")[0].object, KX_OBJ_TREND_POLYNOMIAL);

  struct Order {
    int16_t given;
    size_t points;
    int16_t stored;
  };
  for (const Order o :
       {Order{3, 3, 2}, Order{0, 4, 1}, Order{-5, 4, 1}, Order{32767, 50, 49}, Order{32767, 5, 4}}) {
    std::vector<double> few(o.points);
    for (size_t i = 0; i < few.size(); ++i) few[i] = std::cos(double(i));
    TrendSpace small(atGroups(few), 1, double(o.points), -2, 2);
    small.record().polynomialOrder = o.given;
    EXPECT_EQ(small.draw(DoLinRNPoly), E00_OK) << o.given;
    EXPECT_EQ(small.record().polynomialOrder, o.stored) << o.given;
    EXPECT_THAT(small.polylines(), ::testing::Not(IsEmpty())) << o.given;
  }
}

TEST(TrendSampling, CutsRunsAtOffScaleSamplesAndSkipsInvalidOnes) {
  // y = (x - 3)^2 over 0..6 on a value axis -1..4: off scale at both ends, on it in the middle.
  TrendSpace parabola(atGroups({4, 1, 0, 1, 4}), 0, 6, -1, 4);
  parabola.graph->look.trend.sampleCount = 61;
  ASSERT_EQ(parabola.draw(QuadraticRegress), E00_OK);
  EXPECT_THAT(parabola.polylines(), SizeIs(1));
  TrendSpace::setAxis(parabola.valueAxis, 1, 9);
  parabola.device.calls.clear();
  ASSERT_EQ(parabola.draw(QuadraticRegress), E00_OK);
  EXPECT_THAT(parabola.polylines(), SizeIs(2));  // the dip below 1 leaves a gap

  // On a logarithmic value axis the samples at or below 0 are left out and the run goes on across them.
  TrendSpace logValues(atGroups({3.5, 0.5, -0.5, 0.5, 3.5}), 1, 5, -2, 1);
  logValues.valueData.bLogScale = 1;
  logValues.record().polynomialOrder = 2;
  logValues.graph->look.trend.sampleCount = 5;
  ASSERT_EQ(logValues.draw(DoLinRNPoly), E00_OK);
  const auto runs = logValues.polylines();
  ASSERT_THAT(runs, SizeIs(1));
  EXPECT_THAT(runs[0], SizeIs(4));
  EXPECT_EQ(runs[0][1].x, 2500);
  EXPECT_EQ(runs[0][2].x, 7500);
}

TEST(TrendSampling, RepairsTheSampleCountAndEndsExactlyAtTheAxisEnds) {
  struct Case {
    int16_t count, stored;
    size_t points;
  };
  for (const Case c : {Case{0, 100, 100}, Case{-3, 100, 100}, Case{1, 1, 2}, Case{7, 7, 7}}) {
    TrendSpace chart(atGroups({1, 2, 3}), 0, 2, 0, 200);  // a logarithmic X axis from 1 to 100
    chart.space.ordData = &chart.valueData;
    AxisDataRecord linear;
    chart.space.valueData = &linear;
    chart.valueData.bLogScale = 1;
    chart.graph->look.trend.sampleCount = c.count;
    ASSERT_EQ(chart.draw(LinearRegress), E00_OK);
    EXPECT_EQ(chart.graph->look.trend.sampleCount, c.stored);
    const auto runs = chart.polylines();
    ASSERT_THAT(runs, SizeIs(1)) << c.count;
    ASSERT_THAT(runs[0], SizeIs(c.points)) << c.count;
    EXPECT_EQ(runs[0].front().x, 0);
    EXPECT_EQ(runs[0].back().x, kPlotLength);
    if (c.points == 7) {  // evenly spaced from 1 to 100, placed at their logarithms
      const double x = 1 + 99.0 / 6;
      EXPECT_NEAR(runs[0][1].x, std::log10(x) / 2 * kPlotLength, 1);
    }
  }
}

TEST(TrendSampling, LeavesOutSamplesOutsideTheModelsDomain) {
  // On an X axis from -10 to 10 the power line starts at the first sample with x > 0, the exponential at -10.
  TrendSpace chart(atGroups({1, 4, 9, 16}), -10, 10, -1000, 1000);
  chart.graph->look.trend.sampleCount = 21;
  ASSERT_EQ(chart.draw(DoLinRLog), E00_OK);
  ASSERT_EQ(chart.draw(DoLinRExp), E00_OK);
  const auto runs = chart.polylines();
  ASSERT_THAT(runs, SizeIs(2));
  EXPECT_EQ(runs[0].front().x, 5500);  // x = 1
  EXPECT_EQ(runs[1].front().x, 0);
  EXPECT_EQ(chart.device.callsTo("drawPolyline")[0].object, KX_OBJ_TREND_POWER);
  EXPECT_EQ(chart.device.callsTo("drawPolyline")[1].object, KX_OBJ_TREND_EXPONENTIAL);

  // Nowhere above 0: neither the power line nor its label.
  TrendSpace negative(atGroups({1, 4, 9, 16}), -10, -1, -1000, 1000);
  negative.record().showCorrelation = 1;
  ASSERT_EQ(negative.draw(DoLinRLog), E00_OK);
  EXPECT_THAT(negative.device.calls, IsEmpty());
}

TEST(TrendLines, LeaveNoDetectionNodeForTheirLinesWhileItemsAreNotRecorded) {
  TrendSpace chart(atGroups({2, 4, 5}), 1, 3, 0, 10);
  chart.graph->work.bNoItemDetect = 1;
  chart.record().showFormula = 1;
  ASSERT_EQ(chart.draw(DoLinRNaturalLog), E00_OK);
  EXPECT_EQ(chart.device.callsTo("drawPolyline")[0].object, KX_OBJ_NONE);
  EXPECT_EQ(chart.device.callsTo("drawLabel")[0].object, KX_OBJ_TREND_LABEL);
}

TEST(TrendLines, FitManyGroupsAtAHighOrder) {
  std::vector<double> values;
  for (int i = 0; i < 16000; ++i) values.push_back(std::sin(i / 500.0) * 100);
  TrendSpace chart(atGroups(values), 1, 16000, -200, 200);
  chart.record().polynomialOrder = 30;
  ASSERT_EQ(chart.draw(DoLinRNPoly), E00_OK);
  const auto runs = chart.polylines();
  ASSERT_THAT(runs, SizeIs(1));
  // sin over 32 radians: an order-30 fit follows it to well within a unit of the value axis.
  for (const Point& p : runs[0]) {
    const double x = 1 + double(p.x) / kPlotLength * 15999;
    EXPECT_NEAR(p.y, (std::sin((x - 1) / 500.0) * 100 + 200) / 400 * kPlotLength, 60) << x;
  }
}

}  // namespace
}  // namespace kx::test
