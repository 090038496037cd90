// Stepped series lines: a run of points becomes a staircase whose treads run along the category direction,
// each starting half a group before its point and ending where the next starts; the last tread is a whole
// group wide. The flat and the depth-look lines both build their steps here.
#pragma once

#include <cstdint>
#include <span>

#include "kxsdk/base.h"

namespace kx {

// The room a staircase of `count` points needs.
constexpr size_t staircaseCapacity(size_t count) { return 2 * count + 1; }

// Writes the staircase of `run` into `out` (staircaseCapacity(run.size()) points) and answers the number of
// its vertices: 2 x run.size(), or 0 for a run of fewer than two points, which has no step width.
// `categoriesAlongX` is true when the groups advance along x (vertical charts). Half a group is taken from
// the run's first two points along that direction, with the sign of their advance; coordinates stop short of
// the missing mark.
size_t buildStaircase(std::span<const Point2D> run, bool categoriesAlongX, Point2D* out);

}  // namespace kx
