// Least squares, its statistics and the cubic spline, against arithmetic done apart from this code.
#include <gmock/gmock.h>

#include <cmath>
#include <vector>

#include "charts/series/least_squares.h"
#include "charts/series/trend_models.h"
#include "kxsdk/fitting.h"

namespace kx {
namespace {

// Arrays as a host hands them to the exported routines: element 0 unused.
struct Fit {
  explicit Fit(const std::vector<double>& xs, const std::vector<double>& ys, int ma)
      : x(1, 0.0),
        y(1, 0.0),
        sig(xs.size() + 1, 1.0),
        a(ma + 1, -7.0),
        w(ma + 1, 0.0),
        u(static_cast<int>(xs.size()), ma),
        v(ma, ma),
        n(static_cast<uint16_t>(xs.size())),
        m(static_cast<uint16_t>(ma)) {
    x.insert(x.end(), xs.begin(), xs.end());
    y.insert(y.end(), ys.begin(), ys.end());
  }
  KxResult run(KxBasisProc basis) {
    return svdfit(x.data(), y.data(), sig.data(), n, a.data(), m, u.rows(), v.rows(), w.data(), &chisq,
                  basis);
  }
  std::vector<double> x, y, sig, a, w;
  Matrix1 u, v;
  uint16_t n, m;
  double chisq = -1;
};

TEST(Svdfit, FitsAnscombesFirstSetAsPublished) {
  Fit fit({10, 8, 13, 9, 11, 14, 6, 4, 12, 7, 5},
          {8.04, 6.95, 7.58, 8.81, 8.33, 9.96, 7.24, 4.26, 10.84, 4.82, 5.68}, 2);
  ASSERT_EQ(fit.run(BasisOneX), E00_OK);
  // Exact least squares over the decimal data: 3.00009090909091 + 0.500090909090909 x.
  EXPECT_NEAR(fit.a[1], 3.00009090909091, 1e-9);
  EXPECT_NEAR(fit.a[2], 0.500090909090909, 1e-10);
  const std::vector<double> xs(fit.x.begin() + 1, fit.x.end()), ys(fit.y.begin() + 1, fit.y.end());
  EXPECT_NEAR(correlationCoefficient(xs, ys), 0.81642051634484, 1e-10);
}

TEST(Svdfit, PassesALineThroughTwoPointsWithNoResidual) {
  Fit fit({1, 3}, {5, 9}, 2);
  ASSERT_EQ(fit.run(BasisXOne), E00_OK);
  EXPECT_NEAR(fit.a[1], 2, 1e-12);
  EXPECT_NEAR(fit.a[2], 3, 1e-12);
  EXPECT_NEAR(fit.chisq, 0, 1e-20);
}

TEST(Svdfit, AnswersTooFewRowsWithoutWritingCoefficients) {
  Fit fit({1, 2}, {1, 4}, 3);
  EXPECT_EQ(fit.run(BasisQuadratic), kFitTooFewRows);
  EXPECT_EQ(fit.a[1], -7.0);
  EXPECT_EQ(fit.run(nullptr), E00_INVALID_NULL_ARG);
}

// Two basis functions that are multiples of each other: the small singular value is cut and the answer is
// the least-norm solution of a1 + 2 a2 = 3.
void basisXTwiceX(double x, double* values, uint16_t) { values[1] = x, values[2] = 2 * x; }
TEST(Svdfit, GivesTheLeastNormSolutionOfADegenerateBasis) {
  Fit fit({1, 2, 3}, {3, 6, 9}, 2);
  ASSERT_EQ(fit.run(basisXTwiceX), E00_OK);
  EXPECT_NEAR(fit.a[1], 0.6, 1e-12);
  EXPECT_NEAR(fit.a[2], 1.2, 1e-12);
  EXPECT_EQ(std::min(fit.w[1], fit.w[2]), 0.0);
}

// A diagonal design whose singular values are 1 and `gScale`: the second stays at exactly 1e-5 of the first
// and goes below it.
double gScale = 0;
void basisDiagonal(double x, double* values, uint16_t) {
  values[1] = x == 1 ? 1 : 0;
  values[2] = x == 2 ? gScale : 0;
}
TEST(Svdfit, CutsSingularValuesStrictlyBelowTheThreshold) {
  for (const auto& [scale, kept] : {std::pair{1e-5, true}, std::pair{0.99e-5, false}}) {
    gScale = scale;
    Fit fit({1, 2}, {1, 1}, 2);
    ASSERT_EQ(fit.run(basisDiagonal), E00_OK);
    EXPECT_NEAR(fit.a[1], 1, 1e-12);
    EXPECT_NEAR(fit.a[2], kept ? 1 / scale : 0, kept ? 1e-6 / scale : 0) << scale;
  }
}

TEST(SvdDecompose, ReconstructsTheMatrixWithNonNegativeValues) {
  const double input[5][3] = {{2, -1, 0}, {-1, 2, -1}, {0, -1, 2}, {1, 1, 1}, {3, 0, -2}};
  Matrix1 a(5, 3), v(3, 3);
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 3; ++j) a[i][j] = input[i - 1][j - 1];
  std::vector<double> w(4, 0.0);
  ASSERT_EQ(svdDecompose(a.rows(), 5, 3, w.data(), v.rows()), E00_OK);
  for (int j = 1; j <= 3; ++j) EXPECT_GE(w[j], 0);
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 3; ++j) {
      double sum = 0;
      for (int k = 1; k <= 3; ++k) sum += a[i][k] * w[k] * v[j][k];
      EXPECT_NEAR(sum, input[i - 1][j - 1], 1e-12);
    }
  Matrix1 wide(2, 3), right(3, 3);
  EXPECT_EQ(svdDecompose(wide.rows(), 2, 3, w.data(), right.rows()), kFitTooFewRows);
}

