// The drawer of each 2D graph type.
#pragma once

#include "data/access/accessor.h"
#include "draw/env.h"
#include "graph/graph.h"

namespace kx {

// What a drawer is given: the plot rectangle (inset and with room for top titles) to the drawers that take
// four edges, the plot box to those that take a box; the table chart takes the graph's frame box itself.
struct DrawerCall {
  DrawEnv* env;
  Graph* graph;
  DataAccessor* acc;
  Box rect;
  Box plotBox;
};

// How the graph layer treats a drawer's answer.
enum class DrawerResult : uint8_t {
  used,     // it becomes the pass's result
  serious,  // only running out of memory or a cancellation counts
};

struct DrawerRow {
  uint16_t type;
  Result (*draw)(const DrawerCall& call, uint16_t upright);
  uint16_t upright;  // 1 for a type's vertical variant
  DrawerResult result;
  bool titlesAfter;  // the chart has axes, so the axis titles follow it
};

// The row of a type, or null for a type that no 2D drawer draws.
const DrawerRow* findDrawer(uint16_t type);

}  // namespace kx
