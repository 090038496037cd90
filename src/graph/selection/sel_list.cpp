// Selection lists and their items: adding, finding, removing and copying them, and what a host asks of a
// list.
#include "graph/selection/sel_list.h"

#include <new>

#include "graph/anode.h"
#include "graph/detection/det_list.h"
#include "graph/graph.h"
#include "kxsdk/graph_types.h"

namespace kx {
namespace {

// The answer to KX_COUNT_GROUPS: Select_Group forms no groups, so there are none to count.
constexpr uint16_t kNoGroup = 0;

void releaseOwner(SelItem& item) noexcept {
  // The item's kind tells whose the owner is. A movable item owns its geometry record, while an
  // annotation belongs to the graph and must not be freed here. Changing an item's kind therefore
  // means settling its owner first.
  if (item.kind == KX_ITEM_MOVABLE) Owned<geode>(std::exchange(item.owner.geometry, nullptr)).reset();
}

// An annotation's bounds, and the ends of a line or an arrow, which are what its handles move.
void describeAnnotation(anode& annotation, SelItem& item) {
  item.kind = KX_ITEM_ANNOTATION;
  item.owner.annotation = &annotation;
  item.bounds = annotation.rect;
  if (annotation.nodeType == KX_NODE_LINE || annotation.nodeType == KX_NODE_ARROW) {
    item.handleCount = KX_LINE_HANDLES;
    item.ptStart = annotation.ptStart;
    item.ptEnd = annotation.ptEnd;
  } else {
    item.handleCount = KX_RECT_HANDLES;
  }
}

// Throws without memory; null for a stale reference or a deleted annotation.
SelItem* addItem(GraphPtr graph, SelList& list, const DetNodeRef& ref) {
  // Held here until append has succeeded, so that a failed description or a throw from append
  // frees the record. Letting go of it before append would leak it on a throw.
  Owned<geode> geometry(graph ? GetGeodeHdlFromDetNodeRef(graph, &ref) : nullptr);
  SelItem item;
  if (!describeItem(graph, ref, item)) return nullptr;
  if (geometry) {
    // describeItem does not make an item movable; having a geometry record is what does, and it
    // brings the handles of a box.
    item.kind = KX_ITEM_MOVABLE;
    item.owner.geometry = geometry.get();
    item.handleCount = KX_RECT_HANDLES;
  }
  SelItem& added = list.append(item);
  static_cast<void>(geometry.release());  // The list's item owns it now.
  return &added;
}

template <class Count>
uint16_t countItems(const SelList& list, Count counts) {
  // Counted in full width and then clamped, so 70000 items read as 65535 rather than wrapping to
  // 4464.
  size_t count = 0;
  for (const SelItem& item : list) count += counts(item) ? 1 : 0;
  return saturate<uint16_t>(count);
}

// Counts the items whose node's looks, those that its graph still holds, pass. The looks of a graph are
// gathered once when its first item comes, or sought for each node when there is no memory to gather them;
// an item that yields no node has none.
template <class Passes>
uint16_t countByLooks(const SelList& list, Passes passes) {
  const Graph* graph = nullptr;
  // Tells the first item apart from a change of graph. Without it, a first list whose graph is
  // null would equal the starting value and skip the gathering.
  bool begun = false;
  bool gathered = false;
  LiveLooks live(nullptr);
  return countItems(list, [&](const SelItem& item) {
    const DetNode* node = LockDetNodeRef(&item.ref);
    if (!node) return passes(item, NodeLooks{});
    // Looks are gathered again at each change of graph along the list, and a failure to gather
    // holds until the next change. Items that alternate between two graphs cost a gathering each
    // time.
    if (!begun || item.ref.list->graph() != graph) {
      begun = true;
      graph = item.ref.list->graph();
      try {
        live = LiveLooks(graph);
        gathered = true;
      } catch (const std::bad_alloc&) {
        gathered = false;
      }
    }
    return passes(item, gathered ? live.of(*node) : liveLooksOf(*item.ref.list, *node));
  });
}

}  // namespace

// ---- The list ----

SelItem* SelList::find(uint16_t layer, ElementId element) const {
  // The map holds the earliest of several items for one element: append does not replace a slot,
  // and erase moves it on to the next equal item.
  const auto found = firstOfElement_.find(keyOf(element, layer));
  return found == firstOfElement_.end() ? nullptr : found->second;
}

SelItem& SelList::append(const SelItem& item) {
  // The two steps that can throw, making the entry and claiming its slot in the map, come before
  // any link changes. A throw thus leaves the list as it was, and a movable item's geometry still
  // with the caller.
  Owned<Entry> entry = makeOwned<Entry>();
  // Assigns the SelItem part alone, so the entry's ring links go on pointing to itself. The links
  // copied from the source may belong to another list and are reset below.
  static_cast<SelItem&>(*entry) = item;
  entry->next = nullptr;
  entry->list = this;
  entry->groupList = nullptr;
  // Kept in the entry so that erase finds the same slot even if the item's ids are changed later.
  // Such a change does not move the item in the map: find still knows it by the ids it was added
  // with.
  entry->key = keyOf(elementOf(item), item.layer);
  const auto [slot, isFirst] = firstOfElement_.try_emplace(entry->key, entry.get());
  Entry* added = entry.release();
  if (!isFirst) {
    // The new entry goes in just before the first, which is the end of the ring. With A1 and A2
    // present, A3 gets A2 before it and A1 after it. The old end is read through
    // firstEqual->previousEqual, so that link must be overwritten last.
    Entry* firstEqual = slot->second;
    added->previousEqual = firstEqual->previousEqual;
    added->nextEqual = firstEqual;
    firstEqual->previousEqual->nextEqual = added;
    firstEqual->previousEqual = added;
  }
  added->previous = last_;
  if (last_)
    last_->next = added;
  else
    first_ = added;
  last_ = added;
  ++size_;
  return *added;
}

void SelList::erase(SelItem& item) noexcept {
  // The cast is unchecked: the item must be an entry of this very list, not a copy or one on the
  // stack. Select_RemoveItem looks up the list's own item for that reason.
  auto& entry = static_cast<Entry&>(item);
  // An entry that is its own neighbour is the sole one of its element, so the slot goes with it.
  // Otherwise the slot moves on only if it named this entry: in X, Y, X2, erasing X hands the slot
  // to X2, while erasing X2 leaves it at X.
  if (entry.nextEqual == &entry) {
    firstOfElement_.erase(entry.key);
  } else {
    entry.previousEqual->nextEqual = entry.nextEqual;
    entry.nextEqual->previousEqual = entry.previousEqual;
    Entry*& firstEqual = firstOfElement_.find(entry.key)->second;
    if (firstEqual == &entry) firstEqual = entry.nextEqual;
  }
  auto* next = static_cast<Entry*>(entry.next);
  if (entry.previous)
    entry.previous->next = next;
  else
    first_ = next;
  (next ? next->previous : last_) = entry.previous;
  --size_;
  releaseOwner(entry);
  Owned<Entry>(&entry).reset();
}

void SelList::clear() noexcept {
  for (Entry* entry = first_; entry;) {
    // Read before the entry is freed. The map still names freed entries until it is cleared at the
    // end, so nothing in this loop may search it.
    Entry* next = static_cast<Entry*>(entry->next);
    releaseOwner(*entry);
    Owned<Entry>(entry).reset();
    entry = next;
  }
  first_ = last_ = nullptr;
  size_ = 0;
  firstOfElement_.clear();
}

bool describeItem(const Graph* graph, const DetNodeRef& ref, SelItem& item) {
  const DetNode* node = LockDetNodeRef(&ref);
  if (!node) return false;
  // From here on the item is overwritten, even if the answer turns out false for a missing
  // annotation; a stale reference leaves it as it was. The reset also leaves a plain element with
  // no handles.
  item = {};
  item.layer = ref.layer;
  item.objectID = node->objectID;
  item.seriesID = node->seriesID;
  item.groupID = node->groupID;
  item.ref = ref;
  item.bounds = node->bounds;
  if (isAnnotationObject(node->objectID)) {
    // Never the node's extra bytes: a text box keeps its placement there, or nothing when it is framed.
    const Graph* owner = ref.list->graph() ? ref.list->graph() : graph;
    // An annotation's node carries the annotation's id in its seriesID.
    anode* annotation = owner ? annotationWithId(*owner, node->seriesID) : nullptr;
    if (!annotation) return false;
    describeAnnotation(*annotation, item);
  }
  // An undo hands the previous place to the annotation's geometry, which for a line is its two end points.
  const bool line = item.kind == KX_ITEM_ANNOTATION && item.handleCount == KX_LINE_HANDLES;
  // The ends are stored as they are, not sorted: a line from (40, 20) to (10, 50) gives {40, 20,
  // 10, 50}, with left greater than right. Sorting them would lose which end is which.
  item.previousBounds = line ? Rect{item.ptStart.x, item.ptStart.y, item.ptEnd.x, item.ptEnd.y} : item.bounds;
  return true;
}

}  // namespace kx