TEST(Correlation, IsOneOnlyWithoutSpreadAndSignedOtherwise) {
  struct Case {
    std::vector<double> x, y;
    double r;
  };
  const Case cases[] = {
      {{1, 2, 3, 4}, {4e-8, 3e-8, 2e-8, 1e-8}, -1.0},                          // tiny values still fall
      {{1, 2, 3, 4}, {1e-8, 0.5e-8, 1e-8 / 3, 0.25e-8}, -0.9287432920695056},  // 1/y of large values
      {{5, 5, 5}, {1, 2, 3}, 1.0},                                             // no spread in x
      {{1, 2, 3}, {7, 7, 7}, 1.0},                                             // none in y
      {{1, 2, 3}, {0, 0, 0}, 1.0},
      {{1, 2, 3, 4, 5}, {2, 4, 5, 4, 5}, 0.7745966692414834},
      {{1, 2, 3}, {9, 6, 3}, -1.0},
  };
  for (const Case& c : cases) EXPECT_NEAR(correlationCoefficient(c.x, c.y), c.r, 1e-12) << c.y[0];
  EXPECT_EQ(totalSumOfSquares(std::vector<double>{1, 2, 3, 6}), 14.0);
}

TEST(BasisFunctions, KeepTheirFixedValuesAtTheDomainEdges) {
  double v[4] = {};
  BasisOneLnX(0, v, 2);
  EXPECT_EQ(v[2], 2.2250738585072014e-308);
  BasisLnXOne(-3, v, 2);
  EXPECT_EQ(v[1], 2.2250738585072014e-308);
  BasisOneInvX(0, v, 2);
  EXPECT_EQ(v[2], 0.0);
  BasisOneInvX(0.5, v, 2);
  EXPECT_EQ(v[2], 2.0);
  v[2] = -1;
  BasisPowers(3, v, 1);
  EXPECT_EQ(v[1], 1.0);
  EXPECT_EQ(v[2], -1.0);
  BasisPowers(3, v, 3);
  EXPECT_EQ(v[3], 9.0);
}

