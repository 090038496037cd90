// Whether a slice has a hole, from its inner percent. The hole is the slice's ellipse inset on each side by
// that percent of half its size: at KX_SLICE_NO_HOLE (100) the hole has no size and the slice is solid; at 0
// it is as large as the slice, which is hollow. The routines differ in which of the two they draw as solid,
// and each asks the rule of its own below.
//
// Every device fills a hollow slice (a dial's bands of no ring width, a ring pie whose hole is 100) as the
// whole wedge, so that it shows alike on each and where the hit tests find it. The smoothed bitmap fill and
// the outlines traced in whole-degree steps do so by their own rules; three routines depart from theirs on
// purpose:
// - the vector device's slice path would take every percent but 100 as a hole, and a hollow slice as a ring
//   with nothing inside; it asks hasHoleUnlessSolidOrHollow, which keeps that rule for every other percent;
// - the cairo device's slice path would draw every percent below 100 as a ring, 0 as an empty one; it asks
//   hasHoleWithinRing, which keeps its wedge for 100 and more;
// - the outlines walked along small ellipses trace a hollow slice as an empty ring (hasHoleUnlessSolid), as
//   a selection outline keeps it; the bitmap device without smoothing and the vector device's polygon for a
//   table without arcs fill such points, so they ask filledPercent first.
#pragma once

#include "kxsdk/slices.h"

namespace kx {

// A solid and a hollow slice alike have no hole: the outlines traced in whole-degree steps, the vector
// device's slice path, the detection list's slice test and the side face of a small slice.
constexpr bool hasHoleUnlessSolidOrHollow(int innerPercent) {
  return innerPercent != 0 && innerPercent != KX_SLICE_NO_HOLE;
}

// Only a solid slice has no hole, and a hollow one is a ring as large as the slice: the outlines walked
// along small ellipses and the double-precision ellipse outline, which the devices fill after filledPercent.
constexpr bool hasHoleUnlessSolid(int innerPercent) { return innerPercent != KX_SLICE_NO_HOLE; }

// Only a hollow slice has no hole, and a solid one's has no size: the point-in-slice test, where that hole
// holds no point, and the side face of a large slice, which runs from the rim to the hole's edge.
constexpr bool hasHoleUnlessHollow(int innerPercent) { return innerPercent != 0; }

// Only a percent between hollow and solid has a hole, and one of 100 or more draws a solid slice: the cairo
// device's slice path, the bitmap canvas's anti-aliased slices and the pie drawer's wall of the hole.
constexpr bool hasHoleWithinRing(int innerPercent) {
  return innerPercent > 0 && innerPercent < KX_SLICE_NO_HOLE;
}

// The percent whose outline points a device fills: a hollow slice is filled as a solid one, as the devices'
// slice paths draw it; every other percent is its own.
constexpr int16_t filledPercent(int16_t innerPercent) {
  return hasHoleUnlessHollow(innerPercent) ? innerPercent : int16_t{KX_SLICE_NO_HOLE};
}

}  // namespace kx
