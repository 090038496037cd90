// The detect procedures of lines and filled shapes.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "draw/bitmap/slices.h"
#include "draw/detect/record.h"
#include "draw/dispatch.h"
#include "draw/draw.h"
#include "draw/generic/scratch_array.h"
#include "draw/generic/slice_sides.h"
#include "graph/detection/device_ink.h"
#include "kxsdk/detect_device.h"
#include "kxsdk/geometry.h"
#include "kxsdk/slices.h"
#include "runtime/geometry/poly_block.h"
#include "runtime/geometry/shapes.h"

using namespace kx;

namespace {

// Longer polylines are kept as their bounding rectangle.
constexpr int kMostPolylinePoints = 4000;

NodeIds idsOf(KX_DRAW_IDS) { return {object, series, group, extra, extraSize}; }
NodeIds absoluteIds(KX_DRAW_IDS) { return {absoluteObject(object), series, group, extra, extraSize}; }

Rect normalised(const DrawEnv& env, int16_t left, int16_t top, int16_t right, int16_t bottom) {
  Rect rect;
  vSetRect(&env, &rect, left, top, right, bottom);
  return rect;
}

// Of all points, y upwards.
Rect boundsOf(Points points) {
  Rect bounds{INT32_MAX, INT32_MIN, INT32_MIN, INT32_MAX};
  for (const Point16 point : points) {
    bounds = {std::min<int32_t>(bounds.left, point.x), std::max<int32_t>(bounds.top, point.y),
              std::max<int32_t>(bounds.right, point.x), std::min<int32_t>(bounds.bottom, point.y)};
  }
  return bounds;
}

Result recordCrust(DrawEnv& env, int16_t rim, const AreaInst* area, const LineInst* line, const Rect* box,
                   const Point* start, const Point* end, int16_t depth, int16_t fillPercent, KX_DRAW_IDS) {
  CrustInfo crust{};
  const bool oblique = hasObliqueDepth(extra, extraSize);
  crust.depthDirection = oblique ? KX_DEPTH_OBLIQUE : KX_DEPTH_DOWN;
  KX_TRY(CalcCrustInfo(&crust, rim, box, start, end, fillPercent, depth));
  // The bitmap device carries the wall of a hole wider than high on past where the record ends it; the node
  // keeps the angles that the device draws between, so that its bounds and its test reach as far.
  CrustInfo drawn{};
  fCrustInfo real{};
  if (inkOf(&env) != DeviceInk::exact &&
      deviceCrust(env, {box, start, end, depth, fillPercent}, rim, oblique, drawn, real)) {
    crust.endAngle = drawn.endAngle;
  }
  return recordNode(env, KX_NODE_WEDGE_CRUST, absoluteIds(KX_PASS_IDS), {area, line}, &crust);
}

}  // namespace

KxResult DevDet_DrawLine(DrawEnv* env, const LineInst* line, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                         KX_DRAW_IDS) {
  if (!env) return E00_INVALID_NULL_ARG;
  const DetLineShape shape{x1, y1, x2, y2, wrap16(line ? line->width : 0), nullptr};
  return recordNode(*env, KX_NODE_LINE, idsOf(KX_PASS_IDS), {.line = line}, &shape);
}

KxResult DevDet_DrawRect(DrawEnv* env, const AreaInst* area, const LineInst* line, int16_t left, int16_t top,
                         int16_t right, int16_t bottom, KX_DRAW_IDS) {
  if (!env) return E00_INVALID_NULL_ARG;
  const Rect rect = normalised(*env, left, top, right, bottom);
  return recordNode(*env, KX_NODE_RECTANGLE, idsOf(KX_PASS_IDS), {area, line}, &rect);
}

KxResult DevDet_DrawRoundedRect(DrawEnv* env, const AreaInst* area, const LineInst* line, const Rect* box,
                                uint16_t, uint16_t, KX_DRAW_IDS) {
  if (!env || !box) return E00_INVALID_NULL_ARG;
  return recordNode(*env, KX_NODE_RECTANGLE, idsOf(KX_PASS_IDS), {area, line}, box);
}

KxResult DevDet_DrawEllipse(DrawEnv* env, const AreaInst* area, const LineInst* line, int16_t left,
                            int16_t top, int16_t right, int16_t bottom, KX_DRAW_IDS) {
  if (!env) return E00_INVALID_NULL_ARG;
  const Rect rect = normalised(*env, left, top, right, bottom);
  const uint16_t kind = area ? KX_NODE_ELLIPSE : KX_NODE_UNFILLED_ELLIPSE;
  return recordNode(*env, kind, idsOf(KX_PASS_IDS), {area, line}, &rect);
}

KxResult DevDet_DrawSlice(DrawEnv* env, const AreaInst* area, const LineInst* line, const Rect* box,
                          const Point* start, const Point* end, int16_t fillPercent, KX_DRAW_IDS) {
  if (!env) return E00_INVALID_NULL_ARG;
  SliceInfo slice{};
  KX_TRY(CalcSliceInfo(&slice, box, start, end, fillPercent));
  return recordNode(*env, KX_NODE_WEDGE, absoluteIds(KX_PASS_IDS), {area, line}, &slice);
}

