// The paint of the vector device's shapes and texts.
#pragma once

#include "draw/vector/device.h"
#include "runtime/geometry/stroke_dashes.h"

namespace kx {

// 16-bit channels and a 0 to 255 opacity as the primitives take them; a larger opacity is opaque.
VectorColor fromChannels(uint16_t red, uint16_t green, uint16_t blue, uint16_t opacity);

// A colour as the primitives take it into `rgba`; transparent white for a missing or invisible one. Answers 1
// for a given colour, visible or not, and 0 for none.
Result VecColorToRGBA(const ColorInst* color, VectorColor& rgba);

// A gradient in virtual units, moved to device units; any other is as it was.
GradientRecord VecGradientToDevice(const DrawEnv& env, const GradientRecord& record);

// The dashes of line style `style`, its lengths times the line width `width` in device units, offset 0; none
// for the solid style 0.
StrokeDashes vectorDashesOf(uint16_t style, double width);
// Sends them to the primitives.
void VecApplyDash(const VectorDevice& device, uint16_t style, double width);

// The fill of later shapes. Answers 1 for an area, but 0 for a hatch without background and for none.
Result applyArea(DrawEnv& env, VectorDevice& device, const AreaInst* area);

// The stroke of later shapes, with its width and dashes; none without a line. Answers 1 for a line, else 0.
Result applyLine(DrawEnv& env, VectorDevice& device, const LineInst* line);

}  // namespace kx
