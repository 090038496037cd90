// The points of a PolyBlock as a span.
#pragma once

#include <span>

#include "kxsdk/geometry.h"

namespace kx {

// Documents store the used size.
static_assert(sizeof(PolyBlock) == 28);

constexpr size_t pointCountOf(const PolyBlock& polygon) {
  return polygon.usedSize < sizeof(PolyBlock) ? 0 : (polygon.usedSize - sizeof(PolyBlock)) / sizeof(Point);
}

inline std::span<Point> pointsOf(PolyBlock& polygon) { return {+polygon.points, pointCountOf(polygon)}; }
inline std::span<const Point> pointsOf(const PolyBlock& polygon) {
  return {+polygon.points, pointCountOf(polygon)};
}

}  // namespace kx