using namespace kx;

SelList* Select_AllocList() try { return makeOwned<SelList>().release(); } catch (const std::bad_alloc&) {
  return nullptr;
}

uint16_t Select_FreeList(SelList* list) {
  // The destructor clears the list, so the geometry records go too, and item pointers taken from
  // the list are dead afterwards.
  Owned<SelList>(list).reset();
  return 1;
}

KxResult Select_ClearList(SelList* list) {
  if (!list) return E00_INVALID_NULL_ARG;
  list->clear();
  return E00_OK;
}

SelList* Select_DuplicateList(const SelList* list) try {
  if (!list) return nullptr;
  // If memory runs out midway, the items copied so far are freed with their records, and the
  // caller gets null rather than part of a list.
  Owned<SelList> copy = makeOwned<SelList>();
  for (const SelItem& item : *list) {
    // A movable item's copy owns a record of its own; an annotation stays the graph's, so both items name it.
    Owned<geode> geometry;
    SelItem duplicate = item;
    if (item.kind == KX_ITEM_MOVABLE && item.owner.geometry) {
      geometry = makeOwned<geode>(*item.owner.geometry);
      duplicate.owner.geometry = geometry.get();
    }
    copy->append(duplicate);
    static_cast<void>(geometry.release());  // The copy's item owns it now.
  }
  return copy.release();
} catch (const std::bad_alloc&) {
  return nullptr;
}

