#include "graph/axis_identity.h"
#include "graph/graph.h"
#include "kxsdk/axes.h"

void SetAxisFractionalGrids(GraphPtr graph, uint32_t which, uint16_t value) {
  using kx::AxisId;
  if (!graph) return;
  // The numbering of the host's calls, in which the auxiliary axis comes after X.
  static constexpr AxisId kByWhich[] = {AxisId::y1, AxisId::y2, AxisId::x, AxisId::z, AxisId::y3, AxisId::y4};
  const AxisId axis = which < std::size(kByWhich) ? kByWhich[which] : AxisId::y1;
  kx::axisRecord(graph->look, axis).fractionalSteps = static_cast<int16_t>(value);
}
