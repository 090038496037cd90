// Points of an ellipse: at an angle, at an x, and all along an arc.
#include <algorithm>
#include <cmath>
#include <type_traits>

#include "kxsdk/results.h"
#include "kxsdk/slices.h"
#include "runtime/geometry/shapes.h"

using namespace kx;

namespace {

// Real coordinates closer than this count as equal.
constexpr double kTolerance = 0.001;

// A walk takes wider steps rather than more than this many in a quadrant.
constexpr int kMostStepsPerQuadrant = 200;

// A walk leaves this much of the caller's room unused.
constexpr int kSparePoints = 3;

enum Quadrant : uint16_t { kUpperRight = 1, kUpperLeft = 2, kLowerLeft = 3, kLowerRight = 4 };

bool isLeft(int quadrant) { return quadrant == kUpperLeft || quadrant == kLowerLeft; }
bool isLower(int quadrant) { return quadrant == kLowerLeft || quadrant == kLowerRight; }

bool isNear(double a, double b) { return std::fabs(a - b) < kTolerance; }

// The height of the upper half at x; 0 within `margin` of the ends and beyond them.
double heightAt(double x, fPoint2D radii, double margin) {
  const double room = radii.x - std::fabs(x);
  if (room <= 0 || room < margin) return 0;
  return std::sqrt(radii.y * radii.y * (1 - x * x / (radii.x * radii.x)));
}

uint16_t findY(fPoint2D radii, double x, int quadrant, double margin, double* y) {
  if (!y) return 0;
  const double height = heightAt(x, radii, margin);
  *y = isLower(quadrant) && height != 0 ? -height : height;
  return std::fabs(x) <= radii.x;
}

// An angle mirrored into the first quadrant. A negative one is left as it is.
struct MirroredAngle {
  int quadrant;
  int degrees;

  explicit MirroredAngle(int16_t angle)
      : quadrant(FindQuadrantAngle(angle)), degrees(angle < 0 ? angle : angle % kHalfTurn) {
    if (quadrant == kUpperLeft || quadrant == kLowerRight) degrees = kHalfTurn - degrees;
  }

  bool isOnAxis() const { return degrees == 0 || degrees == kQuarterTurn; }

  fPoint2D mirrorBack(fPoint2D point) const {
    return {isLeft(quadrant) ? -point.x : point.x, isLower(quadrant) ? -point.y : point.y};
  }
};

// (rx cos a, ry sin a), by the route whose last bits decide how outlines round.
fPoint2D firstQuadrantPoint(int degrees, fPoint2D radii, double margin) {
  if (degrees == 0) return {radii.x, 0};
  if (degrees == kQuarterTurn) return {0, radii.y};
  const double angle = radiansOf(degrees);
  if (radii.x == 0 || radii.y == 0)
    return {radii.x * std::fabs(std::cos(angle)), radii.y * std::fabs(std::sin(angle))};
  const double slope = std::tan(angle) * radii.y / radii.x;
  const double x = std::sqrt(1 / (1 / (radii.x * radii.x) + slope * slope / (radii.y * radii.y)));
  return {x, heightAt(x, radii, margin)};
}

fPoint2D exactPointAt(int16_t degrees, fPoint2D radii) {
  const MirroredAngle angle(degrees);
  return angle.mirrorBack(firstQuadrantPoint(angle.degrees, radii, kTolerance));
}

// A point that would round onto the end of an axis is moved off it, so that a walk can tell the two apart.
fPoint2D roundedPointAt(int16_t degrees, fPoint2D radii) {
  const MirroredAngle angle(degrees);
  fPoint2D point = firstQuadrantPoint(angle.degrees, radii, 0);
  point = {std::trunc(point.x + 0.5), std::trunc(point.y + 0.5)};
  if (!angle.isOnAxis() && radii.x != 0 && radii.y != 0) {
    if (point.x == radii.x && point.y == 0) point.y = 1;
    if (point.y == radii.y && point.x == 0) point.x = 1;
  }
  return angle.mirrorBack(point);
}

fPoint2D radiiOf(double radiusX, double radiusY) { return {std::fabs(radiusX), std::fabs(radiusY)}; }

Point toWholePoint(fPoint2D point) { return {truncate16(point.x), truncate16(point.y)}; }

template <class AnyPoint>
bool liesInBox(AnyPoint point, AnyPoint a, AnyPoint b) {
  const auto between = [](auto value, auto p, auto q) {
    return (p <= value && value <= q) || (q <= value && value <= p);
  };
  return between(point.x, a.x, b.x) && between(point.y, a.y, b.y);
}

// Goes counter-clockwise round an ellipse, a few columns at a time, and stops wherever it meets an axis.
class EllipseWalker {
 public:
  EllipseWalker(fPoint2D radii, fPoint2D start, int quadrant)
      : radii_(radii),
        stride_(truncate32(radii.x) / (kMostStepsPerQuadrant + 1) + 1),
        at_(start),
        quadrant_(quadrant) {}

  fPoint2D position() const { return at_; }

  void advance(bool rounded) {
    for (int step = 0; step < stride_; ++step) {
      if (!moveOneColumn()) break;
    }
    findY(radii_, at_.x, quadrant_, 0, &at_.y);
    if (rounded) at_.y = roundTo<int16_t>(at_.y);
  }

