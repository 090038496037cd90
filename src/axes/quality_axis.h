// The quality axis: a bar of zones beside a value axis, with its limit lines, labels and frame bands.
#pragma once

#include <cstdint>

#include "graph/axis_record.h"
#include "graph/families/quality.h"
#include "kxsdk/base.h"

namespace kx {

// orientation 1 is a vertical axis; side 0 low, 1 high. The rectangle is the bar's place, y upwards.
KxResult DrawQualityAxis(DrawEnv* env, GraphPtr graph, AxisRecord* axis, int32_t orientation, uint16_t side,
                         QualityObject* quality, uint16_t labelObjectId, int16_t left, int16_t top,
                         int16_t right, int16_t bottom);

}  // namespace kx
