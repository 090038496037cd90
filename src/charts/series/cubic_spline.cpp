// The interpolating cubic spline: second derivatives at the knots, and evaluation between them.
#include <new>

#include "charts/series/least_squares.h"

// Above this a given end derivative means a natural end.
static constexpr double kNaturalEnd = 9.9e29;

// Solves the tridiagonal system for the second derivatives: a forward sweep leaves factors in `y2`
// and right-hand sides in `u`, then back substitution turns `y2` into the result. Arrays are used
// from index 1, and x must ascend strictly because the gaps are divisors. With natural ends, x =
// 1, 2, 3 and y = 0, 1, 0 give 0, -3, 0.
KxResult spline(const double* x, const double* y, uint16_t n, double yp1, double ypn, double* y2) try {
  using namespace kx;
  if (!x || !y || !y2) return E00_INVALID_NULL_ARG;
  if (n < 2) return E00_RANGE_ERROR;
  Vector1 u = allocVector(n - 1);
  if (yp1 > kNaturalEnd) {
    y2[1] = u[1] = 0;
  } else {
    y2[1] = -0.5;
    u[1] = (3.0 / (x[2] - x[1])) * ((y[2] - y[1]) / (x[2] - x[1]) - yp1);
  }
  for (int i = 2; i <= n - 1; ++i) {
    const double s = (x[i] - x[i - 1]) / (x[i + 1] - x[i - 1]);
    const double p = s * y2[i - 1] + 2.0;
    y2[i] = (s - 1.0) / p;
    const double d = (y[i + 1] - y[i]) / (x[i + 1] - x[i]) - (y[i] - y[i - 1]) / (x[i] - x[i - 1]);
    u[i] = (6.0 * d / (x[i + 1] - x[i - 1]) - s * u[i - 1]) / p;
  }
  // Left at zero for a natural end, these make the last second derivative 0.
  double qn = 0, un = 0;
  if (ypn <= kNaturalEnd) {
    qn = 0.5;
    un = (3.0 / (x[n] - x[n - 1])) * (ypn - (y[n] - y[n - 1]) / (x[n] - x[n - 1]));
  }
  y2[n] = (un - qn * u[n - 1]) / (qn * y2[n - 1] + 1.0);
  // Must run downwards, as each entry needs the finished one above it.
  for (int k = n - 1; k >= 1; --k) y2[k] = y2[k] * y2[k + 1] + u[k];
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

// Bisects for the knots around x, then evaluates the cubic there; `y2a` must come from spline over
// the same knots. An x outside the knots ends in the first or last interval and extends its cubic.
KxResult splint(const double* xa, const double* ya, const double* y2a, uint16_t n, double x, double* y) {
  if (!xa || !ya || !y2a || !y || n == 0) return E00_INVALID_NULL_ARG;
  int lo = 1, hi = n;
  while (hi - lo > 1) {
    const int k = (hi + lo) / 2;
    if (xa[k] > x)
      hi = k;
    else
      lo = k;
  }
  const double h = xa[hi] - xa[lo];
  // Also reached with a single knot, where `lo` and `hi` are both 1.
  if (h == 0) return kx::kFitEqualAbscissae;
  // The weights sum to 1; at a knot one is 1 and the other 0, so the cubic terms vanish and the
  // curve meets the given y.
  const double a = (xa[hi] - x) / h, b = (x - xa[lo]) / h;
  *y = a * ya[lo] + b * ya[hi] + ((a * a * a - a) * y2a[lo] + (b * b * b - b) * y2a[hi]) * (h * h) / 6.0;
  return E00_OK;
}
