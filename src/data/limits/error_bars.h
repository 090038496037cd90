// How far one item's error bar reaches, shared by the limits that leave room for error bars and by the
// drawers of the bars.
#pragma once

#include "data/access/accessor.h"

namespace kx {

// Over the groups whose cells hold a value, as the series' mean and deviation lines are: a missing value
// is no value of 0.
struct SeriesStatistics {
  int count = 0;
  double mean = 0;
  double deviation = 0;
  bool hasDeviation = false;  // only with two groups or more
};

// The statistics of the current series' value `k` over the visible groups that have it. Moves the current
// item.
SeriesStatistics seriesStatistics(DataAccessor& acc, VisibleSeries series, int k, bool population);

// The settings of one direction of a series' error bars.
struct ErrorBarSettings {
  uint16_t kind = 0;
  double plus = 0;   // the amount, or the upper amount
  double minus = 0;  // the lower amount of the other kinds
  int16_t multiple = 1;
  uint16_t side = 0;      // 1 the plus part only, 2 the minus part only
  uint16_t capWidth = 0;  // of the current item, in percent of 2000 virtual units
};

// The current series' settings of its Y or X error bars, the cap width of the current item among them.
ErrorBarSettings readErrorBarSettings(const DataAccessor& acc, bool xBars);

struct ErrorBarSpan {
  double low = 0, high = 0;
  bool reaches = false;  // false where a kind that needs a deviation has none
};

// The ends of the error bar of an item of value `v`, lower end first: the centre (v, or the mean for the
// deviation kinds) less and plus the magnitudes of the amounts.
ErrorBarSpan errorBarSpan(const ErrorBarSettings& bar, double v, const SeriesStatistics& stats);

inline bool usesStatistics(uint16_t kind) {
  return kind == uint16_t(ErrorBarKind::sampleDeviation) || kind == uint16_t(ErrorBarKind::standardError) ||
         kind == uint16_t(ErrorBarKind::populationDeviation);
}

}  // namespace kx
