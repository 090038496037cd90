// An annotation: a shape or a text that a host draws over the chart.
#pragma once

#include "graph/instances.h"
#include "kxsdk/node_kinds.h"
#include "kxsdk/objects.h"
#include "kxsdk/slices.h"

namespace kx {

constexpr bool isTextKind(int kind) {
  return kind == KX_NODE_BALLOON || kind == KX_NODE_TEXT || kind == KX_NODE_TEXT_BOX ||
         kind == KX_NODE_TEXT_CHART || kind == KX_NODE_DOUBLE_TEXT_BOX || kind == KX_NODE_3D_TEXT_BOX;
}

// An annotation has no object id of its own: its kind gives one. KX_OBJ_NONE for a kind without one.
constexpr int16_t anodeObjectId(int kind) {
  switch (kind) {
    case KX_NODE_ARROW: return KX_OBJ_ANNOTATION_ARROW;
    case KX_NODE_BALLOON:
    case KX_NODE_TEXT_BOX: return KX_OBJ_ANNOTATION_TEXT_BOX;
    case KX_NODE_ELLIPSE: return KX_OBJ_ANNOTATION_ELLIPSE;
    case KX_NODE_FREEHAND: return KX_OBJ_ANNOTATION_FREEHAND;
    case KX_NODE_LINE: return KX_OBJ_ANNOTATION_LINE;
    case KX_NODE_POLYGON: return KX_OBJ_ANNOTATION_POLYGON;
    case KX_NODE_RECTANGLE: return KX_OBJ_ANNOTATION_RECTANGLE;
    case KX_NODE_TEXT: return KX_OBJ_ANNOTATION_TEXT;
    case KX_NODE_TEXT_CHART: return KX_OBJ_ANNOTATION_BULLET_LIST;
    case KX_NODE_WEDGE: return KX_OBJ_ANNOTATION_WEDGE;
    case KX_NODE_DOUBLE_TEXT_BOX: return KX_OBJ_ANNOTATION_DOUBLE_BOX;
    case KX_NODE_3D_TEXT_BOX: return KX_OBJ_ANNOTATION_3D_BOX;
    case KX_NODE_ARC: return KX_OBJ_ANNOTATION_ARC;
    case KX_NODE_POLYLINE: return KX_OBJ_ANNOTATION_POLYLINE;
    case KX_NODE_ROUNDED_RECTANGLE: return KX_OBJ_ANNOTATION_ROUNDED_RECTANGLE;
    default: return KX_OBJ_NONE;
  }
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

// The graph's annotation with this id, or null. The detection nodes of an annotation carry its id as their
// series, which is how a hit leads back to it.
anode* annotationWithId(const Graph& graph, int id);

}  // namespace kx
