// The annotation engine: the commands that create, draw, restack and remove annotations, and the attribute
// calls of the annotation class.
#include <algorithm>

#include "annotate/geometry.h"
#include "annotate/nodes.h"
#include "graph/detection/det_list.h"
#include "kxsdk/attributes.h"
#include "runtime/errors.h"

namespace kx {
namespace {

// Radius given to new rounded rectangles, where a plain one passes 0 to the same constructor.
// Drawing scales it for width and height separately.
constexpr int16_t kRoundedCornerRadius = 1300;
// The one answer for a null graph, a missing or stale item and, in list calls, a code outside the
// annotation range or a read that finds no annotation item.
constexpr int16_t kNotHandled = KX_ATTR_NOT_HANDLED;
// Both ends belong to the range: 452 and 515 pass isAnnotationCode, 451 and 516 do not.
constexpr int kFirstAnnotationCode = 452, kLastAnnotationCode = 515;

// Commands carry their list as an untyped pointer. A null list yields no first item, so the loops
// built on this simply do not run.
SelItem* firstItem(void* list) {
  return list ? Select_GetFirstItem(static_cast<SelList*>(list), 0) : nullptr;
}

// The annotation that an item stands for, if it is still one of the graph's.
anode* annotationOf(Graph& graph, const SelItem& item) {
  // The kind is tested first, so the owner is read as an annotation only for annotation items. The
  // liveness test then keeps callers from dereferencing an address whose annotation has since been
  // freed.
  if (item.kind == KX_ITEM_ANNOTATION && isLiveAnnotation(graph, item.owner.annotation))
    return item.owner.annotation;
  return nullptr;
}

// Every selected annotation in list order: the annotation items', then that of a text-chart box's item.
template <class Visit>
void forEachSelected(Graph& graph, void* list, Visit&& visit) {
  // The next item is fetched after the visit, so a visitor may free annotations and clear
  // addresses but must leave the item itself in place.
  for (SelItem* item = firstItem(list); item; item = Select_GetNextItem(item, 0)) {
    if (anode* node = annotationOf(graph, *item)) visit(node, item);
    // This is a second test, not an alternative to the first: a text-chart item names its
    // annotation through the text box id in seriesID, not through an owner address.
    if (item->objectID == KX_OBJ_TEXT_CHART_ANNOTATION)
      if (anode* linked = GetAnodeFromTextboxID(&graph, item->seriesID)) visit(linked, item);
  }
}

// No item of the list keeps the address of a freed annotation.
void forget(SelList* list, const anode* freed) {
  // Only addresses are compared and nothing is read through them. A matching item stays in the
  // list with a null owner, so a walk in progress is not disturbed.
  for (SelItem* item = list ? Select_GetFirstItem(list, 0) : nullptr; item;
       item = Select_GetNextItem(item, 0))
    if (item->kind == KX_ITEM_ANNOTATION && item->owner.annotation == freed) item->owner.annotation = nullptr;
}

// Addresses in the list are cleared before the node is freed, so no item points at freed memory at
// any moment. A null list is allowed; then only the node and the item's detect node go.
void removeOne(Graph& graph, SelList* list, anode* node, SelItem& item) {
  forget(list, node);
  FreeAnode(&graph, node);
  // A text-chart box's own node goes too, so that no hit finds it before the next drawing.
  if (item.ref.list) FreeDetNode(&item.ref);
}

anode* create(Graph& graph, const AnodeCreateRec& in) {
  // The object id also decides how the untyped data is read: a point block for freehand, polygon
  // and polyline, characters for the two text kinds. CreateAnode fills the field by the same
  // grouping, so a new kind that uses data has to be added to both switches.
  switch (in.objectID) {
    case KX_OBJ_ANNOTATION_ARC: return NewArcAnode(&graph, in.wedge);
    case KX_OBJ_ANNOTATION_ARROW: return NewArrowAnode(&graph, in.start, in.end);
    case KX_OBJ_ANNOTATION_ELLIPSE: return NewEllipseAnode(&graph, in.rect);
    case KX_OBJ_ANNOTATION_FREEHAND: return NewFreehandAnode(&graph, static_cast<const PolyBlock*>(in.data));
    case KX_OBJ_ANNOTATION_LINE: return NewLineAnode(&graph, in.start, in.end);
    case KX_OBJ_ANNOTATION_POLYGON: return NewPolygonAnode(&graph, static_cast<const PolyBlock*>(in.data));
    case KX_OBJ_ANNOTATION_POLYLINE: return NewPolylineAnode(&graph, static_cast<const PolyBlock*>(in.data));
    case KX_OBJ_ANNOTATION_RECTANGLE: return NewRectAnode(&graph, in.rect, 0);
    case KX_OBJ_ANNOTATION_ROUNDED_RECTANGLE: return NewRectAnode(&graph, in.rect, kRoundedCornerRadius);
    case KX_OBJ_ANNOTATION_TEXT: {
      anode* node = NewTextAnode(&graph, in.rect, static_cast<const char*>(in.data));
      // Text shares the text box's constructor and differs in its node type, which later selects
      // DrawTxt instead of DrawTBox. The constructor may answer null, hence the test.
      if (node) node->nodeType = KX_NODE_TEXT;
      return node;
    }
    case KX_OBJ_ANNOTATION_TEXT_BOX: return NewTextAnode(&graph, in.rect, static_cast<const char*>(in.data));
    case KX_OBJ_ANNOTATION_WEDGE: return NewWedgeAnode(&graph, in.wedge);
    default: return nullptr;
  }
}

// The z-order move of a restacking command; null for any other command.
using Restack = anode* (*)(GraphPtr, anode*);
Restack restackOf(uint16_t command) {
  switch (command) {
    case KX_ANA_BRING_FORWARD: return BringAnodeForward;
    case KX_ANA_BRING_TO_FRONT: return BringAnodeToFront;
    case KX_ANA_SEND_BACKWARD: return SendAnodeBackward;
    case KX_ANA_SEND_TO_BACK: return SendAnodeToBack;
    default: return nullptr;
  }
}

// The record is both input and output. On success objectID changes from the kind requested to the
// id of the new node, so a caller must set it again before reusing the record.
KxResult createCommand(Graph& graph, AnodeCreateRec* in) {
  anode* node = in ? create(graph, *in) : nullptr;
  // Written on failure too, so the caller finds null there and not a leftover address.
  if (in) in->annotation = node;
  if (!node) {
    reportError(&graph, EAN_MEM_NEWANODE, KX_SEVERITY_ALERT);
    return E00_MEM_ERROR;
  }
  in->objectID = static_cast<int16_t>(node->id);
  return E00_OK;
}

// Drawing the list ignores the record's annotation. Drawing one checks that it is still the
// graph's and otherwise draws nothing; either way the answer is E00_OK.
KxResult drawCommand(Graph& graph, uint16_t command, const AnodeDrawRec* on) {
  if (!on) return E00_INVALID_NULL_ARG;
  if (command == KX_ANA_DRAW_LIST)
    DrawAnodeList(on->env, &graph);
  else if (isLiveAnnotation(graph, on->annotation))
    DrawAnodeByKind(on->env, &graph, on->annotation);
  return E00_OK;
}

void removeAll(Graph& graph, void* list) {
  // Every annotation item loses its address before the nodes go, whether or not it was still live.
  // Only the list passed in is covered.
  for (SelItem* item = firstItem(list); item; item = Select_GetNextItem(item, 0))
    if (item->kind == KX_ITEM_ANNOTATION) item->owner.annotation = nullptr;
  FreeAllAnodes(&graph);
  // The layer's detect nodes refer to the annotations just freed, so the whole list goes with
  // them.
  FreeDetListHandle(&graph.editing.detLists[KX_LAYER_ANNOTATIONS]);
}

void removeSelected(Graph& graph, void* list) {
  // An annotation that two items name is freed once: the first clears the other's address.
  forEachSelected(graph, list, [&](anode* node, SelItem* item) {
    removeOne(graph, static_cast<SelList*>(list), node, *item);
  });
}

void removeItem(Graph& graph, SelItem* item) {
  if (!item) return;
  if (anode* node = annotationOf(graph, *item)) {
    removeOne(graph, item->list, node, *item);
    // The item may belong to no list, in which case removeOne had nothing to search and the
    // address must be cleared here.
    item->owner.annotation = nullptr;
  } else if (item->objectID == KX_OBJ_TEXT_CHART_ANNOTATION) {
    if (anode* linked = GetAnodeFromTextboxID(&graph, item->seriesID))
      removeOne(graph, item->list, linked, *item);
  }
}

// What list and parameter point to depends on the command: normally a selection list, but a single
// item for KX_ANA_REMOVE_ITEM. Restacking is tried first and visits the selection in list order,
// so the last item is moved last.
KxResult runCommand(Graph& graph, void* list, uint16_t command, void* parameter) {
  if (const Restack restack = restackOf(command)) {
    forEachSelected(graph, list, [&](anode* node, SelItem*) { restack(&graph, node); });
    return E00_OK;
  }
  switch (command) {
    case KX_ANA_CREATE: return createCommand(graph, static_cast<AnodeCreateRec*>(parameter));
    case KX_ANA_DRAW_LIST:
    case KX_ANA_DRAW_ONE: return drawCommand(graph, command, static_cast<const AnodeDrawRec*>(parameter));
    case KX_ANA_REMOVE: {
      // A null parameter counts as 0 and removes the selection; a negative flag, such as -1,
      // removes every annotation.
      const int16_t flag = parameter ? *static_cast<const int16_t*>(parameter) : int16_t{0};
      if (flag < 0)
        removeAll(graph, list);
      else
        removeSelected(graph, list);
      return E00_OK;
    }
    case KX_ANA_REMOVE_ITEM: removeItem(graph, static_cast<SelItem*>(list)); return E00_OK;
    default: reportError(&graph, EAN_BADATTR, KX_SEVERITY_ALERT); return E00_RANGE_ERROR;
  }
}

bool isAnnotationCode(uint16_t code) {
  const int16_t signedCode = static_cast<int16_t>(code);
  return signedCode >= kFirstAnnotationCode && signedCode <= kLastAnnotationCode;
}

}  // namespace
}  // namespace kx

