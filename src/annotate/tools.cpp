// What an annotation tool calls: commands through the annotation engine, the ways from ids to hits and
// stacking positions, selecting annotations and reshaping them while they are edited.
#include <new>

#include "annotate/geometry.h"
#include "annotate/moving.h"
#include "annotate/nodes.h"
#include "graph/detection/det_list.h"
#include "graph/device_binding.h"
#include "graph/selection/sel_list.h"
#include "kxsdk/annotation_tools.h"
#include "kxsdk/attributes.h"
#include "runtime/errors.h"

namespace kx {
namespace {

// The same sixteen bits as kNotFound: a -1 from DetRef2AnodeID that is passed on as an unsigned id
// arrives as 65535, which SelectAnode_AddItem refuses before any lookup.
constexpr uint16_t kNoId = 65535;
constexpr int16_t kNotFound = -1;

// Every command in this file goes through here. `list` is untyped, so each caller must pair its
// command with the right object: a SelList for the stacking commands, a SelItem for
// KX_ANA_REMOVE_ITEM, null for drawing.
KxResult run(GraphPtr graph, void* list, uint16_t command, void* parameter = nullptr) {
  return FunctionAna(graph, list, command, parameter);
}

}  // namespace

// The ref is emptied before the search, so a failed search leaves an empty ref rather than an old
// one. A null `ref` returns at once, with no error reported.
void FindAnodeDetRef(GraphPtr graph, const anode* annotation, DetNodeRef* ref) {
  if (!ref) return;
  *ref = {};
  DetList* nodes = layerList(graph, KX_LAYER_ANNOTATIONS);
  // The node's series is the annotation's id; its extra bytes are the drawer's.
  if (nodes && isLiveAnnotation(*graph, annotation)) {
    for (DetNode& node : *nodes) {
      // The series is signed and the id is not, so the id is cast before comparing: id 40000
      // matches series -25536. Without the cast, ids above 32767 would never match.
      if (isAnnotationObject(node.objectID) && node.seriesID == static_cast<int16_t>(annotation->id)) {
        *ref = nodes->refTo(node, KX_LAYER_ANNOTATIONS);
        return;
      }
    }
  }
  // Reached when the layer has no list, the annotation is not live, or no node carries its id.
  reportError(graph, EAN_NODETNODEFOUND, KX_SEVERITY_ALERT);
}

}  // namespace kx

using namespace kx;

uint16_t CreatePictureAnode(GraphPtr, uint16_t, uint16_t, void*) { return 0; }

KxResult DrawAllAnodes(DrawEnv* env, GraphPtr graph) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_ANNOTATIONS);
  AnodeDrawRec on{env, nullptr};
  return run(graph, nullptr, KX_ANA_DRAW_LIST, &on);
}

KxResult DrawAnAnode(DrawEnv* env, GraphPtr graph, uint16_t id) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_ANNOTATIONS);
  AnodeDrawRec on{env, ID2AnodeHdl(graph, id)};
  if (!on.annotation) return E00_RANGE_ERROR;
  return run(graph, nullptr, KX_ANA_DRAW_ONE, &on);
}

// Any nonzero `all` becomes -1 and zero becomes 1. The undo status is cleared before the command
// runs, whatever its result.
KxResult Remove(GraphPtr graph, SelList* list, uint16_t all) {
  SetUndoStatus(graph, 0);
  int16_t flag = all ? -1 : 1;
  return run(graph, list, KX_ANA_REMOVE, &flag);
}

KxResult RemoveItem(GraphPtr graph, SelItem* item) { return run(graph, item, KX_ANA_REMOVE_ITEM); }
KxResult BringForward(GraphPtr graph, SelList* list) { return run(graph, list, KX_ANA_BRING_FORWARD); }
KxResult Bring2Front(GraphPtr graph, SelList* list) { return run(graph, list, KX_ANA_BRING_TO_FRONT); }
KxResult SendBackward(GraphPtr graph, SelList* list) { return run(graph, list, KX_ANA_SEND_BACKWARD); }
KxResult Send2Back(GraphPtr graph, SelList* list) { return run(graph, list, KX_ANA_SEND_TO_BACK); }

void AnodeID2DetRef(GraphPtr graph, uint16_t id, DetNodeRef* ref) {
  FindAnodeDetRef(graph, ID2AnodeHdl(graph, id), ref);
}

