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

// Whether a point lies inside the polygon whose corners are `place` of the given vertices (an fPoint2D each),
// or on its edge. Counts the crossings of a ray to the right and of one to the left: inside both counts are
// odd, on an edge just one is. A closing point that repeats the first adds an edge that crosses nothing. A
// point that is the corner of the vertex at index i is held when `atCorner(i)` says so.
template <class Place, class AtCorner>
bool holdsPoint(std::span<const Point> vertices, Place place, fPoint2D point, AtCorner atCorner) {
  if (vertices.empty()) return false;
  const auto offset = [&](Point vertex) {
    const fPoint2D placed = place(vertex);
    return fPoint2D{placed.x - point.x, placed.y - point.y};
  };
  bool oddToRight = false, oddToLeft = false;
  fPoint2D from = offset(vertices.back());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const fPoint2D to = offset(vertices[i]);
    if (to.x == 0 && to.y == 0) return atCorner(i);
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

template <class Place>
bool holdsPoint(std::span<const Point> vertices, Place place, fPoint2D point) {
  return holdsPoint(vertices, place, point, [](size_t) { return true; });
}

// A list of these points, in one allocation. Throws without memory.
OwnedPolygon makePolygon(std::span<const Point16> points);

}  // namespace kx
