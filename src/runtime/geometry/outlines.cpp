// Slices and crusts as lists of device points.
#include <algorithm>
#include <cmath>
#include <type_traits>

#include "kxsdk/memory.h"
#include "kxsdk/slices.h"
#include "runtime/geometry/outlines.h"
#include "runtime/geometry/shapes.h"
#include "runtime/geometry/slice_holes.h"
#include "runtime/geometry/viewport.h"

using namespace kx;

namespace {

// Where a list is written: a new block, or room that the caller gives.
template <class AnyPoint>
struct ListRoom {
  std::span<AnyPoint> given;  // none: a new block

  AnyPoint* take(int capacity) const {
    // Counts are handed back in 16 bits, so a list that might not fit them is refused before
    // anything is written.
    if (capacity > UINT16_MAX) return nullptr;
    // The room has to hold the full capacity, even if fewer points end up being written.
    if (given.data()) return capacity <= std::ssize(given) ? given.data() : nullptr;
    return static_cast<AnyPoint*>(_SDK_AllocPtr(capacity * sizeof(AnyPoint), nullptr, 0));
  }
};

// Takes room for a list and has `fill` write it; `fill` answers the end of what it wrote.
template <class AnyPoint, class Fill>
AnyPoint* newList(ListRoom<AnyPoint> room, int capacity, uint16_t& count, Fill fill) {
  AnyPoint* list = room.take(capacity);
  // The count comes from where the writing stopped, not from the capacity, so `fill` may use less
  // than it asked for.
  if (list) count = wrap<uint16_t>(fill(list) - list);
  return list;
}

// Clears the count, which stays 0 on every failure.
bool canOutline(const void* record, uint16_t* count) {
  if (count) *count = 0;
  return record && count;
}

// ---- Arcs by whole degrees ----

// `steps` angles a degree apart from `first`, and then `last`.
struct AngleSteps {
  int first;
  int direction;
  int steps;
  int last;

  int size() const { return steps + 1; }

  template <class AnyPoint, class Ellipse>
  AnyPoint* trace(AnyPoint* out, const Ellipse& ellipse, AnyPoint (*pointAt)(const Ellipse&, int)) const {
    // The last angle is written apart from the loop, so it appears even when there are no steps.
    // From 10 to 13 this gives 10, 11 and 12, and then 13.
    for (int step = 0; step < steps; ++step) *out++ = pointAt(ellipse, first + step * direction);
    *out++ = pointAt(ellipse, last);
    return out;
  }
};

// An end below the start gives no steps, which leaves one point, at the end angle. Callers that
// want such an arc to run through zero raise the end with endAfter first.
AngleSteps forwards(int start, int end) { return {start, 1, std::max(end - start, 0), end}; }
AngleSteps backwards(int start, int end) { return {end, -1, std::max(end - start, 0), start}; }

// The end angle, raised by whole turns until it is not below the start.
int endAfter(int start, int end) {
  while (end < start) end += kFullTurn;
  return end;
}

// Reducing the angle first keeps it within FixedSin's 16-bit parameter, however many turns were
// added.
Fixed sineOf(int angle) { return FixedSin(wrap16(angle % kFullTurn)); }
Fixed cosineOf(int angle) { return sineOf(kQuarterTurn - angle); }

// A whole radius times a table sine is already in the fixed-point units of the center. The sum is
// made in 64 bits and rounded once, so a fraction in the center counts too. The sine is subtracted
// because device y grows downward: radius 10 at 30 degrees about y 100 gives 95.
Point tablePoint(const EllipseInfo& ellipse, int angle) {
  return {roundFixed(wrap32(int64_t{ellipse.radiusX} * cosineOf(angle) + ellipse.centerX)),
          roundFixed(wrap32(ellipse.centerY - int64_t{ellipse.radiusY} * sineOf(angle)))};
}

fPoint2D tablePoint(const fEllipseInfo& ellipse, int angle) {
  return {ellipse.radiusX * cosineOf(angle) / kFixedOne + ellipse.centerX,
          ellipse.centerY - ellipse.radiusY * sineOf(angle) / kFixedOne};
}

Point tableCenter(const EllipseInfo& ellipse) {
  return {roundFixed(ellipse.centerX), roundFixed(ellipse.centerY)};
}
fPoint2D tableCenter(const fEllipseInfo& ellipse) { return {ellipse.centerX, ellipse.centerY}; }

fPoint2D exactPoint(const fEllipseInfo& ellipse, int angle) {
  // The center is taken from the rectangle here, while tablePoint uses centerX and centerY. The
  // point is first found about the origin with y upward, and TransformSavefPoint then moves and
  // flips it in place.
  const fPoint2D center = centerOf(ellipse.rect);
  fPoint2D point;
  FindfPtFromAngle(wrap16(angle), ellipse.radiusX, ellipse.radiusY, &point);
  TransformSavefPoint(&point, center.x, center.y, &point);
  return point;
}

// ---- Arcs by columns ----

struct WalkedEllipse {
  int16_t radiusX, radiusY;
  Point16 center;

