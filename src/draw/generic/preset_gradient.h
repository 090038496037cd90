// The gradient records of the preset two-colour gradients, which the devices that draw gradients with stops
// share.
#pragma once

#include <cstdint>

#include "kxsdk/effect_block.h"
#include "kxsdk/instances.h"

namespace kx {

// Whether a preset direction is radial: 9 to 13.
constexpr bool isRadialPreset(int direction) { return direction >= 9 && direction <= 13; }

// Adds a stop to the record.
void addGradientStop(GradientRecord& record, const RGB16& color, uint16_t opacity, int16_t position);

// Makes the record radial about (x, y), fractions of the shape's box, with the box's width and height as its
// radii, the focus at the centre.
void makeRadialGradient(GradientRecord& record, double x, double y);

// The preset as a record over the shape's box, both colours with the opacity (the first of a mirrored band
// opaque): a radial gradient about the middle for the directions 9 to 13, else a line between the box's
// sides or corners that the direction names.
GradientRecord presetGradientRecord(const PresetGradient& preset, uint16_t opacity);

}  // namespace kx
