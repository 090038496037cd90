// The automatic steps of a linear axis: a small whole multiple of a power of ten.
#include <cmath>

#include "axes/numeric_scale.h"
#include "kxsdk/objects.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

constexpr double kTol = kScaleTolerance;  // on logarithms, which do not scale with the data
// Bounds the loops that add or subtract a step, which would not end if rounding swallowed the
// step.
constexpr int kMostTries = 100;

constexpr double kFixedCountMultipliers[] = {1, 2, 4, 5, 10, 20, 25, 50, 100};
constexpr double kExactDivisors[] = {1, 10, 2, 5, 3, 4, 20, 25, 50, 100};

// Halves away from zero.
double roundHalfAway(double v) { return std::round(v); }

// A power of ten such that the range holds between 10 and 100 of it.
double decadeUnit(double range) {
  // A range of 250 has the logarithm 2.398 and gets the unit 10, so it holds 25 units; 100 is a
  // whole power and gets the unit 1, so it holds 100.
  const double l = static_cast<float>(std::log10(range));
  if (std::fabs(l - roundHalfAway(l)) <= kTol) return std::pow(10.0, roundHalfAway(l) - 2);
  return std::pow(10.0, std::floor(l) - 1);
}

// Expects a whole q: a value between two bands, such as 16.5, falls through to 1. `most` closes
// the last band, as the callers' counts can reach 99 or 100.
double multiplierBySize(double q, double most) {
  if (q >= 9 && q <= 16) return 2;
  if (q >= 17 && q <= 29) return 4;
  if (q >= 30 && q <= 44) return 5;
  if (q >= 45 && q <= 79) return 10;
  if (q >= 80 && q <= most) return 20;
  return 1;
}

void store(AxisRecord& axis, double minimum, double maximum, double step, int interior, uint16_t odd) {
  axis.fScaleMin = minimum;
  axis.fScaleMax = maximum;
  axis.fMajorStep = step;
  axis.nMajor = saturate<int16_t>(interior);
  axis.bOddSteps = odd;
  axis.calendarMonths = 0;
}

}  // namespace

// Allows at most 30 intervals, and more than one: over a span of 100 a step of 4 passes, while 3
// and 100 do not.
uint16_t IsUserStepUsable(double a, double b, double step) {
  const double span = std::fabs(b - a);
  return step > 0 && step < span && span <= 30 * step;
}

// Looks for a multiple of step near the middle of low..high, first just above the middle, then at
// or below it. *out stays unwritten when neither fits. If low and high coincide, *out is low and
// the result tells whether low is itself a multiple.
uint16_t PickTickInRange(double low, double high, double step, double* out) {
  const double tol = scaleTolerance(0, step);
  if (std::fabs(low - high) <= tol) {
    *out = low;
    return std::fabs(low - std::floor(low / step) * step) <= tol;
  }
  const double mid = (low + high) / 2;
  double c = std::floor((mid + step) / step) * step;
  if (c <= high) {
    *out = c;
    return 1;
  }
  c = std::floor(mid / step) * step;
  if (c >= low) {
    *out = c;
    return 1;
  }
  return 0;
}

