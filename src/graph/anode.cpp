#include "graph/anode.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <mutex>
#include <unordered_set>

#include "graph/graph.h"
#include "kxsdk/annotations.h"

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

namespace {

// Throws without memory.
void add(AnodeIdIndex& index, anode& annotation) {
  if (!annotation.id) return;
  AnodeIdIndex::Entry& entry = index.entries[annotation.id];
  entry.only = ++entry.count == 1 ? &annotation : nullptr;
}

// The index, built from the list when it is not; null when there is no memory for it.
const AnodeIdIndex* builtIndex(const Graph& graph) noexcept {
  AnodeIdIndex& index = graph.anodeMaster.idIndex;
  if (index.built) return &index;
  try {
    index.entries.clear();
    index.lowestFree = 1;
    for (anode* node = graph.anodeMaster.head; node; node = node->pPrev) add(index, *node);
    index.built = true;
    return &index;
  } catch (const std::bad_alloc&) {
    index.entries.clear();
    return nullptr;
  }
}

anode* walkFor(const Graph& graph, int id, bool fromTail) {
  if (fromTail) {
    for (anode* node = graph.anodeMaster.tail; node; node = node->pNext)
      if (node->id == id) return node;
  } else {
    for (anode* node = graph.anodeMaster.head; node; node = node->pPrev)
      if (node->id == id) return node;
  }
  return nullptr;
}

// Only where several annotations share the id (a document may bring such) does the order of the list matter.
anode* findById(const Graph& graph, int id, bool fromTail) {
  if (id <= 0 || id > UINT16_MAX) return nullptr;
  if (const AnodeIdIndex* index = builtIndex(graph)) {
    const auto at = index->entries.find(static_cast<uint16_t>(id));
    if (at == index->entries.end()) return nullptr;
    if (at->second.only) return at->second.only;
  }
  return walkFor(graph, id, fromTail);
}

}  // namespace

anode* annotationWithId(const Graph& graph, int id) { return findById(graph, id, false); }
anode* annotationWithIdFromTail(const Graph& graph, int id) { return findById(graph, id, true); }

uint16_t lowestFreeAnnotationId(const Graph& graph) {
  if (builtIndex(graph)) {
    AnodeIdIndex& index = graph.anodeMaster.idIndex;
    while (index.lowestFree <= KX_ANNOTATION_MAX_ID && index.entries.contains(index.lowestFree))
      ++index.lowestFree;
    return index.lowestFree <= KX_ANNOTATION_MAX_ID ? index.lowestFree : 0;
  }
  std::bitset<KX_ANNOTATION_MAX_ID + 1> taken;
  // A document may bring ids outside the range; they take none of it.
  for (const anode* node = graph.anodeMaster.head; node; node = node->pPrev)
    if (node->id >= 1 && node->id <= KX_ANNOTATION_MAX_ID) taken.set(node->id);
  for (uint16_t id = 1; id <= KX_ANNOTATION_MAX_ID; ++id)
    if (!taken.test(id)) return id;
  return 0;
}

void indexAnnotation(Graph& graph, anode& annotation) noexcept {
  AnodeIdIndex& index = graph.anodeMaster.idIndex;
  if (!index.built) return;
  try {
    add(index, annotation);
  } catch (const std::bad_alloc&) {
    dropAnnotationIndex(graph);
  }
}

void unindexAnnotation(Graph& graph, const anode& annotation) noexcept {
  AnodeIdIndex& index = graph.anodeMaster.idIndex;
  if (!index.built || !annotation.id) return;
  const auto at = index.entries.find(annotation.id);
  if (at == index.entries.end()) return dropAnnotationIndex(graph);
  AnodeIdIndex::Entry& entry = at->second;
  if (--entry.count == 0) {
    index.entries.erase(at);
    index.lowestFree = std::min(index.lowestFree, annotation.id);
  } else if (entry.count == 1) {
    entry.only = walkFor(graph, annotation.id, true);  // The one left, now that the list has let this one go.
  }
}

void dropAnnotationIndex(Graph& graph) noexcept {
  AnodeIdIndex& index = graph.anodeMaster.idIndex;
  index.entries.clear();
  index.built = false;
}

bool isLiveAnnotation(const Graph& graph, const anode* annotation) {
  // Only an annotation that exists may be read for its id. The index names linked annotations alone, so
  // where it leads to this one the list holds it; any other answer is the list's to give.
  if (!annotationExists(annotation)) return false;
  if (findById(graph, annotation->id, false) == annotation) return true;
  for (const anode* node = graph.anodeMaster.head; node; node = node->pPrev)
    if (node == annotation) return true;
  return false;
}

}  // namespace kx
