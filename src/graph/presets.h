// Changing a graph's type together with what goes with it. The attribute road sets its type attributes here.
#pragma once

#include <string_view>

#include "graph/graph.h"

namespace kx {

// The name in the graph's type block, at most 16 characters.
std::string_view graphTypeName(const Graph& graph);

// Whether colours go by series or by group (ColorBy values): by series for the types that need it, or when
// one of the first `seriesCount` series has a shape of its own.
uint16_t GetColorByMode(const Look& look, const DLObj& dataLook, int seriesCount);

// KX_ATTR_Y_SPLIT_POSITION: Y1 runs from the split to the top of the plot, Y2 from its bottom to the split,
// in percent of its height.
void setSplitPoint(Graph& graph, int16_t split);
// KX_ATTR_ORIENTATION: turns the chart into its twin when it has one. 1 when done, -1 for a bad value.
int16_t setOrientation(Graph& graph, uint16_t orientation);

}  // namespace kx
