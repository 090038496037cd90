// The polygon work of the bevel, in time that grows with the number of points rather than its square.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <set>

#include "draw/effects/bevel.h"

using namespace kx;

namespace {

// Triples whose doubled area is smaller than this lose a point.
constexpr int64_t kCollinearArea = 150;

int64_t doubledArea(Point16 a, Point16 b, Point16 c) {
  return int64_t{a.x} * (c.y - b.y) + int64_t{b.x} * (a.y - c.y) + int64_t{c.x} * (b.y - a.y);
}

// Which point of a nearly straight triple goes: one that doubles back, else the middle one.
size_t pointToDrop(const Point16* triple) {
  const int x0 = triple[0].x, x1 = triple[1].x, x2 = triple[2].x;
  if (x1 < x0 && x0 <= x2) return 0;
  return x1 > x2 ? 2 : 1;
}

int64_t squaredDistance(Point16 a, Point16 b) {
  const int64_t dx = int64_t{a.x} - b.x, dy = int64_t{a.y} - b.y;
  return dx * dx + dy * dy;
}

}  // namespace

// A removal only changes the triples that hold the removed point, so the walk resumes two points before it.
// The points before the walk's position stay in place; the unread ones follow from `next` on.
uint16_t kx::BevelRemoveCollinearPts(uint16_t count, Point16* points) {
  if (count < 3 || !points) return count;
  size_t kept = 0, next = 0, i = 0;
  for (;;) {
    while (kept < i + 3 && next < count) points[kept++] = points[next++];
    if (kept < i + 3) return static_cast<uint16_t>(kept);
    if (std::abs(doubledArea(points[i], points[i + 1], points[i + 2])) < kCollinearArea) {
      const size_t dropped = i + pointToDrop(points + i);
      std::copy(points + dropped + 1, points + kept, points + dropped);
      --kept;
      i = i >= 2 ? i - 2 : 0;
    } else {
      ++i;
    }
  }
}

// The closest pair by a sweep in x over a window ordered by y.
uint16_t kx::BevelFindMaxDepth(uint16_t count, const Point16* points) {
  if (count < 2 || !points) return 0;
  Vector<Point16> byX(points, points + count);
  std::sort(byX.begin(), byX.end(), [](Point16 a, Point16 b) { return a.x < b.x; });
  const auto byY = [](Point16 a, Point16 b) { return a.y != b.y ? a.y < b.y : a.x < b.x; };
  std::multiset<Point16, decltype(byY), TrackedAllocator<Point16>> window(byY);
  int64_t best = squaredDistance(points[0], points[1]);
  size_t oldest = 0;
  for (const Point16 point : byX) {
    if (best == 0) break;
    const double reach = std::sqrt(static_cast<double>(best));
    for (; byX[oldest].x < point.x - reach; ++oldest) window.erase(window.find(byX[oldest]));
    const auto low = window.lower_bound(
        Point16{INT16_MIN, static_cast<int16_t>(std::max(-32768.0, std::floor(point.y - reach)))});
    for (auto it = low; it != window.end() && it->y <= point.y + reach; ++it)
      best = std::min(best, squaredDistance(*it, point));
    window.insert(point);
  }
  return static_cast<uint16_t>(std::min(std::sqrt(static_cast<double>(best)), 65535.0));
}

// The even-odd rule with a ray towards +x, each edge running from a point to the one before it. The probes
// are taken in order of height, each against the edges that span its height.
Vector<uint8_t> kx::insidePolygon(std::span<const Point16> polygon, std::span<const fPoint2D> probes) {
  struct Edge {
    Point16 to, from;
    double low, high;
  };
  const size_t n = polygon.size();
  Vector<Edge> edges;
  edges.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    const Point16 a = polygon[i], b = polygon[(i + n - 1) % n];
    if (a.y != b.y) edges.push_back({a, b, double(std::min(a.y, b.y)), double(std::max(a.y, b.y))});
  }
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.low < b.low; });
  Vector<size_t> order(probes.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return probes[a].y < probes[b].y; });

  Vector<uint8_t> inside(probes.size(), 0);
  Vector<const Edge*> active;
  size_t added = 0;
  for (const size_t index : order) {
    const fPoint2D probe = probes[index];
    for (; added < edges.size() && edges[added].low <= probe.y; ++added) active.push_back(&edges[added]);
    // An edge that ends below this probe ends below all that follow.
    std::erase_if(active, [&](const Edge* edge) { return edge->high <= probe.y; });
    bool in = false;
    for (const Edge* edge : active) {
      const Point16 a = edge->to, b = edge->from;
      if (probe.x < double(b.x - a.x) * (probe.y - a.y) / double(b.y - a.y) + a.x) in = !in;
    }
    inside[index] = in;
  }
  return inside;
}
