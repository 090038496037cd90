// What the 3D drawers and the legend ask of a graph's type, and the kinds of 3D object ids.
#include "graph/graph.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/objects.h"
#include "kxsdk/view3d.h"

uint16_t IsScatterGraph(GraphPtr graph) {
  return graph && graph->look.type.nGraphType == KX_TYPE_3D_SCATTER ? 1 : 0;
}

// The host's page count is the number of values stacked in each item.
uint16_t IsStacked3DGraph(GraphPtr graph) {
  if (!graph) return 0;
  const uint16_t type = graph->look.type.nGraphType;
  const bool stackable =
      type == KX_TYPE_3D_BARS || type == KX_TYPE_3D_CUT_CORNER || type == KX_TYPE_3D_OCTAGON;
  return stackable && graph->storage.info.nPages > 1 ? 1 : 0;
}

uint16_t Categorize3DObject(uint16_t objectId) {
  switch (objectId) {
    case KX_OBJ_WALL3D_FLOOR:
    case KX_OBJ_WALL3D_FLOOR + 1:
    case KX_OBJ_WALL3D_FLOOR_LAST:
    case KX_OBJ_WALL3D_LEFT:
    case KX_OBJ_WALL3D_LEFT + 1:
    case KX_OBJ_WALL3D_LEFT_LAST:
    case KX_OBJ_WALL3D_BACK:
    case KX_OBJ_WALL3D_BACK + 1:
    case KX_OBJ_WALL3D_BACK_LAST: return 1;
    case KX_OBJ_RISER3D:
    case KX_OBJ_RISER3D_ROUND: return 2;
    default: return objectId >= KX_OBJ_RISER3D_FACE && objectId <= KX_OBJ_RISER3D_FACE_LAST ? 2 : 0;
  }
}
