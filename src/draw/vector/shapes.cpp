// Lines, rectangles, ellipses, polygons, paths and the clip rectangle.
#include <algorithm>
#include <cmath>
#include <optional>

#include "draw/generic/scratch_array.h"
#include "draw/generic/visibility.h"
#include "draw/ids.h"
#include "draw/vector/emit.h"
#include "draw/vector/paint.h"
#include "kxsdk/geometry.h"
#include "kxsdk/slices.h"
#include "runtime/geometry/shapes.h"
#include "runtime/geometry/viewport.h"

namespace kx {
namespace {

using P = VectorDrawPrimitives;

// Stands for no clipping: DevVec_SetClipRect maps it when it is given no rectangle, and
// DevVec_GetClipRect answers it for a table that has no such primitive.
constexpr Rect kWholeVirtualRect{-kPageEdge, kPageEdge, kPageEdge, -kPageEdge};

// The outline of a rectangle or an ellipse drawn without a line: none, whatever its area, so that no stroke
// of an earlier shape is left on it.
void VecOutlineFromArea(DrawEnv& env, VectorDevice& device) { applyLine(env, device, nullptr); }

// A rectangle or an ellipse, by the primitive `slot`: a stroke only with a line.
template <auto slot>
void emitBox(DrawEnv& env, VectorDevice& device, const fRect& box, const AreaInst* area,
             const LineInst* line) {
  // The fill and then the stroke are set on the device first, because the primitive below reads
  // both from there.
  applyArea(env, device, area);
  if (line) {
    applyLine(env, device, line);
  } else {
    VecOutlineFromArea(env, device);
  }
  // Both colours go by address out of the device, so they are whatever the apply calls last left
  // there. Moving this call above them would draw with an earlier shape's paint.
  device.call<slot>(box.left, box.top, box.right, box.bottom, &device.lineColor, &device.fill);
}

void VecEmitRectangle(DrawEnv& env, VectorDevice& device, const fRect& box, const AreaInst* area,
                      const LineInst* line) {
  emitBox<&P::Rectangle>(env, device, box, area, line);
}

// The box goes to the primitive as given, with no mapping here; DevVec_DrawRoundedRect maps its
// own box before it falls back to this.
Result drawBoxShape(DrawEnv* env, const AreaInst* area, const LineInst* line, const fRect& box,
                    uint16_t object, int16_t series, int16_t group) {
  return withVector(env, [&](VectorDevice& device) {
    // The group begins before the visibility test, so a rectangle that is not drawn still opens
    // its group.
    device.beginGroup(object, series, group);
    if (isHidden(object) || !eitherVisible(area, line)) return Result{E00_OK};
    VecEmitRectangle(*env, device, box, area, line);
    return Result{E00_OK};
  });
}

// Shared by polygons and polylines, which differ in their checks and in closing. A polyline is
// nothing but its stroke, so a missing line is an error and an invisible one a quiet success, both
// before a group begins. A polygon may have an area alone, so its visibility is left to
// VecFillPolygon, after the group has begun.
Result drawPointsShape(DrawEnv* env, const AreaInst* area, const LineInst* line, int16_t count,
                       const Point16* points, uint16_t object, int16_t series, int16_t group, bool polygon) {
  return withVector(env, [&](VectorDevice& device) {
    if (!polygon) {
      if (!line) return Result{E00_INVALID_NULL_ARG};
      if (isHidden(object) || !isVisible(line)) return Result{E00_OK};
    }
    const Mapping toDevice = env->toDevice();
    // The points are widened to double before they are mapped, so positions between whole device
    // units are kept for the path.
    const ScratchArray<fPoint2D> converted(passedSpan(points, count), [&](Point16 point) {
      return toDevice(fPoint2D{static_cast<double>(point.x), static_cast<double>(point.y)});
    });
    device.beginGroup(object, series, group);
    if (polygon) return VecFillPolygon(*env, device, converted, line, area, object);
    // No area and no forced close: the last point is not joined back to the first.
    VecEmitPolyPath(*env, device, converted, line, nullptr, false);
    return Result{E00_OK};
  });
}

// The point at a clockwise angle on a path's arc. Two turns less the angle keeps the counter-clockwise angle
// positive for any clockwise one up to two turns.
fPoint2D pointOnPathArc(const PathArc& arc, double clockwise) {
  // The offset's y is subtracted below because device y grows downwards. For a clockwise 90 the
  // angle is 720 - 90 = 630, the same direction as a counter-clockwise 270. The angle is cut to a
  // whole number: a clockwise 30.5 gives 689.5, then 689, which is the point at 31.
  fPoint2D offset{};
  FindfPtFromAngle(truncate16(2 * kFullTurn - clockwise), arc.radiusX, arc.radiusY, &offset);
  return {arc.center.x + offset.x, arc.center.y - offset.y};
}

bool exceedsHalfTurn(double from, double to) {
  // The added turn keeps the remainder positive for a difference down to minus one turn. From 350
  // to 10 gives 20, not over half; from 30 to 300 gives 630 % 360 = 270, which is. Exactly half a
  // turn answers false, and a whole turn counts as 0 and answers false too.
  return truncate32(to - from + kFullTurn) % kFullTurn > kHalfTurn;
}

// Where a path's pen stands: nowhere before the first element; a close takes it back to its piece's start.
struct PathPen {
  // Both are empty until the first element. `at` is compared with an arc's start to decide on a
  // joining line, and `pieceStart` is kept only for a close.
  std::optional<fPoint2D> at, pieceStart;

