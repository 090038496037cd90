// Drawing the labels of one side of a 2D axis from a scale-label list.
#pragma once

#include <cstdint>

#include "axes/scale_labels.h"
#include "graph/axis_record.h"
#include "kxsdk/base.h"
#include "kxsdk/instances.h"

namespace kx {

using ::DrawAxisLabels;

// The width and height limits of one label cell: crossRoom across the axis, slot along it per label.
void SizeAxisLabelCell(DrawEnv* env, const FontInst* font, int16_t staggerRows, int16_t staggerCount,
                       int16_t crossRoom, double slot, int32_t orientation, int16_t* width, int16_t* height);

}  // namespace kx
