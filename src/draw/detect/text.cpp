// The detect procedures of texts: a node for the box that a text takes, or for its frame.
#include <array>

#include "draw/detect/record.h"
#include "draw/dispatch.h"
#include "draw/draw.h"
#include "draw/generic/label_box.h"
#include "kxsdk/detect_device.h"
#include "kxsdk/drawing.h"
#include "kxsdk/graph_settings.h"
#include "runtime/geometry/shapes.h"

using namespace kx;

namespace {

using Corners = std::array<Point, 4>;

// Goes round the box from the left top corner, so that neighbours in the array share an edge and
// the polygon through them does not cross itself.
Corners cornersOf(const Rect& rect) {
  return {
      {{rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}}};
}

// The corners turned about the anchor as the font is, in virtual units.
std::array<Point16, 4> turnedCorners(const DrawEnv& env, const FontInst& font, const Rect& rect,
                                     Point anchor) {
  // The turn is made in device units, in which both the box and the anchor come, and only then is
  // each corner converted and narrowed to 16 bits. An angle of 0 skips the turn.
  Corners corners = cornersOf(rect);
  if (const int angle = GetFontAngle(&font))
    RotatePointsAroundCenter(corners.data(), anchor, angle, corners.size());
  std::array<Point16, 4> turned;
  for (size_t i = 0; i < corners.size(); ++i) {
    dvPoint(&env, &corners[i]);
    turned[i] = toPoint16(corners[i]);
  }
  return turned;
}

// Strict on all four sides: a box that touches an edge of the outer one does not lie within it.
// With outer.left 0, an inner.left of 0 fails and 1 passes.
bool liesWithin(const Rect& inner, const Rect& outer) {
  return inner.left > outer.left && inner.right < outer.right && inner.top > outer.top &&
         inner.bottom < outer.bottom;
}

// The label's box taken to virtual units by its corner and its size, and back.
Rect roundTripped(const DrawEnv& env, const Rect& box) {
  Point corner{box.left, box.top};
  dvPoint(&env, &corner);
  const int16_t width = dvScaleWidth(&env, wrap16(box.right - box.left));
  const int16_t height = dvScaleHeight(&env, wrap16(box.bottom - box.top));
  // Virtual y grows upwards, so the height is subtracted: a corner at y 900 with a height of 200
  // gives a bottom of 700. Since the size is scaled apart from the corner, the far edges may round
  // differently than if they were converted as points.
  Rect rect{corner.x, corner.y, corner.x + width, corner.y - height};
  vdRect(&env, &rect);
  return rect;
}

Result recordFrame(DrawEnv& env, const FontInst& font, const LabelPlacement& placement, uint16_t object,
                   int16_t series, int16_t group) {
  // The font's background and border serve as area and line of the frame's polygon. The node gets
  // no extra data of the label, and the check for KX_OBJ_NONE is left to DevDet_DrawPolygon, which
  // sees the object after absoluteObject.
  const auto corners = turnedCorners(env, font, roundTripped(env, placement.box), placement.anchor);
  return DevDet_DrawPolygon(&env, &font.background, &font.border, &font, corners.size(), corners.data(),
                            absoluteObject(object), series, group, nullptr, 0, 0);
}

}  // namespace

KxResult DevDet_DrawLabel(DrawEnv* env, const FontInst* font, const Box* box, const char* text,
                          KX_LABEL_IDS) {
  if (!env || !font || !box) return E00_INVALID_NULL_ARG;
  // Comes before the frame is looked at, so a framed label without text leaves no node either.
  if (!text || !*text) return E00_OK;
  const LabelPlacement placement = placementOf(*env, *box, extra, extraSize);
  const Rect& whole = placement.box;
  int32_t width = 0;
  int32_t height = 0;
  Get2DTextSize(env, font, text, wrap<uint32_t>(whole.right - whole.left), placement.wrap, &width, &height);
  // A frame stands for its text.
  if (font->fancyBox.style != KX_FRAME_NONE)
    return recordFrame(*env, *font, placement, object, series, group);
  if (object == KX_OBJ_NONE) return E00_OK;

  const LabelBoxes layout = layOutLabel(*font, whole, {width, height}, 0);
  // A text strictly inside destRect is found anywhere in its whole label box; one that touches or
  // crosses an edge is found only in the box of the text itself. With destRect from 0 to 600, a
  // text whose left is 0 is recorded by its own box.
  const Rect& shown = liesWithin(layout.text, env->destRect) ? whole : layout.text;
  const auto corners = turnedCorners(*env, *font, shown, placement.anchor);
  return recordPoints(*env, KX_NODE_POLYGON, {absoluteObject(object), series, group, extra, extraSize},
                      {.font = font}, corners);
}

KxResult DevDet_DrawPara(DrawEnv* env, const FontInst* font, const AreaInst* area, const LineInst* line,
                         const Box* box, const char*, KX_DRAW_IDS) {
  if (!env || !box) return E00_INVALID_NULL_ARG;
  Rect rect;
  vSetRect(env, &rect, box->left, box->top, box->right, box->bottom);
  // The titles are told apart by their series.
  switch (object) {
    // Replaces whatever series the caller passed; objects other than these three keep theirs.
    case KX_OBJ_FOOTNOTE: series = 2; break;
    case KX_OBJ_SUBTITLE: series = 1; break;
    case KX_OBJ_TITLE: series = 0; break;
  }
  return recordNode(*env, KX_NODE_TEXT, {object, series, group, extra, extraSize}, {area, line, font}, &rect);
}

// The node keeps the box upright, without the turn that turnedCorners gives a label; the font goes
// along with it. The text and the two numbers after it play no part.
KxResult DevDet_DrawRotLabel(DrawEnv* env, const FontInst* font, const Box* box, const char*, uint16_t,
                             uint16_t, KX_DRAW_IDS) {
  if (!env || !box) return E00_INVALID_NULL_ARG;
  Rect rect;
  vSetRect(env, &rect, box->left, box->top, box->right, box->bottom);
  return recordNode(*env, KX_NODE_ROTATED_LABEL, {object, series, group, extra, extraSize}, {.font = font},
                    &rect);
}

// These three calls leave no node but report success, so that a caller that stops at errors
// carries on.
KxResult DevDet_DrawCharacter(DrawEnv*, uint16_t, uint16_t, uint8_t) { return E00_OK; }
KxResult DevDet_DrawExtText(DrawEnv*, uint16_t, uint16_t, uint16_t, const Rect*, const char*, uint16_t,
                            const void*) {
  return E00_OK;
}
KxResult DevDet_GenericFunction(DrawEnv*, uint16_t, void*, void*, void*, void*) { return E00_OK; }