  void moveTo(fPoint2D point) { at = pieceStart = point; }
  void lineTo(fPoint2D point) {
    // A line or curve with no move before it makes its own end the start of the piece, so a later
    // close has a point to go back to.
    if (!at) pieceStart = point;
    at = point;
  }
};

// An arc starts at its start angle either way round; one that starts away from the pen is joined to it by a
// straight line, and one without a pen starts a piece there.
void emitPathArc(const VectorDevice& device, const PathArc& arc, bool reversed, PathPen& pen) {
  constexpr double kSamePoint = 0.001;
  // The element holds only centre, radii and angles, so the start has to be worked out before it
  // can be compared with the pen.
  const fPoint2D start = pointOnPathArc(arc, arc.startAngle);
  if (!pen.at) {
    device.call<&P::pathMoveTo>(start.x, start.y);
    pen.moveTo(start);
  } else if (std::fabs(pen.at->x - start.x) >= kSamePoint || std::fabs(pen.at->y - start.y) >= kSamePoint) {
    // The tolerance absorbs rounding in the computed point: a gap of 0.0004 on both axes adds no
    // line, while 0.001 on either axis does. The pen is not updated here, since it moves on to the
    // arc's end below.
    device.call<&P::pathLineTo>(start.x, start.y);
  }
  // An arc runs clockwise on the device; reversed, it is the same arc traced the other way.
  const fPoint2D end = pointOnPathArc(arc, arc.endAngle);
  // Both forms end at the same point; the order of the angles, the sweep and the direction change
  // together and must stay in step. With start 30 and end 300 the forward test gives 270 and asks
  // for the large arc, while the reversed one gives 30 - 300 + 360 = 90 and does not.
  const ArcTo to = reversed ? ArcTo{end,
                                    arc.center,
                                    arc.radiusX,
                                    arc.radiusY,
                                    arc.endAngle,
                                    arc.startAngle,
                                    exceedsHalfTurn(arc.endAngle, arc.startAngle),
                                    false,
                                    0}
                            : ArcTo{end,
                                    arc.center,
                                    arc.radiusX,
                                    arc.radiusY,
                                    arc.startAngle,
                                    arc.endAngle,
                                    exceedsHalfTurn(arc.startAngle, arc.endAngle),
                                    true,
                                    1};
  emitArc(device, to);
  // The pen must follow what was emitted, or the next arc would be compared with a stale point and
  // be joined wrongly.
  pen.lineTo(end);
}

// Sends one element to the device and moves the pen to match. Coordinates are passed on without
// mapping, so a path's elements are taken to be in device units already.
void emitPathElement(const VectorDevice& device, const PathElement& element, PathPen& pen) {
  const auto& data = element.data;
  const fPoint2D point{double(data.point.x), double(data.point.y)};
  switch (element.kind) {
    case KX_PATH_MOVE_TO:
      device.call<&P::pathMoveTo>(point.x, point.y);
      pen.moveTo(point);
      break;
    case KX_PATH_LINE_TO:
      device.call<&P::pathLineTo>(point.x, point.y);
      pen.lineTo(point);
      break;
    case KX_PATH_ARC: emitPathArc(device, data.arc, false, pen); break;
    case KX_PATH_ARC_REVERSED: emitPathArc(device, data.arc, true, pen); break;
    case KX_PATH_CURVE_TO: {
      const PathCurve& curve = data.curve;
      // The primitive takes the curve's end point first and the two control points after it.
      device.call<&P::pathBezierTo>(double(curve.end.x), double(curve.end.y), double(curve.control1.x),
                                    double(curve.control1.y), double(curve.control2.x),
                                    double(curve.control2.y));
      // Only the end counts for the pen; the control points do not lie where drawing goes on.
      pen.lineTo({double(curve.end.x), double(curve.end.y)});
      break;
    }
    case KX_PATH_CLOSE:
      device.call<&P::pathCloseSubpath>();
      // A close before any other element leaves the pen empty, as there is no piece to go back to.
      pen.at = pen.pieceStart;
      break;
    // An element of an unknown kind is skipped, and the pen stays where it was.
    default: break;
  }
}

// Asked before a path is begun, so that no element meets a missing primitive halfway through.
// Either arc primitive will do, because emitArc picks the one that is there.
bool drawsPaths(const VectorDevice& device) {
  return device.has<&P::pathStartNew>() && device.has<&P::pathMoveTo>() && device.has<&P::pathBezierTo>() &&
         device.has<&P::pathLineTo>() && device.has<&P::pathCloseSubpath>() &&
         device.has<&P::pathFinishAndPaint>() &&
         (device.has<&P::pathArcTo>() || device.has<&P::pathArcTo_Alt>());
}

// A rectangle whose corners are quarters of an ellipse of radii rx and ry, clockwise on the page from the
// end of the top left corner; `edges` are its outer edges, or for an outlined one those its outline runs
// along.
void emitRoundedRect(DrawEnv& env, VectorDevice& device, const fRect& edges, double rx, double ry,
                     const AreaInst* area, const LineInst* line) {
  applyArea(env, device, area);
  applyLine(env, device, line);
  // A shape without a line has no outline.
  const VectorColor* stroke = line ? &device.lineColor : nullptr;
  // If the path cannot be started there is nothing to close or paint, so the shape is left out.
  if (device.call<&P::pathStartNew>(stroke, &device.fill) != E00_OK) return;
  const auto arcTo = [&](double x, double y) {
    // No rotation, never the large arc since a corner is a quarter turn, and the clockwise sweep
    // that matches the order of the sides below. It calls pathArcTo directly, so the caller must
    // have made sure that the table has it.
    device.call<&P::pathArcTo>(x, y, rx, ry, 0.0, int32_t{0}, int32_t{1});
  };
  // With edges 0, 0, 100, 60 and radii 10 and 5 the outline goes from (10, 0) to (90, 0), round to
  // (100, 5), down to (100, 55), round to (90, 60), along to (10, 60), round to (0, 55), up to (0,
  // 5) and round to (10, 0).
  device.call<&P::pathMoveTo>(edges.left + rx, edges.top);
  device.call<&P::pathLineTo>(edges.right - rx, edges.top);
  arcTo(edges.right, edges.top + ry);
  device.call<&P::pathLineTo>(edges.right, edges.bottom - ry);
  arcTo(edges.right - rx, edges.bottom);
  device.call<&P::pathLineTo>(edges.left + rx, edges.bottom);
  arcTo(edges.left, edges.bottom - ry);
  device.call<&P::pathLineTo>(edges.left, edges.top + ry);
  arcTo(edges.left + rx, edges.top);
  // The last arc already ends on the first point, so the close adds no length; it joins the two
  // ends of the outline.
  device.call<&P::pathCloseSubpath>();
  device.call<&P::pathFinishAndPaint>(stroke, &device.fill);
}

}  // namespace

Result VecEmitPolyPath(DrawEnv& env, VectorDevice& device, std::span<const fPoint2D> points,
                       const LineInst* line, const AreaInst* area, bool close) {
  // points.front() below needs at least one point. An empty list is a success and leaves the
  // device's paint as it was.
  if (points.empty()) return E00_OK;
  applyArea(env, device, area);
  applyLine(env, device, line);
  // The first primitive that fails ends the work, and its result is the answer;
  // DevVec_DrawSliceFace passes it on, VecFillPolygon does not.
  KX_TRY(device.call<&P::pathStartNew>(&device.lineColor, &device.fill));
  KX_TRY(device.call<&P::pathMoveTo>(points.front().x, points.front().y));
  for (const fPoint2D& point : points.subspan(1)) KX_TRY(device.call<&P::pathLineTo>(point.x, point.y));
  constexpr double kShowingFill = 0.5;
  // An open line is closed as well when its fill would show. The test reads the fill that
  // applyArea has just set, so it must stay after that call.
  if (close || device.fill.opacity > kShowingFill) KX_TRY(device.call<&P::pathCloseSubpath>());
  return device.call<&P::pathFinishAndPaint>(&device.lineColor, &device.fill);
}

fRect VecEllipseOnPixels(const fRect& box, bool outlined) {
  // Mapping can turn a box over, so the edges are sorted first; otherwise the widening below could
  // shrink it.
  const double left = std::min(box.left, box.right), right = std::max(box.left, box.right);
  const double top = std::min(box.top, box.bottom), bottom = std::max(box.top, box.bottom);
  // Without an outline the far edges move out by one: 10 to 20 becomes 10 to 21, which covers the
  // pixels 10 up to and including 20. With an outline both edges move by kPixelCentre, so the
  // width stays 10 and the stroke runs along the middle of the edge pixels.
  const double before = outlined ? kPixelCentre : 0, after = outlined ? kPixelCentre : 1;
  return {left + before, top + before, right + after, bottom + after};
}

Result VecFillPolygon(DrawEnv& env, VectorDevice& device, std::span<const fPoint2D> points,
                      const LineInst* line, const AreaInst* area, uint16_t object) {
  if (isHidden(object) || !eitherVisible(area, line)) return E00_OK;
  // Closed whatever the points are, so the last need not repeat the first. The path's result is
  // not passed on: the answer is E00_OK either way.
  VecEmitPolyPath(env, device, points, line, area, true);
  return E00_OK;
}

// What slices, arcs and crusts need. It is drawsPaths without the curve primitive, so a table that
// lacks only curves still draws exact arcs.
bool drawsArcs(const VectorDevice& device) {
  return device.has<&P::pathStartNew>() && device.has<&P::pathMoveTo>() && device.has<&P::pathLineTo>() &&
         device.has<&P::pathCloseSubpath>() && device.has<&P::pathFinishAndPaint>() &&
         (device.has<&P::pathArcTo>() || device.has<&P::pathArcTo_Alt>());
}

// Goes on from the path's current point. pathArcTo is preferred when both exist and works from the
// end point and two flags; pathArcTo_Alt works from the centre, the angles and a direction.
// Callers therefore fill in every field, and check with drawsArcs or drawsPaths that one of the
// two is there.
void emitArc(const VectorDevice& device, const ArcTo& arc) {
  if (device.has<&P::pathArcTo>()) {
    device.call<&P::pathArcTo>(arc.to.x, arc.to.y, arc.radiusX, arc.radiusY, 0.0, int32_t{arc.largeArc},
                               int32_t{arc.sweep});
  } else {
    device.call<&P::pathArcTo_Alt>(arc.center.x, arc.center.y, arc.radiusX, arc.radiusY, arc.startAngle,
                                   arc.endAngle, int32_t{arc.direction});
  }
}

}  // namespace kx

