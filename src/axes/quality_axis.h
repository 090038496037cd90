// The quality axis: a bar of zones beside a value axis, with its limit lines, labels and frame bands.
#pragma once

#include <cstdint>

#include "axes/scale_labels.h"
#include "graph/axis_record.h"
#include "graph/families/quality.h"
#include "kxsdk/accessor.h"
#include "kxsdk/base.h"

namespace kx {

// orientation 1 is a vertical axis; side 0 low, 1 high. The rectangle is the bar's place, y upwards.
KxResult DrawQualityAxis(DrawEnv* env, GraphPtr graph, AxisRecord* axis, int32_t orientation, uint16_t side,
                         AxisQuality* quality, uint16_t labelObjectId, int16_t left, int16_t top,
                         int16_t right, int16_t bottom);

// The labels of a limits-only scale: the axis ends, the quality range and the limits.
ScaleLabels* BuildQualityScaleLabels(GraphPtr graph, DataAccessor* accessor, AxisRecord* axis, double length,
                                     uint16_t log, uint16_t formatCode, const AdvFormatStruct* format,
                                     int32_t orientation);

}  // namespace kx
