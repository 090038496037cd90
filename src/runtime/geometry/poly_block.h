// The points of a PolyBlock as a span.
#pragma once

#include <span>

#include "kxsdk/polygons.h"
#include "runtime/memory.h"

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

using OwnedPolygon = OwnedBlock<PolyBlock>;

// A list of these points, in one allocation. Throws without memory.
OwnedPolygon makePolygon(std::span<const Point16> points);

}  // namespace kx
