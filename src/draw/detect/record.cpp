/*
 * Turns the ids, looks and shape of a drawing call into one node of the current detection list.
 * Every recorder ends in insertDetNode; those that take points first build a polygon block, which
 * passes to the list once the insertion succeeds. A slice face then uses the offset of its new
 * node to keep a slice record and a depth beside it.
 */
#include "draw/detect/record.h"

#include "graph/detection/det_list.h"
#include "runtime/geometry/poly_block.h"

namespace kx {

namespace {

InsertedNode insertedNode(DrawEnv& env, uint16_t kind, const NodeIds& ids, const Looks& looks,
                          const void* shape) {
  // Without a pointer the size is recorded as 0, so that a node never claims extra data that it
  // was not given.
  return insertDetNode(&env, kind, wrap16(ids.object), ids.series, ids.group, ids.extra ? ids.extraSize : 0,
                       ids.extra, looks.area, looks.line, looks.font, shape);
}

InsertedNode insertedPolygon(DrawEnv& env, uint16_t kind, const NodeIds& ids, const Looks& looks,
                             std::span<const Point16> points) try {
  OwnedPolygon polygon = makePolygon(points);
  const InsertedNode inserted = insertedNode(env, kind, ids, looks, polygon.get());
  // Only on success does the list own the block; on another result it stays with `polygon`, which
  // frees it on return.
  if (inserted.result == E00_OK) static_cast<void>(polygon.release());
  return inserted;
} catch (const std::bad_alloc&) {
  return {E00_MEM_ERROR, 0};
}

}  // namespace

Result recordNode(DrawEnv& env, uint16_t kind, const NodeIds& ids, const Looks& looks, const void* shape) {
  return insertedNode(env, kind, ids, looks, shape).result;
}

Result recordPoints(DrawEnv& env, uint16_t kind, const NodeIds& ids, Looks looks,
                    std::span<const Point16> points) {
  return insertedPolygon(env, kind, ids, looks, points).result;
}

Result recordSliceFace(DrawEnv& env, const NodeIds& ids, Looks looks, std::span<const Point16> corners,
                       const SliceInfo* drawnFrom, int16_t depth) {
  const InsertedNode side = insertedPolygon(env, KX_NODE_POLYGON, ids, looks, corners);
  // The list answers the offset 0 where it declined the node: nothing to keep the record beside.
  const DetectTarget target = detectTargetOf(&env);
  if (side.result == E00_OK && side.offset != 0 && drawnFrom && target.slot && *target.slot)
    (*target.slot)->keepFace(side.offset, {*drawnFrom, depth});
  return side.result;
}

}  // namespace kx
