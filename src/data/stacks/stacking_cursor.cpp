/*
 * Walks through the series of one group and turns each value into a position, either a running
 * share of the total or a place on a linear scale. An init function reads all values once for the
 * total, the limits and the scales; the next functions then read them again one at a time. Init
 * and next must treat negatives alike, or the shares do not add up to 1. Values come from a
 * caller's matrix if given, otherwise through the accessor, whose selection then moves. The
 * functions at the end sum values without a cursor.
 */
#include "data/stacks/stacking_cursor.h"

#include <algorithm>
#include <cmath>

#include "runtime/numeric.h"

namespace kx {
namespace {

// For a value of -3, clamped gives 0, bySize gives 3 and kept gives -3.
enum class Negatives { clamped, bySize, kept };

// Enough for the largest finite values of the most series a graph can have.
constexpr double kOverflowUnit = 65536.0;

double adjusted(double value, Negatives rule) {
  if (value >= 0 || rule == Negatives::kept) return value;
  return rule == Negatives::bySize ? -value : 0.0;
}

// A missing value reads as 0.
double valueOf(DataAccessor& acc, int series, int group, const double* values) {
  // The matrix holds one row per series, each as long as the visible groups: with 4 groups, series
  // 2 and group 1 are at 2 * 4 + 1 = 9.
  if (values) return values[static_cast<size_t>(series) * static_cast<size_t>(acc.visibleGroups) + group];
  double value = 0;
  if (selectItem(acc, VisibleSeries(series), VisibleGroup(group)) == E00_OK) readValue(acc, 0, value);
  return value;
}

StackCursor* init(DataAccessor& acc, StackCursor& c, Negatives rule, uint16_t cumulative, uint16_t group,
                  uint16_t first, int16_t end, double valueMin, double valueMax, double outStart,
                  double outEnd, const double* values) {
  // Replaces the whole cursor, so nothing of an earlier walk remains. The end is exclusive, and a
  // negative one becomes 0, which leaves nothing to read.
  c = {.acc = &acc,
       .group = group,
       .cumulative = cumulative,
       .first = first,
       .end = static_cast<uint16_t>(std::max<int>(end, 0)),
       .next = first,
       .outStart = outStart,
       .outEnd = outEnd};
  // Two zeros stand for no range given, and the limits then come from the values.
  const bool givenRange = valueMin != 0.0 || valueMax != 0.0;
  if (givenRange) {
    c.valueMin = valueMin;
    c.valueMax = valueMax;
  }
  // The group stays selected for the series that StdcGetNext_PieMapped reads, also when a matrix is given.
  static_cast<void>(selectGroup(acc, VisibleGroup(group)));
  for (int s = first; s < c.end; ++s) {
    const double value = adjusted(valueOf(acc, s, group, values), rule);
    c.total += value;
    if (!givenRange) {
      c.valueMin = std::min(c.valueMin, value);
      c.valueMax = std::max(c.valueMax, value);
    }
  }
  // Finite values whose sum overflows: the shares are taken in larger units.
  if (std::isinf(c.total)) {
    // Each value is divided before it is added. Two values of 1e308 overflow together, but as
    // about 1.5e303 each they sum to 3.05e303 and still give shares of one half. The running sum
    // must use the same unit.
    c.unit = kOverflowUnit;
    c.total = 0;
    for (int s = first; s < c.end; ++s) c.total += adjusted(valueOf(acc, s, group, values), rule) / c.unit;
  }
  // Without accumulation the scale runs up to the total, even when a range was given. With values
  // 10 and 30, a given range of 0 to 50 and output 0 to 100, the upper limit becomes 40 and 10
  // lands at 25.
  if (!cumulative) c.valueMax = c.total * c.unit;
  // Comes after the upper limit is final, since two zeros here mean that values map to themselves.
  if (c.outStart == 0.0 && c.outEnd == 0.0) {
    c.outStart = c.valueMin;
    c.outEnd = c.valueMax;
  }
  const double span = c.valueMax - c.valueMin;
  // A span or a total of 0 would divide by zero, so each has a fixed scale instead.
  c.linearScale = span != 0.0 ? (c.outEnd - c.outStart) / span : 1.0;
  c.shareScale = c.total != 0.0 ? (c.outEnd - c.outStart) / c.total : 0.0;
  return &c;
}

// With a total of 0 every share is 0.
int advance(StackCursor& c, double value, double* position) {
  c.current = value;
  // A share is taken after adding the value, so it marks the far edge of the slice: 10 and 30 give
  // 0.25 and 1. It does not use the output range.
  if (c.cumulative) {
    c.running += value / c.unit;
    *position = c.total != 0.0 ? c.running / c.total : 0.0;
  } else {
    *position = c.outStart + (value - c.valueMin) * c.linearScale;
  }
  ++c.next;
  // There is no test for the end, so the caller must count the steps.
  return 1;
}

}  // namespace

StackCursor* StdcInit(DataAccessor& acc, StackCursor& cursor, uint16_t cumulative, uint16_t group,
                      uint16_t first, int16_t end, double valueMin, double valueMax, double outStart,
                      double outEnd, const double* values) {
  return init(acc, cursor, Negatives::clamped, cumulative, group, first, end, valueMin, valueMax, outStart,
              outEnd, values);
}

StackCursor* StdcInit_Pie(DataAccessor& acc, StackCursor& cursor, uint16_t cumulative, uint16_t group,
                          uint16_t first, int16_t end, double valueMin, double valueMax, double outStart,
                          double outEnd, const double* values) {
  return init(acc, cursor, Negatives::bySize, cumulative, group, first, end, valueMin, valueMax, outStart,
              outEnd, values);
}

int StdcGetNext(DataAccessor& acc, StackCursor& c, double* position, const double* values) {
  return advance(c, adjusted(valueOf(acc, c.next, c.group, values), Negatives::clamped), position);
}

int StdcGetNext_Pie(DataAccessor& acc, StackCursor& c, double* position, const double* values) {
  return advance(c, adjusted(valueOf(acc, c.next, c.group, values), Negatives::bySize), position);
}

int StdcGetNext_PieMapped(DataAccessor& acc, int16_t series, StackCursor& c, double* position,
                          double fallback) {
  double value = fallback;
  // The series is the caller's and not c.next, though the cursor still moves on by one. The group
  // is the one that init selected, so no other may be selected in between. The fallback stands
  // when the series cannot be selected or has no value.
  if (series >= 0 && selectSeries(acc, VisibleSeries(series)) == E00_OK) readValue(acc, 0, value);
  return advance(c, adjusted(value, Negatives::bySize), position);
}

int StdcGetNextInput(DataAccessor& acc, StackCursor& c, double* running, const double* values) {
  c.current = adjusted(valueOf(acc, c.next, c.group, values), Negatives::clamped);
  // Adds up whether or not the cursor is cumulative, and hands the sum back in the units of the
  // input.
  c.running += c.current / c.unit;
  *running = c.running * c.unit;
  ++c.next;
  return 1;
}

void StdcSkip(DataAccessor& acc, StackCursor& c, uint16_t count, const double* values) {
  for (int i = 0; i < count; ++i) {
    c.current = valueOf(acc, c.next, c.group, values);
    if (c.cumulative) c.running += c.current / c.unit;
    ++c.next;
  }
}

void StdcRewind(StackCursor& c) {
  // The total, limits and scales stay, so a second walk over the same values needs no new init.
  c.current = c.running = 0;
  c.next = c.first;
}

double StdcCurValue(const StackCursor& c) { return c.current; }
double StdcGetTotal(const StackCursor& c) { return c.total * c.unit; }

double StdcCurValueMapped(const StackCursor& c, uint16_t share) {
  // The total is kept in units, so the value is divided likewise. As a share, 10 of 40 on an
  // output of 0 to 100 gives 25.
  return share ? c.outStart + c.current / c.unit * c.shareScale
               : c.outStart + (c.current - c.valueMin) * c.linearScale;
}

double SumGroupValues(DataAccessor& acc, uint16_t firstSeries, uint16_t lastSeries, uint16_t group,
                      const double* values) {
  double sum = 0;
  // The last series is included, unlike the end of a cursor, and negatives count as they are.
  for (int s = firstSeries; s <= lastSeries; ++s) sum += valueOf(acc, s, group, values);
  return sum;
}

double GetSums(DataAccessor& acc, uint16_t groups, double* sums, const double* values) {
  double largest = 0;
  for (int g = 0; g < groups; ++g) {
    // With no visible series, the last index of -1 would become 65535 in the cast. A group whose
    // sum is negative counts as 0.
    const double sum = acc.visibleSeries > 0
                           ? std::max(SumGroupValues(acc, 0, static_cast<uint16_t>(acc.visibleSeries - 1),
                                                     static_cast<uint16_t>(g), values),
                                      0.0)
                           : 0.0;
    sums[g] = sum;
    largest = std::max(largest, sum);
  }
  return largest;
}

double GetSumSeries(DataAccessor& acc, uint16_t firstGroup, int16_t lastGroup, int16_t series,
                    const double* values) {
  // Works on a matrix only; without one the answer is 0 and the accessor is not asked.
  if (!values || series < 0) return 0;
  double sum = 0;
  for (int g = firstGroup; g <= lastGroup; ++g) sum += valueOf(acc, series, g, values);
  return sum;
}

double GetStackedValue(DataAccessor& acc, uint16_t first, uint16_t series, uint16_t group, uint32_t mode,
                       int exponent) {
  // Selecting the item first makes acc.series the series whose axis is compared below.
  if (selectItem(acc, VisibleSeries(series), VisibleGroup(group)) != E00_OK) return 0;
  const int axis = seriesAxisOf(acc, acc.series);
  double positive = 0, negative = 0, own = 0;
  for (int s = first; s <= series; ++s) {
    // Only series on the same axis stack on each other.
    if (selectSeries(acc, VisibleSeries(s)) != E00_OK || seriesAxisOf(acc, acc.series) != axis) continue;
    own = 0;
    readValue(acc, 0, own);
    // Scaled by a power of two before adding, to keep large sums in range; the result stays in
    // that scale, so with an exponent of 1 a value of 8 counts as 4.
    own = std::ldexp(own, -exponent);
    (own > 0 ? positive : negative) += own;
  }
  // For 5, -2 and 3 the sums are 8 and -2: kStackSizes gives 10, kStackEnd gives 8 as the last
  // value is positive, kStackPositive gives 8 and the default gives 6.
  switch (mode) {
    case kStackSizes: return positive - negative;
    case kStackEnd: return own >= 0 ? positive : negative;
    case kStackPositive: return positive;
    default: return positive + negative;
  }
}

void InsetBoxByFraction(int16_t* x0, int16_t* y0, int16_t* x1, int16_t* y1, double fraction) {
  // Both insets are taken before any edge moves, as they depend on the full size. A fraction of
  // 0.25 turns 0 to 100 into 25 to 75, and 100 to 0 into 75 to 25.
  const auto dx = truncate16(fraction * (*x1 - *x0));
  const auto dy = truncate16(fraction * (*y1 - *y0));
  *x0 = wrap16(*x0 + dx);
  *x1 = wrap16(*x1 - dx);
  *y0 = wrap16(*y0 + dy);
  *y1 = wrap16(*y1 - dy);
}

}  // namespace kx
