#include "draw/detect/record.h"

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

}  // namespace kx
