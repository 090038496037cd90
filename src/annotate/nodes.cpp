// The annotation list: its order is the stacking order, the tail at the bottom and the head on top.
#include "annotate/nodes.h"

#include <cstring>

#include "annotate/geometry.h"
#include "graph/detection/det_list.h"
#include "graph/device_binding.h"
#include "kxsdk/drawing.h"
#include "kxsdk/geometry.h"
#include "kxsdk/memory.h"
#include "runtime/geometry/poly_block.h"

namespace kx {
namespace {

AnodeMasterRec& masterOf(GraphPtr graph) { return graph->anodeMaster; }

// The looks that every new annotation of the kind copies from the graph's defaults. Lines are drawn solid.
void giveLooks(Graph& graph, anode& node) {
  // The kind's flags decide which looks it gets; a look without its flag is left unset.
  const uint8_t looks = anodeKind(node.nodeType).looks;
  const AnodeMasterRec& master = graph.anodeMaster;
  // The dash style is cleared on the clone, so the graph's default line keeps its own style for
  // other uses.
  const auto solidLine = [&master] {
    LinePtr line = cloneLook(master.defaultLine);
    line->dashStyle = 0;
    return line;
  };
  if (looks & kAnodeFont) node.pFont = cloneLook(master.defaultFont);
  if (looks & kAnodeArea) node.pArea = cloneLook(master.defaultArea);
  if (looks & kAnodeLine) node.pLine = solidLine();
  if (looks & kAnodeSecondLooks) {
    node.text.pArea2 = cloneLook(master.defaultArea);
    node.text.pLine2 = solidLine();
  }
}

// Makes an annotation of the kind, lets `fill` set it up and links it on top; null when that fails.
template <class Fill>
anode* create(GraphPtr graph, int16_t kind, Fill&& fill) noexcept {
  // The record stays owned here until `release`, so a failed allocation in giveLooks or `fill`
  // frees it with nothing linked. Kind and looks are set before `fill`, which may therefore use
  // them, and linking comes last, so the list receives a finished annotation. Being noexcept, this
  // turns only a lack of memory into null.
  if (!graph) return nullptr;
  try {
    Owned<anode> node = AllocAnode(graph);
    if (!node) return nullptr;
    node->nodeType = kind;
    giveLooks(*graph, *node);
    fill(*node);
    return InsertAnode(graph, node.release());
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

// A private copy of the points that the block's size holds.
OwnedBlock<> copyPoints(const PolyBlock* points) {
  // The points must lie in a block whose size SizeOfPtr can tell. No points give no block, which
  // newPolygon stores as it is.
  if (!points) return nullptr;
  const size_t available = SizeOfPtr(points);
  // The stated size is cut to what the block holds and raised to at least one PolyBlock. With 100
  // bytes available and a `usedSize` of 400, 100 bytes are copied, provided a PolyBlock is no
  // larger than that.
  const size_t used = std::max(std::min<size_t>(points->usedSize, available), sizeof(PolyBlock));
  OwnedBlock<> copy(allocateBlock(used));
  // Clearing first matters when the source is shorter than a PolyBlock: the copy below then fills
  // just part of the block, and the rest reads as zeros.
  std::memset(copy.get(), 0, used);
  std::memcpy(copy.get(), points, std::min(used, available));
  // The copy states its own size, so later readers do not go by a larger figure taken from the
  // source.
  static_cast<PolyBlock*>(copy.get())->usedSize = static_cast<uint32_t>(used);
  return copy;
}

// Closes the outline for KX_NODE_POLYGON alone; freehand drawings and polylines stay open. The
// points are in place before the bounds are computed from them.
anode* newPolygon(GraphPtr graph, int16_t kind, const PolyBlock* points) {
  return create(graph, kind, [kind, points](anode& node) {
    node.polygon.closed = kind == KX_NODE_POLYGON;
    node.polygon.hPoly = copyPoints(points);
    CalcPolyAnodeBounds(&node);
  });
}

anode* newWedge(GraphPtr graph, int16_t kind, const WedgeInfo* wedge) {
  if (!wedge) return nullptr;
  return create(graph, kind, [wedge](anode& node) {
    node.wedge = *wedge;
    node.rect = wedge->rect;
  });
}

// Takes the annotation out of the list's links; its id stays indexed, for a move that links it again.
void detach(AnodeMasterRec& master, anode* annotation) {
  // The neighbours are joined to each other first, then an end that pointed here steps inwards:
  // the head to `pPrev`, the tail to `pNext`. For a sole annotation both are null, which leaves
  // the list empty. The annotation's links are cleared last because the lines before read them.
  if (annotation->pPrev) annotation->pPrev->pNext = annotation->pNext;
  if (annotation->pNext) annotation->pNext->pPrev = annotation->pPrev;
  if (master.head == annotation) master.head = annotation->pPrev;
  if (master.tail == annotation) master.tail = annotation->pNext;
  annotation->pPrev = annotation->pNext = nullptr;
}

// Links the annotation at the list's `end`, `outwards` being the link that points past that end.
void linkAt(AnodeMasterRec& master, anode* annotation, anode* AnodeMasterRec::*end,
            anode* AnodeMasterRec::*otherEnd, anode* anode::*outwards, anode* anode::*inwards) {
  // The annotation must not be linked yet, as its old links are overwritten unread. At the head,
  // `outwards` is `pNext`: the new one's `pNext` becomes null, its `pPrev` the old head, and the
  // old head's `pNext` the new one.
  annotation->*outwards = nullptr;
  annotation->*inwards = master.*end;
  if (master.*end) (master.*end)->*outwards = annotation;
  master.*end = annotation;
  // In an empty list the first annotation is both head and tail.
  if (!(master.*otherEnd)) master.*otherEnd = annotation;
}

void linkAtHead(AnodeMasterRec& master, anode* annotation) {
  linkAt(master, annotation, &AnodeMasterRec::head, &AnodeMasterRec::tail, &anode::pNext, &anode::pPrev);
}

void linkAtTail(AnodeMasterRec& master, anode* annotation) {
  linkAt(master, annotation, &AnodeMasterRec::tail, &AnodeMasterRec::head, &anode::pPrev, &anode::pNext);
}

bool removeNodesOf(DetList& list, int id) noexcept {
  bool removed = false;
  for (auto at = list.begin(); at != list.end();) {
    DetNode& node = *at;
    ++at;  // The unlinked node keeps its bytes and its link onwards.
    // Both tests are needed: `seriesID` is an annotation's id on annotation objects only, and a
    // chart element may have the same number as its series.
    if (isAnnotationObject(node.objectID) && node.seriesID == id) {
      list.remove(list.offsetOf(&node));
      removed = true;
    }
  }
  return removed;
}

// Swaps the annotation with its neighbour on the `ahead` side: towards the head (pNext) or the tail (pPrev).
// The one at that end (`end`) stays.
anode* moveOnePlace(Graph& graph, anode* annotation, anode* anode::*ahead, anode* anode::*behind,
                    anode* AnodeMasterRec::*end) {
  if (!annotation) return annotation;
  anode* neighbour = annotation->*ahead;
  if (!neighbour) return annotation;
  // With A, B, C from tail to head, moving A forward has B as neighbour and C beyond. Detaching
  // leaves B, C with B as the tail; A is then linked between them, giving B, A, C. Detaching also
  // corrects the end that the annotation leaves, so below only `end` may need setting.
  detach(graph.anodeMaster, annotation);
  anode* beyond = neighbour->*ahead;
  annotation->*ahead = beyond;
  if (beyond)
    beyond->*behind = annotation;
  else
    graph.anodeMaster.*end = annotation;
  neighbour->*ahead = annotation;
  annotation->*behind = neighbour;
  return annotation;
}

}  // namespace

int16_t AnodeKindToObjectID(int16_t kind) {
  const int16_t object = anodeObjectId(kind);
  return object == KX_OBJ_NONE ? int16_t{0} : object;
}

namespace {

// The block has one byte more than the text for the terminator, so a null text of length 0 still
// becomes a valid empty string.
OwnedBlock<char> copyOf(const char* text, size_t length) {
  OwnedBlock<char> copy(static_cast<char*>(allocateBlock(length + 1)));
  if (length) std::memcpy(copy.get(), text, length);
  copy.get()[length] = '\0';
  return copy;
}

}  // namespace

OwnedBlock<char> copyTextBlock(const char* text) {
  return copyOf(text, text ? strnlen(text, SizeOfPtr(text)) : 0);
}

OwnedBlock<char> copyHostText(const char* text) { return copyOf(text, text ? std::strlen(text) : 0); }

// The lists are searched by the annotation's id, so this has to run while the record can still be
// read.
void unlinkDetectionOf(Graph& graph, const anode& annotation) noexcept {
  for (DetList* list : graph.editing.detLists)
    if (list) removeNodesOf(*list, annotation.id);
}

// Links at the bottom of the stack, where InsertAnode links on top. Either way the id is indexed
// together with the linking, so that a lookup by id finds the annotation.
void AppendAnode(GraphPtr graph, anode* annotation) {
  if (!graph || !annotation) return;
  linkAtTail(masterOf(graph), annotation);
  indexAnnotation(*graph, *annotation);
}

// Takes the annotation out of both list and index but does not free it; the memory is then the
// caller's concern.
void UnlinkAnode(GraphPtr graph, anode* annotation) {
  if (!graph || !annotation) return;
  detach(masterOf(graph), annotation);
  unindexAnnotation(*graph, *annotation);
}

anode* BringAnodeForward(GraphPtr graph, anode* annotation) {
  return graph ? moveOnePlace(*graph, annotation, &anode::pNext, &anode::pPrev, &AnodeMasterRec::head)
               : annotation;
}

anode* SendAnodeBackward(GraphPtr graph, anode* annotation) {
  return graph ? moveOnePlace(*graph, annotation, &anode::pPrev, &anode::pNext, &AnodeMasterRec::tail)
               : annotation;
}

anode* BringAnodeToFront(GraphPtr graph, anode* annotation) {
  if (!graph || !annotation) return annotation;
  // linkAt needs an unlinked annotation, so it is detached first. That also holds for one already
  // on top: it gives up the head and gets it back. The index is left alone since the id does not
  // change.
  detach(masterOf(graph), annotation);
  linkAtHead(masterOf(graph), annotation);
  return annotation;
}

anode* SendAnodeToBack(GraphPtr graph, anode* annotation) {
  if (!graph || !annotation) return annotation;
  detach(masterOf(graph), annotation);
  linkAtTail(masterOf(graph), annotation);
  return annotation;
}

Owned<anode> AllocAnode(GraphPtr graph) {
  // An id of 0 means that none is free, which is also why AnodeHdl2ID can answer 0 for no
  // annotation.
  const uint16_t id = NextFreeAnodeID(graph);
  if (!id) return nullptr;
  Owned<anode> node = makeOwned<anode>();
  node->id = id;
  return node;
}

anode* NewArcAnode(GraphPtr graph, const WedgeInfo* wedge) { return newWedge(graph, KX_NODE_ARC, wedge); }
anode* NewWedgeAnode(GraphPtr graph, const WedgeInfo* wedge) { return newWedge(graph, KX_NODE_WEDGE, wedge); }

anode* NewArrowAnode(GraphPtr graph, Point start, Point end) {
  return create(graph, KX_NODE_ARROW, [start, end](anode& node) {
    node.ptStart = start;
    node.ptEnd = end;
    // The arrow's measures are set before the outline, from which `rect` is then taken.
    node.arrow = kDefaultArrow;
    CalcArrowOutline(&node);
  });
}

anode* NewLineAnode(GraphPtr graph, Point start, Point end) {
  return create(graph, KX_NODE_LINE, [start, end](anode& node) {
    node.ptStart = start;
    node.ptEnd = end;
    node.line = {.boundsWidth = 0, .arrowAtStart = 0, .arrowAtEnd = 0, .arrowHeadSize = 30};
    CalcLineAnodeBounds(&node);
  });
}

anode* NewEllipseAnode(GraphPtr graph, const Rect* rect) {
  if (!rect) return nullptr;
  return create(graph, KX_NODE_ELLIPSE, [rect](anode& node) { node.rect = *rect; });
}

anode* NewRectAnode(GraphPtr graph, const Rect* rect, uint16_t radius) {
  if (!rect) return nullptr;
  // A radius of 0 makes a plain rectangle; any other makes the rounded kind, and with it whatever
  // looks that kind has.
  const int16_t kind = radius ? KX_NODE_ROUNDED_RECTANGLE : KX_NODE_RECTANGLE;
  return create(graph, kind, [rect, radius](anode& node) {
    node.rect = *rect;
    node.cornerRadius = static_cast<int16_t>(radius);
  });
}

anode* NewFreehandAnode(GraphPtr graph, const PolyBlock* points) {
  return newPolygon(graph, KX_NODE_FREEHAND, points);
}
anode* NewPolygonAnode(GraphPtr graph, const PolyBlock* points) {
  return newPolygon(graph, KX_NODE_POLYGON, points);
}
anode* NewPolylineAnode(GraphPtr graph, const PolyBlock* points) {
  return newPolygon(graph, KX_NODE_POLYLINE, points);
}

void ReplaceAnodeText(DrawEnv* env, anode* annotation, const char* text) {
  if (!annotation || !isTextKind(annotation->nodeType)) return;
  AnodeText& part = annotation->text;
  // Measures a paragraph in device units, wrapped to the width the box has there. The width is
  // taken without its sign, so a rectangle that comes out with left and right exchanged measures
  // the same.
  const auto heightOf = [&](const char* paragraph) {
    Rect device = annotation->rect;
    vdRect(env, &device);
    const auto width = static_cast<uint16_t>(std::abs(device.right - device.left));
    return GetParaHeight(env, annotation->pFont.get(), paragraph ? paragraph : "", width);
  };
  int oldHeight = 0;
  if (text) {
    // The copy comes first: the text given may be the annotation's own.
    OwnedBlock<char> copy = copyHostText(text);
    // The old text is measured before the next line replaces and frees it. An annotation that had
    // none counts as height 0, so its box grows by the full height of the new text.
    if (part.hText) oldHeight = heightOf(part.hText.get());
    part.hText = std::move(copy);
  }
  const int newHeight = heightOf(part.hText.get());
  if (newHeight == oldHeight) return;  // Not rounded through device units for nothing.
  // If the old text took 40 device units and the new one takes 70, the bottom moves down by 30;
  // the other sides are changed by no more than the conversion to device units and back.
  Rect device = annotation->rect;
  vdRect(env, &device);
  device.bottom += newHeight - oldHeight;  // Device y grows downwards: the box grows at its bottom.
  dvRect(env, &device);
  annotation->rect = device;
}

}  // namespace kx

using namespace kx;

// The numbers are given out one by one and do not follow from the enumerators' values. Plain kinds
// give -1, while kinds with points or with no view share 0.
int16_t NodeType2Union(int16_t kind) {
  switch (anodeKind(kind).view) {
    case AnodeView::text: return 4;
    case AnodeView::polygon: return 1;
    case AnodeView::wedge: return 2;
    case AnodeView::region: return 3;
    case AnodeView::group: return 6;
    case AnodeView::plain: return -1;
    case AnodeView::none:
    case AnodeView::points: return 0;
  }
  return 0;
}

anode* InsertAnode(GraphPtr graph, anode* annotation) {
  if (!graph || !annotation) return annotation;
  linkAtHead(graph->anodeMaster, annotation);
  indexAnnotation(*graph, *annotation);
  return annotation;
}

// Null starts at the bottom, so a loop that begins with null and feeds each answer back visits the
// annotations from bottom to top. It must stop at the first null, as passing that on would begin
// again.
anode* NextAnnotation(GraphPtr graph, const anode* annotation) {
  if (!graph) return nullptr;
  return annotation ? annotation->pNext : graph->anodeMaster.tail;
}

// Positions count from 1 at the bottom. In a list of three, position 3 takes two steps from the
// tail to the head, and position 4 runs off the end and gives null.
anode* MessageNumToAnode(GraphPtr graph, int16_t position) {
  if (!graph || position < 1) return nullptr;
  anode* node = graph->anodeMaster.tail;
  for (int at = 1; node && at < position; ++at) node = node->pNext;
  return node;
}

// The inverse of MessageNumToAnode: counts the annotation and those below it, so the tail is 1 and
// null is 0.
int16_t AnodeToMessageNum(const anode* annotation) {
  int16_t position = 0;
  for (; annotation; annotation = annotation->pPrev) ++position;
  return position;
}

anode* ID2AnodeHdl(GraphPtr graph, uint16_t id) {
  return graph ? annotationWithIdFromTail(*graph, id) : nullptr;
}

uint16_t AnodeHdl2ID(const anode* annotation) { return annotation ? annotation->id : 0; }

// Several annotations can share a number, since NewTextAnode gives each new one 50; the lowest in
// the stack is then found.
anode* GetAnodeFromTextboxID(GraphPtr graph, int16_t textboxID) {
  if (!graph) return nullptr;
  // Only a text kind has the field; in the others its bytes are another kind's.
  for (anode* node = graph->anodeMaster.tail; node; node = node->pNext)
    if (isTextKind(node->nodeType) && node->text.textboxID == textboxID) return node;
  return nullptr;
}

// Renumbers just the annotation that the search finds first; others with the same old number keep
// it.
uint16_t ChangeQevTextboxID(GraphPtr graph, int16_t oldID, int16_t newID) {
  anode* node = GetAnodeFromTextboxID(graph, oldID);
  if (!node) return 0;
  node->text.textboxID = newID;
  return 1;
}

uint16_t NextFreeAnodeID(GraphPtr graph) { return graph ? lowestFreeAnnotationId(*graph) : 0; }

uint16_t IsAnode(const DetNode* node) { return node && isAnnotationObject(node->objectID) ? 1 : 0; }

anode* DetNode2Anode(const DetNode* node) {
  // The node's series is the annotation's id; its extra bytes are the drawer's and may hold anything.
  if (!node || !isAnnotationObject(static_cast<int16_t>(node->objectID))) return nullptr;
  // A node does not name its graph, so the graph is reached through the list that holds it. A node
  // in no list gives null.
  const DetList* list = listHolding(node);
  const Graph* graph = list ? list->graph() : nullptr;
  return graph ? annotationWithId(*graph, node->seriesID) : nullptr;
}

anode* NewTextAnode(GraphPtr graph, const Rect* rect, const char* text) {
  if (!rect) return nullptr;
  return create(graph, KX_NODE_TEXT_BOX, [rect, text](anode& node) {
    AnodeText& part = node.text;
    // A null text is stored as an empty string, not as a missing one. The rectangle is kept as
    // given and is not fitted to the text's height.
    part.hText = copyHostText(text);
    node.rect = *rect;
    part.margins = {60, 60, 60, 60};
    part.balloonWidthPct = part.balloonHeightPct = 65;
    part.textboxID = 50;
    part.bulletParam = 0;
    part.bulletSize = 24;
    part.bulletGap = 60;
    part.bulletShape = 1;
    part.frameDepth = 150;
  });
}

KxResult GetAnnotationText(GraphPtr graph, uint16_t id, char* buffer, uint16_t* size) {
  const anode* node = ID2AnodeHdl(graph, id);
  if (!node || !isTextKind(node->nodeType)) return E00_RANGE_ERROR;
  if (!size) return E00_INVALID_NULL_ARG;
  const char* text = node->text.hText ? node->text.hText.get() : "";
  const size_t length = std::strlen(text);
  // Without a buffer the size needed is reported, terminator included: "abc" gives 4. Longer texts
  // than the count can express report its largest value.
  if (!buffer) {
    *size = saturate<uint16_t>(length + 1);
    return E00_OK;
  }
  // `size` is the buffer's length in bytes. For "abc" a size of 10 copies 3 bytes and clears 7; a
  // size of 3 copies the letters and leaves no room for a terminator, so a caller should pass the
  // size reported before.
  const size_t copied = std::min<size_t>(length, *size);
  std::memcpy(buffer, text, copied);
  std::memset(buffer + copied, 0, *size - copied);
  return E00_OK;
}

KxResult SetAnnotationText(GraphPtr graph, DrawEnv* env, uint16_t id, const char* text) try {
  // The device is bound first because ReplaceAnodeText measures paragraphs in device units.
  KX_BIND_DEVICE(env, graph, KX_LAYER_ANNOTATIONS);
  anode* node = ID2AnodeHdl(graph, id);
  if (!node || !isTextKind(node->nodeType)) return E00_RANGE_ERROR;
  // Null becomes an empty text here, so it erases the annotation's text; passed straight to
  // ReplaceAnodeText, null would keep it.
  const size_t length = text ? std::strlen(text) : 0;
  OwnedBlock<char> block(static_cast<char*>(allocateBlock(length + 1)));
  if (length) std::memcpy(block.get(), text, length);
  block.get()[length] = '\0';
  ReplaceAnodeText(env, node, block.get());
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

// Empties the record without unlinking or freeing it. The pointers are reset, so a second call
// finds nothing left to free.
void FreeAnodeParts(GraphPtr, anode* annotation) {
  if (!annotation) return;
  // Whatever the kind now is, nothing that it owns stays behind.
  annotation->text.hText.reset();
  annotation->text.pArea2.reset();
  annotation->text.pLine2.reset();
  annotation->polygon.hPoly.reset();
  annotation->hRegion.reset();
  annotation->pArea.reset();
  annotation->pLine.reset();
  annotation->pFont.reset();
}

void FreeAnode(GraphPtr graph, anode* annotation) {
  // The check comes before the pointer is used, so one that the graph does not hold as an
  // annotation is ignored.
  if (!graph || !isLiveAnnotation(*graph, annotation)) return;
  // Detection nodes go first, while the id can be read, then the links and the index entry, and
  // the memory last.
  unlinkDetectionOf(*graph, *annotation);
  UnlinkAnode(graph, annotation);
  Owned<anode>{annotation}.reset();
}

void FreeAllAnodes(GraphPtr graph) {
  if (!graph) return;
  AnodeMasterRec& master = graph->anodeMaster;
  for (anode* node = master.head; node;) {
    // The next one down is read before its neighbour is freed. Links back to freed annotations
    // remain during the loop but are not followed, and the ends and the index are cleared together
    // afterwards.
    anode* below = node->pPrev;
    unlinkDetectionOf(*graph, *node);
    Owned<anode>{node}.reset();
    node = below;
  }
  master.head = master.tail = nullptr;
  dropAnnotationIndex(*graph);
}
