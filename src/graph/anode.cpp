#include "graph/anode.h"

#include <mutex>
#include <unordered_set>

#include "graph/graph.h"

namespace kx {
namespace {

struct LiveAnnotations {
  std::mutex lock;
  std::unordered_set<const anode*> made;
};

LiveAnnotations& liveAnnotations() {
  static LiveAnnotations* live =
      new LiveAnnotations;  // Outlives every annotation, whatever the order of shut-down.
  return *live;
}

}  // namespace

anode::anode() {
  LiveAnnotations& live = liveAnnotations();
  const std::lock_guard guard(live.lock);
  live.made.insert(this);
}

anode::~anode() {
  LiveAnnotations& live = liveAnnotations();
  const std::lock_guard guard(live.lock);
  live.made.erase(this);
}

bool annotationExists(const anode* annotation) noexcept {
  if (!annotation) return false;
  LiveAnnotations& live = liveAnnotations();
  const std::lock_guard guard(live.lock);
  return live.made.contains(annotation);
}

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
