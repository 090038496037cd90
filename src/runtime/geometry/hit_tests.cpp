// Whether a point lies in a shape.
#include "kxsdk/geometry.h"
#include "kxsdk/slices.h"
#include "runtime/geometry/poly_block.h"
#include "runtime/geometry/shapes.h"

using namespace kx;

namespace {

bool liesOnArc(double angle, double start, double end, double turn) {
  if (angle < start) angle += turn;
  return start <= angle && angle <= end;
}

// Real numbers, because the cross product of two 16-bit offsets can pass 32 bits.
fPoint2D offsetFrom(Point origin, Point target) {
  return {static_cast<double>(target.x) - origin.x, static_cast<double>(target.y) - origin.y};
}

}  // namespace

uint16_t xPtInRect(const Point* point, const Rect* rect) {
  if (!point || !rect || point->x < rect->left || point->x > rect->right) return 0;
  return (point->y <= rect->top) == (rect->bottom <= point->y);
}

uint16_t PtInEllipse(const Point* point, const Rect* rect) {
  if (!point || !rect || rect->left == rect->right || rect->top == rect->bottom) return 0;
  const fRect box = toRealRect(*rect);
  const fPoint2D center = centerOf(box);
  const double x = (point->x - center.x) / ((box.right - box.left) / 2);
  const double y = (point->y - center.y) / ((box.bottom - box.top) / 2);
  return x * x + y * y <= 1;
}

uint16_t xPtInEllipse(const Point* point, const Rect* rect) { return PtInEllipse(point, rect); }

uint16_t PtInSlice(const Point* point, const Rect* rect, int16_t start, int16_t end) {
  return PtInEllipse(point, rect) &&
         liesOnArc(roundTo<int16_t>(xPt2Degrees(point, rect)), start, end, kFullTurn);
}

uint16_t PtInWedge(const Point* point, const Rect* rect, double start, double end) {
  return PtInEllipse(point, rect) && liesOnArc(xPt2Radians(point, rect), start, end, 2 * kPi);
}

uint16_t xPtInSlice(const Point* point, const SliceInfo* slice) {
  if (!slice || !PtInSlice(point, &slice->outer.rect, slice->startAngle, slice->endAngle)) return 0;
  return slice->innerPercent == 0 || !PtInEllipse(point, &slice->inner.rect);
}

uint16_t xPtInWedge(const Point* point, const WedgeInfo* wedge) {
  return wedge && PtInWedge(point, &wedge->rect, wedge->startAngle, wedge->endAngle);
}

// Counts the crossings of a ray to the right and of one to the left. Inside both counts are odd; on an edge
// just one is. A closing point that repeats the first adds an edge that crosses nothing.
uint16_t PtInsidePolygon(Point point, const PolyBlock* polygon) {
  if (!polygon || pointCountOf(*polygon) == 0) return 0;
  bool oddToRight = false;
  bool oddToLeft = false;
  fPoint2D from = offsetFrom(point, pointsOf(*polygon).back());
  for (const Point vertex : pointsOf(*polygon)) {
    const fPoint2D to = offsetFrom(point, vertex);
    if (to.x == 0 && to.y == 0) return 1;
    const bool straddlesAbove = (to.y > 0) != (from.y > 0);
    const bool straddlesBelow = (to.y < 0) != (from.y < 0);
    if (straddlesAbove || straddlesBelow) {
      const double crossing = (to.x * from.y - from.x * to.y) / (from.y - to.y);
      if (straddlesAbove && crossing > 0) oddToRight = !oddToRight;
      if (straddlesBelow && crossing < 0) oddToLeft = !oddToLeft;
    }
    from = to;
  }
  return oddToRight || oddToLeft;
}

uint16_t xPtInPoly(const Point* point, const PolyBlock* polygon) {
  return point && PtInsidePolygon(*point, polygon);
}
