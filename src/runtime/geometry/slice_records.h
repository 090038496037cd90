// Slices, crusts and wedges converted between units.
#pragma once

#include "kxsdk/slices.h"

namespace kx {

// The ellipse in real numbers: its centre out of 16.16 fixed point, its radii as they are.
fEllipseInfo toReal(const EllipseInfo& ellipse);

}  // namespace kx
