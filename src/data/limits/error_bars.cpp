/*
 * Works out how far error bars reach. A caller reads the settings of one direction, gathers the
 * statistics of the series when the kind needs them, and hands both to errorBarSpan with the value
 * of the item. The span calculation touches no accessor, while the statistics walk the groups and
 * leave the last one selected.
 */
#include "data/limits/error_bars.h"

#include <algorithm>
#include <cmath>

#include "runtime/memory.h"
#include "runtime/numeric.h"

namespace kx {

SeriesStatistics seriesStatistics(DataAccessor& acc, VisibleSeries series, int k, bool population) {
  SeriesStatistics stats;
  Vector<double> values;
  for (const VisibleGroup group : upTo<VisibleGroup>(AccGroupsCount(acc))) {
    double v = 0;
    AccSetCurNode(acc, series, group);
    if (AccQDItemAsReal(acc, &v, static_cast<uint16_t>(k)) == E00_OK) values.push_back(v);
  }
  stats.count = static_cast<int>(values.size());
  if (stats.count == 0) return stats;
  double sum = 0;
  for (const double v : values) sum += v;
  stats.mean = sum / stats.count;
  // One value has a mean but no spread, and the sample formula would divide by 0.
  if (stats.count < 2) return stats;
  double squares = 0;
  for (const double v : values) squares += (v - stats.mean) * (v - stats.mean);
  // For 2, 4 and 6 the squares add up to 8: the sample deviation is the root of 8 / 2, which is 2,
  // and the population deviation the root of 8 / 3, about 1.63.
  stats.deviation = std::sqrt(squares / (population ? stats.count : stats.count - 1));
  stats.hasDeviation = true;
  return stats;
}

ErrorBarSettings readErrorBarSettings(const DataAccessor& acc, bool xBars) {
  // The accessor's series items come in Y, X pairs from the kind on; the amounts likewise.
  const uint16_t x = xBars ? 1 : 0;
  ErrorBarSettings bar;
  uint16_t multiple = 1;
  AccSeriesItemAsInt(acc, &bar.kind, static_cast<uint16_t>(kItemErrorKind + x));
  AccSeriesItemAsInt(acc, &bar.side, static_cast<uint16_t>(kItemErrorSide + x));
  AccSeriesItemAsInt(acc, &bar.capWidth, static_cast<uint16_t>(kItemErrorCap + x));
  AccSeriesItemAsInt(acc, &multiple, static_cast<uint16_t>(kItemErrorMultiple + x));
  bar.multiple = wrap16(multiple);  // the accessor hands the signed word over unsigned
  AccSeriesItemAsReal64(acc, &bar.plus, static_cast<uint16_t>(kItemErrorPlus + x));
  AccSeriesItemAsReal64(acc, &bar.minus, static_cast<uint16_t>(kItemErrorMinus + x));
  return bar;
}

ErrorBarSpan errorBarSpan(const ErrorBarSettings& bar, double v, const SeriesStatistics& stats) {
  double low = 0, high = 0;
  switch (static_cast<ErrorBarKind>(bar.kind)) {
    case ErrorBarKind::fixed: low = v - std::fabs(bar.plus), high = v + std::fabs(bar.plus); break;
    case ErrorBarKind::percent: {
      // The magnitude is taken after multiplying, so low stays below high for negative values: -50
      // at 10 percent spans -55 to -45.
      const double part = std::fabs(v * bar.plus / 100);
      low = v - part, high = v + part;
      break;
    }
    case ErrorBarKind::sampleDeviation:
    case ErrorBarKind::populationDeviation:
      if (!stats.hasDeviation) return {};
      // Centred on the mean, so every item of the series gets the same span whatever its v.
      low = stats.mean - std::abs(bar.multiple) * stats.deviation;
      high = stats.mean + std::abs(bar.multiple) * stats.deviation;
      break;
    case ErrorBarKind::standardError: {
      if (!stats.hasDeviation) return {};
      // Centred on the item, unlike the deviation kinds: a deviation of 6 over 9 values gives 2
      // either side of v.
      const double error = stats.deviation / std::sqrt(double(stats.count));
      low = v - error, high = v + error;
      break;
    }
    // Only here do the two amounts differ: v = 10, minus 1 and plus 3 give 9 to 13.
    default: low = v - std::fabs(bar.minus), high = v + std::fabs(bar.plus); break;
  }
  return {low, high, true};
}

}  // namespace kx