using namespace kx;

KxResult DevVec_DrawLine(DrawEnv* env, const LineInst* line, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                         KX_DRAW_IDS) {
  ignoreExtra(extra, extraSize);
  return withVector(env, [&](VectorDevice& device) {
    if (!line) return Result{E00_INVALID_NULL_ARG};
    // Tested before the group begins, so a hidden line leaves no trace in the output.
    if (isHidden(object) || !isVisible(line)) return Result{E00_OK};
    device.beginGroup(object, series, group);
    const Mapping toDevice = env->toDevice();
    const fPoint2D from = toDevice(fPoint2D{double(x1), double(y1)});
    const fPoint2D to = toDevice(fPoint2D{double(x2), double(y2)});
    applyLine(*env, device, line);
    // Each step runs only if the one before succeeded, so an unfinished path is not painted. The
    // null fill makes it a stroke alone. A primitive that fails does not change the answer below.
    if (device.call<&P::pathStartNew>(&device.lineColor, nullptr) == E00_OK &&
        device.call<&P::pathMoveTo>(from.x, from.y) == E00_OK &&
        device.call<&P::pathLineTo>(to.x, to.y) == E00_OK) {
      device.call<&P::pathFinishAndPaint>(&device.lineColor, nullptr);
    }
    return Result{E00_OK};
  });
}

