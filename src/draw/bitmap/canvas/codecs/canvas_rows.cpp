/*
 * Copies canvas rows into buffers, as three-byte colours or as palette indexes, and adds entries
 * to a canvas palette. For a colour row, the caller must give a row within the canvas and room for
 * all its pixels.
 */
#include "draw/bitmap/canvas/codecs/canvas_rows.h"

#include <algorithm>

#include "draw/bitmap/canvas/codecs/picture_size.h"
#include "runtime/numeric.h"

namespace kx {

void copyColorRow(const pxImage& canvas, int32_t y, ChannelOrder order, uint8_t* target) {
  // Blue goes to 2 - redAt, the opposite end, and green stays in the middle for both orders.
  const int redAt = order == ChannelOrder::Rgb ? 0 : 2;
  const auto store = [&target, redAt](uint8_t red, uint8_t green, uint8_t blue) {
    target[redAt] = red;
    target[1] = green;
    target[2 - redAt] = blue;
    target += kRgbBytes;
  };
  const uint8_t* pixel = canvas.pixels[y];
  if (canvas.isTrueColor()) {
    for (int32_t left = canvas.sx; left > 0; --left, pixel += kRgbaBytes) store(pixel[0], pixel[1], pixel[2]);
  } else {
    for (const uint8_t index : std::span(pixel, canvas.sx)) {
      store(canvas.red[index], canvas.green[index], canvas.blue[index]);
    }
  }
}

void copyClippedIndexRow(const pxImage& canvas, int32_t y, std::span<uint8_t> target) {
  std::fill(target.begin(), target.end(), 0);
  // cx2 is inclusive. With cx1 2, cx2 9 and a target of 8 bytes, columns 2 to 7 are copied.
  const int32_t end = std::min(canvas.cx2 + 1, saturate<int32_t>(target.size()));
  // Returns before the row pointer is read, so y may lie beyond the canvas.
  if (y < canvas.cy1 || y > canvas.cy2 || canvas.cx1 >= end) return;
  std::copy(canvas.pixels[y] + canvas.cx1, canvas.pixels[y] + end, target.begin() + canvas.cx1);
}

void appendPaletteEntry(pxImage& canvas, uint8_t red, uint8_t green, uint8_t blue) {
  const int32_t index = canvas.colorsTotal++;
  canvas.red[index] = red;
  canvas.green[index] = green;
  canvas.blue[index] = blue;
  canvas.open[index] = false;
}

}  // namespace kx
