// Growing a selection by what belongs with an element: the same object, series, group, look or data item.
// The graph layer is searched, whatever the layer of the element one starts from.
#include <algorithm>
#include <new>
#include <optional>

#include "graph/detection/det_list.h"
#include "graph/graph.h"
#include "graph/selection/sel_list.h"
#include "kxsdk/objects.h"

namespace kx {
namespace {

// What Select_AddRelatedItems and Select_RemoveRelatedItems compare.
enum RelationMode : uint16_t {
  kSameObject = 0,
  kSameSeries = 1,
  kSameGroup = 2,
  // The three look modes must stay next to each other: Select_RemoveRelatedItems tests them as a
  // range.
  kSameArea = 3,
  kSameLine = 4,
  kSameFont = 5,
  kSameDataItem = 6,
};

// As a series, group or object it means that the element has none; as a filter, being negative, it
// lets every object through.
constexpr int16_t kNone = -1;

// The objects that the series, group and area expansions may start from or add. Data texts and
// lines are listed beside the shapes; skippedBeside keeps them apart where needed.
constexpr uint16_t kSeriesRelated[] = {KX_OBJ_DATA_LABEL,
                                       KX_OBJ_DATA_AREA,
                                       KX_OBJ_DATA_ITEM,
                                       KX_OBJ_SERIES_LINE,
                                       KX_OBJ_DATA_MARKER,
                                       KX_OBJ_BAR,
                                       KX_OBJ_BAR_SIDE,
                                       KX_OBJ_BAR_TOP,
                                       KX_OBJ_PIE_SLICE,
                                       KX_OBJ_PIE_RING_WALL,
                                       KX_OBJ_PIE_CRUST,
                                       KX_OBJ_PIE_SIDE,
                                       KX_OBJ_PIE_VALUE_LABEL,
                                       KX_OBJ_DATA3D_LABEL,
                                       KX_OBJ_SCATTER3D_MARKER,
                                       KX_OBJ_DATA_LINE,
                                       KX_OBJ_RISER3D_FACE,
                                       KX_OBJ_RISER3D_FACE + 1,
                                       KX_OBJ_RISER3D_FACE + 2,
                                       KX_OBJ_RISER3D_FACE + 3,
                                       KX_OBJ_RISER3D_FACE + 4,
                                       KX_OBJ_RISER3D_FACE + 5,
                                       KX_OBJ_RISER3D_FACE + 6,
                                       KX_OBJ_RISER3D_FACE + 7,
                                       KX_OBJ_RISER3D_FACE_LAST,
                                       KX_OBJ_RISER3D,
                                       KX_OBJ_RISER3D_ROUND,
                                       KX_OBJ_WATERFALL_SPLIT,
                                       KX_OBJ_WATERFALL_SPLIT + 1,
                                       KX_OBJ_WATERFALL_SPLIT + 2,
                                       KX_OBJ_WATERFALL_SPLIT_LAST,
                                       KX_OBJ_MINIMUM_LINE,
                                       KX_OBJ_MAXIMUM_LINE,
                                       KX_OBJ_STOCK_ITEM};
// Changing the list means changing this count too, so an entry cannot be dropped or added
// unnoticed.
static_assert(std::size(kSeriesRelated) == 34);

// The parts of one data item, which mode kSameDataItem adds together.
bool inAddingFamily(uint16_t object) {
  switch (object) {
    case KX_OBJ_DATA_AREA:
    case KX_OBJ_DATA_LINE:
    case KX_OBJ_DATA_MARKER:
    case KX_OBJ_BAR:
    case KX_OBJ_PIE_SLICE:
    case KX_OBJ_PIE_CRUST:
    case KX_OBJ_PIE_SIDE:
    case KX_OBJ_PIE_RING_WALL:
    case KX_OBJ_BAR_SIDE:
    case KX_OBJ_BAR_TOP:
    case KX_OBJ_SCATTER3D_MARKER:
    case KX_OBJ_RISER3D:
    case KX_OBJ_RISER3D_ROUND: return true;
    // Takes a whole run of ids, so it depends on the numeric order of the object constants: an
    // object numbered within the run joins the family.
    default: return object >= KX_OBJ_RISER3D_FACE && object <= KX_OBJ_RISER3D_Z_GRID;
  }
}

// Removing takes the grid lines and ticks drawn for the item too.
bool inRemovingFamily(uint16_t object) {
  switch (object) {
    case KX_OBJ_CATEGORY_MAJOR_GRID:
    case KX_OBJ_CATEGORY_MINOR_GRID:
    case KX_OBJ_X_MAJOR_GRID:
    case KX_OBJ_X_MINOR_GRID:
    case KX_OBJ_Y1_MAJOR_GRID:
    case KX_OBJ_Y1_MINOR_GRID:
    case KX_OBJ_Y2_MAJOR_GRID:
    case KX_OBJ_Y2_MINOR_GRID: return true;
    default:
      // The adding family is contained in this one; the ticks are again a run of neighbouring ids.
      return inAddingFamily(object) || (object >= KX_OBJ_Y1_MAJOR_TICK && object <= KX_OBJ_Y2_MINOR_TICK);
  }
}

bool isDataText(int16_t object) {
  return object == KX_OBJ_DATA_LABEL || object == KX_OBJ_DATA3D_LABEL || object == KX_OBJ_PIE_VALUE_LABEL;
}

// What a relation compares, of a node or of an item.
struct Subject {
  ElementId element;
  NodeLooks looks;
};

// Compares by ids alone. A reference without the id in question relates nothing, so two elements
// that both lack a series do not count as being of the same one.
bool relatedIds(uint16_t mode, const ElementId& ref, const ElementId& other, bool (*family)(uint16_t)) {
  switch (mode) {
    case kSameObject: return ref.object != kNone && other.object == ref.object;
    case kSameSeries: return ref.series != kNone && other.series == ref.series;
    case kSameGroup: return ref.group != kNone && other.group == ref.group;
    case kSameDataItem:
      // Series and group must both agree and both objects belong to the family. A bar of series 2,
      // group 3 thus brings in the bar side of 2 and 3 but not that of 2 and 4. One of the two ids
      // may be missing in both elements, but not both ids.
      return (ref.series >= 0 || ref.group >= 0) && family(static_cast<uint16_t>(ref.object)) &&
             family(static_cast<uint16_t>(other.object)) && other.series == ref.series &&
             other.group == ref.group;
    default: return false;
  }
}

bool related(uint16_t mode, const Subject& ref, const Subject& other, int16_t filter,
             bool (*family)(uint16_t)) {
  // The filter narrows each mode to one kind of object, except kSameObject, where the object
  // itself is what is compared.
  if (mode != kSameObject && filter >= 0 && other.element.object != filter) return false;
  // Looks are the same when they are one shared instance, not when their contents agree; a missing
  // look matches nothing.
  const auto sameLook = [](const void* a, const void* b) { return a && a == b; };
  switch (mode) {
    case kSameArea: return sameLook(ref.looks.area, other.looks.area);
    case kSameLine: return sameLook(ref.looks.line, other.looks.line);
    case kSameFont: return sameLook(ref.looks.font, other.looks.font);
    default: return relatedIds(mode, ref.element, other.element, family);
  }
}

// Packs series 2, group 3 into 131075, that is 2 * 65536 + 3. The casts to 16 bits keep a group of
// -1 from spreading its sign over the series half.
constexpr uint32_t keyOfItem(int16_t series, int16_t group) {
  return uint32_t{static_cast<uint16_t>(series)} << 16 | static_cast<uint16_t>(group);
}

// The graph layer's nodes of each series and group, newest first, so that expanding many nodes to their data
// items does not walk the whole layer for each.
class DataItemIndex {
 public:
  // Holds offsets into the list, not pointers, and sees the nodes as they are now: one added to
  // the list later is not found.
  explicit DataItemIndex(DetList& nodes) {
    for (DetNode& node : nodes)
      byItem_[keyOfItem(node.seriesID, node.groupID)].push_back(nodes.offsetOf(&node));
  }
  const Vector<uint32_t>* find(int16_t series, int16_t group) const {
    const auto found = byItem_.find(keyOfItem(series, group));
    return found == byItem_.end() ? nullptr : &found->second;
  }

