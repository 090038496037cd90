// A graph's life, and the cache that spares hosts the allocation of its large record.
#include "graph/graph.h"
#include "graph/drawing_guard.h"

#include <sanitizer/asan_interface.h>

#include <cstring>
#include <mutex>

#include "graph/anode.h"
#include "graph/axis_identity.h"
#include "graph/walkers.h"
#include "kxsdk/detection.h"
#include "kxsdk/graph_data.h"

namespace kx {
namespace {

// Blocks that once held a graph. They are poisoned meanwhile, so that a sanitiser still sees a late use.
class RecordCache {
 public:
  OwnedBlock<> take() noexcept {
    const std::lock_guard guard(lock_);
    if (count_ == 0) return nullptr;
    OwnedBlock<> record(std::exchange(records_[--count_], nullptr));
    ASAN_UNPOISON_MEMORY_REGION(record.get(), sizeof(Graph));
    return record;
  }

  // A full cache frees the record.
  void keep(OwnedBlock<> record) noexcept {
    const std::lock_guard guard(lock_);
    if (count_ == std::size(records_)) return;
    ASAN_POISON_MEMORY_REGION(record.get(), sizeof(Graph));
    records_[count_++] = record.release();
  }

 private:
  std::mutex lock_;
  void* records_[kCachedGraphLimit] = {};
  size_t count_ = 0;
};

constinit RecordCache recordCache;

}  // namespace

Graph::Graph() { assignAxisIdentities(look); }

Graph::~Graph() {
  for (int layer = kLayerCount - 1; layer >= 0; --layer) FreeDetListHandle(&editing.detLists[layer]);
  for (anode* node = anodeMaster.head; node;) Owned<anode>(std::exchange(node, node->pPrev)).reset();
  FreeStoragePages(&storage);
}

OwnedBlock<> TakeCachedGraphPtr() noexcept { return recordCache.take(); }

void ReturnCachedGraphPtr(OwnedBlock<> record) noexcept {
  if (record) recordCache.keep(std::move(record));
}

void DrainGraphPtrCache() {
  while (TakeCachedGraphPtr()) {
  }
}

void FreeVisualizeInstSFX(VisualizeInst* record) noexcept {
  if (record && record->glowColor.kind != KX_COLOR_PLAIN && record->glowColor.effect) {
    clearEffect(record->glowColor);
  }
}

void CopyUnstoredLayout(const Graph& from, Graph& to) {
  to.look.groupTruncation = from.look.groupTruncation;
  to.look.seriesTruncation = from.look.seriesTruncation;
  // The lines a side legend's names stand on, which the cuts above were chosen for.
  to.legend.placed = from.legend.placed;
  for (const AxisIdentity& axis : axisIdentities()) {
    const AxisRecord& source = from.look.*axis.record;
    AxisRecord& target = to.look.*axis.record;
    target.fittedLabelWidth = source.fittedLabelWidth;
    target.fittedLabelHeight = source.fittedLabelHeight;
    target.turnedFrom = source.turnedFrom;
  }
}

}  // namespace kx

using namespace kx;

GraphPtr AllocGraphPtr() try {
  OwnedBlock<> record = TakeCachedGraphPtr();
  if (!record) record.reset(allocateBlock(sizeof(Graph)));
  // Zero first, so that no byte of an earlier graph, padding included, outlives it.
  std::memset(record.get(), 0, sizeof(Graph));
  new (record.get()) Graph;
  return static_cast<Graph*>(record.release());
} catch (const std::bad_alloc&) {
  return nullptr;
}

void FreeGraphPtr(GraphPtr graph) {
  if (!graph || refusedWhileDrawn(graph)) return;
  // What the looks own goes first, by the one list of all looks; their blocks and the rest go with the
  // record.
  forEachFont(*graph, [](FontInst& font) { releaseLook(font); });
  forEachArea(*graph, [](AreaInst& area) { releaseLook(area); });
  forEachLine(*graph, [](LineInst& line) { releaseLook(line); });
  graph->~Graph();
  ReturnCachedGraphPtr(OwnedBlock<>(graph));
}
