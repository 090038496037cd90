// Where a label's text goes in its box. Everything is in device units.
#pragma once

#include <optional>

#include "draw/env.h"

namespace kx {

// The placement that a label's extra data is, if it is one.
std::optional<LabelPlacement> passedPlacement(const void* extra, uint16_t extraSize);

// That placement, or else one of the label's virtual box, without wrapping. Its anchor is then the box's
// middle, rounded downwards on the device.
LabelPlacement placementOf(const DrawEnv& env, const Box& box, const void* extra, uint16_t extraSize);

// Tells the caller of a label which box the text took, if its extra data is a placement.
void reportTextBox(void* extra, uint16_t extraSize, const Rect& textBox);

// What the font's frame adds to the width and the height of a text; 0 without a frame.
int32_t frameMargin(const FontInst& font, double lineHeight);

struct LabelBoxes {
  Rect inner;  // The label's box without the frame's margin.
  Rect text;
};

// Aligns a text in the label's box as the font says. `size` is that of Get2DTextSize, frame included. A text
// too wide for the box runs over its sides; one too high takes the box's top and bottom.
LabelBoxes layOutLabel(const FontInst& font, const Rect& box, Point size, int32_t lineHeight);

// Where a text starts that is aligned between two edges, by FontInst::hAlign or FontInst::vAlign.
int32_t alignedStart(uint16_t alignment, int32_t low, int32_t high, int32_t extent);

}  // namespace kx
