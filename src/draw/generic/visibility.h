// Whether a look paints anything, the same on every device.
#pragma once

#include "kxsdk/instances.h"

namespace kx {

// Given, not transparent, and not the none colour. An effect keeps its fill even with the none index.
constexpr bool isVisible(const ColorInst* color) {
  return color && color->opacity != 0 &&
         !(color->kind == KX_COLOR_PLAIN && color->colorIndex == KX_COLOR_INDEX_NONE);
}
constexpr bool isVisible(const AreaInst* area) { return area && isVisible(&area->color); }
constexpr bool isVisible(const LineInst* line) { return line && isVisible(&line->color); }
constexpr bool isVisible(const FontInst* font) { return font && isVisible(&font->color); }
// Whether a shape with these looks paints anything.
constexpr bool eitherVisible(const AreaInst* area, const LineInst* line) {
  return isVisible(area) || isVisible(line);
}

}  // namespace kx
