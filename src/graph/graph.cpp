// A graph's life.
#include "graph/graph.h"

#include "graph/anode.h"
#include "graph/axis_identity.h"

namespace kx {

Graph::Graph() { assignAxisIdentities(look); }

Graph::~Graph() {
  for (anode* node = anodeMaster.head; node;) Owned<anode>(std::exchange(node, node->pPrev)).reset();
  freeBlock(storage.pageIds);
}

}  // namespace kx

using namespace kx;

GraphPtr AllocGraphPtr() try { return makeOwned<Graph>().release(); } catch (const std::bad_alloc&) {
  return nullptr;
}

void FreeGraphPtr(GraphPtr graph) { Owned<Graph>(graph).reset(); }
