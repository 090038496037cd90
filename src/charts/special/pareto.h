// What a Pareto chart's drawing leaves in its graph, for the layout to find before any drawing.
#pragma once

#include "data/access/accessor.h"
#include "graph/graph.h"

namespace kx {

// Gives the graph, with the cumulative series, the manual Y1 range that a drawing of the Pareto chart gives
// it; the graph's limits of `acc` are freed.
Result SetParetoValueRange(Graph& graph, DataAccessor& acc);

// The visible group of `acc` that a Pareto chart shows at `position`, counted from its largest total.
int ParetoGroupAt(DataAccessor& acc, int position);

}  // namespace kx