TEST(GaussJordan, InvertsAndSolvesAndReportsSingularPivots) {
  Matrix1 a(3, 3), b(3, 1);
  const double m[3][3] = {{4, -2, 1}, {-2, 4, -2}, {1, -2, 4}};
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) a[i][j] = m[i - 1][j - 1];
    b[i][1] = i;  // solve m x = (1, 2, 3)
  }
  ASSERT_EQ(gaussJordan(a.rows(), 3, b.rows(), 1), E00_OK);
  for (int i = 1; i <= 3; ++i) {
    double sum = 0;
    for (int j = 1; j <= 3; ++j) sum += m[i - 1][j - 1] * b[j][1];
    EXPECT_NEAR(sum, i, 1e-12);
    for (int j = 1; j <= 3; ++j) {
      double product = 0;
      for (int k = 1; k <= 3; ++k) product += m[i - 1][k - 1] * a[k][j];
      EXPECT_NEAR(product, i == j ? 1 : 0, 1e-12);
    }
  }
  Matrix1 zero(1, 1), rhs(1, 1);
  EXPECT_EQ(gaussJordan(zero.rows(), 1, rhs.rows(), 1), kFitZeroPivot);
  Matrix1 ones(2, 2), rhs2(2, 1);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) ones[i][j] = 1;
  EXPECT_EQ(gaussJordan(ones.rows(), 2, rhs2.rows(), 1), kFitZeroPivot);
}

TEST(LinearFitNormal, AgreesWithTheDecompositionAndChecksItsList) {
  const std::vector<double> x{0, 1, 2, 3, 4}, y{0, 2, 4, 5, 4}, sig(6, 1.0);
  std::vector<double> xs{0}, ys{0};
  xs.insert(xs.end(), x.begin(), x.end());
  ys.insert(ys.end(), y.begin(), y.end());
  std::vector<double> a(4, 0.0);
  std::vector<int16_t> list{0, 1, 2, 3};
  Matrix1 covar(3, 3);
  double chisq = 0;
  ASSERT_EQ(linearFitNormal(xs.data(), ys.data(), sig.data(), 5, a.data(), 3, list.data(), 3, covar.rows(),
                            &chisq, BasisQuadratic),
            E00_OK);
  TrendFit fit;
  ASSERT_EQ(fitTrendPolynomial(x, y, 2, fit), E00_OK);
  const Vector<double> powers = fit.powersOfU();
  EXPECT_NEAR(a[1], powers[2], 1e-12);
  EXPECT_NEAR(a[2], powers[1], 1e-12);
  EXPECT_NEAR(a[3], powers[0], 1e-12);

  std::vector<int16_t> twice{0, 1, 1, 0};
  EXPECT_EQ(linearFitNormal(xs.data(), ys.data(), sig.data(), 5, a.data(), 3, twice.data(), 2, covar.rows(),
                            &chisq, BasisQuadratic),
            kFitRepeatedParam);
  // The repetition is the answer even where the list also comes out too long.
  std::vector<int16_t> repeatedLate{0, 2, 2, 3};
  EXPECT_EQ(linearFitNormal(xs.data(), ys.data(), sig.data(), 5, a.data(), 3, repeatedLate.data(), 3,
                            covar.rows(), &chisq, BasisQuadratic),
            kFitRepeatedParam);
  std::vector<int16_t> outside{0, 1, 4, 0};
  EXPECT_EQ(linearFitNormal(xs.data(), ys.data(), sig.data(), 5, a.data(), 3, outside.data(), 2, covar.rows(),
                            &chisq, BasisQuadratic),
            kFitBadParamList);
}

TEST(Spline, ReproducesACubicFromItsEndSlopesAndInterpolatesKnots) {
  // A clamped spline through a cubic is the cubic: x^3 with slopes 0 and 48 at 0 and 4.
  std::vector<double> x{0, 0, 1, 2, 3, 4}, y{0, 0, 1, 8, 27, 64}, y2(6, 0.0);
  ASSERT_EQ(spline(x.data(), y.data(), 5, 0, 48, y2.data()), E00_OK);
  for (const double at : {0.5, 2.5, 3.75}) {
    double out = 0;
    ASSERT_EQ(splint(x.data(), y.data(), y2.data(), 5, at, &out), E00_OK);
    EXPECT_NEAR(out, at * at * at, 1e-12) << at;
  }
  double knot = 0;
  ASSERT_EQ(splint(x.data(), y.data(), y2.data(), 5, 3, &knot), E00_OK);
  EXPECT_NEAR(knot, 27, 1e-12);

  ASSERT_EQ(spline(x.data(), y.data(), 5, 1e30, 1e30, y2.data()), E00_OK);
  EXPECT_EQ(y2[1], 0.0);
  EXPECT_EQ(y2[5], 0.0);

  EXPECT_EQ(spline(x.data(), y.data(), 1, 0, 0, y2.data()), E00_RANGE_ERROR);
  std::vector<double> same{0, 1, 1}, values{0, 2, 3};
  double out = -1;
  EXPECT_EQ(splint(same.data(), values.data(), y2.data(), 2, 1, &out), kFitEqualAbscissae);
  EXPECT_EQ(out, -1);
}

