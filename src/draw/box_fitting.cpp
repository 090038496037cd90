// Boxes made to suit a text, a circle or a polygon.
#include <algorithm>

#include "draw/env.h"
#include "draw/generic/scratch_array.h"
#include "kxsdk/area_effects.h"
#include "kxsdk/drawing.h"
#include "runtime/geometry/shapes.h"

using namespace kx;

// Fits and measures boxes whose y grows upwards, so that top is the larger value. A text's
// alignment decides which edge stays put while the others follow the text's size; a circle's box
// is squared in device pixels and converted back; a polygon's box grows point by point. The
// functions share no state.
void FitRectangleToText(const FontInst* font, Box* box, uint16_t width, uint16_t height) {
  if (!font || !box) return;
  auto& [left, top, right, bottom] = *box;
  if (font->hAlign == KX_TEXT_CENTER) left = wrap16(left + (right - left) / 2 - width / 2);
  if (font->hAlign == KX_TEXT_LEFT || font->hAlign == KX_TEXT_CENTER) right = wrap16(left + width);
  if (font->hAlign == KX_TEXT_RIGHT) left = wrap16(right - width);

  if (font->vAlign == KX_TEXT_TOP) top = wrap16(bottom + height);
  if (font->vAlign == KX_TEXT_MIDDLE) top = wrap16(bottom + (top - bottom) / 2 + height / 2);
  if (font->vAlign == KX_TEXT_MIDDLE || font->vAlign == KX_TEXT_BOTTOM) bottom = wrap16(top - height);
}

Box PerfectCircle(const DrawEnv* env, Box box) {
  if (!env) return box;
  Rect rect = env->toDevice()(toRect(box));
  xInsetRect(&rect, 1, 1);
  const int32_t excessWidth = widthOf(rect) - heightOf(rect);
  // Half the excess comes off each side, so the box stays centred: 105 by 100 pixels loses 2 left
  // and 2 right and ends 101 wide.
  xInsetRect(&rect, wrap16(std::max(excessWidth, 0) / 2), wrap16(std::max(-excessWidth, 0) / 2));
  return toBox(env->toVirtual()(rect));
}

Rect* GetPolygonBoundingBox(Rect* bounds, uint16_t count, const Point16* points) {
  if (!bounds) return nullptr;
  // Starts inside out, so that points within the page edges replace it; without points the
  // inverted box is the answer.
  Rect box{kPageEdge, -kPageEdge, -kPageEdge, kPageEdge};
  for (const Point16 point : passedSpan(points, count)) {
    box = {std::min<int32_t>(box.left, point.x), std::max<int32_t>(box.top, point.y),
           std::max<int32_t>(box.right, point.x), std::min<int32_t>(box.bottom, point.y)};
  }
  *bounds = box;
  return bounds;
}

double FancyBoxMarginFactor(uint16_t style) {
  constexpr double kWideFrame = 0.79;
  constexpr double kNarrowFrame = 0.45;
  const bool wide = style == KX_FRAME_DOUBLE || style == KX_FRAME_RAISED || style == KX_FRAME_SUNKEN;
  return wide ? kWideFrame : kNarrowFrame;
}
