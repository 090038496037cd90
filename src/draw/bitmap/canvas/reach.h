// Cutting a shape to the part that can show, so that a far end costs no time.
#pragma once

#include <algorithm>
#include <cstdint>

#include "draw/bitmap/canvas/canvas.h"

namespace kx {

// Edges included; left > right or top > bottom when the two have nothing in common.
constexpr Rect intersection(const Rect& a, const Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

// A pixel outside this rectangle can change none inside the clip rectangle, whatever its colour.
inline Rect reachOf(const pxImage& im) {
  const int64_t marginX = im.brush ? im.brush->sx : 0;
  const int64_t marginY = im.brush ? im.brush->sy : 0;
  return {wrap32(im.cx1 - marginX), wrap32(im.cy1 - marginY), saturate<int32_t>(im.cx2 + marginX),
          saturate<int32_t>(im.cy2 + marginY)};
}

// Consumes the style entries that so many pixels of this colour would.
inline void skipPixels(pxImage& im, pxColor color, uint64_t count) {
  if (color == pxAntiAliased) color = im.AA_color;
  if (im.style.empty() || (color != pxStyled && color != pxStyledBrushed)) return;
  im.stylePos = (im.stylePos + count % im.style.size()) % im.style.size();
}

}  // namespace kx
