// Where a waterfall keeps its range and split objects: on pages of the graph's store after its data page.
#pragma once

#include <cstdint>

#include "graph/graph.h"

namespace kx {

// Whether the page exists that holds the objects of a layer: kind 1 the upper range bars (range object 0),
// 2 the lower ones (range object 1), 3 to 6 split slices 0 to 3. A layer without its page has nothing to
// draw.
bool waterfallLayerHasPage(GraphPtr graph, int16_t kind);

}  // namespace kx
