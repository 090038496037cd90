// Choosing an axis's value-to-coordinate procedure, and the small geometry routines beside them. The
// procedures themselves are exported (kxsdk/axes.h).
#pragma once

#include <cstdint>

#include "graph/axis_record.h"
#include "kxsdk/axes.h"

namespace kx {

// By direction, automatic or manual scale and off-scale mode; InitNumAxis calls it last.
void SetAxisPosCallBack(AxisRecord* axis, const AxisDataRecord* data);
// The same for a polar axis, whose manual scales may wrap.
void SetAxisPosCBCyclic(AxisRecord* axis, const AxisDataRecord* data);

// Sorts v into one of n equal bins over lo..hi (n below 1 counts as 1). Answers 0 inside, 1 below, 2 at or
// beyond the upper limit, in the direction that lo and hi give.
int16_t AssignToGroup(double v, double lo, double hi, int16_t n, int16_t* bin);

// On entry a radius and an angle in radians; on return x and y.
void Polar2Cartesian(double* a, double* b);

}  // namespace kx