using namespace kx;

KxResult FunctionAna(GraphPtr graph, void* list, uint16_t command, void* parameter) {
  if (!graph) {
    reportError(nullptr, EAN_BADGRAPH, KX_SEVERITY_FATAL);
    return E00_INVALID_NULL_ARG;
  }
  // The undo anchor that every command resets records nothing, so there is none to reset.
  return runCommand(*graph, list, command, parameter);
}

// Answers the new annotation's id, or 0 on failure. A null graph skips the undo reset and is
// reported by FunctionAna.
uint16_t CreateAnode(GraphPtr graph, uint16_t objectId, const Rect* rect, char* text, PolyHandle points,
                     const WedgeInfo* wedge, Point start, Point end) {
  if (graph) graph->editing.undoStatus = 0;
  AnodeCreateRec in{};
  in.rect = rect;
  in.objectID = static_cast<int16_t>(objectId);
  in.start = start;
  in.end = end;
  in.wedge = wedge;
  switch (objectId) {
    case KX_OBJ_ANNOTATION_TEXT:
    case KX_OBJ_ANNOTATION_TEXT_BOX: in.data = text; break;
    case KX_OBJ_ANNOTATION_FREEHAND:
    case KX_OBJ_ANNOTATION_POLYGON:
    case KX_OBJ_ANNOTATION_POLYLINE: in.data = points; break;
    default: break;
  }
  if (FunctionAna(graph, nullptr, KX_ANA_CREATE, &in) != E00_OK) return 0;
  return static_cast<uint16_t>(in.objectID);
}

