// Whether a graph's data can be drawn as its type: enough items, series and groups, and nothing that a
// logarithmic axis cannot show.
#include <array>

#include "data/access/accessor.h"
#include "graph/graph.h"
#include "runtime/scope.h"

namespace kx {
namespace {

// Slots of the axes, in the order of the data look's axis records after X.
enum Slot { kSlotX, kSlotY1, kSlotY2, kSlotZ, kSlotY3, kSlotY4, kSlotCount };

int slotOf(const DataAccessor& acc, ValueAxis axis, bool split) {
  if (axis == ValueAxis::x) return kSlotX;
  if (axis == ValueAxis::z) return kSlotZ;
  if (!split) return kSlotY1;
  constexpr int kBySeriesAxis[] = {kSlotY1, kSlotY2, kSlotY3, kSlotY4};
  const int seriesAxis = dataRecordOf(acc, acc.series).yAxis;
  return seriesAxis >= 0 && seriesAxis <= 3 ? kBySeriesAxis[seriesAxis] : kSlotY1;
}

const AxisDataRecord& recordOf(const DLObj& dataLook, int slot) {
  const AxisDataRecord* records[kSlotCount] = {&dataLook.dataX, &dataLook.dataY1, &dataLook.dataY2,
                                               &dataLook.dataZ, &dataLook.dataY3, &dataLook.dataY4};
  return *records[slot];
}

struct Scan {
  bool anyComplete = false;
  std::array<bool, kSlotCount> zero{}, negative{};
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
        if (values[k].axis == ValueAxis::none || !values[k].required) continue;
        double value = 0;
        if (readValue(acc, static_cast<int>(k), value) != E00_OK) {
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

Result logProblem(const DLObj& dataLook, const Scan& scan) {
  constexpr int kOrder[] = {kSlotY1, kSlotY2, kSlotY3, kSlotY4, kSlotX, kSlotZ};
  for (const int slot : kOrder)
    if (scan.negative[static_cast<size_t>(slot)] && recordOf(dataLook, slot).bLogScale) return EAC_NEG_LOG;
  for (const int slot : kOrder)
    if (scan.zero[static_cast<size_t>(slot)] && recordOf(dataLook, slot).bLogScale) return EAC_ZERO_LOG;
  return E00_OK;
}

}  // namespace

KxResult AccGraphDataStatus(Graph* graph) {
  if (!graph) return E00_INVALID_NULL_ARG;
  const DataLocation& at = graph->dataLook.location;
  if (at.dataFirst.row < 0 && at.dataLast.row < 0) return EAC_NULL_DATARANGE;
  const uint16_t type = graph->look.type.nGraphType;
  Owned<DataAccessor> acc = makeOwned<DataAccessor>();
  const ScopeExit unbind([&] { AccUnBindPath(&graph->look, &graph->dataLook, acc.get(), &graph->storage); });
  KX_TRY(AccBindPath(type, &graph->look, &graph->dataLook, acc.get(), &graph->storage));
  const bool split = graph->look.type.bDualAxes != 0;
  const Scan scan = scanItems(*acc, split);
  if (!scan.anyComplete) return EAC_NO_DATA;
  KX_TRY(logProblem(graph->dataLook, scan));
  if (acc->visibleSeries == 0 || acc->visibleGroups < 1) return EAC_NO_DATA;
  if (split && acc->visibleSeries == 1) return EAC_TOOFEW_SERIES;
  uint32_t bits = 0;
  KX_TRY(AccGraphInfoBits(type, &bits));
  if ((bits & KX_INFO_NEEDS_TWO_SERIES) && acc->visibleSeries == 1) return EAC_TOOFEW_SERIES;
  if ((bits & KX_INFO_NEEDS_TWO_GROUPS) && acc->visibleGroups == 1) return EAC_TOOFEW_GROUPS;
  return E00_OK;
}

}  // namespace kx
