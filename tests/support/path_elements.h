// The elements of a path, one call for each kind.
#pragma once

#include "kxsdk/geometry.h"

namespace kx::test {

// Only the point of `data` is given, so this suits kinds that need no more than one point.
inline PathElement pathPoint(int32_t kind, int32_t x, int32_t y) {
  PathElement element{.kind = kind};
  element.data.point = {x, y};
  return element;
}
inline PathElement moveTo(int32_t x, int32_t y) { return pathPoint(KX_PATH_MOVE_TO, x, y); }
inline PathElement lineTo(int32_t x, int32_t y) { return pathPoint(KX_PATH_LINE_TO, x, y); }
// A close carries no coordinates, so only its kind is set.
inline PathElement closePath() { return {.kind = KX_PATH_CLOSE}; }
// `kind` lets a caller build another kind of element that takes the same arc values.
inline PathElement arcOf(double cx, double cy, double rx, double ry, double from, double to,
                         int32_t kind = KX_PATH_ARC) {
  PathElement element{.kind = kind};
  element.data.arc = {{cx, cy}, rx, ry, from, to};
  return element;
}
inline PathElement curveTo(Point c1, Point c2, Point end) {
  PathElement element{.kind = KX_PATH_CURVE_TO};
  element.data.curve = {c1, c2, end};
  return element;
}

}  // namespace kx::test
