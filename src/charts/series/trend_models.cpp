// The table of trend models and the one fit that serves them all.
#include "charts/series/trend_models.h"

#include <algorithm>
#include <cmath>
#include <limits>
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
    {M::logQuadratic, B::x, V::lnY, 2, A::positiveOnly, 0, KX_OBJ_TREND_LINEAR, TrendR::correlation, true,
     L::anySamplePassed, false, false, false, "ln(%Y) = %a%X^2 + %b%X + %c"},
    {M::hyperbolic, B::invX, V::y, 1, A::nonZero, kSkipNearZeroX, KX_OBJ_TREND_LINEAR, TrendR::correlation,
     false, L::anySamplePassed, false, false, false, "%Y = %a + %b // %X"},
    {M::modifiedHyperbolic, B::x, V::invY, 1, A::nonZero, kSkipNearZeroFit, KX_OBJ_TREND_LINEAR,
     TrendR::correlation, false, L::anySamplePlaced, false, false, false, "%Y = 1 // (%a + %b%X)"},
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

namespace {

// p(t) with t = (u - centre) / halfWidth as powers of u, lowest first, by Horner's scheme in the polynomial
// (u - centre) / halfWidth.
Vector<long double> expandInU(std::span<const double> terms, double centre, double halfWidth) {
  const size_t n = terms.size();
  Vector<long double> out(n, 0.0L);
  if (halfWidth == 0) {
    if (n > 0) out[0] = terms[0];
    return out;
  }
  const long double slope = 1.0L / halfWidth, offset = -centre / static_cast<long double>(halfWidth);
  for (size_t k = n; k-- > 0;) {
    // out = out * (slope u + offset) + terms[k]
    for (size_t j = n - 1; j > 0; --j) out[j] = out[j] * offset + out[j - 1] * slope;
    out[0] = out[0] * offset + terms[k];
  }
  return out;
}

// Passes of refinement of the powers of u: the first takes the expansion's rounding out, the second what
// little the first leaves.
constexpr int kRefinements = 2;

// Whether residuals of the powers of u summed in long double are at least as fine as the values' own
// doubles: the largest sum of the terms' sizes at a u, over the largest value, within the ratio of the two
// precisions.
bool refinable(std::span<const long double> powers, std::span<const double> u, std::span<const double> v) {
  long double reach = 0, largest = 0;
  for (size_t i = 0; i < u.size(); ++i) {
    long double sum = 0, power = 1;
    for (const long double c : powers) sum += std::fabs(c) * power, power *= std::fabs(u[i]);
    reach = std::max(reach, sum);
    largest = std::max<long double>(largest, std::fabs(v[i]));
  }
  constexpr long double precisions =
      std::numeric_limits<double>::epsilon() / std::numeric_limits<long double>::epsilon();
  return largest > 0 && std::isfinite(reach) && reach <= precisions * largest;
}

}  // namespace

Result fitTrendPolynomial(std::span<const double> u, std::span<const double> v, int degree,
                          TrendFit& fit) try {
  const int m = static_cast<int>(u.size()), n = degree + 1;
  if (m < n) return kFitTooFewRows;
  double sum = 0;
  for (const double value : u) sum += value;
  fit.centre = sum / m;
  fit.halfWidth = 0;
  for (const double value : u) fit.halfWidth = std::max(fit.halfWidth, std::fabs(value - fit.centre));

  Matrix1 design = allocMatrix(m, n), right = allocMatrix(n, n);
  Vector1 w = allocVector(n), b = allocVector(m), a = allocVector(n);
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

  // Each pass fits the residuals of the powers of u: with T the design in t and r the residuals, both in
  // long double, the correction is V W^-2 V^T (T^T r), whose sums keep the digits that residuals as large
  // as the data would lose in doubles. Its expansion is added; a pass that leaves a power that is not
  // finite is not taken. The passes need residuals finer than the data's doubles, which the powers of u
  // give only while their terms stay within a few thousand times the values: a polynomial whose terms
  // cancel far more than that, over data far from u = 0, keeps the expansion as it stands.
  Vector<long double> powers = expandInU(fit.terms, fit.centre, fit.halfWidth);
  const bool refine = fit.halfWidth != 0 && refinable(powers, u, v);
  Vector<long double> gradient(static_cast<size_t>(n)), along(static_cast<size_t>(n));
  Vector<double> correction(static_cast<size_t>(n), 0.0);
  for (int pass = 0; pass < kRefinements && refine; ++pass) {
    std::fill(gradient.begin(), gradient.end(), 0.0L);
    for (int i = 0; i < m; ++i) {
      long double p = 0;
      for (size_t k = powers.size(); k-- > 0;) p = p * u[i] + powers[k];
      const long double r = v[i] - p, t = (u[i] - static_cast<long double>(fit.centre)) / fit.halfWidth;
      long double power = 1;
      for (long double& g : gradient) g += power * r, power *= t;
    }
    for (int k = 1; k <= n; ++k) {
      long double s = 0;
      if (w[k] != 0)
        for (int j = 1; j <= n; ++j) s += right[j][k] * gradient[static_cast<size_t>(j - 1)];
      along[static_cast<size_t>(k - 1)] = w[k] == 0 ? 0.0L : s / (static_cast<long double>(w[k]) * w[k]);
    }
    for (int j = 1; j <= n; ++j) {
      long double s = 0;
      for (int k = 1; k <= n; ++k) s += right[j][k] * along[static_cast<size_t>(k - 1)];
      correction[static_cast<size_t>(j - 1)] = static_cast<double>(s);
    }
    Vector<long double> refined = expandInU(correction, fit.centre, fit.halfWidth);
    bool finite = true;
    for (size_t k = 0; k < refined.size(); ++k) {
      refined[k] += powers[k];
      finite = finite && std::isfinite(refined[k]);
    }
    if (!finite) break;
    powers = std::move(refined);
  }
  fit.powers.assign(powers.begin(), powers.end());
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

}  // namespace kx
