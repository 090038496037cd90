// Points and rectangles by value, for code inside the library.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <optional>

#include "kxsdk/base.h"
#include "runtime/numeric.h"

namespace kx {

inline constexpr int kFullTurn = 360;
inline constexpr int kHalfTurn = 180;
inline constexpr int kQuarterTurn = 90;

// The edge of the virtual page that charts are laid out on, each way from its middle (virtual units): the
// public KX_VIRTUAL_MAX as an integer, which mixes with floating point where the enumerator does not.
inline constexpr int32_t kPageEdge = KX_VIRTUAL_MAX;

// Coordinate arithmetic: integers wrap at their own width, so that no input overflows.
template <std::integral T>
constexpr T wrappingAdd(T a, int64_t b) {
  return wrap<T>(a + b);
}
template <std::integral T>
constexpr T wrappingSubtract(T a, int64_t b) {
  return wrap<T>(a - b);
}
constexpr double wrappingAdd(double a, double b) { return a + b; }
constexpr double wrappingSubtract(double a, double b) { return a - b; }

constexpr int32_t distanceBetween(int32_t a, int32_t b) {
  return a < b ? wrappingSubtract(b, a) : wrappingSubtract(a, b);
}

constexpr int32_t widthOf(const Rect& rect) { return distanceBetween(rect.left, rect.right); }
constexpr int32_t heightOf(const Rect& rect) { return distanceBetween(rect.top, rect.bottom); }

// Whether the point lies in the rectangle, edges included, its top above or below its bottom.
constexpr bool liesInRect(const Point& point, const Rect& rect) {
  if (point.x < rect.left || point.x > rect.right) return false;
  return (point.y <= rect.top) == (rect.bottom <= point.y);
}

// Truncated toward zero.
constexpr Point centerOf(const Rect& rect) {
  return {wrap32((int64_t{rect.left} + rect.right) / 2), wrap32((int64_t{rect.top} + rect.bottom) / 2)};
}
constexpr fPoint2D centerOf(const fRect& rect) {
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

constexpr Point toPoint(Point16 point) { return {point.x, point.y}; }
constexpr Point16 toPoint16(Point point) { return {wrap16(point.x), wrap16(point.y)}; }
constexpr Rect toRect(const Box& box) { return {box.left, box.top, box.right, box.bottom}; }
// A box of no width or no height, which holds no text: a title that gives way is left one.
constexpr bool holdsNothing(const Box& box) { return box.left == box.right || box.top == box.bottom; }
constexpr Box toBox(const Rect& rect) {
  return {wrap16(rect.left), wrap16(rect.top), wrap16(rect.right), wrap16(rect.bottom)};
}
constexpr fRect toRealRect(const Rect& rect) {
  return {static_cast<double>(rect.left), static_cast<double>(rect.top), static_cast<double>(rect.right),
          static_cast<double>(rect.bottom)};
}

// The part of the segment from `a` to `b` that runs through `box` (its top above its bottom, its edges
// included): the shares of the way from `a` at which it enters and leaves the box.
struct SegmentPart {
  double enters, leaves;
};
inline std::optional<SegmentPart> segmentThrough(Point a, Point b, const Box& box) {
  const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
  SegmentPart part{0, 1};
  // Keeps the part of the segment where `along` times the share stays at most `room`.
  const auto within = [&part](double along, double room) {
    if (along == 0) return room >= 0;
    const double share = room / along;
    if (along < 0) part.enters = std::max(part.enters, share);
    if (along > 0) part.leaves = std::min(part.leaves, share);
    return part.enters <= part.leaves;
  };
  if (within(-dx, double(a.x) - box.left) && within(dx, double(box.right) - a.x) &&
      within(-dy, double(a.y) - box.bottom) && within(dy, double(box.top) - a.y))
    return part;
  return std::nullopt;
}

}  // namespace kx
