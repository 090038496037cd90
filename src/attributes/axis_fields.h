// A field of an axis record or of its data record, as the `field` of a code row: one row for each axis.
#pragma once

#include "graph/axis_identity.h"
#include "graph/graph.h"

namespace kx {

template <AxisId axis, auto part>
struct OnRecord {
  auto& operator()(Graph& g) const { return part(axisRecord(g.look, axis)); }
};
template <AxisId axis, auto part>
struct OnData {
  auto& operator()(Graph& g) const { return part(*axisData(g.dataLook, axis)); }
};

}  // namespace kx
