// Points on ellipses and tests of rectangles, which the layout and the drawers share.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "kxsdk/layout_utilities.h"
#include "runtime/geometry/shapes.h"
#include "runtime/numeric.h"

using namespace kx;

namespace {

// A point this close to an axis lies on it.
constexpr double kOnAxis = 1;

// An angle folded into the first quadrant, with the signs that put the offset back where it came
// from.
struct Quadrant {
  double angle;  // Reduced to the first quadrant.
  bool negateX, negateY;
};

// A NaN or infinite angle counts as 0. `fmod` keeps the sign, so a negative remainder gains a full
// turn: -30 becomes 330, which folds to 30 with only y negated.
Quadrant quadrantOf(double degrees) {
  double angle = std::isfinite(degrees) ? std::fmod(degrees, kFullTurn) : 0;
  if (angle < 0) angle += kFullTurn;
  if (angle < kQuarterTurn) return {angle, false, false};
  if (angle < kHalfTurn) return {kHalfTurn - angle, true, false};
  if (angle < kHalfTurn + kQuarterTurn) return {angle - kHalfTurn, true, true};
  return {kFullTurn - angle, false, true};
}

// The offset in the first quadrant, before truncation.
fPoint2D firstQuadrantOffset(double angle, double a, double b) {
  if (angle < kOnAxis) return {a, 0};
  if (kQuarterTurn - angle < kOnAxis) return {0, b};
  const double radians = angle * std::numbers::pi / kHalfTurn;
  // A flat ellipse is handled here because the slope and root below divide by `a` and `b`.
  if (a == 0 || b == 0) return {a * std::cos(radians) + 0.5, b * std::sin(radians) + 0.5};
  // The slope to the point (a cos, b sin), so the angle is the ellipse's parameter, not the
  // direction seen from the centre. With a = 100, b = 50 at 45 degrees, k is 0.5 and the offset
  // truncates to (71, 35).
  const double k = std::tan(radians) * b / a;
  double x = std::sqrt(1 / (1 / (a * a) + k * k / (b * b))) + 0.5;
  // `x` already carries its added half and can exceed `a`, which would put a negative number under
  // the root without the clamp.
  double y = std::sqrt(std::max(b * b * (1 - x * x / (a * a)), 0.0)) + 0.5;
  // Keeps a point near an axis off it.
  if (std::trunc(x - a) == 0 && std::trunc(y) == 0) y = 1;
  if (std::trunc(y - b) == 0 && std::trunc(x) == 0) x = 1;
  return {x, y};
}

// Edges are inclusive, so rectangles that merely touch overlap.
bool overlaps(const Rect& a, const Rect& b) {
  return a.left <= b.right && a.right >= b.left && a.top <= b.bottom && a.bottom >= b.top;
}

bool isVirtual(int32_t value) { return value >= -kPageEdge && value <= kPageEdge; }

}  // namespace

void PointOnEllipse(Point* out, double degrees, double scale, int32_t width, int32_t height, int32_t centerX,
                    int32_t centerY) {
  if (!out) return;
  // Halved as integers before scaling: a width of 5 counts as 4.
  const auto halfWidth = width / 2, halfHeight = height / 2;
  const double a = halfWidth * scale;
  const double b = halfHeight * scale;
  const Quadrant quadrant = quadrantOf(degrees);
  const fPoint2D offset = firstQuadrantOffset(quadrant.angle, a, b);
  // Truncated before the sign is applied, so mirrored angles land equally far from the centre.
  const int32_t x = truncate32(offset.x);
  const int32_t y = truncate32(offset.y);
  *out = {wrappingAdd(centerX, quadrant.negateX ? -int64_t{x} : x),
          wrappingAdd(centerY, quadrant.negateY ? -int64_t{y} : y)};
}

// Returns 0 for a null pointer or a count of zero.
uint16_t DoesRectOverlapAny(const Rect* rect, const Rect* others, uint16_t count) {
  if (!rect || !others) return 0;
  for (const Rect& other : std::span(others, count))
    if (overlaps(*rect, other)) return 1;
  return 0;
}

// Null is not legal; the order of the edges is not checked.
uint16_t IsLegalVirtRect(const Rect* rect) {
  return rect && isVirtual(rect->left) && isVirtual(rect->top) && isVirtual(rect->right) &&
         isVirtual(rect->bottom);
}

uint16_t IsValidReal(double value) { return std::isfinite(value); }
