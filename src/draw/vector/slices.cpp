// Pie slices, their flat sides, and the crusts and rings that give a pie its depth: exact elliptic arcs, or
// polygons of outline points for a table that cannot draw arcs.
#include <cmath>

#include "draw/generic/slice_sides.h"
#include "draw/generic/visibility.h"
#include "draw/ids.h"
#include "draw/vector/emit.h"
#include "draw/vector/paint.h"
#include "kxsdk/geometry.h"
#include "kxsdk/memory.h"
#include "runtime/geometry/shapes.h"
#include "runtime/geometry/slice_holes.h"

namespace kx {
namespace {

using P = VectorDrawPrimitives;

// The angle runs counter-clockwise with y upwards, while device y grows downwards, hence the
// subtraction: an offset of (0, 30) from a centre at y 100 gives y 70.
fPoint2D pointAt(const fEllipseInfo& ellipse, int16_t degrees) {
  fPoint2D offset{};
  FindfPtFromAngle(degrees, ellipse.radiusX, ellipse.radiusY, &offset);
  return {ellipse.centerX + offset.x, ellipse.centerY - offset.y};
}

fPoint2D centerOf(const fEllipseInfo& ellipse) { return {ellipse.centerX, ellipse.centerY}; }

// Whether the counter-clockwise way from start to end is more than half a turn. From 90 to 300 is
// 210, so yes; from 300 to 30 is -270 + 360 = 90, so no. Exactly half a turn is not the long way.
bool isLongWay(int start, int end) { return (end - start + kFullTurn) % kFullTurn > kHalfTurn; }

// Guards arcs given by their end points: when these coincide, the end points cannot tell an empty
// arc from a whole turn. Both axes must differ by less than the tolerance.
bool nearlyEqual(fPoint2D a, fPoint2D b) {
  constexpr double kSamePoint = 0.001;
  return std::abs(a.x - b.x) < kSamePoint && std::abs(a.y - b.y) < kSamePoint;
}

void moveTo(const VectorDevice& device, fPoint2D point) { device.call<&P::pathMoveTo>(point.x, point.y); }
void lineTo(const VectorDevice& device, fPoint2D point) { device.call<&P::pathLineTo>(point.x, point.y); }

// Round the whole ellipse from its left end, in two halves.
void emitWholeEllipse(const VectorDevice& device, const fEllipseInfo& ellipse, bool sweep, int startAngle,
                      int direction) {
  // Two halves are needed because a whole turn ends where it starts, which pathArcTo's end point
  // and flags cannot express.
  const fPoint2D center = centerOf(ellipse);
  const fPoint2D left{center.x - ellipse.radiusX, center.y};
  const fPoint2D right{center.x + ellipse.radiusX, center.y};
  const int middle = kHalfTurn;
  // The angles matter to pathArcTo_Alt alone. They run 0, 180, 360 for a start angle of 0, and
  // 360, 180, 0 for a start at a full turn.
  const int endAngle = startAngle == 0 ? kFullTurn : 0;
  moveTo(device, left);
  emitArc(device, {right, center, ellipse.radiusX, ellipse.radiusY, double(startAngle), double(middle), false,
                   sweep, direction});
  emitArc(device, {left, center, ellipse.radiusX, ellipse.radiusY, double(middle), double(endAngle), false,
                   sweep, direction});
}

// The outer rim of a slice from its start angle to its end angle; a whole turn from the left end.
void emitRim(const VectorDevice& device, const fSliceInfo& slice) {
  const fEllipseInfo& outer = slice.outer;
  const int start = slice.startAngle, end = slice.endAngle;
  // Has to come before the end points are worked out, as those of a whole turn coincide and would
  // leave only a move.
  if (end - start >= kFullTurn) return emitWholeEllipse(device, outer, false, 0, 0);
  const fPoint2D p1 = pointAt(outer, slice.startAngle), p2 = pointAt(outer, slice.endAngle);
  moveTo(device, p1);
  // A slice too thin for an arc still gets its move, so the lines that emitSliceOutline adds have
  // a point to start from.
  if (!nearlyEqual(p1, p2)) {
    // Counter-clockwise on the device, the direction in which the slice's angles grow.
    emitArc(device, {p2, centerOf(outer), outer.radiusX, outer.radiusY, double(start), double(end),
                     isLongWay(start, end), false, 0});
  }
}

// Emits the outline without its last side: the close in emitClosedPath draws that one back to the
// start of the rim. It must therefore run between the start and the close of a path.
void emitSliceOutline(const VectorDevice& device, const fSliceInfo& slice) {
  const fEllipseInfo& outer = slice.outer;
  const fEllipseInfo& inner = slice.inner;
  const bool hole = hasHoleUnlessSolidOrHollow(slice.innerPercent);
  const int start = slice.startAngle, end = slice.endAngle;
  emitRim(device, slice);
  if (end - start >= kFullTurn) {
    // The hole runs the other way round in pathArcTo_Alt's terms.
    if (hole) emitWholeEllipse(device, inner, false, kFullTurn, 1);
    // A whole pie has no flat sides, so the outer ellipse and the hole stay separate pieces with
    // no line between them.
    return;
  }
  const bool longWay = isLongWay(start, end);
  if (!hole) {
    // One side, from the end of the rim to the centre; the close draws the other.
    lineTo(device, centerOf(outer));
    return;
  }
  const fPoint2D q1 = pointAt(inner, slice.startAngle), q2 = pointAt(inner, slice.endAngle);
  // From the outer end to the inner end, then back along the hole to its start angle, where the
  // close adds the second side.
  lineTo(device, q2);
  if (!nearlyEqual(q1, q2)) {
    // The hole is traced against the rim, so the angles are swapped and the sweep and direction
    // turned. The long-way flag stays as it was, because the same span is covered: from 30 to 300
    // it is 270 either way.
    emitArc(device, {q1, centerOf(inner), inner.radiusX, inner.radiusY, double(end), double(start), longWay,
                     true, 1});
  }
}

void emitCrustOutline(const VectorDevice& device, const fCrustInfo& crust) {
  const fEllipseInfo& ellipse = crust.ellipse;
  const int start = crust.startAngle, end = crust.endAngle;
  if (end - start >= kFullTurn) {
    emitWholeEllipse(device, ellipse, true, 0, 0);
    return;
  }
  const fPoint2D p1 = pointAt(ellipse, crust.startAngle), p2 = pointAt(ellipse, crust.endAngle);
  // With both ends on one point the strip has no width, and its arcs would have no definite
  // course.
  if (p1.x == p2.x && p1.y == p2.y) return;
  const bool longWay = isLongWay(start, end);
  const fPoint2D center = centerOf(ellipse);
  moveTo(device, p1);
  emitArc(device,
          {p2, center, ellipse.radiusX, ellipse.radiusY, double(start), double(end), longWay, false, 0});
  const fPoint2D offset = depthOffset(crust.depth, crust.depthDirection == KX_DEPTH_OBLIQUE);
  // Down one side by the depth; the arc below then runs back from end to start with its angles
  // swapped, and the close draws the other side up to the first point.
  lineTo(device, {p2.x + offset.x, p2.y + offset.y});
  const fPoint2D lowCenter{center.x + std::trunc(offset.x), center.y + std::trunc(offset.y)};
  emitArc(device, {{p1.x + offset.x, p1.y + offset.y},
                   lowCenter,
                   ellipse.radiusX,
                   ellipse.radiusY,
                   double(end),
                   double(start),
                   longWay,
                   true,
                   1});
}

// The outline points of a shape for a table without arcs. E00_MEM_ERROR when they cannot be had.
template <class Shape, class Alloc>
Result emitOutlinePolygon(DrawEnv& env, VectorDevice& device, const Shape& shape, Alloc alloc,
                          const AreaInst* area, const LineInst* line) {
  uint16_t count = 0;
  // The allocator sets the count along with the block, and OwnedBlock keeps the block until the
  // path has been emitted.
  const OwnedBlock<fPoint2D> points(alloc(&env, &shape, &count));
  if (!points) return E00_MEM_ERROR;
  // The points are closed into a polygon. Only a failed allocation is reported; the path's own
  // result is not passed on.
  VecEmitPolyPath(env, device, {points.get(), count}, line, area, true);
  return E00_OK;
}

// The outline points fill a hollow slice as the whole wedge, as the slice path does.
Result VecSliceAsPolygon(DrawEnv& env, VectorDevice& device, fSliceInfo slice, const AreaInst* area,
                         const LineInst* line) {
  // The slice is a copy, so the caller's percentage stays as it was.
  slice.innerPercent = filledPercent(slice.innerPercent);
  return emitOutlinePolygon(env, device, slice, AllocSlicefPoints, area, line);
}

Result VecCrustAsPolygon(DrawEnv& env, VectorDevice& device, const fCrustInfo& crust, const AreaInst* area,
                         const LineInst* line) {
  return emitOutlinePolygon(env, device, crust, AllocCrustfPoints, area, line);
}

// The slice that the points bound on the box's ellipse, in real device units; CalcSliceInfo's code.
Result sliceOnDevice(DrawEnv& env, const Rect* box, const Point* start, const Point* end, int16_t fillPercent,
                     fSliceInfo& slice) {
  // The slice is worked out in whole virtual units, then turned into real numbers and only then
  // mapped, so the mapping does not round it. When the calculation fails, its result is answered
  // and `slice` is left untouched.
  SliceInfo whole{};
  KX_TRY(CalcSliceInfo(&whole, box, start, end, fillPercent));
  ifSlice(&slice, &whole);
  vdfSlice(&env, &slice);
  return E00_OK;
}

template <class Outline>
void emitClosedPath(VectorDevice& device, Outline outline) {
  // A path that cannot be started gets no outline, close or paint. The paint must already be on
  // the device, and the outline has to begin with a move of its own.
  if (device.call<&P::pathStartNew>(&device.lineColor, &device.fill) != E00_OK) return;
  outline();
  device.call<&P::pathCloseSubpath>();
  device.call<&P::pathFinishAndPaint>(&device.lineColor, &device.fill);
}

Result VecEmitCrust(DrawEnv& env, VectorDevice& device, const AreaInst* area, const LineInst* line,
                    const Rect& box, const Point& start, const Point& end, int16_t depth, int16_t fillPercent,
                    int16_t rim, uint16_t object, bool oblique) {
  CrustInfo whole{};
  // Set before the calculation, which gets the same structure, and read again when the outline
  // asks for the depth's offset.
  whole.depthDirection = oblique ? KX_DEPTH_OBLIQUE : KX_DEPTH_DOWN;
  // Worked out before the visibility test, so a failing calculation is answered even for a hidden
  // crust.
  KX_TRY(CalcCrustInfo(&whole, rim, &box, &start, &end, fillPercent, depth));
  if (isHidden(object) || !eitherVisible(area, line)) return E00_OK;
  // A side that cannot be seen would otherwise be drawn the long way round.
  if (isCrustRangeEmpty(whole)) return E00_OK;
  // The same route as a slice takes: whole numbers, then real ones, then device units.
  fCrustInfo crust{};
  ifCrust(&crust, &whole);
  vdfCrust(&env, &crust);
  applyArea(env, device, area);
  applyLine(env, device, line);
  // Without an arc primitive the crust becomes a polygon, and the answer can then be
  // E00_MEM_ERROR.
  if (!drawsArcs(device)) return VecCrustAsPolygon(env, device, crust, area, line);
  emitClosedPath(device, [&] { emitCrustOutline(device, crust); });
  return E00_OK;
}

}  // namespace
}  // namespace kx

