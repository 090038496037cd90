// The 3D update mask. Every change of a 3D graph asks for the whole scene again, whatever it names.
#include "charts3d/transform.h"
#include "kxsdk/view3d.h"

namespace kx {

bool Is3DUpdateNeeded(const Graph&, uint16_t) { return true; }

}  // namespace kx

void SetUpdate(GraphPtr graph, uint16_t) {
  if (graph) graph->anodeMaster.wUpdateMask3D = 0xFFFF;
}

void AddUpdate(GraphPtr graph, uint16_t) {
  if (graph) graph->anodeMaster.wUpdateMask3D = 0xFFFF;
}
