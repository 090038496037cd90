// How a detect procedure hands its primitive to the current detection list.
#pragma once

#include <span>

#include "draw/env.h"
#include "draw/ids.h"
#include "kxsdk/detection.h"
#include "kxsdk/slices.h"

namespace kx {

// The ids and extra data of a drawing call, as the node keeps them.
struct NodeIds {
  uint16_t object;
  int16_t series;
  int16_t group;
  const void* extra = nullptr;
  uint16_t extraSize = 0;
};

// Records a node. Looks that a drawer named with RecordedAs stand in for those that it passed.
Result recordNode(DrawEnv& env, uint16_t kind, const NodeIds& ids, const Looks& looks, const void* shape);

// Records a node whose shape owns the block `owned`, which the list takes over on success.
template <class Block>
Result recordOwning(DrawEnv& env, uint16_t kind, const NodeIds& ids, Looks looks, const void* shape,
                    Block& owned) {
  const Result result = recordNode(env, kind, ids, looks, shape);
  if (result == E00_OK) static_cast<void>(owned.release());
  return result;
}

// Records a node whose shape is a polygon through the points. E00_MEM_ERROR when it cannot be made.
Result recordPoints(DrawEnv& env, uint16_t kind, const NodeIds& ids, Looks looks,
                    std::span<const Point16> points);

// Records a flat side of a pie as the polygon through its corners and keeps, beside it, the slice record of
// its rim point that it was drawn from and its depth, where there is one (`drawnFrom` null where not).
Result recordSliceFace(DrawEnv& env, const NodeIds& ids, Looks looks, std::span<const Point16> corners,
                       const SliceInfo* drawnFrom, int16_t depth);

}  // namespace kx
