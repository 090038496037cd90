// Values as a whole number and a fraction.
#include <algorithm>
#include <cmath>

#include "format/numbers.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

struct Fraction {
  int numerator, denominator;

  double errorFrom(double part) const {
    return std::abs(static_cast<double>(numerator) / denominator - part);
  }
};

// The nearest fraction, 0 and 1 included; among equals the smaller denominator, then the smaller numerator.
Fraction bestFraction(double part, int firstDenominator, int lastDenominator) {
  constexpr double kCloseEnough = 1e-5;
  Fraction best{1, firstDenominator};
  for (int denominator = firstDenominator; denominator <= lastDenominator; ++denominator) {
    // The two numerators around the part: 0.3 in sevenths is 2.1, so 2 and 3 are tried.
    const int below = truncate32(part * denominator);
    for (const int numerator : {below, below + 1}) {
      const Fraction candidate{std::clamp(numerator, 0, denominator), denominator};
      if (candidate.errorFrom(part) < best.errorFrom(part)) best = candidate;
    }
    // Ends the search at the first denominator that is close enough: 0.333333 stops at 1/3, about
    // 3e-7 away.
    if (best.errorFrom(part) < kCloseEnough) break;
  }
  return best;
}

// Halves go down, and the fraction is not reduced.
Fraction inStepsOf(double part, int denominator) {
  // 0.375 in quarters is 1.5, and ceil(1.0) gives 1/4; 0.5 in eighths stays 4/8.
  return {truncate32(std::ceil(part * denominator - 0.5)), denominator};
}

Fraction fractionOf(double part, uint32_t kind) {
  switch (kind) {
    case KX_FRACTION_TWO_DIGITS: return bestFraction(part, 10, 99);
    case KX_FRACTION_THREE_DIGITS: return bestFraction(part, 100, 999);
    case KX_FRACTION_QUARTERS: return inStepsOf(part, 4);
    case KX_FRACTION_EIGHTHS: return inStepsOf(part, 8);
    case KX_FRACTION_TENTHS: return inStepsOf(part, 10);
    case KX_FRACTION_HUNDREDTHS: return inStepsOf(part, 100);
    // Kinds not listed above fall on either side of KX_FRACTION_HALVES: one-digit denominators
    // below it, halves from it on.
    default: return kind < KX_FRACTION_HALVES ? bestFraction(part, 2, 9) : inStepsOf(part, 2);
  }
}

}  // namespace

std::optional<ValueText> fractionText(double value, uint32_t kind) {
  const double whole = std::trunc(value), part = std::abs(value - whole);
  if (part == 0) return std::nullopt;
  const Fraction fraction = fractionOf(part, kind);
  // A part that rounds to nothing or to a whole has no fraction to show, as 0.999 in halves, which
  // is 2/2. The caller gets no text and has to write the value another way.
  if (fraction.numerator == 0 || fraction.numerator == fraction.denominator) return std::nullopt;

  ValueText text;
  if (whole != 0) {
    text += wholeNumberText(whole);
    text += " ";
  } else if (value < 0) {
    // The whole number carries the sign when there is one, as in "-2 1/2"; without it the sign is
    // added here, as in "-1/2".
    text += "-";
  }
  text += NumberText(fraction.numerator).view();
  text += "/";
  text += NumberText(fraction.denominator).view();
  return text;
}

}  // namespace kx
