// How a detect procedure hands its primitive to the current detection list.
#pragma once

#include <span>

#include "draw/env.h"
#include "draw/ids.h"
#include "graph/detection/det_list.h"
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

// Records a node. Looks that a drawer named with RecordedAs stand in for those that it passed. The answer,
// with the offset of the node recorded: 0 when the list declined it.
InsertedNode recordedNode(DrawEnv& env, uint16_t kind, const NodeIds& ids, const Looks& looks,
                          const void* shape);
inline Result recordNode(DrawEnv& env, uint16_t kind, const NodeIds& ids, const Looks& looks,
                         const void* shape) {
  return recordedNode(env, kind, ids, looks, shape).result;
}

// Records a node whose shape owns the block `owned`, which the list takes over on success.
template <class Block>
InsertedNode recordedOwning(DrawEnv& env, uint16_t kind, const NodeIds& ids, Looks looks, const void* shape,
                            Block& owned) {
  const InsertedNode inserted = recordedNode(env, kind, ids, looks, shape);
  if (inserted.result == E00_OK) static_cast<void>(owned.release());
  return inserted;
}
template <class Block>
Result recordOwning(DrawEnv& env, uint16_t kind, const NodeIds& ids, Looks looks, const void* shape,
                    Block& owned) {
  return recordedOwning(env, kind, ids, looks, shape, owned).result;
}

// Records a node whose shape is a polygon through the points. E00_MEM_ERROR when it cannot be made.
Result recordPoints(DrawEnv& env, uint16_t kind, const NodeIds& ids, Looks looks,
                    std::span<const Point16> points);
// The same, with the offset of the node recorded: 0 when the list declined it.
InsertedNode recordedPoints(DrawEnv& env, uint16_t kind, const NodeIds& ids, Looks looks,
                            std::span<const Point16> points);

// Keeps, beside the node at the offset of the list that the device records in, the slice record of a flat
// side's rim point and the depth that the side was drawn with.
void keepFaceAt(DrawEnv& env, uint32_t offset, const SliceInfo& face, int16_t depth);

}  // namespace kx
