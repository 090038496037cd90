#include "draw/detect/record.h"

#include "graph/detection/det_list.h"
#include "runtime/geometry/poly_block.h"

namespace kx {

Result recordNode(DrawEnv& env, uint16_t kind, const NodeIds& ids, const Looks& looks, const void* shape) {
  return InsertDetNode(&env, kind, wrap16(ids.object), ids.series, ids.group, ids.extra ? ids.extraSize : 0,
                       ids.extra, looks.area, looks.line, looks.font, shape);
}

Result recordPoints(DrawEnv& env, uint16_t kind, const NodeIds& ids, Looks looks,
                    std::span<const Point16> points) try {
  OwnedPolygon polygon = makePolygon(points);
  return recordOwning(env, kind, ids, looks, polygon.get(), polygon);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

uint32_t newestNodeOf(DrawEnv& env) {
  const DetectTarget target = detectTargetOf(&env);
  return target.slot && *target.slot ? (*target.slot)->header().head : 0;
}

void keepFaceOfNewest(DrawEnv& env, uint32_t before, const SliceInfo& face, int16_t depth) {
  const DetectTarget target = detectTargetOf(&env);
  if (!target.slot || !*target.slot) return;
  const uint32_t newest = (*target.slot)->header().head;
  if (newest != 0 && newest != before) (*target.slot)->keepFace(newest, {face, depth});
}

}  // namespace kx
