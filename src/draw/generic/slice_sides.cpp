/*
 * Computes the cut faces that give a slice its depth, and answers a few questions about its crust.
 * sliceFaceCorners derives the slice from its box and one rim point, converts it to device units,
 * places the outer and inner corners and shifts both by depthOffset. sliceFaceVirtualCorners
 * converts that result back to 16-bit virtual points.
 */
#include "draw/generic/slice_sides.h"

#include <cmath>
#include <cstring>

#include "kxsdk/geometry.h"
#include "kxsdk/slices.h"
#include "runtime/geometry/shapes.h"
#include "runtime/geometry/slice_holes.h"

namespace kx {
namespace {

constexpr double kObliqueAngle = radiansOf(45);
// From this radius on, in device units, a side's corners are placed by plain trigonometry.
constexpr double kLargeRadius = 400;

fPoint2D pointOnSmall(const fEllipseInfo& ellipse, int16_t degrees) {
  // A radius of 0 is passed on as 1, so a flat ellipse still yields a point.
  const auto nonzero = [](double radius) { return radius == 0 ? 1 : radius; };
  fPoint2D offset{};
  FindfPtFromAngle(degrees, nonzero(ellipse.radiusX), nonzero(ellipse.radiusY), &offset);
  return {ellipse.centerX + offset.x, ellipse.centerY - offset.y};
}

fPoint2D pointOnLarge(const fEllipseInfo& ellipse, int16_t degrees) {
  return {ellipse.centerX + ellipse.radiusX * std::cos(radiansOf(degrees)),
          ellipse.centerY - ellipse.radiusY * std::sin(radiansOf(degrees))};
}

}  // namespace

// The sign of the first 16-bit word is the flag; extra data that is null or too short leaves the
// word 0, which means not oblique.
bool hasObliqueDepth(const void* extra, uint16_t extraSize) {
  int16_t word = 0;
  if (extra && extraSize >= sizeof word) std::memcpy(&word, extra, sizeof word);
  return word < 0;
}

fPoint2D depthOffset(double depth, bool oblique) {
  if (!oblique) return {0, depth};
  // Device y grows downwards, so the negative sine moves the face up: a depth of 10 shifts it
  // about 7.07 right and 7.07 up.
  return {depth * std::cos(kObliqueAngle), -depth * std::sin(kObliqueAngle)};
}

bool isCrustBehindPie(const Rect& box, Point start, Point end) {
  const int32_t middle = centerOf(box).y;
  return start.y > middle && end.y > middle && start.x >= end.x;
}

bool isCrustRangeEmpty(const CrustInfo& crust) {
  // Equal angles count as empty too, but an oblique crust is never empty, whatever its angles.
  return crust.depthDirection != KX_DEPTH_OBLIQUE && crust.endAngle <= crust.startAngle;
}

std::array<fPoint2D, 4> sliceFaceCorners(const DrawEnv& env, const Rect& box, Point rim, int16_t depth,
                                         int16_t fillPercent, bool oblique) {
  SliceInfo whole;
  // The rim point is passed as both ends because only the start angle is used below.
  CalcSliceInfo(&whole, &box, &rim, &rim, fillPercent);
  fSliceInfo slice;
  ifSlice(&slice, &whole);
  vdfSlice(&env, &slice);

  // The horizontal radius alone decides, after the conversion to device units; exactly 400 already
  // counts as large.
  const bool small = slice.outer.radiusX < kLargeRadius;
  const auto pointOn = small ? pointOnSmall : pointOnLarge;
  // Which fill percentages count as having no hole depends on the size as well; without a hole the
  // side runs to the centre.
  const bool fromCenter =
      small ? !hasHoleUnlessSolidOrHollow(fillPercent) : !hasHoleUnlessHollow(fillPercent);
  const fPoint2D outer = pointOn(slice.outer, slice.startAngle);
  const fPoint2D inner = fromCenter ? centerOf(slice.outer.rect) : pointOn(slice.inner, slice.startAngle);
  const auto [dx, dy] = depthOffset(vdScaleHeight(&env, depth), oblique);
  // The corners run round the face, so they form a polygon in this order without crossing sides.
  return {{outer, inner, {inner.x + dx, inner.y + dy}, {outer.x + dx, outer.y + dy}}};
}

std::array<Point16, 4> sliceFaceVirtualCorners(const DrawEnv& env, const Rect& box, Point rim, int16_t depth,
                                               int16_t fillPercent, bool oblique) {
  const std::array<fPoint2D, 4> pixels = sliceFaceCorners(env, box, rim, depth, fillPercent, oblique);
  std::array<Point16, 4> corners{};
  for (size_t i = 0; i < corners.size(); ++i) dvfPoint16(&env, &corners[i], &pixels[i]);
  return corners;
}

}  // namespace kx
