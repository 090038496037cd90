#include "draw/detect/record.h"

#include "graph/detection/det_list.h"
#include "runtime/geometry/poly_block.h"

namespace kx {

InsertedNode recordedNode(DrawEnv& env, uint16_t kind, const NodeIds& ids, const Looks& looks,
                          const void* shape) {
  return insertDetNode(&env, kind, wrap16(ids.object), ids.series, ids.group, ids.extra ? ids.extraSize : 0,
                       ids.extra, looks.area, looks.line, looks.font, shape);
}

InsertedNode recordedPoints(DrawEnv& env, uint16_t kind, const NodeIds& ids, Looks looks,
                            std::span<const Point16> points) try {
  OwnedPolygon polygon = makePolygon(points);
  return recordedOwning(env, kind, ids, looks, polygon.get(), polygon);
} catch (const std::bad_alloc&) {
  return {E00_MEM_ERROR, 0};
}

Result recordPoints(DrawEnv& env, uint16_t kind, const NodeIds& ids, Looks looks,
                    std::span<const Point16> points) {
  return recordedPoints(env, kind, ids, looks, points).result;
}

void keepFaceAt(DrawEnv& env, uint32_t offset, const SliceInfo& face, int16_t depth) {
  const DetectTarget target = detectTargetOf(&env);
  if (offset != 0 && target.slot && *target.slot) (*target.slot)->keepFace(offset, {face, depth});
}

}  // namespace kx
