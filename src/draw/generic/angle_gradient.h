// Where a linear gradient at an angle starts and ends over a box.
#pragma once

#include "kxsdk/base.h"

namespace kx {

struct GradientLine {
  fPoint2D from, to;
};

// `box` is in device units (top above bottom); the angle is in degrees, counter-clockwise from the
// positive x axis. The line runs from a corner to the projection of the opposite corner on the direction.
// The extent of the box is its width and height unless given: a device that counts its last column and row
// gives them.
GradientLine angleGradientLine(double angle, const fRect& box);
GradientLine angleGradientLine(double angle, const fRect& box, double width, double height);

}  // namespace kx
