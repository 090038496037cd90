// The shear of the depth look, face tests, extents, the drawing order of extruded bars and the point
// projections.
#include "charts/category/depth/projection.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace kx {
namespace {

// Corners as 64-bit numbers, so that coordinates near the ends of the range cannot overflow the products.
struct Corner {
  int64_t x, y;
};

// Clockwise with y upwards, or on one line; the truncated interpolation settles the nearly collinear cases.
uint16_t faceTurnsToViewer(Corner p0, Corner p1, Corner p2) {
  const int64_t dx = p0.x - p1.x, dy = p0.y - p1.y;
  if (std::llabs(dy) > std::llabs(dx)) {
    const int64_t xi = p0.x + dx * (p2.y - p0.y) / dy;
    return (xi <= p2.x && p0.y <= p1.y) || (xi >= p2.x && p0.y >= p1.y);
  }
  if (dx == 0) return 0;  // The first two corners coincide.
  const int64_t yi = p0.y + dy * (p2.x - p0.x) / dx;
  return (yi <= p2.y && p0.x >= p1.x) || (yi >= p2.y && p0.x <= p1.x);
}

struct Extents {
  int16_t minX, maxX, maxY, minY;
};

Extents extentsOf(const Point3D16* points, int32_t count) {
  Extents e{INT16_MAX, INT16_MIN, INT16_MIN, INT16_MAX};
  for (int32_t i = 0; points && i < count; ++i) {
    e.minX = std::min(e.minX, points[i].x);
    e.maxX = std::max(e.maxX, points[i].x);
    e.maxY = std::max(e.maxY, points[i].y);
    e.minY = std::min(e.minY, points[i].y);
  }
  return e;
}

bool isEmpty(const DepthBarRec& bar) {
  return bar.minX == bar.maxX && bar.maxX == bar.maxY && bar.maxY == bar.minY;
}

// Rotates each point's pair (a, b) by `degrees`, in place: a' = a cos - b sin, b' = b cos + a sin.
template <int16_t Point3D16::*A, int16_t Point3D16::*B>
void rotate(Point3D16* points, int32_t count, int16_t degrees) {
  if (!points) return;
  const double radians = radiansOfAngle(degrees);
  const double c = std::cos(radians), s = std::sin(radians);
  for (int32_t i = 0; i < count; ++i) {
    const double a = points[i].*A, b = points[i].*B;
    points[i].*A = truncate16(a * c - b * s);
    points[i].*B = truncate16(b * c + a * s);
  }
}

}  // namespace
}  // namespace kx

using namespace kx;

uint16_t SetIMShear(GraphPtr graph, const void*) {
  if (!graph) return 0;
  DepthLook& depth = graph->look.depth;
  if (depth.bDepthLook == 0) {
    depth.ptDepthOffset = {0, 0};
    return 0;
  }
  // No clamping: a negative percent reverses the vector, and any angle goes through the sine and cosine.
  const double length = kFullDepth * (depth.percent / 100.0);
  const double radians = radiansOfAngle(depth.angle);
  depth.ptDepthOffset = {truncate16(length * std::cos(radians)), truncate16(length * std::sin(radians))};
  return 0;
}

uint16_t FaceVisible(const Point2D* corners) {
  if (!corners) return 0;
  return faceTurnsToViewer({corners[0].x, corners[0].y}, {corners[1].x, corners[1].y},
                           {corners[2].x, corners[2].y});
}

uint16_t FaceVisible3D(const Point3D16* corners) {
  if (!corners) return 0;
  return faceTurnsToViewer({corners[0].x, corners[0].y}, {corners[1].x, corners[1].y},
                           {corners[2].x, corners[2].y});
}

void GetExtents(const Point3D16* points, int32_t count, int16_t* minX, int16_t* maxX, int16_t* maxY,
                int16_t* minY) {
  const Extents e = extentsOf(points, count);
  if (minX) *minX = e.minX;
  if (maxX) *maxX = e.maxX;
  if (maxY) *maxY = e.maxY;
  if (minY) *minY = e.minY;
}

uint16_t BarConflictIM(GraphPtr graph, const DepthBarRec* a, const DepthBarRec* b) {
  if (!a || !b || !a->corners || !b->corners) return 0;
  if (isEmpty(*a) || isEmpty(*b)) return 0;  // An empty bar conflicts with nothing.
  if (a->maxX < b->minX || a->minX > b->maxX || a->maxY < b->minY || a->minY > b->maxY) return 0;

  const Point16 shear = graph ? depthShear(*graph) : Point16{};
  const Extents fa = extentsOf(a->corners, 4), fb = extentsOf(b->corners, 4);
  const bool right = fa.minX >= fb.maxX;
  const bool left = !right && fa.maxX <= fb.minX;
  if (!right && !left) return shear.y > 0 ? fb.maxY < fa.maxY : fb.maxY > fa.maxY;
  const bool above = fa.minY >= fb.maxY;
  const bool below = !above && fa.maxY <= fb.minY;
  if (!above && !below) return shear.x > 0 ? fb.maxX < fa.maxX : fb.maxX > fa.maxX;
  // Diagonal neighbours: a comes later when the extrusion points from b towards a.
  if (right && below) return shear.x > 0 && shear.y < 0;
  if (left && below) return shear.x < 0 && shear.y < 0;
  if (left && above) return shear.x < 0 && shear.y > 0;
  return shear.x > 0 && shear.y > 0;
}

void CheckOrder(GraphPtr graph, DepthBarRec* bars, int32_t count, int32_t position) {
  if (!bars || position < 0 || position >= count) return;
  // The bound on passes ends cycles of bars that each claim to stand in front.
  int passes = std::max(1, static_cast<int>(10.0 - std::log10(std::max(count, 1))));
  bool changed = true;
  while (changed && passes-- > 0) {
    changed = false;
    for (int32_t j = position; j < count && !changed; ++j) {
      if (BarConflictIM(graph, &bars[position], &bars[j]) == 1) {
        std::swap(bars[position], bars[j]);
        changed = true;
      }
    }
  }
}

void ProjectPointArray(Point3D16* points, int32_t count, int32_t centreX, int32_t centreY,
                       int32_t eyeDistance, int32_t planeDistance) {
  if (!points) return;
  const int64_t scale = int64_t{eyeDistance} - planeDistance;
  for (int32_t i = 0; i < count; ++i) {
    Point3D16& p = points[i];
    const int64_t x = (int64_t{p.x} - centreX) * 3 / 2, y = (int64_t{p.y} - centreY) * 3 / 2;
    const int64_t divisor = eyeDistance - int64_t{p.z} * 3 / 2;
    if (divisor == 0) continue;  // A point level with the eye has no image: it keeps its place.
    p.x = saturate<int16_t>(centreX + scale * x / divisor);
    p.y = saturate<int16_t>(centreY + scale * y / divisor);
  }
}

void RotatePointArrayX(Point3D16* points, int32_t count, int16_t degrees) {
  rotate<&Point3D16::y, &Point3D16::z>(points, count, degrees);
}

void RotatePointArrayY(Point3D16* points, int32_t count, int16_t degrees) {
  // x = x cos + z sin, z = z cos - x sin: the pair (z, x) turned the usual way.
  rotate<&Point3D16::z, &Point3D16::x>(points, count, degrees);
}

void RotatePointArrayZ(Point3D16* points, int32_t count, int16_t degrees) {
  rotate<&Point3D16::x, &Point3D16::y>(points, count, degrees);
}
