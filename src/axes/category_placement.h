// Category placement is exported (kxsdk/axes.h): InitOrdAxis, the spacing setters, the slot positions and
// GetBaseLoc. This header gathers them for the drawers.
#pragma once

#include "axes/axis_space.h"
#include "kxsdk/axes.h"

namespace kx {

// Where a slot's centre stands along a category axis, as NumWhereOrd places it but in axis values and
// without rounding to virtual units: group g of the range [0.5, n + 0.5] or [1, n] is at g + 1 and the
// series of a group stand about it. `from` and `to` are the axis' first and last positions.
double ordCentreValue(const OrdSpacingRecord& spacing, int16_t series, int16_t group, double from, double to);

}  // namespace kx