 private:
  HashMap<uint32_t, Vector<uint32_t>> byItem_;
};

bool comparesLooks(uint16_t mode) { return mode == kSameArea || mode == kSameLine || mode == kSameFont; }

// Adds the nodes related to the reference node; answers how many were handed to Select_AddItem. `live` holds
// the looks of the nodes' graph when the mode compares looks, and is null otherwise.
int addRelated(GraphPtr graph, SelList* list, DetList& nodes, const DetNode& refNode, const DetNodeRef& ref,
               uint16_t mode, int16_t addSelf, int16_t filter, const DataItemIndex* index,
               const LiveLooks* live) {
  // The reference itself is added here or not at all, and is not part of the count.
  if (addSelf) Select_AddItem(graph, list, &ref);
  const auto looksOf = [live](const DetNode& node) { return live ? live->of(node) : NodeLooks{}; };
  // `live` covers the graph of `nodes`. A reference from another list, such as an annotation's,
  // has its looks resolved through the reference itself.
  const Subject reference{elementOf(refNode),
                          ref.list == &nodes || !live ? looksOf(refNode) : liveLooksOf(ref)};
  int count = 0;
  const auto consider = [&](DetNode& node) {
    // Compared by address, so another node with the same ids as the reference is still considered.
    if (&node == &refNode) return;
    if (!related(mode, reference, {elementOf(node), looksOf(node)}, filter, inAddingFamily)) return;
    const DetNodeRef found = nodes.refTo(node, KX_LAYER_GRAPH);
    Select_AddItem(graph, list, &found);
    // Counts each related node, whatever Select_AddItem answers, so one that was already selected
    // counts as well.
    ++count;
  };
  // The index already narrows the nodes to the right series and group; `consider` still checks the
  // family. Without an index the whole layer is walked.
  if (mode == kSameDataItem && index) {
    if (const Vector<uint32_t>* offsets = index->find(refNode.seriesID, refNode.groupID))
      for (uint32_t offset : *offsets)
        if (DetNode* node = nodes.find(offset)) consider(*node);
  } else {
    for (DetNode& node : nodes) consider(node);
  }
  return count;
}

// Whether the series expansion of `object` passes over nodes of `other`.
bool skippedBeside(int16_t object, uint16_t other, bool pairs) {
  // Texts and shapes do not mix: expanding from a data label passes over bars, and expanding from
  // a bar passes over labels.
  if (isDataText(object) != isDataText(static_cast<int16_t>(other))) return true;
  if (!pairs) return false;
  // With `pairs`, lines and markers also stay apart: starting from a data line leaves out the
  // markers, and the other way round. A start from any other object, such as a bar, leaves out
  // neither.
  const bool lineSide = object == KX_OBJ_DATA_LINE || object == KX_OBJ_SERIES_LINE;
  const bool markerSide = object == KX_OBJ_DATA_MARKER || object == KX_OBJ_DATA_ITEM;
  if (lineSide) return other == KX_OBJ_DATA_MARKER || other == KX_OBJ_DATA_ITEM;
  if (markerSide) return other == KX_OBJ_DATA_LINE || other == KX_OBJ_SERIES_LINE;
  return false;
}

// Adds every part of each data item whose node shows the series or group, as the object's sort allows.
template <class Matches>
int16_t addLineRelated(GraphPtr graph, SelList* list, int16_t object, uint16_t allObjects, bool pairs,
                       Matches matches) try {
  // Answers -1 only without a graph layer; a missing list and a lack of memory both give 0, and
  // what was added before memory ran out stays selected.
  DetList* nodes = layerList(graph, KX_LAYER_GRAPH);
  if (!nodes) return -1;
  if (!list) return 0;
  // Built once before the loop: each matching node is expanded to its data item, and a walk of the
  // layer for each would grow with the square of the node count.
  const DataItemIndex index(*nodes);
  for (DetNode& node : *nodes) {
    if (!matches(node) || !Select_IsSeriesRelatedObject(wrap16(node.objectID))) continue;
    if (!allObjects && skippedBeside(object, node.objectID, pairs)) continue;
    // A node already in the list was usually added as part of an earlier node's data item, so
    // expanding it again would bring nothing new.
    if (list->find(KX_LAYER_GRAPH, elementOf(node))) continue;
    // The node adds itself because an object outside the data item family relates to nothing and
    // would otherwise be left out. The looks are null since this mode compares ids only.
    addRelated(graph, list, *nodes, node, nodes->refTo(node, KX_LAYER_GRAPH), kSameDataItem, 1, kNone, &index,
               nullptr);
  }
  return 0;
} catch (const std::bad_alloc&) {
  return 0;
}

}  // namespace
}  // namespace kx

