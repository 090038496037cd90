// The oblique extrusion of the depth look: the shear that every depth drawer reads, face tests, corner
// extents, bar ordering and the exported point projections (kxsdk/depth.h), with the few helpers that the
// frame and the risers share.
#pragma once

#include <cstdint>

#include "graph/graph.h"
#include "kxsdk/attributes.h"
#include "kxsdk/depth.h"
#include "runtime/numeric.h"

namespace kx {

using ::BarConflictIM;
using ::CheckOrder;
using ::FaceVisible;
using ::FaceVisible3D;
using ::GetExtents;
using ::ProjectPointArray;
using ::RotatePointArrayX;
using ::RotatePointArrayY;
using ::RotatePointArrayZ;
using ::SetIMShear;

// The extrusion at 100 percent, in virtual units.
inline constexpr double kFullDepth = 1023.9375;

// Degrees as the depth settings give them; the constant is the one the stored depth vectors came from.
constexpr double radiansOfAngle(double degrees) { return degrees / 360.0 * 6.283185307179586; }

// Locations, offsets and shears are added in 32 bits and kept within the coordinate range; 32767 stays the
// mark of a missing point.
inline constexpr int32_t kMaxCoordinate = 32766;
constexpr int16_t addSaturated(int32_t a, int32_t b) {
  const int32_t sum = a + b;
  return static_cast<int16_t>(sum > kMaxCoordinate    ? kMaxCoordinate
                              : sum < -kMaxCoordinate ? -kMaxCoordinate
                                                      : sum);
}

// The shear that SetIMShear last wrote.
inline Point16 depthShear(const Graph& graph) { return graph.look.depth.ptDepthOffset; }

}  // namespace kx
