// One row of a canvas in the forms that files hold.
#pragma once

#include <cstdint>
#include <span>

#include "draw/bitmap/canvas/canvas.h"

namespace kx {

enum class ChannelOrder { Rgb, Bgr };

// Stores three bytes for each pixel of row y, of either kind of canvas.
void copyColorRow(const pxImage& canvas, int32_t y, ChannelOrder order, uint8_t* target);

// Fills `target` from row y of a palette canvas, with 0 for all that lies outside the clip rectangle.
void copyClippedIndexRow(const pxImage& canvas, int32_t y, std::span<uint8_t> target);

// Adds an entry in use after the last one; there must be room for it.
void appendPaletteEntry(pxImage& canvas, uint8_t red, uint8_t green, uint8_t blue);

}  // namespace kx
