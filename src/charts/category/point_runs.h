// Point lists of series lines, areas and ribbons carry a missing point as a coordinate of 32767. A list is
// drawn as its runs: the stretches of present points between missing ones.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "kxsdk/base.h"
#include "runtime/result.h"

namespace kx {

inline constexpr int16_t kMissingCoord = 32767;

constexpr bool isMissingPoint(Point2D p) { return p.x == kMissingCoord || p.y == kMissingCoord; }

struct PointRun {
  uint16_t first = 0;        // Index of the run's first point in the list.
  uint16_t count = 0;        // Points in the run, at least 1.
  bool closedByGap = false;  // A missing point follows it; false for the run that ends the list.
};

// Calls visit(PointRun) for each run of `points` in order and answers the first nonzero answer of visit,
// else 0.
template <class Visit>
Result forEachPointRun(std::span<const Point2D> points, Visit&& visit) {
  size_t start = 0;
  for (size_t i = 0; i <= points.size(); ++i) {
    const bool end = i == points.size();
    if (!end && !isMissingPoint(points[i])) continue;
    if (i > start) {
      const PointRun run{static_cast<uint16_t>(start), static_cast<uint16_t>(i - start), !end};
      if (const Result r = visit(run)) return r;
    }
    start = i + 1;
  }
  return E00_OK;
}

// True when no point of the list is missing.
constexpr bool allPointsPresent(std::span<const Point2D> points) {
  return std::ranges::none_of(points, isMissingPoint);
}

}  // namespace kx