using namespace kx;

int16_t Select_AddRelatedItems(GraphPtr graph, SelList* list, const DetNodeRef* ref, uint16_t mode,
                               int16_t addSelf, int16_t filter) try {
  // -1 tells a dead reference or a missing layer from 0, which means that nothing was added.
  const DetNode* refNode = LockDetNodeRef(ref);
  DetList* nodes = layerList(graph, KX_LAYER_GRAPH);
  if (!refNode || !nodes) return -1;
  if (!list) return 0;
  // The looks are gathered only for the modes that compare them; the id modes run without that
  // work.
  std::optional<LiveLooks> live;
  if (comparesLooks(mode)) live.emplace(nodes->graph());
  // A count beyond 32767 is answered as 32767.
  return saturate<int16_t>(addRelated(graph, list, *nodes, *refNode, *ref, mode, addSelf, filter, nullptr,
                                      live ? &*live : nullptr));
} catch (const std::bad_alloc&) {
  return 0;
}

int16_t Select_RemoveRelatedItems(GraphPtr, SelList* list, const SelItem* item, uint16_t mode,
                                  int16_t filter) {
  if (!list || !item) return 0;
  // Items carry no looks, so the look modes relate nothing.
  const Subject reference{elementOf(*item), {}};
  int count = 0;
  for (SelItem *at = list->first(), *next = nullptr; at; at = next) {
    // The successor is read first, as erasing the item ends the use of its link.
    next = at->next;
    // The item may be one of the list's own. It is passed over here and removed after the loop, so
    // that it can still be compared with the rest, and it is not counted.
    if (Select_IsEqual(at, item)) continue;
    // In a look mode the loop thus removes nothing, and the call takes out the item alone and
    // answers 0.
    if (mode >= kSameArea && mode <= kSameFont) continue;
    if (!related(mode, reference, {elementOf(*at), {}}, filter, inRemovingFamily)) continue;
    list->erase(*at);
    ++count;
  }
  Select_RemoveItem(list, item);
  return saturate<int16_t>(count);
}

