// The gradient records of the two-colour gradients, presets and those at an angle, which the devices that
// draw gradients with stops share.
#pragma once

#include <cstdint>

#include "kxsdk/effect_block.h"
#include "kxsdk/instances.h"

namespace kx {

// Whether a preset direction, or the style of a gradient at an angle, is radial: 9 to 13.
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

// The gradient with colour stops of a look of the opacity: each stop's opacity, up to opaque, times the
// look's.
GradientRecord withAreaOpacity(const GradientRecord& gradient, uint16_t opacity);

// The distance of (x, y) from the line through the origin at the angle, in degrees.
double gradientSplitDistance(int32_t angle, double x, double y);

// The two-colour gradient at an angle as a record over the shape's box, both colours with the opacity: a
// radial gradient about the centre it gives for the styles 9 to 13, else one along its angle, the first
// colour at the split point that the centre gives between the second at both ends.
GradientRecord twoColourGradientRecord(const AngledGradient& angled, uint16_t opacity);

}  // namespace kx
