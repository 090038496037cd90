// The sides of a thick slice, as every device sees them.
#pragma once

#include <array>

#include "draw/env.h"
#include "kxsdk/slices.h"

namespace kx {

// Whether a call's extra data asks for depth that runs up and to the right, not straight down.
bool hasObliqueDepth(const void* extra, uint16_t extraSize);

// How far depth moves a point of the device, y downwards.
fPoint2D depthOffset(double depth, bool oblique);

// Whether a crust lies wholly on the far side of the pie. In virtual units.
bool isCrustBehindPie(const Rect& box, Point start, Point end);

// Whether the visible part of a crust, as CalcCrustInfo trims it, is empty. Depth that runs obliquely shows
// every part.
bool isCrustRangeEmpty(const CrustInfo& crust);

// The corners of a slice's flat side in real device units: on the rim, at the hole or the centre, and those
// two moved by the depth in the opposite order. The arguments are those of the slot.
std::array<fPoint2D, 4> sliceFaceCorners(const DrawEnv& env, const Rect& box, Point rim, int16_t depth,
                                         int16_t fillPercent, bool oblique);
// The same corners taken back to virtual units, each to the point that the bitmap device puts on its pixel.
std::array<Point16, 4> sliceFaceVirtualCorners(const DrawEnv& env, const Rect& box, Point rim, int16_t depth,
                                               int16_t fillPercent, bool oblique);

}  // namespace kx
