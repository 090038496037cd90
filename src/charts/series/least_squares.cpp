// Least squares through a singular value decomposition, and the statistics of a fit.
#include "charts/series/least_squares.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace kx {
namespace {

// |a| with the sign of b, zero counting as positive.
double withSignOf(double a, double b) { return b >= 0.0 ? std::fabs(a) : -std::fabs(a); }

// The test works by rounding rather than by a fixed tolerance: value is negligible when adding it
// leaves norm unchanged in double precision. With norm 1, 1e-17 is negligible and 1e-15 is not;
// with norm 0 only 0 is.
bool negligible(double value, double norm) { return std::fabs(value) + norm == norm; }

// Householder reduction of a to bidiagonal form; the superdiagonal goes to rv1. Answers the norm that
// decides when a superdiagonal element is negligible.
double bidiagonalise(double** a, int m, int n, double* w, double* rv1) {
  double g = 0, scale = 0, anorm = 0;
  for (int i = 1; i <= n; ++i) {
    const int l = i + 1;
    // g and scale still hold the row reflection of the previous pass, so the element between
    // columns i - 1 and i lands in rv1[i]. Both start at 0, which makes rv1[1] 0.
    rv1[i] = scale * g;
    double s = 0;
    g = scale = 0;
    // Dividing by the sum of magnitudes keeps the squares below from overflowing or underflowing.
    // A column of zeros skips the reflection and leaves w[i] at 0.
    for (int k = i; k <= m; ++k) scale += std::fabs(a[k][i]);
    if (scale != 0) {
      for (int k = i; k <= m; ++k) {
        a[k][i] /= scale;
        s += a[k][i] * a[k][i];
      }
      const double f = a[i][i];
      // g takes the sign opposite to f, so f - g adds magnitudes without cancellation and h cannot
      // be 0. A column (3, 4) has scale 7, s = 25/49 and g = -5/7, so w[i] becomes -5; signs are
      // settled later, in diagonalise.
      g = -withSignOf(std::sqrt(s), f);
      const double h = f * g - s;
      a[i][i] = f - g;
      for (int j = l; j <= n; ++j) {
        double t = 0;
        for (int k = i; k <= m; ++k) t += a[k][i] * a[k][j];
        const double factor = t / h;
        for (int k = i; k <= m; ++k) a[k][j] += factor * a[k][i];
      }
      // The reflection vector stays in column i at its old scale, where accumulateLeft reads it to
      // build U.
      for (int k = i; k <= m; ++k) a[k][i] *= scale;
    }
    w[i] = scale * g;
    s = 0;
    g = scale = 0;
    if (i != n) {
      for (int k = l; k <= n; ++k) scale += std::fabs(a[i][k]);
      if (scale != 0) {
        for (int k = l; k <= n; ++k) {
          a[i][k] /= scale;
          s += a[i][k] * a[i][k];
        }
        const double f = a[i][l];
        g = -withSignOf(std::sqrt(s), f);
        const double h = f * g - s;
        a[i][l] = f - g;
        // rv1[l..n] is scratch here, holding the row vector over h. That does no harm because each
        // later pass stores its own rv1[i] before reading it.
        for (int k = l; k <= n; ++k) rv1[k] = a[i][k] / h;
        for (int j = l; j <= m; ++j) {
          double t = 0;
          for (int k = l; k <= n; ++k) t += a[j][k] * a[i][k];
          for (int k = l; k <= n; ++k) a[j][k] += t * rv1[k];
        }
        for (int k = l; k <= n; ++k) a[i][k] *= scale;
      }
    }
    // Column i of the bidiagonal matrix holds w[i] and rv1[i], so anorm ends as the largest column
    // sum of magnitudes.
    anorm = std::max(anorm, std::fabs(w[i]) + std::fabs(rv1[i]));
  }
  return anorm;
}

// Builds V from the row reflections left in a, last to first, so that each one touches just the
// block already built. g and l carry the superdiagonal element and the index of the previous pass,
// which is why i = n applies nothing.
void accumulateRight(double** a, int n, const double* rv1, double** v) {
  double g = 0;
  int l = n + 1;
  for (int i = n; i >= 1; --i) {
    if (i < n) {
      if (g != 0) {
        // Two divisions instead of one by the product a[i][l] * g, which could underflow.
        for (int j = l; j <= n; ++j) v[j][i] = (a[i][j] / a[i][l]) / g;
        for (int j = l; j <= n; ++j) {
          double s = 0;
          for (int k = l; k <= n; ++k) s += a[i][k] * v[k][j];
          for (int k = l; k <= n; ++k) v[k][j] += s * v[k][i];
        }
      }
      for (int j = l; j <= n; ++j) v[i][j] = v[j][i] = 0;
    }
    v[i][i] = 1;
    g = rv1[i];
    l = i;
  }
}

// Overwrites a with the first n columns of U, applying the column reflections from last to first.
void accumulateLeft(double** a, int m, int n, const double* w) {
  for (int i = n; i >= 1; --i) {
    const int l = i + 1;
    double g = w[i];
    // This wipes the row reflections stored right of the diagonal, so accumulateRight must have
    // run before.
    for (int j = l; j <= n; ++j) a[i][j] = 0;
    if (g != 0) {
      g = 1 / g;
      for (int j = l; j <= n; ++j) {
        double s = 0;
        for (int k = l; k <= m; ++k) s += a[k][i] * a[k][j];
        const double f = (s / a[i][i]) * g;
        for (int k = i; k <= m; ++k) a[k][j] += f * a[k][i];
      }
      for (int j = i; j <= m; ++j) a[j][i] *= g;
    } else {
      // With w[i] at 0 there is no reflection to apply; the column is cleared and the 1 added
      // below makes it a unit vector.
      for (int j = i; j <= m; ++j) a[j][i] = 0;
    }
    a[i][i] += 1;
  }
}

// Applies the plane rotation (c, s) to columns p and q of the rows 1..rows of x.
void rotateColumns(double** x, int rows, int p, int q, double c, double s) {
  for (int j = 1; j <= rows; ++j) {
    const double y = x[j][p], z = x[j][q];
    x[j][p] = y * c + z * s;
    x[j][q] = z * c - y * s;
  }
}

// Implicitly shifted QR on the bidiagonal until every superdiagonal element is negligible.
Result diagonalise(double** a, int m, int n, double* w, double* rv1, double** v, double anorm) {
  for (int k = n; k >= 1; --k) {
    for (int its = 1;; ++its) {
      // Looks upwards from k for the start l of a block that can be treated alone. A negligible
      // rv1[l] splits the matrix cleanly; a negligible w[l - 1] also splits it, but rv1[l] must
      // first be rotated away. Since rv1[1] is 0, w[0] is not read.
      int l = k;
      bool cancel = true;
      for (; l >= 1; --l) {
        if (negligible(rv1[l], anorm)) {  // rv1[1] is always 0
          cancel = false;
          break;
        }
        if (negligible(w[l - 1], anorm)) break;
      }
      if (cancel) {
        const int nm = l - 1;
        double c = 0, s = 1;
        for (int i = l; i <= k; ++i) {
          const double f = s * rv1[i];
          rv1[i] = c * rv1[i];
          // Once the element being chased is negligible, the remaining rotations would change
          // nothing. Past this test f is not 0, so h can be divided by.
          if (negligible(f, anorm)) break;
          const double g = w[i];
          const double h = hypotenuse(f, g);
          w[i] = h;
          c = g / h;
          s = -f / h;
          rotateColumns(a, m, nm, i, c, s);
        }
      }
      const double z = w[k];
      // A block of one element has converged. A negative value is flipped together with its column
      // of V, which leaves the product U diag(w) V^T unchanged.
      if (l == k) {
        if (z < 0) {
          w[k] = -z;
          for (int j = 1; j <= n; ++j) v[j][k] = -v[j][k];
        }
        break;
      }
      // Convergence is tested before this limit, so at most 29 QR sweeps are made for one k. On
      // failure a, w and v are left partly transformed.
      if (its == 30) return kFitNoConvergence;
      double x = w[l];
      const int nm = k - 1;
      double y = w[nm], g = rv1[nm], h = rv1[k];
      // The shift comes from the lowest 2 x 2 minor of the block. The search passed over rv1[k],
      // w[k - 1] and w[l] as not negligible before a block longer than one element gets here, and
      // these are the divisors.
      double f = ((y - z) * (y + z) + (g - h) * (g + h)) / (2 * h * y);
      g = hypotenuse(f, 1);
      f = ((x - z) * (x + z) + h * ((y / (f + withSignOf(g, f))) - h)) / x;
      double c = 1, s = 1;
      // Each step makes one rotation from the right, gathered in V, and one from the left,
      // gathered in U, pushing the unwanted element down the block until it drops out at k.
      for (int j = l; j <= nm; ++j) {
        const int i = j + 1;
        g = rv1[i];
        y = w[i];
        h = s * g;
        g = c * g;
        double zz = hypotenuse(f, h);
        rv1[j] = zz;
        c = f / zz;
        s = h / zz;
        f = x * c + g * s;
        g = g * c - x * s;
        h = y * s;
        y *= c;
        rotateColumns(v, n, j, i, c, s);
        zz = hypotenuse(f, h);
        w[j] = zz;
        // When zz is 0 the rotation may be arbitrary, so the previous c and s are kept rather than
        // dividing by 0.
        if (zz != 0) {
          c = f / zz;
          s = h / zz;
        }
        f = c * g + s * y;
        x = c * y - s * g;
        rotateColumns(a, m, j, i, c, s);
      }
      rv1[l] = 0;
      rv1[k] = f;
      w[k] = x;
    }
  }
  return E00_OK;
}

}  // namespace

