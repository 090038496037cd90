// How a data label is placed along one direction beside its item, as the data-label pass does it. The
// alerts, the stack totals and the group labels place their texts the same way.
#pragma once

#include <cstdint>

#include "kxsdk/base.h"

namespace kx {

// Replaces [lo, hi], the item's extent along `axis` (0 x, 1 y), by the extent of a label of `size` placed
// there by `code` (0 centred, 1 before the start, 2 inside the start, 3 inside the end, 4 beyond the end).
// `rotated` is nonzero for text turned by 90 or 270 degrees.
void PlaceDTXTSpan(DrawEnv* env, uint16_t axis, uint16_t rotated, uint16_t code, int16_t* lo, int16_t* hi,
                   int16_t size);

}  // namespace kx
