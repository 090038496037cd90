// Point arithmetic, and the angles of points.
#include <cmath>
#include <utility>

#include "kxsdk/geometry.h"
#include "runtime/geometry/shapes.h"

using namespace kx;

namespace {

int16_t scaled(int32_t value, int32_t numerator, int32_t denominator) {
  if (denominator == 0) return 0;
  return wrap16(wrap32(int64_t{value} * numerator) / int64_t{denominator});
}

// From -pi to pi. The stretch makes the ellipse a circle, and its sign turns a device's y upwards.
double signedAngle(Point point, const Rect& bounds) {
  const fRect rect = toRealRect(bounds);
  const fPoint2D center = centerOf(rect);
  const double stretch = rect.top == rect.bottom ? 1 : (rect.right - rect.left) / (rect.top - rect.bottom);
  return std::atan2((point.y - center.y) * stretch, point.x - center.x);
}

double normalized(double angle, double turn) {
  if (!std::isfinite(angle)) return 0;
  const double rest = std::fmod(angle, turn);
  if (rest > 0) return rest;
  // A zero of either sign, or a remainder too small to show in the sum, would give the whole turn.
  return rest + turn < turn ? rest + turn : 0;
}

}  // namespace

void xSetPt(Point* point, int16_t x, int16_t y) {
  if (point) *point = {x, y};
}

void xPoint2DToPoint(Point* out, const Point2D* in) {
  if (out && in) *out = toPoint(*in);
}

void xPointToPoint2D(Point2D* out, const Point* in) {
  if (out && in) *out = toPoint16(*in);
}

void AbsPoint(Point* point) {
  if (point) *point = {distanceBetween(point->x, 0), distanceBetween(point->y, 0)};
}

void AddPoints(Point* out, const Point* a, const Point* b) {
  if (out && a && b) *out = {wrappingAdd(a->x, b->x), wrappingAdd(a->y, b->y)};
}

void SubPoints(Point* out, const Point* a, const Point* b) {
  if (out && a && b) *out = {wrappingSubtract(a->x, b->x), wrappingSubtract(a->y, b->y)};
}

void ScalePoint(Point* point, const Point* numerator, const Point* denominator) {
  if (!point || !numerator || !denominator) return;
  *point = {scaled(point->x, numerator->x, denominator->x), scaled(point->y, numerator->y, denominator->y)};
}

void XchgINT(int32_t* a, int32_t* b) {
  if (a && b) std::swap(*a, *b);
}

double xPt2Degrees(const Point* point, const Rect* rect) {
  return point && rect ? xNormalizeDegrees(degreesOf(signedAngle(*point, *rect))) : 0;
}

double xPt2Radians(const Point* point, const Rect* rect) {
  return point && rect ? xNormalizeRadians(signedAngle(*point, *rect)) : 0;
}

double xNormalizeDegrees(double degrees) { return normalized(degrees, kFullTurn); }
double xNormalizeRadians(double radians) { return normalized(radians, 2 * kPi); }
