#include "data/limits/error_bars.h"

#include <algorithm>
#include <cmath>

namespace kx {

SeriesStatistics seriesStatistics(DataAccessor& acc, VisibleSeries series, int k, bool population) {
  SeriesStatistics stats;
  stats.count = AccGroupsCount(acc);
  if (stats.count == 0) return stats;
  auto valueAt = [&](VisibleGroup group) {
    double v = 0;
    AccSetCurNode(acc, series, group);
    AccQDItemAsReal(acc, &v, static_cast<uint16_t>(k));  // a missing value reads as 0
    return v;
  };
  double sum = 0;
  for (const VisibleGroup group : upTo<VisibleGroup>(stats.count)) sum += valueAt(group);
  stats.mean = sum / stats.count;
  if (stats.count < 2) return stats;
  double squares = 0;
  for (const VisibleGroup group : upTo<VisibleGroup>(stats.count)) {
    const double d = valueAt(group) - stats.mean;
    squares += d * d;
  }
  stats.deviation = std::sqrt(squares / (population ? stats.count : stats.count - 1));
  stats.hasDeviation = true;
  return stats;
}

ErrorBarSpan errorBarSpan(const ErrorBarSettings& bar, double v, const SeriesStatistics& stats) {
  double low = 0, high = 0;
  switch (static_cast<ErrorBarKind>(bar.kind)) {
    case ErrorBarKind::fixed: low = v - bar.plus, high = v + bar.plus; break;
    case ErrorBarKind::percent: {
      const double part = v * bar.plus / 100;
      low = v - part, high = v + part;
      break;
    }
    case ErrorBarKind::sampleDeviation:
    case ErrorBarKind::populationDeviation:
      if (!stats.hasDeviation) return {};
      low = stats.mean - bar.multiple * stats.deviation, high = stats.mean + bar.multiple * stats.deviation;
      break;
    case ErrorBarKind::standardError: {
      if (!stats.hasDeviation) return {};
      const double error = stats.deviation / std::sqrt(double(stats.count));
      low = v - error, high = v + error;
      break;
    }
    default: low = v - bar.minus, high = v + bar.plus; break;
  }
  // A percentage of a negative value, or a negative amount, turns the bar over.
  return {std::min(low, high), std::max(low, high), true};
}

}  // namespace kx
