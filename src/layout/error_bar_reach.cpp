// How far the error bars reach, so that automatic scales leave room for them.
#include <limits>

#include "data/limits/error_bars.h"
#include "layout/driver.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// The series items of one direction: shown, and the value that the bars stand on.
struct Direction {
  uint16_t shown;
  bool xBars;
};
constexpr Direction kY{kItemShowsYErrorBars, false};
constexpr Direction kX{kItemShowsXErrorBars, true};

// Lower bars alone reach nothing outside scatter and bubble charts.
constexpr auto kLowerBarsOnly = static_cast<uint16_t>(ErrorBarSide::minusOnly);

bool hasXValues(uint16_t type) {
  return type == KX_TYPE_SCATTER || type == KX_TYPE_H_SCATTER || type == KX_TYPE_BUBBLE ||
         type == KX_TYPE_H_BUBBLE;
}

// Folds the bars of one series in one direction into the reach.
void reachOfSeries(DataAccessor& acc, VisibleSeries series, const Direction& d, int k, bool skipLower,
                   uint16_t& flag, double& low, double& high) {
  AccSetCurSeries(acc, series);
  uint16_t shown = 0;
  AccSeriesItemAsInt(acc, &shown, d.shown);
  if (!shown) return;
  const ErrorBarSettings bar = readErrorBarSettings(acc, d.xBars);
  if (skipLower && bar.side == kLowerBarsOnly) return;
  SeriesStatistics stats;
  if (usesStatistics(bar.kind))
    stats = seriesStatistics(acc, series, k, bar.kind == uint16_t(ErrorBarKind::populationDeviation));
  for (const VisibleGroup group : upTo<VisibleGroup>(AccGroupsCount(acc))) {
    double v = 0;
    AccSetCurNode(acc, series, group);
    // A group without the value has no bar.
    if (AccQDItemAsReal(acc, &v, static_cast<uint16_t>(k)) != E00_OK) continue;
    flag = 1;
    const ErrorBarSpan span = errorBarSpan(bar, v, stats);
    if (!span.reaches) continue;
    low = std::min(low, span.low);
    high = std::max(high, span.high);
  }
}

}  // namespace

Result PreCalcErrorBars(Graph* graph, DataAccessor* acc) {
  ErrorBarReach& reach = graph->work.errorBarReach;
  reach.hasY = reach.hasX = 0;
  const ErrorBarSwitches& on = graph->look.errorBars;
  if (!on.showY && !on.showX) return E00_OK;
  constexpr double kHighest = std::numeric_limits<double>::max();
  reach.maxY = reach.maxX = -kHighest;
  reach.minY = reach.minX = kHighest;
  const uint16_t type = graph->look.type.nGraphType;
  const bool xy = hasXValues(type);
  // Value 0 is X wherever an item has an X value.
  const int yValue = xy ? 1 : 0;
  for (const VisibleSeries series : upTo<VisibleSeries>(AccSeriesCount(*acc))) {
    if (on.showY) reachOfSeries(*acc, series, kY, yValue, !xy, reach.hasY, reach.minY, reach.maxY);
    if (on.showX && xy) reachOfSeries(*acc, series, kX, 0, false, reach.hasX, reach.minX, reach.maxX);
  }
  return E00_OK;
}

}  // namespace kx