// Row i starts at cell (i - 1) * (cols + 1), so its column 0 exists but is not used. A 2 x 3
// matrix has 9 cells, row 2 starts at cell 4 and [2][3] is cell 7. The row table points into
// cells_, which must therefore not be resized.
Matrix1::Matrix1(int rows, int cols)
    : cells_(static_cast<size_t>(rows) * (static_cast<size_t>(cols) + 1) + 1, 0.0),
      rows_(static_cast<size_t>(rows) + 1, nullptr) {
  for (int i = 1; i <= rows; ++i)
    rows_[static_cast<size_t>(i)] = &cells_[static_cast<size_t>(i - 1) * (cols + 1)];
}

// Swapping with an empty vector gives the memory back, which clear() would not.
void Matrix1::release() noexcept {
  Vector<double*>().swap(rows_);
  Vector<double>().swap(cells_);
}

// Factoring out the larger side keeps the squares in range: 3e200 and 4e200 give 5e200, where
// squaring them directly would overflow. Two zeros skip both divisions.
double hypotenuse(double a, double b) {
  const double x = std::fabs(a), y = std::fabs(b);
  if (x > y) return x * std::sqrt(1 + (y / x) * (y / x));
  if (y != 0) return y * std::sqrt(1 + (x / y) * (x / y));
  return 0;
}