// The trend fit works in a scaled variable, so years as x, high orders and many points keep their digits.
TEST(TrendPolynomial, RecoversExactPolynomialsOnLargeAndLongAbscissae) {
  struct Case {
    double first;
    int count, degree;
    std::vector<double> coefficients;  // lowest power first
  };
  const Case cases[] = {
      {2000, 11, 1, {-5990, 3}},           // y = 3x - 5990 over the years 2000..2010
      {1, 20, 4, {0, 0, 0, 0, 1}},         // y = x^4 over 1..20
      {2000, 11, 2, {4020025, -4010, 1}},  // y = (x - 2005)^2
      {1, 16000, 3, {5, -2, 0.5, 1e-8}},   // many groups
  };
  for (const Case& c : cases) {
    std::vector<double> u, v;
    for (int i = 0; i < c.count; ++i) {
      const double x = c.first + i;
      double y = 0, power = 1;
      for (const double k : c.coefficients) y += k * power, power *= x;
      u.push_back(x);
      v.push_back(y);
    }
    TrendFit fit;
    ASSERT_EQ(fitTrendPolynomial(u, v, c.degree, fit), E00_OK);
    // Eight digits of what the data can resolve: each term to 1e-9 of the largest value.
    double largest = 0;
    for (const double value : v) largest = std::max(largest, std::fabs(value));
    const double lastX = c.first + c.count - 1;
    const Vector<double> got = fit.powersOfU();
    for (size_t k = 0; k < c.coefficients.size(); ++k)
      EXPECT_NEAR(got[k], c.coefficients[k],
                  1e-8 * std::fabs(c.coefficients[k]) + 1e-9 * largest / std::pow(lastX, double(k)))
          << c.first << " " << k;
    for (size_t i = 0; i < u.size(); i += 97) EXPECT_NEAR(fit.inU(u[i]), v[i], 1e-9 * largest);
  }
  TrendFit fit;
  EXPECT_EQ(fitTrendPolynomial(std::vector<double>{1, 2}, std::vector<double>{1, 2}, 2, fit), kFitTooFewRows);
}

// Freeing a scratch vector or matrix gives its blocks back at once, leaves it empty, is harmless a second
// time, and the emptied one takes a new, zeroed allocation.
TEST(FittingBlocks, FreeingGivesTheBlocksBackAndLeavesThemReusable) {
  const auto check = [](auto allocate, auto free, uint32_t blocks) {
    const uint32_t before = liveBlockCount();
    auto held = allocate(5);
    EXPECT_EQ(liveBlockCount(), before + blocks);
    free(held);
    EXPECT_EQ(liveBlockCount(), before);
    EXPECT_TRUE(held.empty());
    free(held);
    EXPECT_EQ(liveBlockCount(), before);
    held = allocate(3);
    EXPECT_FALSE(held.empty());
    EXPECT_EQ(liveBlockCount(), before + blocks);
    return held;
  };
  Vector1 vector = check([](int n) { return allocVector(n); }, [](Vector1& v) { freeVector(v); }, 1);
  EXPECT_EQ(vector[3], 0.0);
  ShortVector1 shorts =
      check([](int n) { return allocShortVector(n); }, [](ShortVector1& v) { freeShortVector(v); }, 1);
  EXPECT_EQ(shorts[3], 0);
  // A matrix is a block of cells and a table of row addresses.
  const uint32_t before = liveBlockCount();
  Matrix1 matrix = allocMatrix(4, 2);
  EXPECT_EQ(liveBlockCount(), before + 2);
  matrix[4][2] = 7.5;
  freeMatrix(matrix);
  EXPECT_EQ(liveBlockCount(), before);
  EXPECT_TRUE(matrix.empty());
  freeMatrix(matrix);
  EXPECT_EQ(liveBlockCount(), before);
  matrix = allocMatrix(3, 3);
  EXPECT_EQ(liveBlockCount(), before + 2);
  EXPECT_EQ(matrix[3][3], 0.0);
  EXPECT_EQ(matrix.rows()[2], matrix[2]);
}

}  // namespace
}  // namespace kx
