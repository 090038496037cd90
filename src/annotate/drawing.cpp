// Drawing annotations: each kind through its figure, every primitive carrying the annotation's identity.
#include <cstring>

#include "annotate/geometry.h"
#include "annotate/nodes.h"
#include "draw/text_box_text.h"
#include "graph/device_binding.h"
#include "kxsdk/bitmap_device.h"
#include "kxsdk/drawing.h"
#include "kxsdk/figures.h"
#include "kxsdk/geometry.h"
#include "runtime/geometry/poly_block.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// The arrowheads of a line are drawn under this group, and never recorded for hit testing.
constexpr int16_t kLineHeadGroup = -3;
// A slice of this fill percentage has no hole.
constexpr int16_t kNoHole = 100;

// What every drawing call of an annotation ends with. The extra data is the annotation's address, which the
// detect device keeps behind the node; hits find the annotation by the node's series, its id.
struct Identity {
  uint16_t object;
  int16_t series;
  const anode* self;
};
// The size of the extra data: one address.
constexpr uint16_t kSelfBytes = sizeof(void*);
#define KX_ANODE_IDS id.object, id.series, KX_ALL, &id.self, kSelfBytes

struct Edges {
  int16_t left, top, right, bottom;
};
Edges edgesOf(const Rect& r) { return {wrap16(r.left), wrap16(r.top), wrap16(r.right), wrap16(r.bottom)}; }

KxResult drawPoints(DrawEnv* env, anode& node, const Identity& id) {
  PolyBlock* block = pointBlockOf(node);
  if (!block) return E00_OK;
  const auto points = pointsOf(*block);
  if (points.empty()) return E00_OK;
  Vector<Point16> table;
  try {
    table.reserve(points.size());
  } catch (const std::bad_alloc&) {
    return E00_OK;  // Nothing is drawn without the table.
  }
  for (const Point& p : points) table.push_back({wrap16(p.x), wrap16(p.y)});
  const int16_t count = saturate<int16_t>(table.size());
  switch (node.nodeType) {
    case KX_NODE_POLYGON:
      return DrawPolygon(env, node.pArea.get(), node.pLine.get(), nullptr, count, table.data(), KX_ANODE_IDS,
                         1);
    case KX_NODE_FREEHAND:
      return DrawPolyline(env, node.pArea.get(), node.pLine.get(), nullptr, count, table.data(),
                          KX_ANODE_IDS);
    default: return DrawPolyline(env, nullptr, node.pLine.get(), nullptr, count, table.data(), KX_ANODE_IDS);
  }
}

KxResult drawLine(DrawEnv* env, anode& node, const Identity& id) {
  const LineInst* line = node.pLine.get();
  const int16_t x1 = wrap16(node.ptStart.x), y1 = wrap16(node.ptStart.y);
  const int16_t x2 = wrap16(node.ptEnd.x), y2 = wrap16(node.ptEnd.y);
  KxResult result = DrawLine(env, line, x1, y1, x2, y2, KX_ANODE_IDS);
  const int16_t size = node.line.arrowHeadSize;
  if (node.line.arrowAtEnd)
    result = DrawArrowHead(env, line, x1, y1, x2, y2, size, KX_OBJ_NONE, id.series, kLineHeadGroup, &id.self,
                           kSelfBytes);
  if (node.line.arrowAtStart)
    result = DrawArrowHead(env, line, x2, y2, x1, y1, size, KX_OBJ_NONE, id.series, kLineHeadGroup, &id.self,
                           kSelfBytes);
  return result;
}

}  // namespace