Result svdDecompose(double** a, int m, int n, double* w, double** v) try {
  if (m < n) return kFitTooFewRows;
  Vector1 rv1 = allocVector(n);
  const double anorm = bidiagonalise(a, m, n, w, rv1.data());
  // V has to be built before U, because building U overwrites the part of a that V is made from.
  accumulateRight(a, n, rv1.data(), v);
  accumulateLeft(a, m, n, w);
  return diagonalise(a, m, n, w, rv1.data(), v, anorm);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

void svdBackSubstitute(double** u, const double* w, double** v, int m, int n, const double* b, double* x) {
  // x_j = sum_k v[j][k] t_k with t_k = (U^T b)_k / w_k, so each t_k is added in as it is found and no
  // scratch vector is needed.
  for (int j = 1; j <= n; ++j) x[j] = 0;
  for (int k = 1; k <= n; ++k) {
    // Skipping a zero singular value leaves out a direction the data do not determine, which gives
    // the smallest solution instead of an infinite one.
    if (w[k] == 0) continue;
    double s = 0;
    for (int i = 1; i <= m; ++i) s += u[i][k] * b[i];
    const double t = s / w[k];
    for (int j = 1; j <= n; ++j) x[j] += v[j][k] * t;
  }
}

bool hasNoSpread(std::span<const double> values) {
  if (values.empty()) return true;
  double sum = 0, largest = 0;
  for (const double v : values) {
    sum += v;
    largest = std::max(largest, std::fabs(v));
  }
  const double mean = sum / static_cast<double>(values.size());
  double spread = 0;
  for (const double v : values) spread = std::max(spread, std::fabs(v - mean));
  // The limit is relative because the mean is itself rounded: three values of 0.1 average to
  // slightly more than 0.1. The comparison includes equality so that all zeros count as no spread.
  return spread <= 1e-14 * largest;
}

double correlationCoefficient(std::span<const double> x, std::span<const double> y) {
  // This also catches empty input before the division by n. The length of x governs the loops, so
  // y must have at least as many values.
  if (hasNoSpread(x) || hasNoSpread(y)) return 1.0;
  const double n = static_cast<double>(x.size());
  double sx = 0, sy = 0;
  for (size_t i = 0; i < x.size(); ++i) sx += x[i], sy += y[i];
  const double mx = sx / n, my = sy / n;
  double sxx = 0, syy = 0, sxy = 0;
  for (size_t i = 0; i < x.size(); ++i) {
    const double dx = x[i] - mx, dy = y[i] - my;
    sxx += dx * dx;
    syy += dy * dy;
    sxy += dx * dy;
  }
  // The roots apart, so that tiny spreads do not underflow in their product.
  const double r = sxy / (std::sqrt(sxx) * std::sqrt(syy));
  // NaN is tested first because clamp would pass it through; the clamp takes off rounding that
  // lands just beyond 1 or -1.
  return std::isnan(r) ? 1.0 : std::clamp(r, -1.0, 1.0);
}

double chiSquare(const double* x, const double* y, const double* sig, int ndata, const double* a, int ma,
                 KxBasisProc basis, double* values) {
  double sum = 0;
  for (int i = 1; i <= ndata; ++i) {
    basis(x[i], values, static_cast<uint16_t>(ma));
    double fit = 0;
    for (int j = 1; j <= ma; ++j) fit += a[j] * values[j];
    // Dividing by sig gives uncertain points less weight: a residual of 6 with sig 2 adds 9.
    const double r = (y[i] - fit) / sig[i];
    sum += r * r;
  }
  return sum;
}

// An empty span gives 0: the mean is then NaN, but no value is compared with it.
double totalSumOfSquares(std::span<const double> y) {
  double sum = 0;
  for (const double v : y) sum += v;
  const double mean = sum / static_cast<double>(y.size());
  double sst = 0;
  for (const double v : y) sst += (v - mean) * (v - mean);
  return sst;
}

}  // namespace kx