  // Radii are raised to at least 1, so that a flat ellipse still has a column to walk and no
  // radius is a zero divisor.
  explicit WalkedEllipse(const EllipseInfo& ellipse)
      : radiusX(saturate<int16_t>(std::max<int>(ellipse.radiusX, 1))),
        radiusY(saturate<int16_t>(std::max<int>(ellipse.radiusY, 1))),
        center(toPoint16(centerOf(ellipse.rect))) {}

  // Every column twice, and the walk's spare points.
  int roomForTurn() const { return 4 * radiusX + 4; }

  Point* trace(Point* out, int16_t start, int16_t end, int room) const {
    return out +
           ArcWalkXAxis(radiusX, radiusY, start, end, center.x, center.y, 1, saturate<int16_t>(room), out);
  }

  // It rounds the way a walk rounds its start, so the point for the start angle falls exactly on
  // the first point of the list and closes the outline.
  Point pointAt(int16_t angle) const {
    Point point;
    FindPtFromAngle(angle, radiusX, radiusY, &point);
    TransformSavePoint(point, center.x, center.y, &point);
    return point;
  }
};

// ---- Slices ----

template <class AnyPoint, class Slice>
AnyPoint* steppedSlice(const Slice* slice, uint16_t* count, ListRoom<AnyPoint> room = {}) {
  // The outline runs along the outer arc and comes back along the inner arc, or through the center
  // if there is no hole. The first point is not repeated at the end, unlike in walkedSlice. A
  // solid slice from 0 to 90 degrees has 91 points on the arc and 92 in all.
  if (!canOutline(slice, count)) return nullptr;
  const bool hasHole = hasHoleUnlessSolidOrHollow(slice->innerPercent);
  const AngleSteps outer = forwards(slice->startAngle, slice->endAngle);
  const AngleSteps inner = backwards(slice->startAngle, slice->endAngle);
  return newList<AnyPoint>(room, outer.size() + (hasHole ? inner.size() : 1), *count, [&](AnyPoint* out) {
    out = outer.trace(out, slice->outer, tablePoint);
    if (hasHole) return inner.trace(out, slice->inner, tablePoint);
    *out = tableCenter(slice->outer);
    return out + 1;
  });
}

// ---- Crusts ----

// From a point of the upper edge to its twin on the lower edge.
template <class AnyPoint>
AnyPoint depthShift(int16_t depth, int16_t direction) {
  // A straight band drops by the depth. An oblique one moves right and up at 45 degrees, so a
  // depth of 10 shifts whole points by 7 and -7.
  fPoint2D shift{0, static_cast<double>(depth)};
  if (direction == KX_DEPTH_OBLIQUE) shift = {depth * std::cos(kPi / 4), -depth * std::sin(kPi / 4)};
  if constexpr (std::is_same_v<AnyPoint, Point>) {
    return {truncate16(shift.x), truncate16(shift.y)};
  } else {
    return shift;
  }
}

// The upper edge that `traceEdge` writes in at most `edgeRoom` points, and then the lower edge backwards.
template <class AnyPoint, class Crust, class TraceEdge>
AnyPoint* newBand(ListRoom<AnyPoint> room, const Crust& crust, int edgeRoom, uint16_t& count,
                  TraceEdge traceEdge) {
  const auto shift = depthShift<AnyPoint>(crust.depth, crust.depthDirection);
  return newList<AnyPoint>(room, 2 * edgeRoom, count, [&](AnyPoint* upper) {
    AnyPoint* lower = traceEdge(upper);
    // The upper edge is read from its end while the lower one is written right behind it, so A, B,
    // C is followed by the shifted C, B, A and the band forms one loop. Both edges have the same
    // number of points, hence twice the edge's room.
    return std::transform(std::reverse_iterator(lower), std::reverse_iterator(upper), lower,
                          [&](AnyPoint point) {
                            return AnyPoint{point.x + shift.x, point.y + shift.y};
                          });
  });
}

template <class Crust>
AngleSteps upperEdgeSteps(const Crust& crust) {
  const int start = crust.startAngle;
  const int end = crust.endAngle;
  // A hole's rim is traced from end to start, whatever the depth direction, as this test comes
  // first.
  if (crust.rim == KX_RIM_HOLE) return backwards(start, end);
  if (crust.depthDirection != KX_DEPTH_OBLIQUE) return forwards(start, end);
  // An oblique band shows on both sides of 0 degrees, so its angles count from -180.
  const auto folded = [](int angle) { return angle > kHalfTurn ? angle - kFullTurn : angle; };
  // From 300 to 60 the folded angles are -60 and 60, which makes 120 steps. They count up from 300
  // to 419, the table lookup takes off the full turn, and the end angle is written last.
  return {start, 1, std::abs(folded(end) - folded(start)), end};
}

template <class AnyPoint, class Crust>
AnyPoint* steppedCrust(const Crust* crust, uint16_t* count, ListRoom<AnyPoint> room = {}) {
  if (!canOutline(crust, count)) return nullptr;
  const AngleSteps edge = upperEdgeSteps(*crust);
  return newBand<AnyPoint>(room, *crust, edge.size(), *count,
                           [&](AnyPoint* out) { return edge.trace(out, crust->ellipse, tablePoint); });
}

Point* walkedSlice(const SliceInfo* slice, uint16_t* count, ListRoom<Point> room = {}) {
  if (!canOutline(slice, count)) return nullptr;
  const int16_t start = slice->startAngle;
  const int16_t end = slice->endAngle;
  const WalkedEllipse outer(slice->outer);
  const bool hasHole = hasHoleUnlessSolid(slice->innerPercent);
  const int arcs = hasHole ? 2 : 1;
  // The two extra places are for the center and the closing point. With radius 10 and no hole the
  // capacity is 46, of which the walk fills at most 43.
  const int capacity = arcs * outer.roomForTurn() + 2;
  return newList<Point>(room, capacity, *count, [&](Point* out) {
    out = outer.trace(out, start, end, capacity / arcs);
    // Without a hole the center is added, unless the end comes back to the start. A slice from 0
    // to 360 is a whole ellipse, and the center would cut a spoke into it.
    if (hasHole) {
      Point* innerArc = out;
      out = WalkedEllipse(slice->inner).trace(innerArc, start, end, capacity / arcs);
      // A walk only goes counter-clockwise, so the inner arc is made from start to end and then
      // turned round to lead back from the end.
      std::reverse(innerArc, out);
    } else if (end % kFullTurn != start) {
      *out++ = toPoint(outer.center);
    }
    *out++ = outer.pointAt(start);
    return out;
  });
}

Point* walkedCrust(const CrustInfo* crust, uint16_t* count, ListRoom<Point> room = {}) {
  if (!canOutline(crust, count)) return nullptr;
  const WalkedEllipse ellipse(crust->ellipse);
  // Each edge gets room for a whole turn, since the number of columns in an arc is not known
  // before it is walked.
  const int edgeRoom = ellipse.roomForTurn();
  return newBand<Point>(room, *crust, edgeRoom, *count, [&](Point* out) {
    return ellipse.trace(out, crust->startAngle, crust->endAngle, edgeRoom);
  });
}

}  // namespace

