// Whether a look paints anything, the same on every device.
#pragma once

#include "graph/instances.h"

namespace kx {

// A colour block is passed on its own where a device keeps only the colour of a look.
constexpr bool isVisible(const ColorInst* color) { return color && isVisible(*color); }

// A shape is drawn when its fill or its outline shows.
constexpr bool eitherVisible(const AreaInst* area, const LineInst* line) {
  return isVisible(area) || isVisible(line);
}

}  // namespace kx
