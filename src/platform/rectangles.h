// The window system's rectangle helpers. They know only device rectangles, with top <= bottom.
#pragma once

#include <cstdint>

#include "kxsdk/base.h"

namespace kx {

constexpr void SetRect(Rect* rect, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  *rect = {left, top, right, bottom};
}

constexpr void InflateRect(Rect* rect, int32_t dx, int32_t dy) {
  const auto moved = [](int64_t edge, int64_t by) { return static_cast<int32_t>(edge + by); };
  *rect = {moved(rect->left, -int64_t{dx}), moved(rect->top, -int64_t{dy}), moved(rect->right, dx),
           moved(rect->bottom, dy)};
}

// The left and top edges are inside, the right and bottom edges outside.
constexpr bool PtInRect(const Rect* rect, Point point) {
  return point.x >= rect->left && point.x < rect->right && point.y >= rect->top && point.y < rect->bottom;
}

}  // namespace kx
