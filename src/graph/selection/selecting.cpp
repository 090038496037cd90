// Selecting what a drawing recorded: one node, the nodes inside a rectangle, or a whole layer; and finding
// the selected elements again after the next drawing.
#include <new>
#include <optional>

#include "graph/anode.h"
#include "graph/detection/det_list.h"
#include "graph/device_binding.h"
#include "graph/graph.h"
#include "graph/selection/sel_list.h"
#include "kxsdk/finders.h"

namespace kx {
namespace {

// Newest first. The references stay good while the selection changes, whatever its feedback draws.
Vector<DetNodeRef> referencesOf(DetList& list, uint16_t layer) {
  Vector<DetNodeRef> refs;
  for (DetNode& node : list) refs.push_back(list.refTo(node, layer));
  return refs;
}

// Virtual units: top is above bottom. The edges themselves count as inside.
bool liesWithin(const Rect& inner, const Rect& outer) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top <= outer.top &&
         inner.bottom >= outer.bottom;
}

// The newest node of each element, the front layer first: what GetDetNode finds for ids without KX_ALL. A
// list is rebuilt through it, since searching the layers for every item would be quadratic.
class DrawnElements {
 public:
  // Throws without memory.
  explicit DrawnElements(const Graph* graph) {
    for (uint16_t layer = 0; layer < kLayerCount; ++layer) {
      DetList* nodes = layerList(graph, layer);
      if (!nodes) continue;
      for (DetNode& node : *nodes) newest_.try_emplace(keyOf(elementOf(node)), nodes->refTo(node, layer));
    }
  }

  bool find(ElementId element, DetNodeRef& ref) const {
    const auto found = newest_.find(keyOf(element));
    if (found == newest_.end()) return false;
    ref = found->second;
    return true;
  }

 private:
  HashMap<uint64_t, DetNodeRef> newest_;
};

// What the item's kind takes from the node that now shows its element. False when an annotation has gone.
bool refreshFrom(GraphPtr graph, SelItem& item, const DetNodeRef& ref, const DetNode& node) {
  switch (item.kind) {
    case KX_ITEM_ANNOTATION: {
      SelItem fresh;
      if (!describeItem(graph, ref, fresh) || fresh.kind != KX_ITEM_ANNOTATION) return false;
      item.owner.annotation = fresh.owner.annotation;
      item.bounds = fresh.bounds;
      item.handleCount = fresh.handleCount;
      item.ptStart = fresh.ptStart;
      item.ptEnd = fresh.ptEnd;
      break;
    }
    case KX_ITEM_MOVABLE: {
      Owned<geode>(std::exchange(item.owner.geometry, nullptr)).reset();
      item.owner.geometry = GetGeodeHdlFromDetNodeRef(graph, &ref);
      // An object that can no longer be moved is selected as it stands.
      if (!item.owner.geometry) {
        item.kind = KX_ITEM_ELEMENT;
        item.handleCount = 0;
      }
      item.bounds = node.bounds;
      break;
    }
    default: item.bounds = node.bounds; break;
  }
  item.ref = ref;
  return true;
}

const DetNode* nodeShowing(GraphPtr graph, const SelItem& item, const DrawnElements* drawn, DetNodeRef& ref) {
  const ElementId element = elementOf(item);
  const bool exact = element.object != KX_ALL && element.series != KX_ALL && element.group != KX_ALL;
  const bool found = drawn && exact ? drawn->find(element, ref)
                                    : GetDetNode(graph, item.objectID, item.seriesID, item.groupID, 0, &ref);
  return found ? LockDetNodeRef(&ref) : nullptr;
}

uint16_t rebuild(GraphPtr graph, SelItem& item, const DrawnElements* drawn) {
  DetNodeRef ref{};
  const DetNode* node = nodeShowing(graph, item, drawn, ref);
  if (node && refreshFrom(graph, item, ref, *node)) return 1;
  // What else shows the series stands in for an element that has gone.
  if (item.list && Select_IsSeriesRelatedObject(wrap16(item.objectID)))
    Select_AddSeriesRelatedObjects(graph, item.list, wrap16(item.objectID), item.seriesID, 0);
  return 0;
}

}  // namespace
}  // namespace kx

using namespace kx;

SelItem* SelectDetNode(GraphPtr graph, DrawEnv* env, SelList* list, const DetNodeRef* ref, uint16_t toggle) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!list || !ref) return nullptr;
  if (toggle) {
    if (SelItem* selected = Select_SearchList(list, ref)) {
      // Drawn once more, which takes the feedback off a device that inverts.
      if (env) Osmer_Select_DrawXorItem(graph, env, selected);
      list->erase(*selected);
      return nullptr;
    }
  } else {
    if (env) Osmer_Select_DrawXorList(graph, env, list);
    list->clear();
  }
  SelItem* item = Select_AddItem(graph, list, ref);
  if (item && env) {
    Select_CalcHandlesItem(env, item);
    Osmer_Select_DrawXorItem(graph, env, item);
  }
  return item;
}

int16_t SelectDetNodesInRect(GraphPtr graph, uint16_t layer, SelList* list, const Rect* rect, DrawEnv* env,
                             uint16_t toggle) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  DetList* nodes = layerList(graph, layer);
  if (!nodes) return -1;
  if (!list || !rect) return 0;
  int count = 0;
  for (const DetNodeRef& ref : referencesOf(*nodes, layer)) {
    const DetNode* node = LockDetNodeRef(&ref);
    if (!node || !liesWithin(node->bounds, *rect)) continue;
    // Every node toggles but the first: an element drawn twice is taken and then let go.
    SelectDetNode(graph, env, list, &ref, count == 0 ? toggle : 1);
    ++count;
  }
  return saturate<int16_t>(count);
} catch (const std::bad_alloc&) {
  return 0;
}

int16_t SelectAllDetNodes(GraphPtr graph, uint16_t layer, SelList* list) try {
  DetList* nodes = layerList(graph, layer);
  if (!nodes || !list) return -1;
  const Vector<DetNodeRef> refs = referencesOf(*nodes, layer);
  list->clear();
  // One item for each primitive, so an element drawn twice has two.
  SelItem* tail = nullptr;
  int count = 0;
  for (const DetNodeRef& ref : refs)
    if (Select_AddItem_NoDupeCheck(graph, list, &ref, &tail)) ++count;
  return saturate<int16_t>(count);
} catch (const std::bad_alloc&) {
  return -1;
}

uint16_t Select_RebuildItem(GraphPtr graph, SelItem* item) {
  return graph && item ? rebuild(graph, *item, nullptr) : 0;
}

uint16_t Select_RebuildList(GraphPtr graph, SelList* list) {
  if (!list || !list->first()) return 0;
  // Items that the rebuilding adds come after the last of those there now, and are not rebuilt.
  const SelItem* last = list->last();
  std::optional<DrawnElements> drawn;
  try {
    drawn.emplace(graph);
  } catch (const std::bad_alloc&) {
    // Each item searches the layers itself.
  }
  size_t removed = 0;
  for (SelItem *item = list->first(), *next = nullptr; item; item = next) {
    next = item == last ? nullptr : item->next;
    if (!graph || !rebuild(graph, *item, drawn ? &*drawn : nullptr)) {
      list->erase(*item);
      ++removed;
    }
  }
  return saturate<uint16_t>(removed);
}
