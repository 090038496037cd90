/*
 * Finds points on an ellipse's rim and the canvas rectangles that arcs, slices and their depth
 * copies take up. The bounds functions collect rim extremes relative to the centre with rimBounds,
 * add the centre or the hole where the shape reaches it, and let onCanvas shift, sweep and pad the
 * result. The two point functions differ in direction: pxEllipsePointAt has y growing upwards,
 * while pxEllipseRayPoint, which the bounds use, has it growing downwards.
 */
#include "draw/bitmap/canvas/arcs/ellipse.h"

#include <algorithm>
#include <cmath>

#include "runtime/numeric.h"

namespace kx {
namespace {

constexpr int kLargestUnshrunkSize = 10;
constexpr double kLevelTangent = 0.001;
constexpr int kBoundsMargin = 1;

// Multiplies as double, so that large sizes do not overflow and odd ones keep their half: 5 gives
// 6.25.
double halfSquared(int size) { return static_cast<double>(size) * size / 4; }

void widenToHold(Rect& box, Point point) {
  box = {std::min(box.left, point.x), std::min(box.top, point.y), std::max(box.right, point.x),
         std::max(box.bottom, point.y)};
}

// The bounds of an arc of the rim, from the centre.
Rect rimBounds(const pxEllipse& ellipse, pxAngles angles) {
  const auto rimPixel = [&](int angle) {
    const fPoint2D point = pxEllipseRayPoint(ellipse.width, ellipse.height, angle);
    return Point{truncate32(point.x), truncate32(point.y)};
  };
  const Point first = rimPixel(angles.start);
  Rect box{first.x, first.y, first.x, first.y};
  widenToHold(box, rimPixel(angles.end));

  // From 300 to 30 the end becomes 390, which passes 0 as 360 but not 90 as 450, so just the right
  // extreme is added to the two end points.
  const int64_t end = int64_t{angles.end} + (angles.end < angles.start ? kFullTurn : 0);
  const auto passes = [&](int angle) {
    return (angles.start <= angle && angle <= end) || end >= angle + kFullTurn;
  };
  if (passes(kQuarterTurn)) box.top = -(ellipse.height / 2);
  if (passes(kHalfTurn)) box.left = -(ellipse.width / 2);
  if (passes(kHalfTurn + kQuarterTurn)) box.bottom = ellipse.height / 2;
  if (passes(0)) box.right = ellipse.width / 2;
  return box;
}

// Moves bounds to the centre, sweeps them along the depth and adds the margin.
Rect onCanvas(const Rect& box, const pxEllipse& ellipse, pxDepth depth) {
  // Sums in 64 bits before saturating. An edge at -10 with centre 50 and a depth of 8 gives 39;
  // the depth moves just the opposite edge, from 10 to 69.
  const auto low = [](int64_t edge, int centre, int sweep) {
    return saturate<int32_t>(edge + centre + std::min(sweep, 0) - kBoundsMargin);
  };
  const auto high = [](int64_t edge, int centre, int sweep) {
    return saturate<int32_t>(edge + centre + std::max(sweep, 0) + kBoundsMargin);
  };
  return {low(box.left, ellipse.cx, depth.dx), low(box.top, ellipse.cy, depth.dy),
          high(box.right, ellipse.cx, depth.dx), high(box.bottom, ellipse.cy, depth.dy)};
}

}  // namespace

fPoint2D pxEllipsePointAt(int width, int height, int angle) {
  angle = normalAngle(angle);
  const bool below = angle > kHalfTurn;
  if (below) angle = kFullTurn - angle;

  fPoint2D point{};
  if (angle % kHalfTurn == 0) {
    // The axis points use whole halves, 2 for a width of 5, where the slanted angles work with
    // 2.5.
    const int reach = width / 2;
    point.x = angle == 0 ? reach : -reach;
  } else if (angle == kQuarterTurn) {
    const int reach = height / 2;
    point.y = reach;
  } else if (width != 0 && height != 0) {
    const double cotangent = 1 / std::tan(radiansOf(angle));
    const double a2 = halfSquared(width), b2 = halfSquared(height);
    // Puts x = y * cotangent into the ellipse's equation and solves for y.
    point.y = std::sqrt(a2 * b2 / (cotangent * cotangent * b2 + a2));
    point.x = point.y * cotangent;
  }
  if (below) point.y = -point.y;
  return point;
}

fPoint2D pxEllipseRayPoint(int width, int height, int angle) {
  angle = normalAngle(angle);
  if (width > kLargestUnshrunkSize && height > kLargestUnshrunkSize) {
    --width;
    --height;
  }
  const double tangent = std::tan(radiansOf(angle));
  const double divisor = std::sqrt(halfSquared(width) * tangent * tangent + halfSquared(height));
  double y = divisor > 0 ? static_cast<double>(height) * width * std::abs(tangent) / divisor / 4 : 0;
  if (angle < kHalfTurn) y = -y;
  // Near level, y and the tangent both approach 0 and their quotient is useless. In whole degrees
  // this sets apart just 0 and 180, as the tangent of 1 degree is already 0.017.
  if (std::abs(tangent) >= kLevelTangent) return {-y / tangent, y};
  return {angle == kHalfTurn ? -(width / 2.0) : width / 2.0, y};
}

Rect pxArcBounds(const pxEllipse& ellipse, pxAngles angles) {
  Rect box = rimBounds(ellipse.evened(), angles);
  // A pie reaches the centre, which its arc alone may leave outside the box.
  widenToHold(box, {0, 0});
  return onCanvas(box, ellipse, {});
}

Rect pxSliceBounds(const pxRing& ring, pxAngles angles) {
  if (!ring.hasHole()) return pxArcBounds(ring.outer, angles);
  Rect box = rimBounds(ring.outer.evened(), angles);
  // The straight sides of a ring segment join the ends of its two arcs, so a box round both arcs
  // holds them too.
  const Rect hole = rimBounds(ring.hole().evened(), angles);
  widenToHold(box, {hole.left, hole.top});
  widenToHold(box, {hole.right, hole.bottom});
  return onCanvas(box, ring.outer, {});
}

Rect pxArcBoundsDepth(const pxEllipse& ellipse, pxAngles angles, pxDepth depth) {
  return onCanvas(rimBounds(ellipse.evened(), angles), ellipse, depth);
}

}  // namespace kx