namespace kx {
namespace {

// Shared by the single-item calls and listAttr. The code's range is not checked here; only
// listAttr does that.
int16_t itemAttr(GraphPtr graph, const SelItem* item, uint16_t code, void* value, bool set) {
  if (!graph) {
    reportError(nullptr, EAN_BADGRAPH, KX_SEVERITY_FATAL);
    return kNotHandled;
  }
  anode* node = item ? annotationOf(*graph, *item) : nullptr;
  if (!node) return kNotHandled;
  return set ? SetAnodeAttr(graph, node, code, value) : GetAnodeAttr(graph, node, code, value);
}

// A read goes through the first annotation item; a write through each, answering the last answer.
int16_t listAttr(GraphPtr graph, const SelList* list, uint16_t code, void* value, bool set) {
  if (!graph) {
    reportError(nullptr, EAN_BADGRAPH, KX_SEVERITY_FATAL);
    return kNotHandled;
  }
  if (!isAnnotationCode(code)) {
    reportError(graph, EAN_BADATTR, KX_SEVERITY_FATAL);
    return kNotHandled;
  }
  // The answer for a list without annotation items: a write had nothing to do and counts as done,
  // while a read has no value to give.
  int16_t answer = set ? int16_t{KX_ATTR_DONE} : kNotHandled;
  for (const SelItem* item = list ? Select_GetFirstItem(list, 0) : nullptr; item;
       item = Select_GetNextItem(item, 0)) {
    if (item->kind != KX_ITEM_ANNOTATION) continue;
    answer = itemAttr(graph, item, code, value, set);
    // A read ends at the first annotation item even if its annotation is gone; later items are not
    // tried.
    if (!set) break;
  }
  return answer;
}

}  // namespace
}  // namespace kx

int16_t GetItemAttrAna(GraphPtr graph, const SelItem* item, uint16_t code, void* value) {
  return itemAttr(graph, item, code, value, false);
}
int16_t SetItemAttrAna(GraphPtr graph, const SelItem* item, uint16_t code, void* value) {
  return itemAttr(graph, item, code, value, true);
}
int16_t GetAttrAna(GraphPtr graph, const SelList* list, uint16_t code, void* value) {
  return listAttr(graph, list, code, value, false);
}
int16_t SetAttrAna(GraphPtr graph, const SelList* list, uint16_t code, void* value) {
  return listAttr(graph, list, code, value, true);
}

uint16_t GetObjectMobilityAna(GraphPtr, uint16_t) { return KX_ATTR_ANNOTATION_BOUNDS; }