int16_t Select_AddSeriesRelatedObjects(GraphPtr graph, SelList* list, int16_t objectId, int16_t series,
                                       uint16_t allObjects) {
  // Passes `pairs` as true, so the lines and the markers of a series are expanded separately
  // unless `allObjects` is set.
  return addLineRelated(graph, list, objectId, allObjects, true,
                        [series](const DetNode& node) { return node.seriesID == series; });
}

int16_t Select_AddGroupsRelatedObjects(GraphPtr graph, SelList* list, int16_t objectId, int16_t group,
                                       uint16_t allObjects) {
  // Passes `pairs` as false: within a group, lines and markers are taken together, and just texts
  // and shapes stay apart.
  return addLineRelated(graph, list, objectId, allObjects, false,
                        [group](const DetNode& node) { return node.groupID == group; });
}

// Goes by the area look, not by any height: it adds the series objects that share the item's area
// instance. The answer is 0 whether or not something was added, and -1 when the layer or the
// item's node is gone.
int16_t Select_AddHeightRelatedObjects(GraphPtr graph, SelList* list, const SelItem* item) try {
  DetList* nodes = layerList(graph, KX_LAYER_GRAPH);
  if (!nodes || !item || !LockDetNodeRef(&item->ref)) return -1;
  if (!list) return 0;
  // A look that the graph no longer holds relates nothing.
  const AreaInst* area = liveLooksOf(item->ref).area;
  if (!area) return 0;
  const LiveLooks live(nodes->graph());
  for (DetNode& node : *nodes) {
    // Each node is judged by its own look here, so the parts of its data item that have another
    // area are not brought along.
    if (live.of(node).area != area || !Select_IsSeriesRelatedObject(wrap16(node.objectID))) continue;
    if (list->find(KX_LAYER_GRAPH, elementOf(node))) continue;
    const DetNodeRef ref = nodes->refTo(node, KX_LAYER_GRAPH);
    Select_AddItem(graph, list, &ref);
  }
  return 0;
} catch (const std::bad_alloc&) {
  return 0;
}

int16_t Select_SelectAllSeriesRelatedObjects(GraphPtr graph, SelList* list, uint16_t) try {
  DetList* nodes = layerList(graph, KX_LAYER_GRAPH);
  if (!nodes) return -1;
  if (!list) return 0;
  // The old selection is dropped only once the layer is known to exist; an answer of -1 leaves it
  // as it was.
  list->clear();
  for (DetNode& node : *nodes) {
    if (!Select_IsSeriesRelatedObject(wrap16(node.objectID))) continue;
    const DetNodeRef ref = nodes->refTo(node, KX_LAYER_GRAPH);
    Select_AddItem(graph, list, &ref);
  }
  return 0;
} catch (const std::bad_alloc&) {
  return 0;
}

uint16_t Select_IsSeriesRelatedObject(int16_t objectId) {
  // Ids come in signed and the table is unsigned, so the cast undoes the callers' wrap16 and ids
  // above 32767 still match.
  return std::find(std::begin(kSeriesRelated), std::end(kSeriesRelated), static_cast<uint16_t>(objectId)) !=
                 std::end(kSeriesRelated)
             ? 1
             : 0;
}