Point* AllocSlicePoints(const DrawEnv* env, const SliceInfo* slice, uint16_t* count) {
  // On a small ellipse a degree is less than a pixel, about a third of one at radius 20, so steps
  // of a degree would repeat points and columns are walked instead. Only the horizontal radius
  // decides. A null slice goes on to the stepped way, which refuses it.
  const bool small = slice && slice->outer.radiusX < kSmallestSteppedRadius;
  return small ? AllocSlicePointsWEllipse(env, slice, count) : AllocSlicePointsWAngle(env, slice, count);
}

fPoint2D* AllocSlicefPoints(const DrawEnv* env, const fSliceInfo* slice, uint16_t* count) {
  const bool small = slice && slice->outer.radiusX < kSmallestSteppedRadius;
  return small ? AllocSlicefPointsWEllipse(env, slice, count) : AllocSlicefPointsWAngle(env, slice, count);
}

Point* AllocSlicePointsWAngle(const DrawEnv*, const SliceInfo* slice, uint16_t* count) {
  return steppedSlice<Point>(slice, count);
}

fPoint2D* AllocSlicefPointsWAngle(const DrawEnv*, const fSliceInfo* slice, uint16_t* count) {
  return steppedSlice<fPoint2D>(slice, count);
}

Point* AllocSlicePointsWEllipse(const DrawEnv*, const SliceInfo* slice, uint16_t* count) {
  return walkedSlice(slice, count);
}

