// Walking the series of one group as a stack: where each one starts and ends as a share of the total or on
// an output range.
#pragma once

#include "data/access/accessor.h"

namespace kx {

struct StackCursor {
  DataAccessor* acc = nullptr;
  uint16_t group = 0;                     // visible
  uint16_t cumulative = 0;                // positions are shares of the running sum
  uint16_t first = 0, end = 0, next = 0;  // visible series; end is past the last
  double current = 0;
  double running = 0;
  double valueMin = 0, valueMax = 0;
  double outStart = 0, outEnd = 0;
  double total = 0;        // of the clamped values, in units of `unit`, as is the running sum
  double linearScale = 1;  // output per value
  double shareScale = 0;   // output per unit of value as a share of the total; 0 with a total of 0
  // 1, or a power of two large enough that the total of values too large to be summed as they are stays
  // finite, so that the shares do too.
  double unit = 1;
};

// `values`, when not null, holds the value of visible series s in visible group g at s * groups + g.
StackCursor* StdcInit(DataAccessor& acc, StackCursor& cursor, uint16_t cumulative, uint16_t group,
                      uint16_t first, int16_t end, double valueMin, double valueMax, double outStart,
                      double outEnd, const double* values);
// As StdcInit, but a negative value counts by its size rather than as 0.
StackCursor* StdcInit_Pie(DataAccessor& acc, StackCursor& cursor, uint16_t cumulative, uint16_t group,
                          uint16_t first, int16_t end, double valueMin, double valueMax, double outStart,
                          double outEnd, const double* values);

int StdcGetNext(DataAccessor& acc, StackCursor& cursor, double* position, const double* values);
int StdcGetNext_Pie(DataAccessor& acc, StackCursor& cursor, double* position, const double* values);
int StdcGetNext_PieMapped(DataAccessor& acc, int16_t series, StackCursor& cursor, double* position,
                          double fallback);
int StdcGetNextInput(DataAccessor& acc, StackCursor& cursor, double* running, const double* values);
void StdcSkip(DataAccessor& acc, StackCursor& cursor, uint16_t count, const double* values);
void StdcRewind(StackCursor& cursor);
double StdcCurValue(const StackCursor& cursor);
double StdcGetTotal(const StackCursor& cursor);
double StdcCurValueMapped(const StackCursor& cursor, uint16_t share);

// The sums of each group over the visible series (negative sums as 0) into `sums`; answers the largest.
double GetSums(DataAccessor& acc, uint16_t groups, double* sums, const double* values);
double GetSumSeries(DataAccessor& acc, uint16_t firstGroup, int16_t lastGroup, int16_t series,
                    const double* values);
double SumGroupValues(DataAccessor& acc, uint16_t firstSeries, uint16_t lastSeries, uint16_t group,
                      const double* values);

// What GetStackedValue answers of series first..series on the item's value axis, in group `group`; any other
// mode answers the positive plus the negative sum. Each value counts times 2^-exponent.
enum StackedValueMode : uint32_t {
  kStackSizes = 1,     // the sum of the sizes
  kStackEnd = 2,       // the end of the item's stack on its side
  kStackPositive = 3,  // the positive sum
};
double GetStackedValue(DataAccessor& acc, uint16_t first, uint16_t series, uint16_t group, uint32_t mode,
                       int exponent = 0);

void InsetBoxByFraction(int16_t* x0, int16_t* y0, int16_t* x1, int16_t* y1, double fraction);

}  // namespace kx
