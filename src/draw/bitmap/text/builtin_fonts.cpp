/*
 * Picks one of five fixed-cell fonts by size, and matches a stored pointer to its table entry.
 */
#include "draw/bitmap/text/builtin_fonts.h"

#include <cstdlib>

namespace kx {

const pxFont* builtinFontForSize(int16_t size) {
  // The sign is dropped: -1200 picks entry 2, the 7 x 13 font.
  const int s = std::abs(int{size});
  if (s >= 1700) return &kBuiltinFonts[0];
  if (s >= 1400) return &kBuiltinFonts[1];
  if (s >= 1100) return &kBuiltinFonts[2];
  if (s >= 850) return &kBuiltinFonts[3];
  return &kBuiltinFonts[4];
}

const pxFont& builtinFontOf(const void* font) {
  for (const pxFont& known : kBuiltinFonts)
    if (font == &known) return known;
  return kBuiltinFonts[kBuiltinFontCount - 1];
}

}  // namespace kx
