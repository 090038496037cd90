// Linear least squares, the statistics of a fit and the basis functions of the trend lines. Arrays are
// indexed from 1 (element 0 of every array and row table is never touched), as in the exported routines.
#pragma once

#include <cstdint>
#include <span>

#include "kxsdk/fitting.h"
#include "runtime/memory.h"
#include "runtime/result.h"

namespace kx {

// Result codes of the fitting routines, beside the library's own 8 and 10.
inline constexpr Result kFitPivotTwice = 10;      // Gauss-Jordan: a column was chosen as pivot twice
inline constexpr Result kFitZeroPivot = 11;       // Gauss-Jordan: the pivot is exactly 0
inline constexpr Result kFitRepeatedParam = 12;   // a parameter is listed twice
inline constexpr Result kFitBadParamList = 13;    // the completed list is not 1..ma
inline constexpr Result kFitTooFewRows = 14;      // fewer points than coefficients
inline constexpr Result kFitNoConvergence = 15;   // a singular value did not converge in 30 sweeps
inline constexpr Result kFitEqualAbscissae = 16;  // splint: the bracketing abscissae are equal

// A vector indexed 1..n, zeroed, in one tracked block.
template <class T>
class OneBased {
 public:
  explicit OneBased(int n) : cells_(static_cast<size_t>(n) + 1, T{}) {}
  T& operator[](int i) { return cells_[static_cast<size_t>(i)]; }
  T operator[](int i) const { return cells_[static_cast<size_t>(i)]; }
  T* data() { return cells_.data(); }  // Element 0 first, as the 1-based routines take it.
  bool empty() const noexcept { return cells_.empty(); }
  // Lets go of the block; the vector is then empty until it is given a new one.
  void release() noexcept { Vector<T>().swap(cells_); }

 private:
  Vector<T> cells_;
};

using Vector1 = OneBased<double>;
using ShortVector1 = OneBased<int16_t>;

// A matrix indexed [1..rows][1..cols], zeroed: one block of cells and a table of row addresses.
class Matrix1 {
 public:
  Matrix1(int rows, int cols);
  Matrix1(const Matrix1&) = delete;
  Matrix1& operator=(const Matrix1&) = delete;
  // The rows keep their addresses: a moved block stays where it is.
  Matrix1(Matrix1&&) noexcept = default;
  Matrix1& operator=(Matrix1&&) noexcept = default;
  ~Matrix1() = default;
  double** rows() { return rows_.data(); }
  double* operator[](int i) { return rows_[static_cast<size_t>(i)]; }
  bool empty() const noexcept { return rows_.empty(); }
  // Lets go of the cells and the row table; the matrix is then empty until it is given a new one.
  void release() noexcept;

 private:
  Vector<double> cells_;
  Vector<double*> rows_;
};

// The scratch vectors and matrices of the fitting, indexed from 1 as every routine here reads them. Each
// lets go of its block when it goes out of scope, on every way out; a failed allocation throws
// std::bad_alloc, which the routines answer as E00_MEM_ERROR.
inline Vector1 allocVector(int n) { return Vector1(n); }
inline ShortVector1 allocShortVector(int n) { return ShortVector1(n); }
inline Matrix1 allocMatrix(int rows, int cols) { return Matrix1(rows, cols); }
// Let go of what the matching allocation gave before it goes out of scope. Afterwards the vector or matrix
// is empty and may be given a new allocation; freeing an empty one does nothing.
inline void freeVector(Vector1& vector) noexcept { vector.release(); }
inline void freeShortVector(ShortVector1& vector) noexcept { vector.release(); }
inline void freeMatrix(Matrix1& matrix) noexcept { matrix.release(); }

// Golub-Reinsch: a (m x n, m >= n) becomes U, w[1..n] the singular values (not sorted, none negative) and
// v (n x n) V, with the input = U diag(w) V^T. Answers 0, kFitTooFewRows or kFitNoConvergence.
Result svdDecompose(double** a, int m, int n, double* w, double** v);
// x = V diag(1/w) U^T b, taking 1/w as 0 where w is 0.
void svdBackSubstitute(double** u, const double* w, double** v, int m, int n, const double* b, double* x);
double hypotenuse(double a, double b);

// Pearson's r of the pairs, clamped to -1..1; 1 when either coordinate has no spread (all its values within
// 1e-14 of their largest magnitude of each other).
double correlationCoefficient(std::span<const double> x, std::span<const double> y);
// The weighted sum of squared residuals of the fit a over the points; `values` holds ma + 1 doubles.
double chiSquare(const double* x, const double* y, const double* sig, int ndata, const double* a, int ma,
                 KxBasisProc basis, double* values);
// The sum of squared deviations from the mean.
double totalSumOfSquares(std::span<const double> y);
// True when the values lie within 1e-14 of their largest magnitude of their mean.
bool hasNoSpread(std::span<const double> values);

// Gauss-Jordan with full pivoting: a (n x n) becomes its inverse, b (n x m) the solutions.
Result gaussJordan(double** a, int n, double** b, int m);
// Least squares by normal equations: the mfit parameters in list[1..mfit] are fitted, the others held;
// covar (ma x ma) is left as the inverse in list order.
Result linearFitNormal(const double* x, const double* y, const double* sig, int ndata, double* a, int ma,
                       int16_t* list, int mfit, double** covar, double* chisq, KxBasisProc basis);

// The basis functions of the trend lines: values[1..count] at x.
void BasisOneX(double x, double* values, uint16_t count);
void BasisOneInvX(double x, double* values, uint16_t count);
void BasisXOne(double x, double* values, uint16_t count);
void BasisOneLnX(double x, double* values, uint16_t count);
void BasisPowers(double x, double* values, uint16_t count);
void BasisLnXOne(double x, double* values, uint16_t count);
void BasisQuadratic(double x, double* values, uint16_t count);
void BasisInvXOne(double x, double* values, uint16_t count);

// ln x where x > 0, else the smallest positive normal double; 1/x, with 0 at x = 0.
double lnOrTiny(double x);
double reciprocalOrZero(double x);

}  // namespace kx
