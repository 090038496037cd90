// Fitting, sampling and labelling the trend lines of a series: every model is a row of the table, and
// this one body draws them all.
#include "charts/series/trend_lines.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "charts/series/least_squares.h"
#include "charts/series/trend_label.h"
#include "charts/series/trend_sampler.h"
#include "data/access/look_arrays.h"
#include "kxsdk/attributes.h"

namespace kx {
namespace {

constexpr double kNearZero = 1e-14;

// The pairs that a model fits, with the untransformed values beside them.
struct AdmittedPoints {
  Vector<double> x, y, u, v;
};

// Whether the model's basis has a value at x: ln x only for x above 0, 1/x only away from 0. The basis
// callbacks stand in a fixed value elsewhere, which a fit must not take for a point.
bool inBasisDomain(TrendBasis basis, double x) {
  switch (basis) {
    case TrendBasis::lnX: return x > 0;
    case TrendBasis::invX: return x != 0;
    case TrendBasis::x: break;
  }
  return true;
}

// Answers false when a value cancels the whole line. A point where the model has no value takes no part.
bool admitPoints(const TrendModelRow& row, const SeriesPairs& pairs, AdmittedPoints& points) {
  for (size_t i = 0; i < pairs.x.size(); ++i) {
    const double x = pairs.x[i], y = pairs.y[i];
    if (!inBasisDomain(row.u, x)) continue;
    switch (row.admit) {
      case TrendAdmit::every: break;
      case TrendAdmit::nonZero:
        if (!(std::fabs(y) > kNearZero)) continue;
        break;
      case TrendAdmit::positive:
        if (!(y > 0)) return false;
        break;
      case TrendAdmit::positiveOnly:
        if (!(y > 0)) continue;
        break;
      case TrendAdmit::nonZeroPositive:
        if (!(y > kNearZero)) continue;
        break;
    }
    const double u = trendBasisValue(row.u, x), v = trendResponseValue(row.v, y);
    if (!std::isfinite(x) || !std::isfinite(u) || !std::isfinite(v)) continue;
    points.x.push_back(x);
    points.y.push_back(y);
    points.u.push_back(u);
    points.v.push_back(v);
  }
  return true;
}

double modelValue(const TrendModelRow& row, const TrendFit& fit, double x) {
  return trendResponseInverse(row.v, fit.inU(trendBasisValue(row.u, x)));
}

// sqrt(1 - SSE / SST) over the untransformed values: 1 when they have no spread, 0 when the curve fits
// worse than their mean.
double residualCorrelation(const TrendModelRow& row, const TrendFit& fit, const AdmittedPoints& points) {
  if (hasNoSpread(points.y)) return 1.0;
  const double sst = totalSumOfSquares(points.y);
  double sse = 0;
  for (size_t i = 0; i < points.x.size(); ++i) {
    const double d = points.y[i] - modelValue(row, fit, points.x[i]);
    sse += d * d;
  }
  return sse <= sst ? std::sqrt(1.0 - sse / sst) : 0.0;
}

// The degree to fit: the series' polynomial order, raised to 1, lowered to the points less 1 and stored,
// and fitted up to kMaxTrendOrder.
int fitDegree(const TrendModelRow& row, DataSerDepLook& record, size_t points) {
  if (row.degree != 0) return row.degree;
  int16_t& order = record.polynomialOrder;
  if (order < 1) order = 1;
  if (points < static_cast<size_t>(order) + 1) order = static_cast<int16_t>(static_cast<int>(points) - 1);
  return std::min<int>(order, kMaxTrendOrder);
}

struct TrendOutcome {
  bool fitted = false;
  TrendFit fit;
  Vector<double> coefficients;  // in the order of the model's fit record
  Vector<double> rounded;       // the same, those within the fit's rounding of 0 made 0
};

// A term whose largest part over the fitted pairs stays below this share of the largest fitted value is
// the rounding of the fit, not a coefficient of the data.
constexpr double kRoundingShare = 1e-12;

// The coefficients, lowest power first, with those of terms that stay within the fit's rounding made 0.
Vector<double> withoutRounding(std::span<const double> powers, const AdmittedPoints& points) {
  double largestU = 0, largestV = 0;
  for (const double u : points.u) largestU = std::max(largestU, std::fabs(u));
  for (const double v : points.v) largestV = std::max(largestV, std::fabs(v));
  Vector<double> out(powers.begin(), powers.end());
  double reach = 1;  // largestU to the power of the term
  for (double& c : out) {
    if (std::fabs(c) * reach <= kRoundingShare * largestV) c = 0;
    reach *= largestU;
  }
  return out;
}

Result fitModel(const TrendModelRow& row, Graph& graph, uint16_t absSeries, const SeriesPairs& pairs,
                TrendOutcome& outcome) {
  AdmittedPoints points;
  if (!admitPoints(row, pairs, points)) return E00_OK;
  DataSerDepLook& record = graph.dataLook.series[absSeries];
  const int degree = fitDegree(row, record, points.x.size());
  // Points that all stand at one x have no trend: a line through them would claim a fit that is not there.
  if (points.x.size() < 2 || hasNoSpread(points.x)) return E00_OK;
  KX_TRY(fitTrendPolynomial(points.u, points.v, degree, outcome.fit));
  if (record.showCorrelation)
    outcome.fit.r = row.r == TrendR::correlation ? correlationCoefficient(points.x, points.v)
                                                 : residualCorrelation(row, outcome.fit, points);
  outcome.coefficients = outcome.fit.powersOfU();
  outcome.rounded = withoutRounding(outcome.coefficients, points);
  if (row.descending) {
    std::reverse(outcome.coefficients.begin(), outcome.coefficients.end());
    std::reverse(outcome.rounded.begin(), outcome.rounded.end());
  }
  outcome.fitted = true;
  if (!row.basisFit) {
    VarArray<double> fitRecord;
    fitRecord.assign(outcome.coefficients.begin(), outcome.coefficients.end());
    fitRecord.push_back(outcome.fit.r);
    graph.work.trendFit = std::move(fitRecord);
  }
  return E00_OK;
}

Result checkTrendArguments(Graph* graph, DrawEnv* env, DataAccessor* accessor, uint16_t absSeries,
                           ItemValueProc value, AxisSpace* space) {
  if (!graph || !env || !accessor || !value || !space) return E00_INVALID_NULL_ARG;
  if (absSeries >= GetSeriesMemoryObjectCount(*graph) || absSeries >= graph->dataLook.series.count())
    return E00_RANGE_ERROR;
  return E00_OK;
}

bool labelAllowed(TrendLabelRule rule, const SampleTally& tally) {
  switch (rule) {
    case TrendLabelRule::anySamplePassed: return tally.anyPassed;
    case TrendLabelRule::anySamplePlaced: return tally.anyPlaced;
    case TrendLabelRule::always: break;
  }
  return true;
}

}  // namespace

Result fitOnly(TrendModel model, Graph* graph, DrawEnv* env, DataAccessor* accessor, int16_t series,
               uint16_t absSeries, ItemValueProc value, AxisSpace* space) try {
  KX_TRY(checkTrendArguments(graph, env, accessor, absSeries, value, space));
  SeriesPairs pairs;
  readSeriesPairs(accessor, space, value, static_cast<uint16_t>(series), pairs);
  TrendOutcome outcome;
  return fitModel(trendModelRow(model), *graph, absSeries, pairs, outcome);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

void readSeriesPairs(DataAccessor* accessor, AxisSpace* space, ItemValueProc value, uint16_t series,
                     SeriesPairs& pairs) {
  const int groups = AccGroupsCount(*accessor);
  pairs.x.reserve(static_cast<size_t>(groups));
  pairs.y.reserve(static_cast<size_t>(groups));
  for (int g = 0; g < groups; ++g) {
    double x = 0, y = 0;
    if (!value(accessor, space, series, static_cast<uint16_t>(g), &x, &y)) continue;
    pairs.x.push_back(x);
    pairs.y.push_back(y);
  }
}

Result drawTrendFromPairs(TrendModel model, Graph* graph, DrawEnv* env, int16_t series, uint16_t absSeries,
                          AxisSpace* space, uint32_t orientation, const SeriesPairs& pairs) try {
  const TrendModelRow& row = trendModelRow(model);
  TrendOutcome outcome;
  KX_TRY(fitModel(row, *graph, absSeries, pairs, outcome));
  if (!outcome.fitted) return E00_OK;

  const TrendTarget target{graph,
                           env,
                           space,
                           orientation,
                           GetAugSerLine(graph, absSeries),
                           row.objectId,
                           static_cast<int16_t>(absSeries)};
  const TrendFit& fit = outcome.fit;
  auto curve = [&row, &fit](double x, double& y) {
    if ((row.skips & kSkipNonPositiveX) && !(x > 0)) return false;
    if ((row.skips & kSkipNearZeroX) && std::fabs(x) <= kNearZero) return false;
    const double p = fit.inU(trendBasisValue(row.u, x));
    if ((row.skips & kSkipNearZeroFit) && std::fabs(p) <= kNearZero) return false;
    y = trendResponseInverse(row.v, p);
    return true;
  };
  SampleTally tally;
  KX_TRY(sampleTrendCurve(target, curve, tally));

  const DataSerDepLook& record = graph->dataLook.series[absSeries];
  if (!record.showCorrelation && !record.showFormula) return E00_OK;
  if (!labelAllowed(row.labelRule, tally)) return E00_OK;
  char text[kTrendLabelBytes];
  const TrendLabelContent content{record.showFormula != 0, record.showCorrelation != 0, outcome.coefficients,
                                  outcome.rounded, fit.r};
  // A label that would pass its 255 bytes is left out; the curve stands without it.
  if (!buildTrendLabel(*graph, row, *space, absSeries, content, text)) return E00_OK;
  return drawTrendLabel(*graph, env, row, absSeries, series, text);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

Result drawTrendLine(TrendModel model, Graph* graph, DrawEnv* env, DataAccessor* accessor, int16_t series,
                     uint16_t absSeries, ItemValueProc value, AxisSpace* space, uint32_t orientation) try {
  KX_TRY(checkTrendArguments(graph, env, accessor, absSeries, value, space));
  SeriesPairs pairs;
  readSeriesPairs(accessor, space, value, static_cast<uint16_t>(series), pairs);
  return drawTrendFromPairs(model, graph, env, series, absSeries, space, orientation, pairs);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

#define KX_DRAWER_ARGS                                                                    \
  Graph *graph, DrawEnv *env, DataAccessor *accessor, int16_t series, uint16_t absSeries, \
      ItemValueProc value, AxisSpace *space, uint32_t orientation
#define KX_DRAW_MODEL(name, model)                                                                      \
  KxResult name(KX_DRAWER_ARGS) {                                                                       \
    return ::kx::drawTrendLine(::kx::TrendModel::model, graph, env, accessor, series, absSeries, value, \
                               space, orientation);                                                     \
  }
#define KX_FIT_MODEL(name, model)                                                                         \
  KxResult name(KX_DRAWER_ARGS) {                                                                         \
    (void)orientation;                                                                                    \
    return ::kx::fitOnly(::kx::TrendModel::model, graph, env, accessor, series, absSeries, value, space); \
  }

KX_DRAW_MODEL(LinearRegress, linear)
KX_DRAW_MODEL(QuadraticRegress, quadratic)
KX_DRAW_MODEL(LogQuadraticRegress, logQuadratic)
KX_DRAW_MODEL(Hyperbolic, hyperbolic)
KX_DRAW_MODEL(ModifiedHyperbolic, modifiedHyperbolic)
KX_DRAW_MODEL(ModifiedExponential, modifiedExponential)
KX_DRAW_MODEL(Rational, rational)

}  // namespace kx

using kx::ItemValueProc;

KX_DRAW_MODEL(DoLinRExp, exponential)
KX_DRAW_MODEL(DoLinRLog, power)
KX_DRAW_MODEL(DoLinRNaturalLog, naturalLog)
KX_DRAW_MODEL(DoLinRNPoly, polynomial)

KX_FIT_MODEL(CalcLinRLine, linear)
KX_FIT_MODEL(CalcQuadraticLine, quadratic)
KX_FIT_MODEL(CalcLogQuadraticLine, logQuadratic)
KX_FIT_MODEL(CalcHyperbolic, hyperbolic)
KX_FIT_MODEL(CalcModifiedHyperbolic, modifiedHyperbolic)
KX_FIT_MODEL(CalcModifiedExponential, modifiedExponential)
KX_FIT_MODEL(CalcRational, rational)

#undef KX_FIT_MODEL
#undef KX_DRAW_MODEL
#undef KX_DRAWER_ARGS
