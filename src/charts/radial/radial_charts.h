// What the radar and polar drawers share beyond the round frame.
#pragma once

#include <cstdint>

#include "axes/axis_space.h"
#include "graph/graph.h"

namespace kx {

// Where (x on the category or angle axis, y on the value axis) lies: 1 with the point, else 0 and (0, 0).
uint16_t RadarAxesWhere(AxisSpace* space, double x, double y, int16_t* px, int16_t* py);

// An axis space of the first value axis over the round frame of `plot`, placed by RadarAxesWhere: `ord` is
// the category or angle axis (`ordData` its scale record, or null), with `spokes` spokes and straight edges
// between them when `polygonMode` is 1.
AxisSpace RoundSpace(Graph& graph, const Box& plot, AxisRecord* ord, AxisDataRecord* ordData, int spokes,
                     uint16_t polygonMode);

// The data text of `value` (value index `index`) of the current item, in the format of `data` or the
// series' own, into a 256-byte `text`.
void FormatDataText(Graph* graph, DataAccessor* accessor, AxisDataRecord* data, double value, uint16_t index,
                    char* text);

}  // namespace kx
