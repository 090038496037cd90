// The running sums of stacked charts. The location procedures that read and advance them are exported
// (kxsdk/axes.h).
#pragma once

#include "axes/axis_space.h"
#include "kxsdk/axes.h"

namespace kx {

struct Graph;

// Sets every space's running sums to where its stacks start.
void InitSums(DataAccessor* accessor, AxisSpace* const spaces[4]);
// Sets a waterfall's running sums from its group types and group amounts.
void InitWaterFallSums(GraphPtr graph, DataAccessor* accessor, AxisSpace* const spaces[4]);
// Binds the graph's per-split arrays to the spaces; a null array leaves the space's own.
void LockSums(DataAccessor* accessor, AxisSpace* const spaces[4], double* const totals[4],
              double* const negTotals[4], double* const sums[4], double* const negSums[4],
              void* const serQDR[4]);

// LockSums with the graph's own per-split arrays for this drawing; with `itemBlocks` also its per-split
// item-position blocks.
// The graph's data-label flags as the drawers hand them to the location procedures. The host's word never
// carries the hold bit there: an item held at the running sum adds nothing to it, so every riser and label of
// the stack would stand at its base.
int16_t stackingFlags(uint16_t dataLabelFlags);

void LockGraphSums(Graph& graph, DataAccessor* accessor, AxisSpace* const spaces[4], bool itemBlocks);

}  // namespace kx
