// An annotation: a shape or a text that a host draws over the chart.
#pragma once

#include "graph/instances.h"
#include "kxsdk/node_kinds.h"
#include "kxsdk/objects.h"
#include "kxsdk/slices.h"

namespace kx {

// What a kind of annotation is: the object it is drawn and hit as, which part of its record it uses, the
// looks it owns and what travels with it beyond the record when it is packed.
enum class AnodeView : int8_t { none, points, text, polygon, wedge, region, group, plain };
enum class AnodeBlob : uint8_t { none, text, polygon, region };
enum AnodeLooks : uint8_t {
  kAnodeArea = 1,
  kAnodeLine = 2,
  kAnodeFont = 4,
  kAnodeSecondLooks = 8,  // pArea2 and pLine2 of the text view.
  kAnodeShapeLooks = kAnodeArea | kAnodeLine,
  kAnodeTextLooks = kAnodeArea | kAnodeLine | kAnodeFont | kAnodeSecondLooks,
};

struct AnodeKind {
  int16_t objectId;  // KX_OBJ_NONE for a kind that is never drawn.
  AnodeView view;
  uint8_t looks;  // AnodeLooks
  AnodeBlob blob;
};

inline constexpr int kAnodeKindCount = 24;

// By KX_NODE_.
inline constexpr AnodeKind kAnodeKinds[kAnodeKindCount] = {
    {KX_OBJ_ANNOTATION_ARROW, AnodeView::points, kAnodeShapeLooks, AnodeBlob::none},
    {KX_OBJ_ANNOTATION_TEXT_BOX, AnodeView::text, kAnodeTextLooks, AnodeBlob::text},  // balloon
    {KX_OBJ_ANNOTATION_ELLIPSE, AnodeView::plain, kAnodeShapeLooks, AnodeBlob::none},
    {KX_OBJ_ANNOTATION_FREEHAND, AnodeView::polygon, kAnodeShapeLooks, AnodeBlob::polygon},
    {KX_OBJ_NONE, AnodeView::group, 0, AnodeBlob::none},
    {KX_OBJ_ANNOTATION_LINE, AnodeView::points, kAnodeLine, AnodeBlob::none},
    {KX_OBJ_ANNOTATION_POLYGON, AnodeView::polygon, kAnodeShapeLooks, AnodeBlob::polygon},
    {KX_OBJ_ANNOTATION_RECTANGLE, AnodeView::plain, kAnodeShapeLooks, AnodeBlob::none},
    {KX_OBJ_NONE, AnodeView::region, 0, AnodeBlob::region},
    {KX_OBJ_ANNOTATION_TEXT, AnodeView::text, kAnodeTextLooks, AnodeBlob::text},
    {KX_OBJ_ANNOTATION_TEXT_BOX, AnodeView::text, kAnodeTextLooks, AnodeBlob::text},
    {KX_OBJ_ANNOTATION_BULLET_LIST, AnodeView::text, kAnodeTextLooks, AnodeBlob::text},
    {KX_OBJ_ANNOTATION_WEDGE, AnodeView::wedge, kAnodeShapeLooks, AnodeBlob::none},
    {KX_OBJ_NONE, AnodeView::none, 0, AnodeBlob::none},  // wedge crust
    {KX_OBJ_NONE, AnodeView::none, 0, AnodeBlob::none},  // wedge face
    {KX_OBJ_ANNOTATION_DOUBLE_BOX, AnodeView::text, kAnodeTextLooks, AnodeBlob::text},
    {KX_OBJ_ANNOTATION_3D_BOX, AnodeView::text, kAnodeTextLooks, AnodeBlob::text},
    {KX_OBJ_ANNOTATION_ARC, AnodeView::wedge, kAnodeShapeLooks, AnodeBlob::none},
    {KX_OBJ_ANNOTATION_POLYLINE, AnodeView::polygon, kAnodeLine, AnodeBlob::polygon},
    {KX_OBJ_NONE, AnodeView::none, 0, AnodeBlob::none},  // rotated label
    {KX_OBJ_NONE, AnodeView::none, 0, AnodeBlob::none},
    {KX_OBJ_NONE, AnodeView::none, 0, AnodeBlob::none},
    {KX_OBJ_NONE, AnodeView::none, 0, AnodeBlob::none},
    {KX_OBJ_ANNOTATION_ROUNDED_RECTANGLE, AnodeView::plain, kAnodeShapeLooks, AnodeBlob::none},
};

// A kind outside the table is one of nothing.
constexpr AnodeKind anodeKind(int kind) {
  return kind >= 0 && kind < kAnodeKindCount ? kAnodeKinds[kind]
                                             : AnodeKind{KX_OBJ_NONE, AnodeView::none, 0, AnodeBlob::none};
}

constexpr bool isTextKind(int kind) { return anodeKind(kind).view == AnodeView::text; }
constexpr bool isLineKind(int kind) { return anodeKind(kind).view == AnodeView::points; }
constexpr bool isPolygonKind(int kind) { return anodeKind(kind).view == AnodeView::polygon; }

// An annotation has no object id of its own: its kind gives one. KX_OBJ_NONE for a kind without one.
constexpr int16_t anodeObjectId(int kind) { return anodeKind(kind).objectId; }

// The kind that an annotation object id creates; -1 for none.
constexpr int anodeKindOfObject(int objectId) {
  if (objectId == KX_OBJ_ANNOTATION_TEXT_BOX) return KX_NODE_TEXT_BOX;  // Balloons share it.
  for (int kind = 0; kind < kAnodeKindCount; ++kind)
    if (kAnodeKinds[kind].objectId != KX_OBJ_NONE && kAnodeKinds[kind].objectId == objectId) return kind;
  return -1;
}

// The tip is at the annotation's end point and the tail at its start.
struct AnodeArrow {
  double headLength = 0;
  int16_t headHalfWidth = 0;
  int16_t headOffset = 0;  // From the head's base towards the tail, to where the shaft meets the head.
  int16_t shaftHalfWidthHead = 0;
  int16_t tailNotch = 0;
  int16_t shaftHalfWidthTail = 0;
};

struct AnodeLine {
  int16_t boundsWidth = 0;  // Half of it widens the bounds on every side.
  int16_t arrowAtStart = 0, arrowAtEnd = 0;
  int16_t arrowHeadSize = 0;
};

struct AnodeText {
  OwnedBlock<char> hText;
  Box margins{};
  int16_t balloonWidthPct = 0, balloonHeightPct = 0;  // The body's share of the bounds.
  int16_t textboxID = 0;  // A text-chart box; for a balloon also the width of the tail's base.
  // The outer frame, the side faces or the bullets.
  AreaPtr pArea2;
  LinePtr pLine2;
  int16_t bulletParam = 0, bulletSize = 0, bulletGap = 0, bulletShape = 0;
  int16_t frameDepth = 0;  // Between the two frames, or of the side faces.
};

struct AnodePolygon {
  int16_t closed = 0;
  OwnedBlock<> hPoly;
};

// Made by makeOwned. Once it is linked into a graph's list, the graph frees it.
struct anode {
  // Each annotation is known from its making to its freeing, so that a call given an address without its
  // graph can tell whether it still names one. Throws without memory.
  anode();
  ~anode();
  anode(const anode&) = delete;
  anode& operator=(const anode&) = delete;

