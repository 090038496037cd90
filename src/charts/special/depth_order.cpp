// Back-to-front order of extruded bars from the pairs that can hide one another.
#include "charts/special/depth_order.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "runtime/memory.h"

namespace kx {
namespace {

// For each bar, the bars whose extents meet its own: the only ones that BarConflictIM can answer 1 for.
Vector<Vector<uint32_t>> overlapsOf(std::span<const DepthBarRec> bars) {
  const auto count = static_cast<uint32_t>(bars.size());
  Vector<uint32_t> byLowY(count);
  std::iota(byLowY.begin(), byLowY.end(), 0u);
  std::stable_sort(byLowY.begin(), byLowY.end(),
                   [&](uint32_t a, uint32_t b) { return bars[a].minY < bars[b].minY; });
  Vector<Vector<uint32_t>> overlaps(count);
  for (uint32_t i = 0; i < count; ++i) {
    const DepthBarRec& a = bars[byLowY[i]];
    for (uint32_t j = i + 1; j < count && bars[byLowY[j]].minY <= a.maxY; ++j) {
      const DepthBarRec& b = bars[byLowY[j]];
      if (b.maxX < a.minX || b.minX > a.maxX) continue;
      overlaps[byLowY[i]].push_back(byLowY[j]);
      overlaps[byLowY[j]].push_back(byLowY[i]);
    }
  }
  return overlaps;
}

}  // namespace

void orderOverlappingBars(GraphPtr graph, std::span<DepthBarRec> bars) {
  const auto count = static_cast<uint32_t>(bars.size());
  if (count < 2) return;
  const Vector<Vector<uint32_t>> overlaps = overlapsOf(bars);
  // at[p] is the bar standing at position p, where[b] the position of bar b.
  Vector<uint32_t> at(count), where(count);
  std::iota(at.begin(), at.end(), 0u);
  std::iota(where.begin(), where.end(), 0u);
  // The same bound on passes as CheckOrder's, which ends cycles of bars that each claim to stand in front.
  const int passes = std::max(1, static_cast<int>(10.0 - std::log10(double(count))));
  for (uint32_t p = 0; p < count; ++p) {
    for (int pass = 0; pass < passes; ++pass) {
      const uint32_t bar = at[p];
      // The first later position whose bar must be drawn before this one, as CheckOrder's scan finds it.
      uint32_t first = count;
      for (const uint32_t other : overlaps[bar]) {
        const uint32_t position = where[other];
        if (position > p && position < first && BarConflictIM(graph, &bars[bar], &bars[other]) == 1)
          first = position;
      }
      if (first == count) break;
      std::swap(at[p], at[first]);
      where[at[p]] = p;
      where[at[first]] = first;
    }
  }
  Vector<DepthBarRec> ordered;
  ordered.reserve(count);
  for (const uint32_t bar : at) ordered.push_back(bars[bar]);
  std::copy(ordered.begin(), ordered.end(), bars.begin());
}

}  // namespace kx
