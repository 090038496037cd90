// Whether a slice has a hole, from its inner percent. The hole is the slice's ellipse inset on each side by
// that percent of half its size: at KX_SLICE_NO_HOLE (100) the hole has no size and the slice is solid; at 0
// it is as large as the slice, which is hollow. The routines differ in which of the two they draw as solid,
// and each asks the rule of its own below.
#pragma once

#include "kxsdk/slices.h"

namespace kx {

// A solid and a hollow slice alike have no hole: the outlines traced in whole-degree steps, the vector
// device's slice path, the detection list's slice test and the side face of a small slice.
constexpr bool hasHoleUnlessSolidOrHollow(int innerPercent) {
  return innerPercent != 0 && innerPercent != KX_SLICE_NO_HOLE;
}

// Only a solid slice has no hole, and a hollow one is a ring as large as the slice: the outlines walked
// along small ellipses and the double-precision ellipse outline.
constexpr bool hasHoleUnlessSolid(int innerPercent) { return innerPercent != KX_SLICE_NO_HOLE; }

// Only a hollow slice has no hole, and a solid one's has no size: the point-in-slice test, where that hole
// holds no point, and the side face of a large slice, which runs from the rim to the hole's edge.
constexpr bool hasHoleUnlessHollow(int innerPercent) { return innerPercent != 0; }

// Only a percent between hollow and solid has a hole, and one of 100 or more draws a solid slice: the cairo
// device's slice path and the bitmap canvas's anti-aliased slices.
constexpr bool hasHoleWithinRing(int innerPercent) {
  return innerPercent > 0 && innerPercent < KX_SLICE_NO_HOLE;
}

}  // namespace kx
