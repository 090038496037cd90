// The plot inside its frame, less the insets that a host gave.
#pragma once

#include "graph/graph.h"
#include "kxsdk/graph_types.h"
#include "runtime/numeric.h"

namespace kx {

// The insets are stored for the upright variant; a horizontal chart turns them a quarter (bottom, right,
// top, left). `sideInset` is taken off both sides of an upright chart as well.
inline Box insetFrame(const Graph& graph, Box box, int32_t sideInset = 0) {
  const Rect& in = graph.plot.frameInset;
  if (GetGraphOrientation(&graph) == 1)
    return {wrap16(box.left + wrap16(in.left) + sideInset), wrap16(box.top - wrap16(in.top)),
            wrap16(box.right - wrap16(in.right) - sideInset), wrap16(box.bottom + wrap16(in.bottom))};
  return {wrap16(box.left + wrap16(in.bottom)), wrap16(box.top - wrap16(in.right)),
          wrap16(box.right - wrap16(in.top)), wrap16(box.bottom + wrap16(in.left))};
}

}  // namespace kx
