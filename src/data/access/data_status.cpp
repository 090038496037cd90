// Whether a graph's data can be drawn as its type: enough items, series and groups, and nothing that a
// logarithmic axis cannot show.
#include <array>

#include "data/access/accessor.h"
#include "data/limits/limits.h"
#include "graph/graph.h"
#include "runtime/scope.h"

namespace kx {
namespace {

// The axis whose range a value of the current series lies on, by the ids of the raw limits.
int slotOf(const DataAccessor& acc, ValueAxis axis, bool split) {
  if (axis == ValueAxis::x) return kRawX;
  if (axis == ValueAxis::z) return kRawZ;
  if (!split) return kRawY1;
  // Reads the accessor's current series, so the caller must have selected one. An axis number
  // outside the splits counts as the first Y axis.
  const int seriesAxis = dataRecordOf(acc, acc.series).yAxis;
  return seriesAxis >= 0 && seriesAxis < kSplitCount ? rawIdOfSplit(seriesAxis) : kRawY1;
}

// The flags are indexed by raw limit id, so one pass over the items serves every axis.
struct Scan {
  bool anyComplete = false;
  std::array<bool, kRawLimitCount> zero{}, negative{};
};

Scan scanItems(DataAccessor& acc, bool split) {
  Scan scan;
  const auto values = typeOf(acc).layout.values;
  for (int s = 0; s < acc.visibleSeries; ++s) {
    if (selectSeries(acc, VisibleSeries(s)) != E00_OK) continue;
    for (int g = 0; g < acc.visibleGroups; ++g) {
      if (selectGroup(acc, VisibleGroup(g)) != E00_OK) continue;
      bool complete = true;
      for (size_t k = 0; k < values.size(); ++k) {
        // Optional values and those without an axis neither make an item incomplete nor mark an
        // axis.
        if (values[k].axis == ValueAxis::none || !values[k].required) continue;
        double value = 0;
        if (readValue(acc, static_cast<int>(k), value) != E00_OK) {
          // One missing value makes the item incomplete, but its other values are still checked
          // for zero and negative.
          complete = false;
          continue;
        }
        const auto slot = static_cast<size_t>(slotOf(acc, values[k].axis, split));
        scan.zero[slot] = scan.zero[slot] || value == 0.0;
        scan.negative[slot] = scan.negative[slot] || value < 0.0;
      }
      scan.anyComplete = scan.anyComplete || complete;
    }
  }
  return scan;
}

// All axes are searched for negatives before any is searched for zeros, so a negative on a
// logarithmic Z axis is reported ahead of a zero on Y1.
Result logProblem(DLObj& dataLook, const Scan& scan) {
  constexpr int kOrder[] = {kRawY1, kRawY2, kRawY3, kRawY4, kRawX, kRawZ};
  for (const int slot : kOrder)
    if (scan.negative[static_cast<size_t>(slot)] && rawLimits(dataLook, slot).bLogScale) return EAC_NEG_LOG;
  for (const int slot : kOrder)
    if (scan.zero[static_cast<size_t>(slot)] && rawLimits(dataLook, slot).bLogScale) return EAC_ZERO_LOG;
  return E00_OK;
}

}  // namespace

KxResult AccGraphDataStatus(Graph* graph) {
  if (!graph) return E00_INVALID_NULL_ARG;
  const DataLocation& at = graph->dataLook.location;
  if (at.dataFirst.row < 0 && at.dataLast.row < 0) return EAC_NULL_DATARANGE;
  const uint16_t type = graph->look.type.nGraphType;
  Owned<DataAccessor> acc = makeOwned<DataAccessor>();
  // Set up before the binding, so that a failed binding is undone too. It is declared after the
  // accessor and therefore runs while that still exists.
  const ScopeExit unbind([&] { AccUnBindPath(&graph->look, &graph->dataLook, acc.get(), &graph->storage); });
  KX_TRY(AccBindPath(type, &graph->look, &graph->dataLook, acc.get(), &graph->storage));
  // Dual axes alone count here, whereas the accessor's own split flag is also set for bipolar
  // graphs.
  const bool split = graph->look.type.bDualAxes != 0;
  const Scan scan = scanItems(*acc, split);
  // One item with all its required axis values is enough to go on; the later checks look at the
  // logarithmic axes and the visible counts.
  if (!scan.anyComplete) return EAC_NO_DATA;
  KX_TRY(logProblem(graph->dataLook, scan));
  if (acc->visibleSeries == 0 || acc->visibleGroups < 1) return EAC_NO_DATA;
  // Hidden series are already left out, so a graph with two series of which one is hidden is
  // refused here.
  if (split && acc->visibleSeries == 1) return EAC_TOOFEW_SERIES;
  uint32_t bits = 0;
  KX_TRY(AccGraphInfoBits(type, &bits));
  if ((bits & KX_INFO_NEEDS_TWO_SERIES) && acc->visibleSeries == 1) return EAC_TOOFEW_SERIES;
  if ((bits & KX_INFO_NEEDS_TWO_GROUPS) && acc->visibleGroups == 1) return EAC_TOOFEW_GROUPS;
  return E00_OK;
}

}  // namespace kx