// Widens lo..hi outwards to multiples of the step. For 3..53 the unit is 1 and the count 49, so
// the step is 10 and the scale 0..60, with 6 intervals and 5 interior ticks.
void ScaleNumAxisAuto(AxisRecord* axis, double lo, double hi, uint16_t coarse, int16_t scaleMode,
                      int16_t histogram, int16_t useUserStep, double userStep) {
  const double range = hi - lo;
  const double tol = scaleTolerance(lo, hi);
  const double unit = decadeUnit(range);
  double m = multiplierBySize(std::trunc(range / unit) - 1, 99);
  if (coarse) m *= 2;
  double s = m * unit;
  if (coarse && range / s >= 3.5) s *= 2;
  if (!axis->fractionalSteps) {
    s = std::floor(s + 0.5);
    if (s == 0) s = 1;
  }

  const auto mode = static_cast<ScaleMode>(scaleMode);
  double a = lo;
  if (mode != ScaleMode::manualMinimum) {
    a = std::floor(lo / s) * s;
    int tries = 0;
    while (a - lo > tol && tries < kMostTries) a -= s, ++tries;
    if (a - lo > tol) a = lo;
  }
  double b = a;
  int c = 0;
  while (b - hi < -tol && c < kMostTries) {
    ++c;
    b += s;
    // Clears the rounding residue of the repeated additions, so that an end meant to be zero is
    // exactly zero.
    if (std::fabs(b) <= tol) b = 0;
  }
  if (c == kMostTries) c = 1;
  if (mode == ScaleMode::manualMaximum) b = hi;

  if (useUserStep) {
    const double u = userStep;
    const double span = std::fabs(b - a);
    if (IsUserStepUsable(a, b, u)) {
      s = u;
      c = std::max(0, saturate<int>(std::floor(span / u)));
      // When the step does not divide the span, one end moves: the upper if the scale reaches
      // above zero, otherwise the lower. With 0..60, hi 53 and a step of 25, two steps reach only
      // 50, so a third makes the end 75.
      if (span != std::fabs(c * u)) {
        if ((std::fabs(b) > tol && b >= 0) || a > 0) {
          b = a + c * u;
          if (b < hi) ++c, b += u;
        } else {
          a = b - c * u;
          if (a > lo) ++c, a -= u;
        }
      }
    } else if (u > span) {
      // A step wider than the span gives one interval of that step; one needing more than 30
      // intervals gives way to a single interval over the whole span.
      s = u, b = a + u, c = 1;
    } else if (span > 30 * u) {
      s = span, c = 1;
    }
  }
  // Adds an interval beyond the highest value when the scale would end right on it.
  if (histogram && std::fabs(b - hi) <= tol) b += s, ++c;

  store(*axis, a, b, s, c - 1, 0);
  if (mode == ScaleMode::manualMaximum) {
    const double q = (hi - lo) / s;
    if (std::fabs(q - roundHalfAway(q)) > kTol) {
      // The last interval ends at the given maximum.
      axis->bOddSteps = 1;
      axis->fFirstStep = 0;
    }
  }
}

void ScaleNumAxisFixedCount(AxisRecord* axis, double lo, double hi, uint16_t intervals, int16_t scaleMode,
                            int16_t histogram) {
  const int n = std::max<int>(intervals, 1);
  const double range = hi - lo;
  const double tol = scaleTolerance(lo, hi);
  const double unit = decadeUnit(range);
  const double q = (std::trunc(range / unit) - 1) / n;

  bool found = false;
  double a = lo, s = 0;
  for (const double t : kFixedCountMultipliers) {
    if (!found && q > t) continue;
    if (found) break;
    s = t * unit;
    // The spare length decides how far below lo the scale may start and still reach hi. For 3..53
    // in 5 intervals, step 10 spares nothing and 3 is no multiple of it; step 20 spares 50, and
    // the start becomes -20. A negative spare leaves no room for a start.
    const double overshoot = s * n - range;
    double start = 0;
    if (!PickTickInRange(lo - overshoot, lo, s, &start)) continue;
    if (histogram && std::fabs(lo + s * n - hi) <= tol) continue;
    a = start;
    found = true;
  }
  // No multiplier or no start: lo..hi in n equal intervals.
  if (!found) {
    store(*axis, lo, hi, range / n, n - 1, 0);
    return;
  }
  if (a < -tol && std::fabs(lo) <= tol) a = 0;

  switch (static_cast<ScaleMode>(scaleMode)) {
    case ScaleMode::manualMinimum: {
      const double maximum = a + s * n;
      // The scale keeps lo but still ends at the rounded maximum, so the step is divided anew:
      // from 3 to 80 in 5 intervals it is 15.4.
      store(*axis, lo, maximum, (maximum - lo) / n, n - 1, 1);
      break;
    }
    case ScaleMode::manualMaximum: store(*axis, a, hi, (hi - a) / n, n - 1, 0); break;
    default: store(*axis, a, a + s * n, s, n - 1, 0); break;
  }
}

