// The basis functions that the trend lines are combinations of.
#include <cmath>
#include <limits>

#include "charts/series/least_squares.h"

namespace kx {

double lnOrTiny(double x) { return x > 0 ? std::log(x) : std::numeric_limits<double>::min(); }
double reciprocalOrZero(double x) { return x == 0 ? 0.0 : 1.0 / x; }

// Values start at index 1, so the array needs one element more than there are functions. The order
// of the terms differs between the variants and decides which coefficient belongs to which term.
void BasisOneX(double x, double* values, uint16_t) { values[1] = 1, values[2] = x; }
void BasisOneInvX(double x, double* values, uint16_t) { values[1] = 1, values[2] = reciprocalOrZero(x); }
void BasisXOne(double x, double* values, uint16_t) { values[1] = x, values[2] = 1; }
void BasisOneLnX(double x, double* values, uint16_t) { values[1] = 1, values[2] = lnOrTiny(x); }
void BasisLnXOne(double x, double* values, uint16_t) { values[1] = lnOrTiny(x), values[2] = 1; }
void BasisInvXOne(double x, double* values, uint16_t) { values[1] = reciprocalOrZero(x), values[2] = 1; }
void BasisQuadratic(double x, double* values, uint16_t) { values[1] = x * x, values[2] = x, values[3] = 1; }

void BasisPowers(double x, double* values, uint16_t count) {
  if (count == 0) return;
  values[1] = 1;
  // Each power builds on the one before: count 4 at x = 2 gives 1, 2, 4, 8.
  for (int j = 2; j <= count; ++j) values[j] = values[j - 1] * x;
}

}  // namespace kx
