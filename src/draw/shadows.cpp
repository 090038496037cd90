// Drop shadows: a copy of a shape in the shadow's colour, moved to the right and downwards.
#include "draw/draw.h"
#include "draw/generic/scratch_array.h"
#include "graph/instances.h"
#include "runtime/geometry/shapes.h"

using namespace kx;

namespace {

// Each entry point first answers E00_OK when there is no shadow to draw, then rejects a null
// environment, so a missing shadow succeeds even without one. It then builds a line or area in the
// shadow's colour, moves a copy of the shape and draws it under ids that name no object.
constexpr DrawIds kShadowIds{KX_OBJ_NONE, KX_OBJ_NONE, KX_OBJ_NONE};

ColorInst colorOf(const DropShadowInst& shadow) {
  ColorInst color = solidColor({shadow.red, shadow.green, shadow.blue}, shadow.opacity);
  color.colorIndex = KX_COLOR_INDEX_BLACK;
  return color;
}

// Virtual y grows upwards, so the offset is subtracted: (100, 200) with offsets 30 and 20 gives
// (130, 180). Sums past 16 bits wrap.
Point16 shadowOf(Point16 point, const DropShadowInst& shadow) {
  return {wrappingAdd(point.x, shadow.offsetX), wrappingSubtract(point.y, shadow.offsetY)};
}

}  // namespace

KxResult DrawLineShadow(DrawEnv* env, const DropShadowInst* shadow, int16_t x1, int16_t y1, int16_t x2,
                        int16_t y2, uint16_t width, uint16_t dashStyle) {
  if (!shadow || !hasShadow(*shadow)) return E00_OK;
  if (!env) return E00_INVALID_NULL_ARG;
  const LineInst line{.color = colorOf(*shadow), .width = width, .dashStyle = dashStyle};
  return drawLine(*env, &line, shadowOf({x1, y1}, *shadow), shadowOf({x2, y2}, *shadow), kShadowIds);
}

KxResult DrawPolygonShadow(DrawEnv* env, const DropShadowInst* shadow, int16_t count,
                           const Point16* points) try {
  if (!shadow || !hasShadow(*shadow)) return E00_OK;
  if (!env) return E00_INVALID_NULL_ARG;
  const AreaInst area{.color = colorOf(*shadow)};
  // The moved points go into a separate array, leaving the caller's unchanged; if it cannot be
  // allocated, the handler below answers E00_MEM_ERROR.
  const ScratchArray<Point16> moved(passedSpan(points, count),
                                    [shadow](Point16 point) { return shadowOf(point, *shadow); });
  return drawPolygon(*env, &area, nullptr, moved, kShadowIds);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

KxResult DrawRectDeviceShadow(DrawEnv* env, const DropShadowInst* shadow, int16_t left, int16_t top,
                              int16_t right, int16_t bottom) {
  if (!shadow || !hasShadow(*shadow)) return E00_OK;
  if (!env) return E00_INVALID_NULL_ARG;
  const AreaInst area{.color = colorOf(*shadow)};
  Rect rect{left, top, right, bottom};
  // The rectangle is in device units but the offsets are virtual, so they are scaled first. The
  // vertical one is passed without the sign change that `shadowOf` makes.
  xOffsetRect(&rect, vdScaleWidth(env, shadow->offsetX), vdScaleHeight(env, shadow->offsetY));
  return drawDeviceRect(*env, &area, nullptr, rect, kShadowIds);
}