 private:
  // False when the walker has come to an axis.
  bool moveOneColumn() {
    if (isNear(at_.x, radii_.x) && at_.y < 0) return enter(kUpperRight);
    if (isNear(at_.x, -radii_.x) && at_.y > 0) return enter(kLowerLeft);

    const bool leftwards = at_.x > -radii_.x && quadrant_ <= kUpperLeft;
    const double next = leftwards ? at_.x - 1 : at_.x + 1;
    // From a start between two columns the walker would otherwise step past the ends and never turn.
    at_.x = std::clamp(next, -radii_.x, radii_.x);
    if (isNear(at_.x, radii_.x)) return enter(kUpperRight);
    if (isNear(at_.x, -radii_.x)) return enter(kLowerLeft);
    if (isNear(at_.x, 0)) return enter(quadrant_ + 1);
    return true;
  }

  bool enter(int quadrant) {
    quadrant_ = quadrant;
    return false;
  }

  fPoint2D radii_;
  int stride_;
  fPoint2D at_;
  int quadrant_;
};

template <class AnyPoint>
int16_t walkArc(fPoint2D radii, int16_t start, int16_t end, fPoint2D center, int most, AnyPoint* out) {
  if (most < 1) return 0;
  constexpr bool kRounded = std::is_same_v<AnyPoint, Point>;
  const auto pointAt = kRounded ? roundedPointAt : exactPointAt;
  int16_t count = 0;
  const auto append = [&](fPoint2D point) {
    using Coordinate = decltype(AnyPoint::x);
    if (out)
      out[count] = {static_cast<Coordinate>(center.x + point.x), static_cast<Coordinate>(center.y - point.y)};
    ++count;
  };

  const fPoint2D last = pointAt(end, radii);
  fPoint2D previous = pointAt(start, radii);
  EllipseWalker walker(radii, previous, FindQuadrantAngle(start));
  // A whole turn starts on its end point, and must get away from it first.
  const bool wholeTurn = isNear(previous.x, last.x) && isNear(previous.y, last.y) && start + kHalfTurn < end;
  const double fewestSteps = wholeTurn ? 2 * radii.x : 0;
  while (count + 1 < most - kSparePoints &&
         (count < fewestSteps || !liesInBox(last, previous, walker.position()))) {
    previous = walker.position();
    append(previous);
    walker.advance(kRounded);
  }
  append(last);
  return count;
}

}  // namespace

int16_t ArcWalkXAxis(int16_t radiusX, int16_t radiusY, int16_t start, int16_t end, int16_t centerX,
                     int16_t centerY, int16_t, int16_t most, Point* out) {
  const fPoint2D center{static_cast<double>(centerX), static_cast<double>(centerY)};
  return walkArc(radiiOf(radiusX, radiusY), start, end, center, most, out);
}

int16_t fArcWalkXAxis(int16_t radiusX, int16_t radiusY, int16_t start, int16_t end, double centerX,
                      double centerY, int16_t, int16_t most, fPoint2D* out) {
  return walkArc(radiiOf(radiusX, radiusY), start, end, {centerX, centerY}, most, out);
}

uint16_t FindPtFromAngle(int16_t angle, int16_t radiusX, int16_t radiusY, Point* out) {
  if (!out) return 0;
  *out = toWholePoint(roundedPointAt(angle, radiiOf(radiusX, radiusY)));
  return 1;
}

uint16_t FindfPtFromAngle(int16_t angle, double radiusX, double radiusY, fPoint2D* out) {
  if (!out) return 0;
  *out = exactPointAt(angle, radiiOf(radiusX, radiusY));
  return 1;
}

uint16_t FindYOnEllipse(int16_t radiusX, int16_t radiusY, double x, uint16_t quadrant, double* y) {
  return findY({static_cast<double>(radiusX), static_cast<double>(radiusY)}, x, quadrant, 0, y);
}

uint16_t fFindYOnEllipse(double radiusX, double radiusY, double x, uint16_t quadrant, double* y) {
  return findY({radiusX, radiusY}, x, quadrant, kTolerance, y);
}

uint16_t FindQuadrantAngle(int16_t angle) {
  return wrap<uint16_t>(kUpperRight + std::max<int>(angle, 0) % kFullTurn / kQuarterTurn);
}

uint16_t FindQuadrantPoint(Point point) {
  if (point.x > 0 && point.y >= 0) return kUpperRight;
  if (point.x <= 0 && point.y > 0) return kUpperLeft;
  return point.x < 0 ? kLowerLeft : kLowerRight;
}

uint16_t PtOnRectangle(int16_t, int16_t, Point a, Point point, Point b) { return liesInBox(point, a, b); }

uint16_t fPtOnfRectangle(int16_t, int16_t, const fPoint2D* a, const fPoint2D* point, const fPoint2D* b) {
  return a && point && b && liesInBox(*point, *a, *b);
}

KxResult TransformSavePoint(Point point, int16_t centerX, int16_t centerY, Point* out) {
  if (out) *out = {wrappingAdd<int32_t>(centerX, point.x), wrappingSubtract<int32_t>(centerY, point.y)};
  return E00_OK;
}

KxResult TransformSavePoint16(Point point, int16_t centerX, int16_t centerY, Point16* out) {
  if (out) *out = {wrappingAdd(centerX, point.x), wrappingSubtract(centerY, point.y)};
  return E00_OK;
}

KxResult TransformSavefPoint(const fPoint2D* point, double centerX, double centerY, fPoint2D* out) {
  if (point && out) *out = {centerX + point->x, centerY - point->y};
  return E00_OK;
}
