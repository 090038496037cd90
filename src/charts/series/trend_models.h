// The eleven trend models. Each is a polynomial in u(x) fitted to v(y); one row of kTrendModels says all
// the rest: which pairs take part, which samples are left out, how r is found and how the label reads.
#pragma once

#include <cstdint>
#include <span>

#include "runtime/memory.h"
#include "runtime/result.h"

namespace kx {

enum class TrendModel : uint8_t {
  linear,
  quadratic,
  logQuadratic,
  hyperbolic,
  modifiedHyperbolic,
  modifiedExponential,
  rational,
  exponential,
  power,
  naturalLog,
  polynomial,
};
inline constexpr int kTrendModelCount = 11;

enum class TrendBasis : uint8_t { x, lnX, invX };  // u(x); ln x and 1/x as the basis callbacks take them
enum class TrendResponse : uint8_t { y, lnY, invY };

// Which items take part in a fit.
enum class TrendAdmit : uint8_t {
  every,
  nonZero,          // |y| within 1e-14 of 0 is left out
  positive,         // y of 0 or less cancels the line
  positiveOnly,     // y of 0 or less, which has no logarithm, is left out
  nonZeroPositive,  // y within 1e-14 of 0 or below is left out
};

// Samples that are left out of the curve, without ending its run.
inline constexpr uint8_t kSkipNonPositiveX = 1;
inline constexpr uint8_t kSkipNearZeroX = 2;
inline constexpr uint8_t kSkipNearZeroFit = 4;  // the fitted polynomial itself

enum class TrendR : uint8_t {
  correlation,  // the straight-line r of the fitted pairs (x, v)
  residuals,    // sqrt(1 - SSE / SST) over the untransformed values
};

// When the label is drawn, once the line is.
// `anySamplePlaced`: the label goes with a curve that shows, wherever its last sample falls.
enum class TrendLabelRule : uint8_t { always, anySamplePassed, anySamplePlaced };

struct TrendModelRow {
  TrendModel model;
  TrendBasis u;
  TrendResponse v;
  int8_t degree;  // 0: the series' polynomial order
  TrendAdmit admit;
  uint8_t skips;
  uint16_t objectId;
  TrendR r;
  bool descending;  // the fit record, and the label's letters a, b, c, hold the highest power first
  TrendLabelRule labelRule;
  bool movedLabel;     // the label follows a moved-label highlight and carries the visible series
  bool labelDetected;  // the label carries the label detection record
  // Fitted by the drawer alone: no fit record, and the label carries the visible series.
  bool basisFit;
  // Formula pieces: %Y and %X the axis names, %a %b %c the record's coefficients, %A %B e to their power,
  // %P the terms of a polynomial; everything else as it stands.
  const char* formula;
};

const TrendModelRow& trendModelRow(TrendModel model);

// A fitted polynomial p(t) in t = (u - centre) / halfWidth (t = 0 when all u are equal), and the same
// polynomial in powers of u.
struct TrendFit {
  Vector<double> terms;   // ascending powers of t
  Vector<double> powers;  // ascending powers of u
  double centre = 0, halfWidth = 0;
  double r = 0;

  double inU(double u) const;
  // The coefficients as powers of u, lowest first.
  const Vector<double>& powersOfU() const { return powers; }
};

// Fits a polynomial of `degree` to the pairs (u, v); singular values below 1e-12 of the largest count as 0.
// The fit is made in t, where the least squares are well conditioned; its powers of u are then refined
// against the pairs' own residuals, which the expansion of powers of t into powers of u would otherwise
// leave carrying the rounding of the largest terms.
// Answers 0; kFitTooFewRows when there are fewer pairs than coefficients; kFitNoConvergence; E00_MEM_ERROR.
Result fitTrendPolynomial(std::span<const double> u, std::span<const double> v, int degree, TrendFit& fit);

// The highest polynomial order that doubles resolve.
inline constexpr int kMaxTrendOrder = 30;

double trendBasisValue(TrendBasis basis, double x);
double trendResponseValue(TrendResponse response, double y);
// y for a value of the fitted polynomial.
double trendResponseInverse(TrendResponse response, double p);

}  // namespace kx
