// The scale labels of a 3D scene: one list per axis of the cube, placed along four edges of the frame.
#pragma once

#include "charts3d/cube_record.h"
#include "data/access/accessor.h"
#include "draw/env.h"

namespace kx {

// A wall label record's offset from its edge counts in steps of this many virtual units.
inline constexpr int32_t kWallLabelOffsetStep = 20;
// The size at which the walls set a label of a font that has none (below 1), virtual units.
inline constexpr int16_t kSizeOfUnsizedFont = 96;

// The axes of the cube, in the order of the cube record's arrays.
enum CubeAxis : uint16_t { kCubeX, kCubeY, kCubeZ };

// The coordinate of a point along one axis of the cube.
inline int32_t& along(Point3D& p, int axis) { return axis == kCubeX ? p.x : axis == kCubeY ? p.y : p.z; }
inline int32_t along(const Point3D& p, int axis) { return axis == kCubeX ? p.x : axis == kCubeY ? p.y : p.z; }

// The labels of one axis at positions along a length of 1000: the names of the series (x) or the groups (z),
// or a numeric scale; null when memory runs out or there is nothing to label.
ScaleLabels* BuildWallScaleLabels(Graph& graph, DataAccessor& acc, uint16_t axis,
                                  const NumericAxes3D& numeric);

// Where label `index` at `position` (thousandths, or -1 for none) starts along its axis, and how wide its
// slot is, in plot units.
void GetWallLabelSlot(const Graph& graph, uint16_t axis, int index, int16_t position, int32_t& start,
                      int32_t& width);

}  // namespace kx