KxResult DevVec_DrawRect(DrawEnv* env, const AreaInst* area, const LineInst* line, int16_t left, int16_t top,
                         int16_t right, int16_t bottom, KX_DRAW_IDS) {
  ignoreExtra(extra, extraSize);
  return drawBoxShape(env, area, line, {double(left), double(top), double(right), double(bottom)}, object,
                      series, group);
}

KxResult DevVec_DrawRoundedRect(DrawEnv* env, const AreaInst* area, const LineInst* line, const Rect* box,
                                uint16_t cornerWidth, uint16_t cornerHeight, KX_DRAW_IDS) {
  ignoreExtra(extra, extraSize);
  // Without a box, the answer still tells a missing vector device from a missing argument.
  if (!box) return vectorOf(env) ? Result{E00_INVALID_NULL_ARG} : Result{E00_FATAL_ERROR};
  // Drawers pass the box in virtual units, as to every other shape, and the corners' radii in device units.
  Rect rect{};
  // The box is narrowed to 16 bits and mapped in whole device units, so its edges are whole
  // numbers before they are widened to double.
  vSetRect(env, &rect, wrap16(box->left), wrap16(box->top), wrap16(box->right), wrap16(box->bottom));
  vdRect(env, &rect);
  const fRect r = toRealRect(rect);
  // A fill covers the edge rows and columns; an outline runs along them, as it does on the raster devices.
  const double outer = isVisible(line) ? 0 : 1;
  // Sorted because mapping may swap the sides. Without a visible line a box from 10 to 50 gets
  // edges 10 and 51; with one it keeps 10 and 50.
  const fRect edges{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right) + outer,
                    std::max(r.top, r.bottom) + outer};
  // A radius is held to half the side, so opposite corners meet at most in the middle: a corner
  // width of 30 in a box 40 wide becomes 20, and the straight part between the arcs has length 0.
  const double rx = std::min<double>(cornerWidth, (edges.right - edges.left) / 2);
  const double ry = std::min<double>(cornerHeight, (edges.bottom - edges.top) / 2);
  const VectorDevice* device = vectorOf(env);
  // A corner under one unit is drawn square, and so is every corner when the table lacks what
  // emitRoundedRect calls. pathArcTo is asked for by itself because pathArcTo_Alt, which
  // drawsPaths also accepts, is not used there. The plain rectangle gets the mapped box without
  // the extra unit.
  if (!device || rx < 1 || ry < 1 || !drawsPaths(*device) || !device->has<&P::pathArcTo>())
    return drawBoxShape(env, area, line, r, object, series, group);
  return withVector(env, [&](VectorDevice& vector) {
    vector.beginGroup(object, series, group);
    if (isHidden(object) || !eitherVisible(area, line)) return Result{E00_OK};
    emitRoundedRect(*env, vector, edges, rx, ry, area, line);
    return Result{E00_OK};
  });
}

