// The label drawing that the RGBA text call shares.
#pragma once

#include "draw/bitmap/device.h"

namespace kx {

// Draws the lines of a label laid out in a pixel rectangle; the placement, when given, supplies anchor,
// rectangle and wrap word. Answers 0 or the first failure.
Result bmpDrawLabelText(DrawEnv& env, BitmapDevice& device, const FontInst& font, const Rect& rect,
                        const char* text, const LabelPlacement* placement);

}  // namespace kx
