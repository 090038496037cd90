// Where the cairo device puts a slice's ellipse and the band under its rim on the pixels.
#pragma once

#include <optional>

#include "draw/env.h"
#include "kxsdk/geometry.h"
#include "kxsdk/slices.h"

namespace kx {

// An ellipse as cairo draws it: a circle of the radius across, under a vertical scale of 1 / ratio, about
// a centre rounded to whole pixels.
struct ScaledEllipse {
  double cx, cy;  // Device pixels.
  double rx, ry;
  double ratio;  // rx / ry: device y times this is y in the scaled space.

  double scaledY() const { return cy * ratio; }
};

// The ellipse of a slice or a crust in device pixels as cairo draws it; null for one that is flat on the
// device, which cairo could not scale.
std::optional<ScaledEllipse> scaledEllipse(const fEllipseInfo& ellipse);

// How far the band under a rim moves its lower arc from the rim's, in the scaled space of the rim's ellipse,
// y downwards: straight down by the depth in whole pixels of that space, or for an oblique depth up and to
// the right, across by as far as on the device.
fPoint2D bandShift(const fCrustInfo& crust, const ScaledEllipse& ellipse);

// The ellipse that the device draws in a box of virtual units, in pixels, the middle of each pixel at its
// own coordinates: about the middle of the box's pixels, as wide and as high as the box's units.
struct BoxEllipse {
  double cx, cy;
  double width, height;
};
BoxEllipse cairoEllipseIn(const DrawEnv& env, const Rect& box);

}  // namespace kx