using namespace kx;

KxResult DevVec_DrawSlice(DrawEnv* env, const AreaInst* area, const LineInst* line, const Rect* box,
                          const Point* start, const Point* end, int16_t fillPercent, KX_DRAW_IDS) {
  ignoreExtra(extra, extraSize);
  return withVector(env, [&](VectorDevice& device) {
    fSliceInfo slice{};
    // Comes before the visibility test and the group: a failure is answered even for a hidden
    // slice, and no group begins for it.
    KX_TRY(sliceOnDevice(*env, box, start, end, fillPercent, slice));
    if (isHidden(object) || !eitherVisible(area, line)) return Result{E00_OK};
    device.beginGroup(object, series, group);
    applyArea(*env, device, area);
    applyLine(*env, device, line);
    // The polygon form takes the same mapped slice, so both forms lie in the same place.
    if (!drawsArcs(device)) return VecSliceAsPolygon(*env, device, slice, area, line);
    emitClosedPath(device, [&] { emitSliceOutline(device, slice); });
    return Result{E00_OK};
  });
}

KxResult DevVec_DrawArc(DrawEnv* env, const LineInst* line, const Rect* box, const Point* start,
                        const Point* end, KX_DRAW_IDS) {
  ignoreExtra(extra, extraSize);
  return withVector(env, [&](VectorDevice& device) {
    if (!box || !start || !end) return Result{E00_INVALID_NULL_ARG};
    fSliceInfo slice{};
    // emitRim reads the outer ellipse and the angles only, so no hole is asked for.
    KX_TRY(sliceOnDevice(*env, box, start, end, KX_SLICE_NO_HOLE, slice));
    if (isHidden(object) || !isVisible(line)) return Result{E00_OK};
    device.beginGroup(object, series, group);
    // The rim of the slice that the points bound, without its sides and unfilled.
    applyArea(*env, device, nullptr);
    applyLine(*env, device, line);
    // There is no polygon form here: a table without arcs leaves the arc out and still answers
    // E00_OK.
    if (!drawsArcs(device) || device.call<&P::pathStartNew>(&device.lineColor, &device.fill) != E00_OK)
      return Result{E00_OK};
    emitRim(device, slice);
    // Painted without a close, which would add a straight line between the arc's ends.
    device.call<&P::pathFinishAndPaint>(&device.lineColor, &device.fill);
    return Result{E00_OK};
  });
}