KxResult svdfit(double* x, double* y, double* sig, uint16_t ndata, double* a, uint16_t ma, double** u,
                double** v, double* w, double* chisq, KxBasisProc basis) try {
  using namespace kx;
  if (!x || !y || !sig || !a || !u || !v || !w || !chisq || !basis) return E00_INVALID_NULL_ARG;
  Vector1 b = allocVector(ndata), values = allocVector(ma);
  for (int i = 1; i <= ndata; ++i) {
    basis(x[i], values.data(), ma);
    // Row and right-hand side are scaled alike, which turns the weighted fit into an ordinary one.
    // u is overwritten with U below, so chiSquare has to call the basis again.
    const double t = 1.0 / sig[i];
    for (int j = 1; j <= ma; ++j) u[i][j] = values[j] * t;
    b[i] = y[i] * t;
  }
  KX_TRY(svdDecompose(u, ndata, ma, w, v));
  double wmax = 0;
  for (int j = 1; j <= ma; ++j) wmax = std::max(wmax, w[j]);
  // Singular values far below the largest are mostly rounding noise and would blow up the
  // coefficients. With wmax 200, those under 0.002 are set to 0 in the caller's w, and
  // svdBackSubstitute then skips them.
  const double thresh = 1e-5 * wmax;
  for (int j = 1; j <= ma; ++j)
    if (w[j] < thresh) w[j] = 0;
  svdBackSubstitute(u, w, v, ndata, ma, b.data(), a);
  *chisq = chiSquare(x, y, sig, ndata, a, ma, basis, values.data());
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}
