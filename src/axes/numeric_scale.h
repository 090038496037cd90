// Scaling a numeric axis from its raw limits.
#pragma once

#include <cstdint>

#include "graph/axis_record.h"
#include "kxsdk/base.h"

namespace kx {

// Copies the data record's raw limits into the axis record, ready for InitNumAxis.
void SetRawRange(AxisRecord* axis, const AxisDataRecord* data, uint16_t stacked);

// Scales the axis from the raw limits in its record: stacked for stacked or percent risers, coarse doubles
// the automatic step, histogram for an axis of bins. Answers a result code; the axis is usable after any.
KxResult InitNumAxis(AxisRecord* axis, AxisDataRecord* data, uint16_t stacked, uint16_t coarse,
                     uint16_t histogram);

// Scales a category axis of n groups; reverse 1 puts the last group at the start.
KxResult InitOrdAxis(AxisRecord* axis, int16_t spacingMode, int16_t groups, int32_t reverse);

// On entry a radius and an angle in radians, on return x and y.
void Polar2Cartesian(double* a, double* b);

}  // namespace kx