fPoint2D* AllocSlicefPointsWEllipse(const DrawEnv*, const fSliceInfo* slice, uint16_t* count) {
  if (!canOutline(slice, count)) return nullptr;
  const bool hasHole = hasHoleUnlessSolid(slice->innerPercent);
  // Raising the end lets the arc pass through zero. From 350 to 10 it ends at 370, which gives 21
  // points, and the center and the closing point make 23.
  const int end = endAfter(slice->startAngle, slice->endAngle);
  const AngleSteps outer = forwards(slice->startAngle, end);
  const AngleSteps inner = backwards(slice->startAngle, end);
  return newList<fPoint2D>({}, outer.size() + (hasHole ? inner.size() : 1) + 1, *count, [&](fPoint2D* list) {
    // The start of the list is kept because its first point is copied to the end to close the
    // outline.
    fPoint2D* out = outer.trace(list, slice->outer, exactPoint);
    if (hasHole) {
      out = inner.trace(out, slice->inner, exactPoint);
    } else {
      *out++ = centerOf(slice->outer.rect);
    }
    *out++ = list[0];
    return out;
  });
}

Point* AllocCrustPoints(const DrawEnv* env, const CrustInfo* crust, uint16_t* count) {
  const bool small = crust && crust->ellipse.radiusX < kSmallestSteppedRadius;
  return small ? AllocCrustPointsWEllipse(env, crust, count) : AllocCrustPointsWAngle(env, crust, count);
}

fPoint2D* AllocCrustfPoints(const DrawEnv* env, const fCrustInfo* crust, uint16_t* count) {
  const bool small = crust && crust->ellipse.radiusX < kSmallestSteppedRadius;
  return small ? AllocCrustfPointsWEllipse(env, crust, count) : AllocCrustfPointsWAngle(env, crust, count);
}

Point* AllocCrustPointsWAngle(const DrawEnv*, const CrustInfo* crust, uint16_t* count) {
  return steppedCrust<Point>(crust, count);
}