SelItem* Select_AddItem(GraphPtr graph, SelList* list, const DetNodeRef* ref) try {
  if (!list || !ref) return nullptr;
  // An element already selected on that layer gives back its existing item, unchanged, even when
  // the reference names another primitive of it.
  if (SelItem* selected = Select_SearchList(list, ref)) return selected;
  return addItem(graph, *list, *ref);
} catch (const std::bad_alloc&) {
  return nullptr;
}

SelItem* Select_AddItem_NoDupeCheck(GraphPtr graph, SelList* list, const DetNodeRef* ref,
                                    SelItem** tail) try {
  if (!list || !ref) return nullptr;
  SelItem* added = addItem(graph, *list, *ref);
  // The tail is an output, written when an item was added. It does not choose the place, which is
  // the end of the list.
  if (added && tail) *tail = added;
  return added;
} catch (const std::bad_alloc&) {
  return nullptr;
}

KxResult Select_RemoveItem(SelList* list, const SelItem* item) {
  if (!list || !item) return E00_INVALID_NULL_ARG;
  // Matches by layer and element, so the item passed may come from another list. If the element
  // was added twice, the first of its items goes, which need not be the one passed.
  SelItem* equal = list->find(item->layer, elementOf(*item));
  if (!equal) return EDR_ITEM_NOT_FOUND;
  list->erase(*equal);
  return E00_OK;
}

SelItem* Select_SearchList(const SelList* list, const DetNodeRef* ref) {
  const DetNode* node = list ? LockDetNodeRef(ref) : nullptr;
  return node ? list->find(ref->layer, elementOf(*node)) : nullptr;
}

uint16_t Select_SearchGroupList(const SelList* list, const DetNodeRef* ref) {
  return Select_SearchList(list, ref) ? 1 : 0;
}

void* CheckGroupsForMatch(const SelList*, const DetNodeRef*) { return nullptr; }

KxResult Select_Group(SelList*) { return E00_NOT_IMPLEMENTED; }

KxResult Select_UnGroup(SelList*) { return E00_NOT_IMPLEMENTED; }

SelItem* Select_GetFirstItem(const SelList* list, uint16_t) { return list ? list->first() : nullptr; }

SelItem* Select_GetNextItem(const SelItem* item, uint16_t) {
  // A layer of 32768 or more reads as negative and ends the walk there, even with items after it.
  // The list's iterator steps through this function, so range loops over a list end there as well.
  return item && static_cast<int16_t>(item->layer) >= 0 ? item->next : nullptr;
}

// ---- Queries ----

uint16_t Select_IsEqual(const SelItem* a, const SelItem* b) {
  // Two items for different primitives of one element are equal; two null items are not.
  return a && b && a->layer == b->layer && elementOf(*a) == elementOf(*b) ? 1 : 0;
}