KxResult DevVec_DrawEllipse(DrawEnv* env, const AreaInst* area, const LineInst* line, int16_t left,
                            int16_t top, int16_t right, int16_t bottom, KX_DRAW_IDS) {
  ignoreExtra(extra, extraSize);
  return withVector(env, [&](VectorDevice& device) {
    if (isHidden(object) || !eitherVisible(area, line)) return Result{E00_OK};
    device.beginGroup(object, series, group);
    Rect rect{};
    vSetRect(env, &rect, left, top, right, bottom);
    fRect box = toRealRect(rect);
    // Mapped as real numbers, unlike the rounded rectangle's box, so the ellipse is not snapped to
    // whole units.
    vdfRect(env, &box);
    // The pixel adjustment is in device units and so has to follow the mapping. A line that is
    // present but invisible counts as no outline here.
    emitBox<&P::Ellipse>(*env, device, VecEllipseOnPixels(box, isVisible(line)), area, line);
    return Result{E00_OK};
  });
}

KxResult DevVec_DrawPolygon(DrawEnv* env, const AreaInst* area, const LineInst* line, const FontInst*,
                            int16_t count, const Point16* points, KX_DRAW_IDS, uint16_t) {
  ignoreExtra(extra, extraSize);
  return drawPointsShape(env, area, line, count, points, object, series, group, true);
}

