// The points of a PolyBlock as a span.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>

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
// point with a corner no farther from it than `reach` across and down is held when `nearCorner()` says so.
template <class Place, class NearCorner>
bool holdsPoint(std::span<const Point> vertices, Place place, fPoint2D point, fPoint2D reach,
                NearCorner nearCorner) {
  if (vertices.empty()) return false;
  const auto offset = [&](Point vertex) {
    const fPoint2D placed = place(vertex);
    return fPoint2D{placed.x - point.x, placed.y - point.y};
  };
  bool oddToRight = false, oddToLeft = false;
  fPoint2D from = offset(vertices.back());
  for (const Point vertex : vertices) {
    const fPoint2D to = offset(vertex);
    if (std::abs(to.x) <= reach.x && std::abs(to.y) <= reach.y) return nearCorner();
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
  return holdsPoint(vertices, place, point, fPoint2D{}, [] { return true; });
}

// How much of the pixel about `centre`, a square of side 1, the polygon whose corners are `place` of the
// vertices covers, from 0 to 1. Each edge adds the area between it and the pixel's top as it runs across the
// pixel's columns, its depth below the top held to the pixel's, and takes it away again running back.
template <class Place>
double coverOfPixel(std::span<const Point> vertices, Place place, fPoint2D centre) {
  constexpr double kHalfSide = 0.5;
  const double left = centre.x - kHalfSide, right = centre.x + kHalfSide;
  const double top = centre.y - kHalfSide, bottom = centre.y + kHalfSide;
  const auto depth = [&](double y) { return std::clamp(y, top, bottom) - top; };
  double area = 0;
  fPoint2D from = vertices.empty() ? fPoint2D{} : place(vertices.back());
  for (const Point vertex : vertices) {
    const fPoint2D to = place(vertex);
    const double start = std::clamp(std::min(from.x, to.x), left, right);
    const double end = std::clamp(std::max(from.x, to.x), left, right);
    if (start < end) {
      const auto yAt = [&](double x) { return from.y + (to.y - from.y) * (x - from.x) / (to.x - from.x); };
      // Between the columns where the edge crosses the pixel's top and bottom its depth runs straight.
      std::array<double, 4> xs{start, end, end, end};
      size_t count = 1;
      for (const double y : {top, bottom}) {
        if (to.y == from.y) break;
        const double x = from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
        if (start < x && x < end) xs[count++] = x;
      }
      if (count == 3 && xs[1] > xs[2]) std::swap(xs[1], xs[2]);
      xs[count++] = end;
      double across = 0;
      for (size_t i = 1; i < count; ++i)
        across += (xs[i] - xs[i - 1]) * (depth(yAt(xs[i - 1])) + depth(yAt(xs[i]))) / 2;
      area += to.x > from.x ? across : -across;
    }
    from = to;
  }
  return std::abs(area);
}

// A list of these points, in one allocation. Throws without memory.
OwnedPolygon makePolygon(std::span<const Point16> points);

}  // namespace kx