KxResult DevVec_DrawSliceFace(DrawEnv* env, const AreaInst* area, const LineInst* line, const Rect* box,
                              const Point* rim, int16_t depth, int16_t fillPercent, KX_DRAW_IDS) {
  return withVector(env, [&](VectorDevice& device) {
    // Tested before the arguments, so a hidden face is a success even when its box or rim point is
    // missing.
    if (isHidden(object) || !eitherVisible(area, line)) return Result{E00_OK};
    device.beginGroup(object, series, group);
    if (!box || !rim) return Result{E00_INVALID_NULL_ARG};
    // The direction of the depth comes from the extra data, and the corners are handed to the path
    // without further mapping.
    const auto corners =
        sliceFaceCorners(*env, *box, *rim, depth, fillPercent, hasObliqueDepth(extra, extraSize));
    return VecEmitPolyPath(*env, device, corners, line, area, true);
  });
}

KxResult DevVec_DrawSliceCrust(DrawEnv* env, const AreaInst* area, const LineInst* line, const Rect* box,
                               const Point* start, const Point* end, int16_t depth, int16_t fillPercent,
                               KX_DRAW_IDS) {
  return withVector(env, [&](VectorDevice& device) {
    device.beginGroup(object, series, group);
    if (!box || !start || !end) return Result{E00_INVALID_NULL_ARG};
    const bool oblique = hasObliqueDepth(extra, extraSize);
    // With the depth straight down, a crust behind the pie is covered by it and is left out. An
    // oblique depth can bring it into view, so the test is skipped then.
    if (!oblique && isCrustBehindPie(*box, *start, *end)) return Result{E00_OK};
    // Equal points bound no crust. Only the exact same coordinates count, before any angle is
    // worked out.
    if (start->x == end->x && start->y == end->y) return Result{E00_OK};
    // KX_RIM_OUTER picks the pie's outer edge; DevVec_DrawSliceRing runs the same code with
    // KX_RIM_HOLE for the wall of the hole.
    return VecEmitCrust(*env, device, area, line, *box, *start, *end, depth, fillPercent, KX_RIM_OUTER,
                        object, oblique);
  });
}

KxResult DevVec_DrawSliceRing(DrawEnv* env, const AreaInst* area, const LineInst* line, const Rect* box,
                              const Point* start, const Point* end, int16_t depth, int16_t fillPercent,
                              KX_DRAW_IDS) {
  return withVector(env, [&](VectorDevice& device) {
    device.beginGroup(object, series, group);
    if (!box || !start || !end) return Result{E00_INVALID_NULL_ARG};
    // Neither of the crust's early exits applies to the ring; whether any of it can be seen is
    // left to the range test in VecEmitCrust.
    return VecEmitCrust(*env, device, area, line, *box, *start, *end, depth, fillPercent, KX_RIM_HOLE, object,
                        hasObliqueDepth(extra, extraSize));
  });
}
