// The bevel of a polygon: a band of faces along its edges, as deep as a share of its narrowest part.
#include <cmath>
#include <cstdlib>

#include "draw/effects/bevel.h"
#include "kxsdk/area_effects.h"
#include "kxsdk/geometry.h"

using namespace kx;

namespace {

// Closer than this in both directions, the last point closes the polygon and is dropped.
constexpr int kClosingDistance = 4;
constexpr double kStraightTolerance = 1e-6;

struct Corner {
  fPoint2D inner, outer;
};

fPoint2D along(fPoint2D from, fPoint2D direction, double length) {
  const double norm = std::hypot(direction.x, direction.y);
  return {from.x + length * direction.x / norm, from.y + length * direction.y / norm};
}

// Where the perpendicular to `a` through `pa` meets that to `b` through `pb`.
fPoint2D perpendicularsMeet(fPoint2D a, fPoint2D pa, fPoint2D b, fPoint2D pb) {
  const fPoint2D da{-a.y, a.x}, db{-b.y, b.x};
  const double cross = da.x * db.y - da.y * db.x;
  if (cross == 0) return pa;
  const double s = ((pb.x - pa.x) * db.y - (pb.y - pa.y) * db.x) / cross;
  return {pa.x + s * da.x, pa.y + s * da.y};
}

// The inner point of a vertex, where the band's inner edge turns, and the outer point that gives its face's
// normal. `p` and `q` are the vertex's neighbours before and after it.
Corner cornerOf(fPoint2D p, fPoint2D v, fPoint2D q, double depth) {
  const fPoint2D a{p.x - v.x, p.y - v.y}, b{q.x - v.x, q.y - v.y};
  if (a.y == 0 && b.y == 0) return {{v.x, v.y + depth}, v};
  if (a.x == 0 && b.x == 0) return {{v.x + depth, v.y}, v};
  const double la = std::hypot(a.x, a.y), lb = std::hypot(b.x, b.y);
  if (la == 0 || lb == 0) return {v, v};

  double c = (a.x * b.x + a.y * b.y) / (la * lb);
  if (std::abs(c - 1) < kStraightTolerance) c = 1;
  if (std::abs(c + 1) < kStraightTolerance) c = -1;
  if (c == 1 || c == -1) {
    // A spike, or a vertex on a straight edge: the band goes off sideways.
    const double ox = depth * a.y / la, oy = depth * a.x / la;
    const double sx = (q.x < p.x) == (c == 1) ? 1 : -1, sy = (q.y < p.y) == (c == 1) ? 1 : -1;
    return {{v.x + sx * ox, v.y + sy * oy}, v};
  }
  // Where a circle of radius `depth` inside the corner touches the two edges.
  const double reach = depth / std::tan(std::acos(c) / 2);
  const fPoint2D ta = along(v, a, reach), tb = along(v, b, reach);
  if (b.x == 0) return {{p.x >= q.x ? tb.x + depth : tb.x - depth, tb.y}, ta};
  if (a.x == 0) return {{q.x >= p.x ? ta.x + depth : ta.x - depth, ta.y}, ta};
  if (b.y == 0) return {{tb.x, p.y >= q.y ? tb.y + depth : tb.y - depth}, ta};
  if (a.y == 0) return {{ta.x, q.y >= p.y ? ta.y + depth : ta.y - depth}, ta};
  return {perpendicularsMeet(a, ta, b, tb), ta};
}

fPoint2D real(Point16 point) { return {double(point.x), double(point.y)}; }
fPoint2D mirrored(fPoint2D point, fPoint2D through) {
  return {2 * through.x - point.x, 2 * through.y - point.y};
}

Vector<Corner> cornersOf(std::span<const Point16> polygon, double depth) {
  const size_t n = polygon.size();
  Vector<Corner> corners(n);
  Vector<fPoint2D> probes(n);
  for (size_t i = 0; i < n; ++i) {
    const fPoint2D v = real(polygon[i]);
    corners[i] = cornerOf(real(polygon[(i + n - 1) % n]), v, real(polygon[(i + 1) % n]), depth);
    probes[i] = {v.x + (corners[i].inner.x - v.x) / 10, v.y + (corners[i].inner.y - v.y) / 10};
  }
  // A corner whose band would leave the polygon, such as a reflex one, turns it inwards.
  const Vector<uint8_t> inside = insidePolygon(polygon, probes);
  for (size_t i = 0; i < n; ++i) {
    if (inside[i]) continue;
    const fPoint2D v = real(polygon[i]);
    corners[i] = {mirrored(corners[i].inner, v), mirrored(corners[i].outer, v)};
  }
  return corners;
}

Point16 truncated(fPoint2D point) { return {truncate16(point.x), truncate16(point.y)}; }

}  // namespace

KxResult DrawBevelArea(DrawEnv* env, const AreaInst* area, const LineInst*, uint16_t count,
                       const Point16* points, uint16_t, int16_t, int16_t) try {
  if (!env || !area || (!points && count)) return E00_INVALID_NULL_ARG;
  if (count < 3) return E00_OK;
  Vector<Point16> polygon(points, points + count);
  for (Point16& point : polygon) vdPoint16(env, &point);
  const Point16 first = polygon.front(), last = polygon.back();
  if (std::abs(first.x - last.x) < kClosingDistance && std::abs(first.y - last.y) < kClosingDistance)
    polygon.pop_back();
  if (polygon.size() < 3) return E00_OK;
  if (polygon.size() == 3) return DrawBevelTriangle(env, area, polygon.data());

  polygon.resize(BevelRemoveCollinearPts(static_cast<uint16_t>(polygon.size()), polygon.data()));
  if (polygon.size() < 3) return E00_OK;
  const double depth = std::trunc(BevelFindMaxDepth(static_cast<uint16_t>(polygon.size()), polygon.data()) /
                                  2.0 * area->bevel.depth / 100);
  if (!(depth > 0)) return E00_OK;

  const Vector<Corner> corners = cornersOf(polygon, depth);
  Result result = E00_OK;
  const size_t n = polygon.size();
  for (size_t i = 0; i < n; ++i) {
    const size_t before = (i + n - 1) % n;
    const Point16 face[] = {polygon[before], polygon[i], truncated(corners[i].inner),
                            truncated(corners[before].inner)};
    result = DrawBevelFace(env, &area->bevel, 4, face, corners[i].inner, corners[i].outer);
  }
  return result;
} catch (const std::bad_alloc&) {
  return E00_OK;  // Without room for its work, the bevel is left out.
}
