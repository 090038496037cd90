// Least squares by normal equations, solved by Gauss-Jordan elimination with full pivoting.
#include <cmath>
#include <new>
#include <utility>

#include "charts/series/least_squares.h"

namespace kx {
namespace {

// Fits chosen coefficients by building the normal equations and inverting them in place.
// linearFitNormal completes the parameter list, sums the weighted products over the points into
// covar and beta, and hands both to gaussJordan. That routine takes one pivot per pass from
// choosePivot, records the row exchanges, and undoes them on the inverse at the end. The solutions
// then go back into the coefficients through the same list, and chiSquare measures the complete
// fit.
struct Pivot {
  int row = 0, column = 0;
};

// The largest |a[j][k]| over rows and columns not yet pivoted; the last of equals wins.
Result choosePivot(double** a, int n, const ShortVector1& pivots, Pivot& chosen) {
  double largest = 0;
  bool found = false;
  for (int j = 1; j <= n; ++j) {
    if (pivots[j] == 1) continue;
    for (int k = 1; k <= n; ++k) {
      if (pivots[k] > 1) return kFitPivotTwice;
      // The first candidate is taken whatever its value, so a block of zeros still yields a pivot,
      // and gaussJordan then reports it as zero.
      if (pivots[k] == 0 && (!found || std::fabs(a[j][k]) >= largest)) {
        largest = std::fabs(a[j][k]);
        chosen = {j, k};
        found = true;
      }
    }
  }
  return found ? Result{E00_OK} : kFitPivotTwice;
}

}  // namespace

Result gaussJordan(double** a, int n, double** b, int m) try {
  ShortVector1 pivots = allocShortVector(n);
  Vector<Pivot> steps(static_cast<size_t>(n) + 1);
  for (int i = 1; i <= n; ++i) {
    Pivot p;
    KX_TRY(choosePivot(a, n, pivots, p));
    ++pivots[p.column];
    // Swapping rows brings the pivot onto the diagonal, so one mark in pivots covers both its row
    // and its column. b is swapped along, which leaves the solutions in their proper order.
    if (p.row != p.column) {
      for (int l = 1; l <= n; ++l) std::swap(a[p.row][l], a[p.column][l]);
      for (int l = 1; l <= m; ++l) std::swap(b[p.row][l], b[p.column][l]);
    }
    steps[i] = p;
    const int c = p.column;
    // The test is for exactly 0; a nearly singular matrix passes. On this return a and b are
    // already partly reduced.
    if (a[c][c] == 0) return kFitZeroPivot;
    const double inverse = 1.0 / a[c][c];
    // Writing 1 before the scaling lets the inverse grow in the place of the matrix. For a single
    // equation 4x = 8, a becomes 0.25 and b becomes 2.
    a[c][c] = 1;
    for (int l = 1; l <= n; ++l) a[c][l] *= inverse;
    for (int l = 1; l <= m; ++l) b[c][l] *= inverse;
    for (int row = 1; row <= n; ++row) {
      if (row == c) continue;
      // d is saved before its cell is cleared; the subtraction then leaves the inverse's entry in
      // that cell.
      const double d = a[row][c];
      a[row][c] = 0;
      for (int l = 1; l <= n; ++l) a[row][l] -= a[c][l] * d;
      for (int l = 1; l <= m; ++l) b[row][l] -= b[c][l] * d;
    }
  }
  // Row exchanges of the matrix are column exchanges of its inverse, and they have to be undone in
  // reverse order.
  for (int l = n; l >= 1; --l)
    if (steps[l].row != steps[l].column)
      for (int k = 1; k <= n; ++k) std::swap(a[k][steps[l].row], a[k][steps[l].column]);
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

Result linearFitNormal(const double* x, const double* y, const double* sig, int ndata, double* a, int ma,
                       int16_t* list, int mfit, double** covar, double* chisq, KxBasisProc basis) try {
  // Held parameters follow the fitted ones in the completed list. A repeated parameter is reported before
  // a list of the wrong length, so the whole list is checked first; nothing is written past entry ma.
  int filled = mfit;
  // With ma 3 and list {2}, the completed list is 2, 1, 3, so list needs room for ma entries. An
  // entry outside 1..ma, such as 7, matches no j; filled then reaches 4 and the list is refused.
  for (int j = 1; j <= ma; ++j) {
    int seen = 0;
    for (int k = 1; k <= mfit; ++k) seen += list[k] == j;
    if (seen > 1) return kFitRepeatedParam;
    if (seen == 0 && ++filled <= ma) list[filled] = static_cast<int16_t>(j);
  }
  if (filled != ma) return kFitBadParamList;
  Matrix1 beta = allocMatrix(ma, 1);
  Vector1 values = allocVector(ma);
  for (int j = 1; j <= mfit; ++j)
    for (int k = 1; k <= mfit; ++k) covar[j][k] = 0;
  for (int i = 1; i <= ndata; ++i) {
    basis(x[i], values.data(), static_cast<uint16_t>(ma));
    double ym = y[i];
    // Held parameters keep their values, so their share is taken off y before the others are
    // fitted.
    for (int j = mfit + 1; j <= ma; ++j) ym -= a[list[j]] * values[list[j]];
    const double s = 1.0 / (sig[i] * sig[i]);
    for (int j = 1; j <= mfit; ++j) {
      const double wt = values[list[j]] * s;
      // The matrix is symmetric, so just the lower triangle is summed; the loop after the points
      // mirrors it.
      for (int k = 1; k <= j; ++k) covar[j][k] += wt * values[list[k]];
      beta[j][1] += ym * wt;
    }
  }
  for (int j = 2; j <= mfit; ++j)
    for (int k = 1; k < j; ++k) covar[k][j] = covar[j][k];
  // With mfit 0 this does nothing and succeeds, and the chi-square is that of the held parameters.
  KX_TRY(gaussJordan(covar, mfit, beta.rows(), 1));
  for (int j = 1; j <= mfit; ++j) a[list[j]] = beta[j][1];
  *chisq = chiSquare(x, y, sig, ndata, a, ma, basis, values.data());
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

}  // namespace kx