uint16_t Select_IsObjectSelected(const SelList* list, uint16_t objectId) {
  if (!list) return 0;
  for (const SelItem& item : *list)
    if (item.objectID == objectId) return 1;
  return 0;
}

int16_t Select_GetSelectedSeriesID(const SelList* list) {
  const SelItem* first = Select_GetFirstItem(list, 0);
  // The first item alone decides. A negative id reads as -1, the same as an empty list.
  return first && first->seriesID >= 0 ? first->seriesID : int16_t{-1};
}

uint16_t IsMarkerSelected(const SelList* list) {
  const SelItem* first = Select_GetFirstItem(list, 0);
  // Judged by the first item alone: a groupID below zero gives 1, and an empty list gives 0.
  return first && first->groupID < 0 ? 1 : 0;
}

void Item2DetRef(const SelItem* item, DetNodeRef* ref) {
  // Without an item, only the offset is cleared; the other fields of the reference keep what they
  // held.
  if (!ref) return;
  if (item)
    *ref = item->ref;
  else
    ref->offset = 0;
}

void GetFirstDetNodeRef(const SelList* list, DetNodeRef* ref) {
  Item2DetRef(Select_GetFirstItem(list, 0), ref);
}

KxResult Select_GetListBounds(const SelList* list, Rect* bounds) {
  if (!list || !bounds) return E00_INVALID_NULL_ARG;
  *bounds = {};
  // Lets the first item replace the zero box instead of joining it, which would stretch the bounds
  // to the origin. Top is above bottom, so the union takes the greater top and the lesser bottom:
  // {0, 100, 50, 20} and {30, 80, 90, 10} give {0, 100, 90, 10}. An empty list gives the zero box
  // and E00_OK.
  bool any = false;
  for (const SelItem& item : *list) {
    const Rect& r = item.bounds;
    *bounds = any ? Rect{std::min(bounds->left, r.left), std::max(bounds->top, r.top),
                         std::max(bounds->right, r.right), std::min(bounds->bottom, r.bottom)}
                  : r;
    any = true;
  }
  return E00_OK;
}

uint16_t Select_GetListInfo(const SelList* list, uint16_t what) {
  if (!list) return 0;
  const auto ofKind = [&](uint16_t kind) {
    return countItems(*list, [kind](const SelItem& item) { return item.kind == kind; });
  };
  switch (what) {
    // Taken from the stored size, without walking the list as the other counts do.
    case KX_COUNT_ITEMS: return saturate<uint16_t>(list->size());
    case KX_COUNT_ANNOTATIONS:
      return countItems(*list, [](const SelItem& item) {
        return item.kind == KX_ITEM_ANNOTATION || item.objectID == KX_OBJ_TEXT_CHART_ANNOTATION;
      });
    case KX_COUNT_MOVABLE_OBJECTS: return ofKind(KX_ITEM_MOVABLE);
    case KX_COUNT_ELEMENTS:
    case KX_COUNT_FIXED: return ofKind(KX_ITEM_ELEMENT);
    case KX_COUNT_GROUP_ITEMS: return ofKind(KX_ITEM_GROUP);
    case KX_COUNT_ARRANGEABLE:
      return countItems(*list, [](const SelItem& item) {
        return item.kind == KX_ITEM_ANNOTATION || item.kind == KX_ITEM_MOVABLE || item.kind == KX_ITEM_GROUP;
      });
    case KX_COUNT_TEXT_BOXES:
      return countItems(*list, [](const SelItem& item) {
        return item.kind == KX_ITEM_MOVABLE && IsObjectATextBox(wrap16(item.objectID));
      });
    case KX_COUNT_GROUPS: return kNoGroup;
    // The looks are those that the graph still holds: a node's own pointers may dangle.
    case KX_COUNT_WITH_LINE:
      return countByLooks(*list,
                          [](const SelItem&, const NodeLooks& looks) { return looks.line != nullptr; });
    case KX_COUNT_WITH_AREA:
      // A series line is left out even when its node holds an area look.
      return countByLooks(*list, [](const SelItem& item, const NodeLooks& looks) {
        return item.objectID != KX_OBJ_SERIES_LINE && looks.area != nullptr;
      });
    case KX_COUNT_WITH_FONT:
      return countByLooks(*list,
                          [](const SelItem&, const NodeLooks& looks) { return looks.font != nullptr; });
    // An unknown request gives 65535, which is also what a clamped count gives.
    default: return UINT16_MAX;
  }
}
