// The table of trend models and the one fit that serves them all.
#include "charts/series/trend_models.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "charts/series/least_squares.h"
#include "kxsdk/objects.h"

namespace kx {
namespace {

using M = TrendModel;
using B = TrendBasis;
using V = TrendResponse;
using A = TrendAdmit;
using L = TrendLabelRule;

constexpr TrendModelRow kTrendModels[kTrendModelCount] = {
    {M::linear, B::x, V::y, 1, A::every, 0, KX_OBJ_TREND_LINEAR, TrendR::correlation, true,
     L::anySamplePassed, true, true, false, "%Y = %a%X + %b"},
    {M::quadratic, B::x, V::y, 2, A::every, 0, KX_OBJ_TREND_LINEAR, TrendR::correlation, true,
     L::anySamplePassed, false, false, false, "%Y = %a%X^2 + %b%X + %c"},
    {M::logQuadratic, B::x, V::lnY, 2, A::positive, 0, KX_OBJ_TREND_LINEAR, TrendR::correlation, true,
     L::anySamplePassed, false, false, false, "ln(%Y) = %a%X^2 + %b%X + %c"},
    {M::hyperbolic, B::invX, V::y, 1, A::nonZero, kSkipNearZeroX, KX_OBJ_TREND_LINEAR, TrendR::correlation,
     false, L::anySamplePassed, false, false, false, "%Y = %a + %b // %X"},
    {M::modifiedHyperbolic, B::x, V::invY, 1, A::nonZero, kSkipNearZeroFit, KX_OBJ_TREND_LINEAR,
     TrendR::correlation, false, L::lastPassedPlaced, false, false, false, "%Y = 1 // (%a + %b%X)"},
    {M::modifiedExponential, B::invX, V::lnY, 1, A::nonZeroPositive, kSkipNearZeroX, KX_OBJ_TREND_LINEAR,
     TrendR::correlation, false, L::anySamplePassed, false, false, false, "%Y = %A * exp(%b // %X)"},
    {M::rational, B::invX, V::invY, 1, A::nonZero, kSkipNearZeroX | kSkipNearZeroFit, KX_OBJ_TREND_LINEAR,
     TrendR::correlation, true, L::anySamplePassed, false, false, false, "%Y = %X // (%a + %b%X)"},
    {M::exponential, B::x, V::lnY, 1, A::positive, 0, KX_OBJ_TREND_EXPONENTIAL, TrendR::residuals, false,
     L::always, true, false, true, "%Y = %A * %B^%X"},
    {M::power, B::lnX, V::lnY, 1, A::positive, kSkipNonPositiveX, KX_OBJ_TREND_POWER, TrendR::residuals,
     false, L::anySamplePassed, true, false, true, "%Y = %A * %X^%b"},
    {M::naturalLog, B::lnX, V::y, 1, A::every, kSkipNonPositiveX, KX_OBJ_TREND_LOGARITHMIC,
     TrendR::correlation, true, L::anySamplePassed, true, false, true, "%Y = %a * ln(%X) + %b"},
    {M::polynomial, B::x, V::y, 0, A::every, 0, KX_OBJ_TREND_POLYNOMIAL, TrendR::correlation, false,
     L::anySamplePassed, true, false, true, "%Y = %P"},
};

constexpr bool rowsInModelOrder() {
  for (int i = 0; i < kTrendModelCount; ++i)
    if (static_cast<int>(kTrendModels[i].model) != i) return false;
  return true;
}
static_assert(rowsInModelOrder());

constexpr double kTrendSingularCut = 1e-12;

}  // namespace

const TrendModelRow& trendModelRow(TrendModel model) { return kTrendModels[static_cast<int>(model)]; }

double trendBasisValue(TrendBasis basis, double x) {
  switch (basis) {
    case TrendBasis::lnX: return lnOrTiny(x);
    case TrendBasis::invX: return reciprocalOrZero(x);
    case TrendBasis::x: break;
  }
  return x;
}

double trendResponseValue(TrendResponse response, double y) {
  switch (response) {
    case TrendResponse::lnY: return std::log(y);
    case TrendResponse::invY: return 1.0 / y;
    case TrendResponse::y: break;
  }
  return y;
}

double trendResponseInverse(TrendResponse response, double p) {
  switch (response) {
    case TrendResponse::lnY: return std::exp(p);
    case TrendResponse::invY: return 1.0 / p;
    case TrendResponse::y: break;
  }
  return p;
}

double TrendFit::inU(double u) const {
  const double t = halfWidth == 0 ? 0.0 : (u - centre) / halfWidth;
  double p = 0;
  for (size_t k = terms.size(); k-- > 0;) p = p * t + terms[k];
  return p;
}

Vector<double> TrendFit::powersOfU() const {
  // p(t) with t = (u - c) / h, expanded by Horner's scheme in the polynomial (u - c) / h.
  const size_t n = terms.size();
  Vector<double> out(n, 0.0);
  if (halfWidth == 0) {
    if (n > 0) out[0] = terms[0];
    return out;
  }
  const double slope = 1.0 / halfWidth, offset = -centre / halfWidth;
  for (size_t k = n; k-- > 0;) {
    // out = out * (slope u + offset) + terms[k]
    for (size_t j = n - 1; j > 0; --j) out[j] = out[j] * offset + out[j - 1] * slope;
    out[0] = out[0] * offset + terms[k];
  }
  return out;
}

Result fitTrendPolynomial(std::span<const double> u, std::span<const double> v, int degree,
                          TrendFit& fit) try {
  const int m = static_cast<int>(u.size()), n = degree + 1;
  if (m < n) return kFitTooFewRows;
  double sum = 0;
  for (const double value : u) sum += value;
  fit.centre = sum / m;
  fit.halfWidth = 0;
  for (const double value : u) fit.halfWidth = std::max(fit.halfWidth, std::fabs(value - fit.centre));

  Matrix1 design(m, n), right(n, n);
  Vector1 w(n), b(m), a(n);
  for (int i = 1; i <= m; ++i) {
    const double t = fit.halfWidth == 0 ? 0.0 : (u[i - 1] - fit.centre) / fit.halfWidth;
    double power = 1;
    for (int j = 1; j <= n; ++j, power *= t) design[i][j] = power;
    b[i] = v[i - 1];
  }
  KX_TRY(svdDecompose(design.rows(), m, n, w.data(), right.rows()));
  double wmax = 0;
  for (int j = 1; j <= n; ++j) wmax = std::max(wmax, w[j]);
  for (int j = 1; j <= n; ++j)
    if (w[j] < kTrendSingularCut * wmax) w[j] = 0;
  svdBackSubstitute(design.rows(), w.data(), right.rows(), m, n, b.data(), a.data());
  fit.terms.assign(static_cast<size_t>(n), 0.0);
  for (int j = 1; j <= n; ++j) fit.terms[static_cast<size_t>(j - 1)] = a[j];
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

}  // namespace kx