KxResult DevVec_DrawPolyline(DrawEnv* env, const AreaInst*, const LineInst* line, const FontInst*,
                             int16_t count, const Point16* points, KX_DRAW_IDS) {
  ignoreExtra(extra, extraSize);
  // The area argument is not used: a polyline has no fill.
  return drawPointsShape(env, nullptr, line, count, points, object, series, group, false);
}

KxResult DevVec_DrawPath(DrawEnv* env, const AreaInst* area, const LineInst* line, uint16_t count,
                         const PathElement* elements, uint16_t object, int16_t series, int16_t group) {
  return withVector(env, [&](VectorDevice& device) {
    if (!eitherVisible(area, line)) return Result{E00_OK};
    // Answered before anything is sent, so a caller can still draw the path another way. An
    // invisible path has already succeeded above, whatever the table can do.
    if (!drawsPaths(device)) return Result{E00_NOT_IMPLEMENTED};
    device.beginGroup(object, series, group);
    applyArea(*env, device, area);
    applyLine(*env, device, line);
    device.call<&P::pathStartNew>(&device.lineColor, &device.fill);
    // The pen lives for one path, so an arc as first element starts its own piece instead of being
    // joined to an earlier path.
    PathPen pen;
    for (const PathElement& element : passedSpan(elements, count)) emitPathElement(device, element, pen);
    return device.call<&P::pathFinishAndPaint>(&device.lineColor, &device.fill);
  });
}

KxResult DevVec_SetClipRect(DrawEnv* env, const Rect* clip) {
  return withVector(env, [&](VectorDevice& device) {
    // The rectangle is copied before mapping, so the caller's stays in virtual units.
    fRect box = toRealRect(clip ? *clip : kWholeVirtualRect);
    vdfRect(env, &box);
    device.call<&P::SetClipRect>(box.left, box.top, box.right, box.bottom);
    return Result{E00_OK};
  });
}

KxResult DevVec_GetClipRect(DrawEnv* env, Rect* clip) {
  return withVector(env, [&](VectorDevice& device) {
    if (!clip) return Result{E00_INVALID_NULL_ARG};
    if (!device.has<&P::GetClipRect>()) {
      // Without the primitive nothing is clipped.
      *clip = kWholeVirtualRect;
      return Result{E00_OK};
    }
    fRect box{};
    device.call<&P::GetClipRect>(&box.left, &box.top, &box.right, &box.bottom);
    // Back from device to virtual units, the reverse of the mapping in DevVec_SetClipRect, so a
    // caller gets the units it set.
    dvfRect(env, clip, &box);
    return Result{E00_OK};
  });
}