// Ids above 32767 come back negative, so compare the answer with -1 instead of testing its sign. A
// ref that cannot be locked returns early, since there is then nothing to unlock.
int16_t DetRef2AnodeID(const DetNodeRef* ref) {
  const DetNode* node = LockDetNodeRef(ref);
  if (!node) return kNotFound;
  const anode* annotation = IsAnode(node) ? DetNode2Anode(node) : nullptr;
  UnlockDetNodeRef(ref);
  return annotation ? static_cast<int16_t>(annotation->id) : kNotFound;
}

int16_t AnodeID2ZLayer(GraphPtr graph, uint16_t id) { return AnodeToMessageNum(ID2AnodeHdl(graph, id)); }

uint16_t ZLayer2AnodeID(GraphPtr graph, int16_t position) {
  return AnodeHdl2ID(MessageNumToAnode(graph, position));
}

// Builds the item from the annotation itself, not from a detection node. Answers null for no list,
// an unknown id or failed allocation; otherwise the pointer is to the list's entry, not to the
// local item.
SelItem* SelectAnode_AddItem(GraphPtr graph, SelList* list, uint16_t id) try {
  anode* annotation = id == kNoId ? nullptr : ID2AnodeHdl(graph, id);
  if (!list || !annotation) return nullptr;
  SelItem item{};
  item.layer = KX_LAYER_ANNOTATIONS;
  item.objectID = static_cast<uint16_t>(AnodeKindToObjectID(annotation->nodeType));
  item.seriesID = static_cast<int16_t>(annotation->id);
  item.groupID = KX_ALL;
  item.kind = KX_ITEM_ANNOTATION;
  // The item points at the annotation and holds no copy of it, which is why the setters below
  // check that it still exists before using it.
  item.owner.annotation = annotation;
  item.bounds = annotation->rect;
  // Only lines and arrows carry end points; for other kinds these stay zero from the
  // initialization above.
  if (isLineKind(annotation->nodeType)) {
    item.handleCount = KX_LINE_HANDLES;
    item.ptStart = annotation->ptStart;
    item.ptEnd = annotation->ptEnd;
  } else {
    item.handleCount = KX_RECT_HANDLES;
  }
  return &list->append(item);
} catch (const std::bad_alloc&) {
  return nullptr;
}

// Answers -1 when there is no annotation layer, and 0 for a null list, an empty layer or failed
// allocation.
int16_t SelectAnode_All(GraphPtr graph, SelList* list) try {
  DetList* nodes = layerList(graph, KX_LAYER_ANNOTATIONS);
  if (!nodes) return -1;
  if (!list) return 0;
  int count = 0;
  for (DetNode& node : *nodes) {
    // A text box's frame is recorded without a font; its text is the one to select.
    if (node.objectID == KX_OBJ_ANNOTATION_TEXT_BOX && !node.font) continue;
    const DetNodeRef ref = nodes->refTo(node, KX_LAYER_ANNOTATIONS);
    Select_AddItem(graph, list, &ref);
    ++count;
  }
  // A plain cast could wrap a large count to a negative number, and -1 already has a meaning here.
  return saturate<int16_t>(count);
} catch (const std::bad_alloc&) {
  return 0;
}

KxResult GetRectAnodeInfo(GraphPtr graph, uint16_t id, Rect* rect) {
  const anode* annotation = ID2AnodeHdl(graph, id);
  if (!annotation || !rect) return E00_RANGE_ERROR;
  *rect = annotation->rect;
  // Only the caller's copy is widened; the annotation keeps its own rectangle.
  widenFlatSides(*rect);
  return E00_OK;
}

void SetRectAnodeInfo(GraphPtr graph, SelItem* item, const Rect* rect) {
  if (!graph || !item || !rect || !isLiveAnnotation(*graph, item->owner.annotation)) return;
  Rect value = *rect;
  SetGraphAttrSI(graph, item, KX_ATTR_ANNOTATION_GEOMETRY, &value);
  SetUndoStatus(graph, 1);
}

// The new end points come from the item; `rect` is output only and receives the bounds after they
// are recalculated. Answers 1 when the line was changed and 0 when the item was refused.
int16_t SetLineItemPoints(SelItem* item, int16_t, int16_t, Rect* rect) {
  anode* annotation = item && item->kind == KX_ITEM_ANNOTATION ? item->owner.annotation : nullptr;
  // Without the graph, the item's annotation may have been freed through another list.
  if (!annotationExists(annotation) || !isLineKind(annotation->nodeType)) return 0;
  annotation->ptStart = item->ptStart;
  annotation->ptEnd = item->ptEnd;
  if (annotation->nodeType == KX_NODE_ARROW)
    CalcArrowOutline(annotation);
  else
    CalcLineAnodeBounds(annotation);
  if (rect) *rect = annotation->rect;
  return 1;
}
