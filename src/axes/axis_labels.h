// Drawing the labels of one side of a 2D axis from a scale-label list.
#pragma once

#include <cstdint>

#include "axes/scale_labels.h"
#include "graph/axis_record.h"
#include "kxsdk/base.h"
#include "kxsdk/instances.h"

namespace kx {

// edgeLabels (two words, or null) loses word 0 when the first label is dropped and word 1 when the last is.
// side 0 is left or bottom, 1 right or top; orientation 1 is a vertical axis; linesPerLabel is the number of
// list entries per category. Answers 0 or the first failure of DrawLabel.
KxResult DrawAxisLabels(uint16_t* edgeLabels, DrawEnv* env, GraphPtr graph, FontInst* font, AxisRecord* axis,
                        int16_t side, const Box* labelBox, ScaleLabels* list, int32_t orientation,
                        int16_t linesPerLabel, int16_t categoryLabels);

// The width and height limits of one label cell: crossRoom across the axis, slot along it per label.
void SizeAxisLabelCell(DrawEnv* env, const FontInst* font, int16_t staggerRows, int16_t staggerCount,
                       int16_t crossRoom, double slot, int32_t orientation, int16_t* width, int16_t* height);

}  // namespace kx
