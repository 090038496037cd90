// The drawing order of extruded bars that lie side by side in one plane.
#pragma once

#include <span>

#include "kxsdk/depth.h"

namespace kx {

// Settles the order of `bars` as CheckOrder does for each position from the first to the last, but asks
// BarConflictIM only about bars whose extents overlap, which are found once from the bars sorted by their
// lowest y. The records are moved whole.
void orderOverlappingBars(GraphPtr graph, std::span<DepthBarRec> bars);

}  // namespace kx