fPoint2D* AllocCrustfPointsWAngle(const DrawEnv*, const fCrustInfo* crust, uint16_t* count) {
  return steppedCrust<fPoint2D>(crust, count);
}

Point* AllocCrustPointsWEllipse(const DrawEnv*, const CrustInfo* crust, uint16_t* count) {
  return walkedCrust(crust, count);
}

fPoint2D* AllocCrustfPointsWEllipse(const DrawEnv*, const fCrustInfo* crust, uint16_t* count) {
  if (!canOutline(crust, count)) return nullptr;
  // The end is raised as for slices, and the edge always runs from start to end, without regard to
  // the rim.
  const AngleSteps edge = forwards(crust->startAngle, endAfter(crust->startAngle, crust->endAngle));
  return newBand<fPoint2D>({}, *crust, edge.size(), *count,
                           [&](fPoint2D* out) { return edge.trace(out, crust->ellipse, exactPoint); });
}

Point* SlicefPointsToPoints(const DrawEnv*, const fSliceInfo* slice, int16_t* count, const fPoint2D* points) {
  if (!slice || !count || !points || *count < 0) return nullptr;
  uint16_t kept = 0;
  // The new count is collected apart, because `fill` still reads the old one. If no room can be
  // had, the caller's count keeps its value.
  Point* list = newList<Point>({}, *count, kept, [&](Point* out) {
    Point* end = std::transform(points, points + *count, out,
                                [&](fPoint2D point) { return pointOnPixelAbout(slice->outer, point); });
    // Only neighbors that fell on the same pixel are merged, so a closing point equal to the first
    // one stays as long as another point lies between them.
    return std::unique(out, end, [](Point a, Point b) { return a.x == b.x && a.y == b.y; });
  });
  if (list) *count = wrap16(kept);
  return list;
}

namespace kx {

// The offset from the center and the center itself are rounded separately, so the shape does not
// change with the center's fraction. About 10.4, a value of 13.8 gives 3 + 10 = 13, although it
// would round to 14 by itself.
Point pointOnPixelAbout(const fEllipseInfo& ellipse, fPoint2D point) {
  const auto roundAbout = [](double center, double value) {
    return wrappingAdd(roundTo<int32_t>(value - center), truncate16(center + 0.5));
  };
  return {roundAbout(ellipse.centerX, point.x), roundAbout(ellipse.centerY, point.y)};
}

fPoint2D slicefRimPoint(const fEllipseInfo& ellipse, int degrees) {
  // The choice matches the one in AllocSlicefPoints, so the point lies on the outline made for the
  // same ellipse.
  return ellipse.radiusX < kSmallestSteppedRadius ? exactPoint(ellipse, degrees)
                                                  : tablePoint(ellipse, degrees);
}

uint16_t slicePointsInto(const SliceInfo& slice, std::span<Point> room) {
  uint16_t count = 0;
  const ListRoom<Point> given{room};
  // The room is measured against the largest list the slice could need. A walked solid slice of
  // radius 10 asks for 46 points even if its arc is short, and the answer is 0 when they do not
  // fit.
  const bool made = slice.outer.radiusX < kSmallestSteppedRadius ? walkedSlice(&slice, &count, given)
                                                                 : steppedSlice<Point>(&slice, &count, given);
  return made ? count : 0;
}

uint16_t crustPointsInto(const CrustInfo& crust, std::span<Point> room) {
  uint16_t count = 0;
  const ListRoom<Point> given{room};
  // A walked crust needs room for two whole turns, 88 points at radius 10, and a stepped one
  // exactly two points for each angle.
  const bool made = crust.ellipse.radiusX < kSmallestSteppedRadius
                        ? walkedCrust(&crust, &count, given)
                        : steppedCrust<Point>(&crust, &count, given);
  return made ? count : 0;
}

}  // namespace kx
