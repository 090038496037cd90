#include "graph/anode.h"

#include "graph/graph.h"

namespace kx {

anode* annotationWithId(const Graph& graph, int id) {
  if (id <= 0) return nullptr;
  for (anode* node = graph.anodeMaster.head; node; node = node->pPrev)
    if (node->id == id) return node;
  return nullptr;
}

bool isLiveAnnotation(const Graph& graph, const anode* annotation) {
  if (!annotation) return false;
  for (const anode* node = graph.anodeMaster.head; node; node = node->pPrev)
    if (node == annotation) return true;
  return false;
}

}  // namespace kx