void ScaleNumAxisExact(AxisRecord* axis, double lo, double hi, uint16_t coarse, int16_t histogram,
                       int16_t useUserStep, double userStep) {
  const double range = hi - lo;
  const double tol = scaleTolerance(lo, hi);
  const double unit = decadeUnit(range);
  const double q = roundHalfAway(range / unit);
  double m = 0;
  if (std::fabs(q * unit - range) <= tol) {
    // The order of the divisors is their preference; the first to leave 3 to 10 intervals without
    // remainder wins. For 25 units that is 5, since 1 leaves too many intervals and 10 and 2 leave
    // a remainder.
    for (const double d : kExactDivisors) {
      const double c = roundHalfAway(q / d);
      if (c >= 3 && c <= 10 && std::fmod(q, d) == 0) {
        m = d;
        break;
      }
    }
  }
  if (m == 0) m = multiplierBySize(q, 100);
  if (coarse) {
    const double s2 = 2 * m * unit;
    const double k = roundHalfAway(range / s2);
    // Doubles only if the rounded number of doubled steps still fits: for 0..25 with step 5, three
    // steps of 10 would overrun, so 5 stays.
    if (k * s2 <= hi && hi - k * s2 >= lo) m *= 2;
  }

  double s = m * unit;
  double c = range / s;
  if ((histogram && axis->idAxisLine == KX_OBJ_X_AXIS_LINE) || c < 2) {
    c = std::max(1.0, roundHalfAway(c));
    s = range / c;
  }

  axis->fScaleMin = lo;
  axis->fScaleMax = hi;
  if (useUserStep && IsUserStepUsable(lo, hi, userStep)) {
    axis->fFirstStep = axis->lastStep = 0;
    // A tick less than a third of a step from hi is not counted: over a range of 100, step 33
    // gives 2 interior ticks and step 30 gives 3.
    store(*axis, lo, hi, userStep, saturate<int>(std::floor((range - userStep / 3) / userStep)), 0);
    return;
  }
  if (std::fabs(c - roundHalfAway(c)) <= kTol) {
    axis->fFirstStep = axis->lastStep = s;
    store(*axis, lo, hi, s, saturate<int>(roundHalfAway(c)) - 1, 0);
    return;
  }

  // Odd steps: ticks at whole multiples of the step, with short end gaps moved out of the way.
  double f = std::ceil(lo / s) * s;
  double l = std::floor(hi / s) * s;
  const double fa = (f - lo) / s, fb = (hi - l) / s;
  const auto isShort = [](double gap) { return gap > kTol && gap < 0.25 - kTol; };
  if (isShort(fa) || isShort(fb)) {
    // Both ticks shift off the multiples to widen a gap under a quarter step. For 9..66 with step
    // 10, the ticks 10 and 60 become 12.5 and 62.5, leaving 3.5 at each end. Whichever way f and l
    // move, they stay a whole number of steps apart.
    const double h = fa + fb > 0.25 ? s / 4 : s / 2;
    if (f + h - lo - s > tol) {
      f -= h;
      if (h + hi - l - s > tol) {
        l += s - h;
      } else {
        l -= h;
      }
    } else {
      f += h;
      if (l + h - hi < -tol) {
        l += h;
      } else {
        l -= s - h;
      }
    }
  }
  int count = 0;
  axis->fFirstStep = 0, axis->lastStep = 0;
  if (std::fabs(f - lo) > tol) axis->fFirstStep = f - lo, ++count;
  if (std::fabs(l - hi) > tol) axis->lastStep = hi - l, ++count;
  // Adds the ticks strictly between f and l to those at f and l that are not on an end: 2 + 5 - 1
  // = 6 for 9..66.
  count += saturate<int>(roundHalfAway((range - axis->fFirstStep - axis->lastStep) / s)) - 1;
  store(*axis, lo, hi, s, count, 1);
}

}  // namespace kx
