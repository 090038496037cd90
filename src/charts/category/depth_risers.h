// What the depth-look drawers take from the depth-look riser procedures: the records of the three kinds
// and the riser corner table that they fill.
#pragma once

#include "charts/category/category_series.h"
#include "runtime/memory.h"

namespace kx {

struct DepthRiserTable {
  RiserCallbacks callbacks;
  OwnedBlock<> corners;  // The riser corner table, while the drawer runs.
};

// Fills the table of a depth-look drawer whose own riser is `own`, and gives `tmpl` its corner table.
// Answers E00_MEM_ERROR when the table cannot be had.
Result BuildDepthRiserTable(Graph& graph, DataAccessor& accessor, Riser own, int32_t orientation,
                            bool negStacked, AxisSpace& tmpl, DepthRiserTable& table);

}  // namespace kx