KxResult DevDet_DrawSliceFace(DrawEnv* env, const AreaInst* area, const LineInst* line, const Rect* box,
                              const Point* rim, int16_t depth, int16_t fillPercent, KX_DRAW_IDS) {
  if (!env || !box || !rim) return E00_INVALID_NULL_ARG;
  // The face that the devices draw, its corners placed on the device and taken back to virtual units as the
  // bitmap device takes them, so that a click finds it at the very pixels that show it; recorded from the
  // inner point: the inner point, the rim point, then the rim point and the inner point moved by the depth.
  const auto corners =
      sliceFaceVirtualCorners(*env, *box, *rim, depth, fillPercent, hasObliqueDepth(extra, extraSize));
  Point16 face[] = {corners[1], corners[0], corners[3], corners[2]};
  // A device that puts the side on pixels of its own is followed from what the side is drawn from.
  SliceInfo drawnFrom{};
  const bool placed = CalcSliceInfo(&drawnFrom, box, rim, rim, fillPercent) == E00_OK;
  return recordSliceFace(*env, idsOf(KX_PASS_IDS), {area, line}, face, placed ? &drawnFrom : nullptr, depth);
}

KxResult DevDet_DrawSliceCrust(DrawEnv* env, const AreaInst* area, const LineInst* line, const Rect* box,
                               const Point* start, const Point* end, int16_t depth, int16_t fillPercent,
                               KX_DRAW_IDS) {
  if (!env || !box || !start || !end) return E00_INVALID_NULL_ARG;
  // Behind a pie whose depth goes straight down; an oblique depth shows the rim of the far half, and the
  // devices draw it.
  if (!hasObliqueDepth(extra, extraSize) && isCrustBehindPie(*box, *start, *end)) return E00_OK;
  return recordCrust(*env, KX_RIM_OUTER, area, line, box, start, end, depth, fillPercent, KX_PASS_IDS);
}

KxResult DevDet_DrawSliceRing(DrawEnv* env, const AreaInst* area, const LineInst* line, const Rect* box,
                              const Point* start, const Point* end, int16_t depth, int16_t fillPercent,
                              KX_DRAW_IDS) {
  if (!env || !box || !start || !end) return E00_INVALID_NULL_ARG;
  return recordCrust(*env, KX_RIM_HOLE, area, line, box, start, end, depth, fillPercent, KX_PASS_IDS);
}

KxResult DevDet_DrawArc(DrawEnv* env, const LineInst* line, const Rect* box, const Point* start,
                        const Point* end, KX_DRAW_IDS) {
  if (!env || !box || !start || !end) return E00_INVALID_NULL_ARG;
  WedgeInfo arc{.rect = *box, .firstPoint = *start, .secondPoint = *end};
  arc.startAngle = xPt2Radians(start, box);
  arc.endAngle = xPt2Radians(end, box);
  if (arc.endAngle < arc.startAngle) arc.endAngle += 2 * std::numbers::pi;
  return recordNode(*env, KX_NODE_ARC, idsOf(KX_PASS_IDS), {.line = line}, &arc);
}

KxResult DevDet_DrawPolygon(DrawEnv* env, const AreaInst* area, const LineInst* line, const FontInst* font,
                            int16_t count, const Point16* points, KX_DRAW_IDS, uint16_t) {
  if (!env) return E00_INVALID_NULL_ARG;
  if (object == KX_OBJ_NONE) return E00_OK;
  return recordPoints(*env, KX_NODE_POLYGON, idsOf(KX_PASS_IDS), {area, line, font},
                      passedSpan(points, count));
}

KxResult DevDet_DrawPolyline(DrawEnv* env, const AreaInst* area, const LineInst* line, const FontInst* font,
                             int16_t count, const Point16* points, KX_DRAW_IDS) try {
  if (!env) return E00_INVALID_NULL_ARG;
  if (object == KX_OBJ_NONE) return E00_OK;
  const Points passed = passedSpan(points, count);
  if (passed.size() > kMostPolylinePoints) {
    const Rect bounds = boundsOf(passed);
    return recordNode(*env, KX_NODE_RECTANGLE, idsOf(KX_PASS_IDS), {area, line}, &bounds);
  }
  OwnedPolygon polygon = makePolygon(passed);
  const DetPolylineInput shape{wrap16(line ? line->width : 0), polygon.get()};
  return recordOwning(*env, KX_NODE_POLYLINE, idsOf(KX_PASS_IDS), {area, line, font}, &shape, polygon);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

KxResult DevDet_DrawPath(DrawEnv* env, const AreaInst* area, const LineInst* line, uint16_t count,
                         const PathElement* elements, uint16_t object, int16_t series, int16_t group) try {
  if (!env) return E00_INVALID_NULL_ARG;
  if (object == KX_OBJ_NONE) return E00_OK;
  const auto passed = passedSpan(elements, count);
  OwnedBlock<PathElement> copy(
      static_cast<PathElement*>(allocateBlock(std::max<size_t>(passed.size(), 1) * sizeof(PathElement))));
  std::ranges::copy(passed, copy.get());
  DetPathShape shape{copy.get(), wrap<uint16_t>(passed.size()), {}};
  GetPathBoundingRectDevice(env, wrap16(passed.size()), copy.get(), &shape.bounds);
  dvRect(env, &shape.bounds);
  return recordOwning(*env, KX_NODE_PATH, {object, series, group}, {area, line}, &shape, copy);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}
