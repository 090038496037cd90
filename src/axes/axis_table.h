// The axes of one graph, row by row of the identity table: each axis's record, its data record, and its
// quality axis where it has one.
#pragma once

#include "graph/axis_identity.h"
#include "graph/graph.h"

namespace kx {

struct AxisEntry {
  const AxisIdentity* identity = nullptr;
  AxisRecord* record = nullptr;
  AxisDataRecord* data = nullptr;  // Null for the category axes.
  AxisQuality* quality = nullptr;  // Null but for Y1, Y2 and X.
};

inline AxisEntry axisEntry(Graph& graph, AxisId id) {
  const AxisIdentity& identity = axisIdentity(id);
  return {&identity, &axisRecord(graph.look, id), axisData(graph.dataLook, id),
          identity.quality >= 0 ? &graph.axisQuality[identity.quality] : nullptr};
}

// The axes that the scale queries and documents number 0 to 5: Y1, Y2, X, the auxiliary axis, Y3, Y4.
inline constexpr AxisId kNumericAxes[] = {AxisId::y1, AxisId::y2, AxisId::x,
                                          AxisId::z,  AxisId::y3, AxisId::y4};

}  // namespace kx
