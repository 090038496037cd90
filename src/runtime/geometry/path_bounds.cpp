/*
 * Finds the box around a path's elements in device coordinates and cuts it to the device's
 * rectangle. The first element sets the box, then every element, the first one again included,
 * widens it. The result can be larger than the drawn path, since an arc counts as its whole
 * ellipse and a curve by its control points.
 */
#include <algorithm>

#include "kxsdk/geometry.h"
#include "runtime/geometry/viewport.h"

static_assert(sizeof(PathElement) == 56);

using namespace kx;

namespace {

Rect boxOf(Point point) { return {point.x, point.y, point.x, point.y}; }

Rect boxOf(const PathArc& arc) {
  return {truncate16(arc.center.x - arc.radiusX), truncate16(arc.center.y - arc.radiusY),
          truncate16(arc.center.x + arc.radiusX), truncate16(arc.center.y + arc.radiusY)};
}

void startBounds(Rect& bounds, const PathElement& element) {
  switch (element.kind) {
    case KX_PATH_MOVE_TO:
    case KX_PATH_LINE_TO: bounds = boxOf(element.data.point); break;
    case KX_PATH_ARC:
    case KX_PATH_ARC_REVERSED: bounds = boxOf(element.data.arc); break;
    case KX_PATH_CURVE_TO: bounds = boxOf(element.data.curve.end); break;
    default: break;
  }
}

void widen(Rect& bounds, Point point) {
  if (point.x < bounds.left) bounds.left = wrap16(point.x);
  if (point.x > bounds.right) bounds.right = wrap16(point.x);
  if (point.y < bounds.top) bounds.top = wrap16(point.y);
  if (point.y > bounds.bottom) bounds.bottom = wrap16(point.y);
}

void widen(Rect& bounds, const PathElement& element) {
  switch (element.kind) {
    case KX_PATH_MOVE_TO:
    case KX_PATH_LINE_TO: return widen(bounds, element.data.point);
    case KX_PATH_ARC:
    case KX_PATH_ARC_REVERSED: {
      const Rect box = boxOf(element.data.arc);
      widen(bounds, Point{box.left, box.top});
      return widen(bounds, Point{box.right, box.bottom});
    }
    case KX_PATH_CURVE_TO:
      // A Bézier curve stays within the hull of its ends and controls; its start is the element
      // before, which is already counted.
      widen(bounds, element.data.curve.control1);
      widen(bounds, element.data.curve.control2);
      return widen(bounds, element.data.curve.end);
    default: return;
  }
}

}  // namespace

void GetPathBoundingRectDevice(const DrawEnv* env, int16_t count, const PathElement* elements, Rect* bounds) {
  if (!env || !elements || !bounds) return;
  // With no elements, or a first one of another kind, the box starts from what the caller left in
  // bounds.
  if (count > 0) startBounds(*bounds, elements[0]);
  for (int i = 0; i < count; ++i) widen(*bounds, elements[i]);

  // The cut takes top as the lesser y. A path wholly outside comes out crossed: one from 700 to
  // 800 on a device that ends at 640 gets left 700 and right 640.
  const Rect& device = viewportOf(env)->destRect;
  *bounds = {std::max(bounds->left, device.left), std::max(bounds->top, device.top),
             std::min(bounds->right, device.right), std::min(bounds->bottom, device.bottom)};
}
