// The raw limits of the axes, found from the data by the rule of each chart family.
#pragma once

#include "data/access/accessor.h"
#include "graph/graph.h"

namespace kx {

// The ids of GetRawLimits and of the host's limits callback.
enum RawLimitId { kRawY1, kRawY2, kRawX, kRawZ, kRawY3, kRawY4, kRawLimitCount };

AxisDataRecord& rawLimits(DLObj& dataLook, int id);
// Of a value axis of an item in a series on value axis `seriesAxis` (0 to 3); -1 for no axis.
int rawIdOf(ValueAxis axis, int seriesAxis);
int rawIdOfSplit(int split);  // Y1 to Y4
void setForSearch(AxisDataRecord& limits);
void fold(AxisDataRecord& limits, double value);

inline int splitCount(const DataAccessor& acc) { return acc.split ? kSplitCount : 1; }

// Runs `visit(series, group)` for every visible item, with it selected.
template <class Visit>
void forEachItem(DataAccessor& acc, Visit visit) {
  for (int s = 0; s < acc.visibleSeries; ++s) {
    if (selectSeries(acc, VisibleSeries(s)) != E00_OK) continue;
    for (int g = 0; g < acc.visibleGroups; ++g)
      if (selectGroup(acc, VisibleGroup(g)) == E00_OK) visit(s, g);
  }
}

// The graph's type, layout and axes as FindLimits reads them, never 0.
uint64_t limitsTypeKey(const Graph& graph);
// Finds the raw limits afresh for the graph as it is now, with the arrays of a drawing under way set aside.
Result FindLimitsAfresh(Graph& graph);

bool RawLimitsValid(Graph& graph, DataAccessor& acc);
void DestroyLimits(Graph& graph, DataAccessor& acc);
KxResult GetRawLimits(Graph* graph, uint16_t id, double* minimum, double* maximum);
Result FindQualityObjectQDIndex(Graph& graph);

Result DataLimScat(Graph& graph, DataAccessor& acc);
Result DataLimScat4D(Graph& graph, DataAccessor& acc);
Result DataLimAbsoluteY(Graph& graph, DataAccessor& acc);
Result DataLimGantt(Graph& graph, DataAccessor& acc);
Result DataLimResourceReturn(Graph& graph, DataAccessor& acc);
Result DataLimCentroid(Graph& graph, DataAccessor& acc);
Result DataLimStackedY(Graph& graph, DataAccessor& acc, bool setLimits);
Result DataLimPercentY(Graph& graph, DataAccessor& acc, bool setLimits);
Result DataLimWaterFall(Graph& graph, DataAccessor& acc, bool setLimits);

// The per-group arrays and group records of a waterfall, with the limits left alone.
Result makeWaterfallGroups(Graph& graph, DataAccessor& acc);
// Per visible group: the sum of the sizes of its values and whether one is negative.
void fillWaterfallGroups(Graph& graph, DataAccessor& acc);

}  // namespace kx