  int16_t nodeType = KX_NODE_ARROW;
  anode* pPrev = nullptr;  // Towards the tail: below this one.
  anode* pNext = nullptr;
  uint16_t id = 0;  // 1 to 32766, unique within the graph.
  Rect rect{};
  AreaPtr pArea;
  LinePtr pLine;
  FontPtr pFont;

  // Each kind uses only its own of these.
  Point ptStart{}, ptEnd{};  // Arrows and lines.
  AnodeArrow arrow;
  AnodeLine line;
  AnodeText text;
  AnodePolygon polygon;
  WedgeInfo wedge{};  // Arcs too.
  int16_t cornerRadius = 0;
  uint16_t groupValue = 0;
  OwnedBlock<> hRegion;

  // Only copied, saved and loaded.
  int16_t auxWord = 0;
  Rect auxRect{};
};

// The graph's annotation with this id met first from the head, or null. The detection nodes of an annotation
// carry its id as their series, which is how a hit leads back to it.
anode* annotationWithId(const Graph& graph, int id);
// The same met first from the tail.
anode* annotationWithIdFromTail(const Graph& graph, int id);
// The lowest id from 1 to KX_ANNOTATION_MAX_ID that no annotation of the graph carries; 0 when all are taken.
uint16_t lowestFreeAnnotationId(const Graph& graph);

// Keep the graph's index of ids in step with its list: the list's link and unlink calls make them, once the
// annotation is linked and once it is unlinked. Dropping it is for a change of ids made in place.
void indexAnnotation(Graph& graph, anode& annotation) noexcept;
void unindexAnnotation(Graph& graph, const anode& annotation) noexcept;
void dropAnnotationIndex(Graph& graph) noexcept;

// Whether the annotation is one of the graph's list.
bool isLiveAnnotation(const Graph& graph, const anode* annotation);

// Whether the address names an annotation that has been made and not yet freed, in any graph.
bool annotationExists(const anode* annotation) noexcept;

}  // namespace kx
