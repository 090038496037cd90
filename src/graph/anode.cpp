#include "graph/anode.h"

#include "graph/graph.h"

namespace kx {

anode* annotationWithId(const Graph& graph, int id) {
  if (id <= 0) return nullptr;
  for (anode* node = graph.anodeMaster.head; node; node = node->pPrev)
    if (node->id == id) return node;
  return nullptr;
}

}  // namespace kx