KxResult DrawAnodeByKind(DrawEnv* env, GraphPtr graph, anode* annotation) {
  if (!annotation) return E00_OK;
  anode& node = *annotation;
  const int16_t object = anodeObjectId(node.nodeType);
  if (object == KX_OBJ_NONE) return E00_OK;
  const Identity id{static_cast<uint16_t>(object), static_cast<int16_t>(node.id), annotation};
  AreaInst* area = node.pArea.get();
  LineInst* line = node.pLine.get();
  const FontInst* font = node.pFont.get();
  AnodeText& text = node.text;
  const char* words = text.hText ? text.hText.get() : "";
  const Box& m = text.margins;
  const auto [left, top, right, bottom] = edgesOf(node.rect);
  switch (node.nodeType) {
    case KX_NODE_ARROW: {
      const AnodeArrow& a = node.arrow;
      return DrawAnArrow(env, area, line, wrap16(node.ptStart.x), wrap16(node.ptStart.y),
                         wrap16(node.ptEnd.x), wrap16(node.ptEnd.y), a.headLength, a.headHalfWidth,
                         a.headOffset, a.shaftHalfWidthHead, a.tailNotch, a.shaftHalfWidthTail, KX_ANODE_IDS);
    }
    case KX_NODE_BALLOON:
      return DrawBalloon(env, area, line, font, left, top, right, bottom, 0, 0, words, m.left, m.top, m.right,
                         m.bottom, text.balloonWidthPct, text.balloonHeightPct, text.textboxID, KX_ANODE_IDS);
    case KX_NODE_ELLIPSE: return DrawEllipse(env, area, line, left, top, right, bottom, KX_ANODE_IDS);
    case KX_NODE_RECTANGLE: return DrawRect(env, area, line, left, top, right, bottom, KX_ANODE_IDS);
    case KX_NODE_FREEHAND:
    case KX_NODE_POLYGON:
    case KX_NODE_POLYLINE: return drawPoints(env, node, id);
    case KX_NODE_LINE: return drawLine(env, node, id);
    case KX_NODE_TEXT:
      return DrawTxt(env, area, line, font, left, top, right, bottom, 0, 0, words, KX_ANODE_IDS);
    case KX_NODE_TEXT_BOX: {
      // The box is drawn, and found, as high as its text; its rectangle says so, for the next click and the
      // host, whatever font or text the box has taken since it was last drawn.
      Box fitted{left, top, right, bottom};
      FitBoxHeightToText(env, font, textBoxText(env, font, words, fitted).c_str(), &fitted);
      node.rect.bottom = fitted.bottom;
      return DrawTBox(env, graph, area, line, font, left, top, right, bottom, 0, 0, words,
                      static_cast<uint16_t>(m.left), static_cast<uint16_t>(m.top),
                      static_cast<uint16_t>(m.right), static_cast<uint16_t>(m.bottom), id.object, id.series,
                      KX_ALL);
    }
    case KX_NODE_TEXT_CHART:
      return DrawTChart(env, graph, area, line, font, text.pArea2.get(), text.pLine2.get(), left, top, right,
                        bottom, 0, 0, words, m.left, static_cast<uint16_t>(text.bulletParam), text.bulletSize,
                        text.bulletGap, static_cast<uint16_t>(text.bulletShape), KX_ANODE_IDS);
    case KX_NODE_WEDGE:
      return DrawSlice(env, area, line, &node.rect, &node.wedge.firstPoint, &node.wedge.secondPoint, kNoHole,
                       KX_ANODE_IDS);
    case KX_NODE_DOUBLE_TEXT_BOX:
      return DrawDblTBox(env, area, line, font, text.pArea2.get(), text.pLine2.get(), left, top, right,
                         bottom, 0, 0, words, m.left, m.top, m.right, m.bottom, text.frameDepth,
                         KX_ANODE_IDS);
    case KX_NODE_3D_TEXT_BOX:
      return Draw3DTBox(env, area, line, font, text.pArea2.get(), text.pLine2.get(), left, top, right, bottom,
                        0, 0, words, m.left, m.top, m.right, m.bottom, text.frameDepth, KX_ANODE_IDS);
    case KX_NODE_ARC:
      return DrawArc(env, line, &node.rect, &node.wedge.firstPoint, &node.wedge.secondPoint, KX_ANODE_IDS);
    case KX_NODE_ROUNDED_RECTANGLE:
      return DrawRoundedRect(env, area, line, &node.rect,
                             static_cast<uint16_t>(vdScaleWidth(env, node.cornerRadius)),
                             static_cast<uint16_t>(vdScaleHeight(env, node.cornerRadius)), KX_ANODE_IDS);
    default: return E00_OK;
  }
}

}  // namespace kx

using namespace kx;

KxResult DrawAnodeList(DrawEnv* env, GraphPtr graph) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_ANNOTATIONS);
  if (!graph) return E00_OK;
  // Bottom first; whatever one drawing answers, the others are drawn.
  for (anode* node = graph->anodeMaster.tail; node; node = node->pNext) DrawAnodeByKind(env, graph, node);
  return E00_OK;
}
