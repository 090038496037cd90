/*
 * Keeps a growable list of points in one allocated block, together with its used size and its
 * bounds. The number of points is not stored but follows from usedSize, while the room is the size
 * of the allocation itself. Adding a point therefore moves usedSize and the bounds together, and
 * whoever adds one sees to the room first. A handle is the block's plain address, which may change
 * when a point is added.
 */
#include "runtime/geometry/poly_block.h"

#include <algorithm>

#include "runtime/geometry/shapes.h"

namespace kx {
namespace {

constexpr size_t kLeastRoom = 5;        // Points.
constexpr uint64_t kLeastGrowth = 128;  // Bytes.

OwnedPolygon emptyPolygon(size_t room) {
  const size_t size = sizeof(PolyBlock) + std::max(room, kLeastRoom) * sizeof(Point);
  return OwnedPolygon(new (allocateBlock(size)) PolyBlock{.usedSize = sizeof(PolyBlock)});
}

// The block must have room.
void append(PolyBlock& polygon, Point point) {
  // The first point sets the bounds by itself, since zeroed ones would pull the origin in. Top is
  // the greater y.
  const Rect bounds = pointCountOf(polygon) == 0 ? Rect{point.x, point.y, point.x, point.y} : polygon.bounds;
  polygon.bounds = {std::min(bounds.left, point.x), std::max(bounds.top, point.y),
                    std::max(bounds.right, point.x), std::min(bounds.bottom, point.y)};
  // Must come before the store: back() is the last point that usedSize counts.
  polygon.usedSize += sizeof(Point);
  pointsOf(polygon).back() = point;
}

}  // namespace

OwnedPolygon makePolygon(std::span<const Point16> points) {
  OwnedPolygon polygon = emptyPolygon(points.size());
  for (const Point16 point : points) append(*polygon, toPoint(point));
  return polygon;
}

}  // namespace kx

using namespace kx;

// The expected number sets only the room; the list starts without points. The exception ends here
// as a null handle.
PolyHandle AllocPolyHandle(int16_t expected) try {
  return emptyPolygon(saturate<size_t>(expected)).release();
} catch (const std::bad_alloc&) {
  return nullptr;
}

void FreePolyHandle(PolyHandle polygon) { freeBlock(polygon); }

uint16_t AddPolyPoint(PolyHandle* polygon, int16_t x, int16_t y, int32_t) {
  if (!polygon || !*polygon) return 0;
  const uint64_t capacity = SizeOfPtr(*polygon);
  if ((*polygon)->usedSize + sizeof(Point) > capacity) {
    // Grows by half but by at least 128 bytes, so that long lists seldom move: 100 bytes become
    // 228, 400 become 600.
    void* grown = _SDK_ReAllocPtr(*polygon, capacity + std::max(kLeastGrowth, capacity / 2), nullptr, 0);
    if (!grown) return 0;
    *polygon = static_cast<PolyHandle>(grown);
  }
  append(**polygon, {x, y});
  return 1;
}

uint16_t ClonePolyHandle(PolyHandle* polygon) {
  if (!polygon) return 0;
  void* block = *polygon;
  ClonePtr(&block);
  *polygon = static_cast<PolyHandle>(block);
  return block != nullptr;
}

uint16_t GetPolyPoint(const PolyHandle* polygon, int16_t index, uint16_t* x, uint16_t* y) {
  const bool found = polygon && *polygon && index >= 0 && std::cmp_less(index, pointCountOf(**polygon));
  // A miss gives 65535 for both, just as a stored point (-1, -1) does, so only the returned value
  // tells them apart.
  const Point point = found ? pointsOf(**polygon)[index] : Point{UINT16_MAX, UINT16_MAX};
  if (x) *x = wrap<uint16_t>(point.x);
  if (y) *y = wrap<uint16_t>(point.y);
  return found;
}

uint16_t GetPolyPointCount(const PolyBlock* polygon) {
  return polygon ? wrap<uint16_t>(pointCountOf(*polygon)) : 0;
}
uint16_t GetPolyPtrPointCount(const PolyBlock* polygon) { return GetPolyPointCount(polygon); }

void GetPolyBounds(const PolyBlock* polygon, Rect* bounds) {
  if (bounds) *bounds = polygon ? polygon->bounds : Rect{};
}
void GetPolyPtrBounds(const PolyBlock* polygon, Rect* bounds) { GetPolyBounds(polygon, bounds); }

PolyBlock* LockPolyHandle(PolyHandle polygon) { return polygon; }
void UnlockPolyHandle(PolyHandle) {}
void ClosePolyHandle(PolyHandle*) {}
void dump_PolyHandle(PolyHandle) {}
PolyHandle Points2Poly(const Point16*, uint16_t) { return nullptr; }
