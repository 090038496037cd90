// Reducing a true-colour canvas to a palette of at most 256 colours.
#pragma once

#include <cstdint>
#include <span>

#include "draw/bitmap/canvas/canvas.h"

namespace kx {

// A palette canvas of the pixels of a canvas of either kind, in at most `entries` entries (1 to 256, one of
// them the transparent entry when an invisible pixel asks for it; translucent pixels lie over white). While
// the colours fit, each keeps an entry of its own, in the order in which the rows first show it. Beyond that
// the colours of `kept` (packed, as the canvas's looks note them) keep theirs when they fit, a median cut of
// the other colours gives the remaining entries, and every pixel takes the entry nearest its colour. Null
// when the heap refuses.
Owned<pxImage> pxImageReduceToPalette(const pxImage& canvas, std::span<const uint32_t> kept,
                                      int entries = kPaletteSize) noexcept;

}  // namespace kx
