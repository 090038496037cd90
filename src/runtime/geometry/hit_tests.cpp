// Whether a point lies in a shape.
#include "kxsdk/geometry.h"
#include "kxsdk/slices.h"
#include "runtime/geometry/poly_block.h"
#include "runtime/geometry/shapes.h"
#include "runtime/geometry/slice_holes.h"

using namespace kx;

namespace {

bool liesOnArc(double angle, double start, double end, double turn) {
  // One turn at most is added, so an arc across zero needs an end counted on past the full turn.
  // With 350 to 370, an angle of 5 becomes 365 and lies on the arc; with 350 to 10 it would not.
  if (angle < start) angle += turn;
  return start <= angle && angle <= end;
}

}  // namespace

uint16_t xPtInRect(const Point* point, const Rect* rect) {
  return point && rect && liesInRect(*point, *rect);
}

uint16_t PtInEllipse(const Point* point, const Rect* rect) {
  // A box without width or height is refused here because its half size is a divisor below.
  if (!point || !rect || rect->left == rect->right || rect->top == rect->bottom) return 0;
  const fRect box = toRealRect(*rect);
  const fPoint2D center = centerOf(box);
  // Offsets are scaled by the half sizes, which turns the ellipse into a unit circle. Only squares
  // are compared, so swapped edges do no harm, and the border counts as inside.
  const double x = (point->x - center.x) / ((box.right - box.left) / 2);
  const double y = (point->y - center.y) / ((box.bottom - box.top) / 2);
  return x * x + y * y <= 1;
}

uint16_t xPtInEllipse(const Point* point, const Rect* rect) { return PtInEllipse(point, rect); }

// The point's angle is rounded to a whole degree before it is compared, so both ends reach about
// half a degree further than in PtInWedge, which compares radians as they are.
uint16_t PtInSlice(const Point* point, const Rect* rect, int16_t start, int16_t end) {
  return PtInEllipse(point, rect) &&
         liesOnArc(roundTo<int16_t>(xPt2Degrees(point, rect)), start, end, kFullTurn);
}

uint16_t PtInWedge(const Point* point, const Rect* rect, double start, double end) {
  return PtInEllipse(point, rect) && liesOnArc(xPt2Radians(point, rect), start, end, 2 * kPi);
}

uint16_t xPtInSlice(const Point* point, const SliceInfo* slice) {
  if (!slice || !PtInSlice(point, &slice->outer.rect, slice->startAngle, slice->endAngle)) return 0;
  // A point exactly on the border of the hole counts as in the hole, and so not in the slice.
  return !hasHoleUnlessHollow(slice->innerPercent) || !PtInEllipse(point, &slice->inner.rect);
}

uint16_t xPtInWedge(const Point* point, const WedgeInfo* wedge) {
  return wedge && PtInWedge(point, &wedge->rect, wedge->startAngle, wedge->endAngle);
}

uint16_t PtInsidePolygon(Point point, const PolyBlock* polygon) {
  // Real numbers, because the cross product of two 16-bit offsets can pass 32 bits.
  const auto real = [](Point p) { return fPoint2D{static_cast<double>(p.x), static_cast<double>(p.y)}; };
  return polygon && holdsPoint(pointsOf(*polygon), real, real(point));
}

uint16_t xPtInPoly(const Point* point, const PolyBlock* polygon) {
  return point && PtInsidePolygon(*point, polygon);
}
