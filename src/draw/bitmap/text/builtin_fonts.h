// The five fixed-cell fonts of the bitmap device, rendered at build time from a monospace font.
#pragma once

#include "draw/bitmap/canvas/cell_text.h"

namespace kx {

inline constexpr int kBuiltinFontCount = 5;
// 9 x 15, 8 x 16, 7 x 13, 6 x 13 and 5 x 8, each of 256 characters.
extern const pxFont kBuiltinFonts[kBuiltinFontCount];

// The font for the absolute value of a size word in virtual units.
const pxFont* builtinFontForSize(int16_t size);
// The font that the record's pointer names; the 5 x 8 one for any other pointer.
const pxFont& builtinFontOf(const void* font);

struct CellSize {
  int32_t width, height;
};

// The cell of the font that the record's pointer names, as builtinFontOf finds it.
inline CellSize bmpBuiltinFontCell(const void* font) {
  const pxFont& cells = builtinFontOf(font);
  return {cells.w, cells.h};
}

}  // namespace kx
