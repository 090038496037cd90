// Turning device points about a centre.
#include <algorithm>
#include <cmath>
#include <span>

#include "kxsdk/geometry.h"
#include "runtime/geometry/shapes.h"

using namespace kx;

namespace {

// Serves both as a turn in degrees and as a distance from the centre.
constexpr double kNegligible = 1e-14;

// By way of the point's own angle, since rounded results depend on the last bits.
fPoint2D rotated(fPoint2D point, fPoint2D center, double degrees) {
  const double dx = point.x - center.x;
  // Turned upwards, so that positive degrees run counterclockwise where y grows downwards: (10, 0)
  // about (0, 0) by 90 gives (0, -10).
  const double dy = center.y - point.y;
  // Must not come out 0, which would leave the point without an angle; both callers skip such
  // points.
  const double radius = std::sqrt(dx * dx + dy * dy);
  // The clamp keeps a quotient rounded past 1 within asin's domain. Since asin answers only -90 to
  // 90, a point left of the centre takes the mirrored angle below: a rise of 30 becomes 150.
  const double rise = degreesOf(std::asin(std::clamp(dy / radius, -1.0, 1.0)));
  double angle = (dx < 0 ? kHalfTurn - rise : rise) + degrees;
  if (angle < 0) angle += kFullTurn;
  if (angle > kFullTurn) angle -= kFullTurn;
  return {center.x + radius * std::cos(radiansOf(angle)), center.y - radius * std::sin(radiansOf(angle))};
}

fPoint2D toReal(Point point) { return {static_cast<double>(point.x), static_cast<double>(point.y)}; }

}  // namespace

void RotatePointsAroundCenter(Point* points, Point center, double degrees, uint16_t count) {
  if (!points || std::abs(degrees) <= kNegligible) return;
  for (Point& point : std::span(points, count)) {
    if (point.x == center.x && point.y == center.y) continue;
    const fPoint2D exact = rotated(toReal(point), toReal(center), degrees);
    point = {truncate32(exact.x + 0.5), truncate32(exact.y + 0.5)};
  }
}

void RotatefPointsAroundCenter(fPoint2D* points, const fPoint2D* center, double degrees, uint16_t count) {
  constexpr double kLeastTurn = 0.001;
  if (!points || !center || std::abs(degrees) < kLeastTurn) return;
  // A copy, since the centre may be one of the points being turned.
  const fPoint2D pivot = *center;
  for (fPoint2D& point : std::span(points, count)) {
    if (std::hypot(point.x - pivot.x, point.y - pivot.y) > kNegligible)
      point = rotated(point, pivot, degrees);
  }
}
