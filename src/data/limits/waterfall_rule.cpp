// The waterfall: running totals of group amounts, with the range bars of each item.
#include <algorithm>
#include <cmath>
#include <new>

#include "data/limits/limits.h"
#include "kxsdk/attributes.h"
#include "runtime/scope.h"

namespace kx {
namespace {

WaterfallGroupType typeOfGroup(const Graph& graph, AbsoluteGroup group) {
  // Groups beyond the typed ones continue the running total.
  return group.value() >= 0 && group.value() < WaterfallLook::kTypedGroups
             ? graph.waterfall.groupTypes[group.value()]
             : WaterfallGroupType::continuing;
}

bool restarts(WaterfallGroupType type, int group) {
  return type == WaterfallGroupType::restart || type == WaterfallGroupType::restartAlias ||
         (type == WaterfallGroupType::continuing && group == 0);
}

struct Extent {
  double min = 0, max = 0;
  void below(double value) { min = std::min(min, value); }
  void above(double value) { max = std::max(max, value); }
};

}  // namespace

void fillWaterfallGroups(Graph& graph, DataAccessor& acc) {
  // Group g is the g-th group of the data, as the drawing takes it.
  const ScopedValue dataOrder(acc.groupsReversed, uint16_t{0});
  VarArray<WaterfallGroupSum>& sums = graph.waterfall.groupSums;
  sums.assign(static_cast<size_t>(acc.visibleGroups), WaterfallGroupSum{});
  forEachItem(acc, [&](int, int g) {
    double value = 0;
    if (readValue(acc, 0, value) != E00_OK) return;
    WaterfallGroupSum& sum = sums[static_cast<size_t>(g)];
    sum.magnitude += std::fabs(value);
    if (value < 0) sum.falls = 1;
  });
}

Result makeWaterfallGroups(Graph& graph, DataAccessor& acc) try {
  for (int split = 0; split < splitCount(acc); ++split) {
    graph.work.ahGroupSums[split].assign(static_cast<size_t>(acc.visibleGroups), 0.0);
    graph.work.ahGroupNegSums[split].assign(static_cast<size_t>(acc.visibleGroups), 0.0);
  }
  fillWaterfallGroups(graph, acc);
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

namespace {

// One group as the two passes see it.
struct GroupStep {
  WaterfallGroupType type;
  double amount;
  bool falls;
  bool standalone() const { return type == WaterfallGroupType::standalone; }
};

GroupStep stepOf(const Graph& graph, const DataAccessor& acc, int g) {
  const WaterfallGroupSum& sum = graph.waterfall.groupSums[static_cast<size_t>(g)];
  return {typeOfGroup(graph, toAbsolute(acc, VisibleGroup(g))), sum.magnitude, sum.falls != 0};
}

// The running totals of the group amounts; a standalone group stands alone.
void foldRunningTotals(const Graph& graph, const DataAccessor& acc, Extent& extent) {
  double base = 0;
  for (int g = 0; g < acc.visibleGroups; ++g) {
    const GroupStep step = stepOf(graph, acc, g);
    if (step.standalone()) {
      step.falls ? extent.below(-step.amount) : extent.above(step.amount);
      continue;
    }
    if (restarts(step.type, g)) base = 0;
    if (step.falls) {
      extent.below(base - step.amount);
      base -= step.amount;
    } else {
      extent.above(base + step.amount);
      base += step.amount;
    }
  }
}

// Range object k of the current item, which the host addresses by its series and group in the data.
bool rangeObject(Graph& graph, const DataAccessor& acc, uint16_t k, double& value) {
  value = 0;
  return GetWaterFallRangeObjectValue(&graph, static_cast<uint16_t>(acc.series.value()),
                                      static_cast<uint16_t>(acc.group.value()), &value, k) == 1;
}

// The range bars of one item of value v, `running` being the sizes of the group's earlier items.
void foldRangeBars(Graph& graph, const DataAccessor& acc, const GroupStep& step, double base, double running,
                   double v, Extent& extent) {
  double r[4] = {};
  const bool has0 = rangeObject(graph, acc, 0, r[0]);
  const bool has1 = rangeObject(graph, acc, 1, r[1]);
  rangeObject(graph, acc, 2, r[2]);
  rangeObject(graph, acc, 3, r[3]);
  if (has0) {
    const double top = step.standalone() ? (step.falls ? running : running + v) + r[0] - r[2]
                       : step.falls      ? base - step.amount + running + std::fabs(v) + r[0] - r[2]
                                         : running + base + v + r[0] - r[2];
    extent.above(top);
    extent.below(top - std::fabs(r[0]));
  }
  if (has1) {
    // A standalone falling group's bar hangs from its own value, as the rising one stands on its base.
    const double bottom = step.standalone()
                              ? (step.falls ? running + v : running) - r[1] + r[3]
                              : (step.falls ? running + base + v : running + base) - r[1] + r[3];
    extent.below(bottom);
    extent.above(bottom + std::fabs(r[1]));
  }
}

void foldAllRangeBars(Graph& graph, DataAccessor& acc, Extent& extent) {
  double base = 0;
  for (int g = 0; g < acc.visibleGroups; ++g) {
    const GroupStep step = stepOf(graph, acc, g);
    if (!step.standalone() && restarts(step.type, g)) base = 0;
    double running = 0;
    for (int s = 0; s < acc.visibleSeries; ++s) {
      double v = 0;
      if (selectItem(acc, VisibleSeries(s), VisibleGroup(g)) != E00_OK || readValue(acc, 0, v) != E00_OK)
        continue;
      foldRangeBars(graph, acc, step, base, running, v, extent);
      running += std::fabs(v);
    }
    if (!step.standalone()) base += step.falls ? -step.amount : step.amount;
  }
}

}  // namespace

// The limits are set whatever the flag says. Groups are taken in data order, as the drawing takes them, so
// that every item meets the type and amount of its own group.
Result DataLimWaterFall(Graph& graph, DataAccessor& acc, bool) try {
  const ScopedValue dataOrder(acc.groupsReversed, uint16_t{0});
  KX_TRY(makeWaterfallGroups(graph, acc));
  Extent extent;
  foldRunningTotals(graph, acc, extent);
  foldAllRangeBars(graph, acc, extent);
  graph.dataLook.dataY1.fRawMin = extent.min;
  graph.dataLook.dataY1.fRawMax = extent.max;
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

}  // namespace kx
