// Small canvases as text, one character for each pixel.
#pragma once

#include <string>
#include <vector>

#include "draw/bitmap/canvas/canvas.h"

namespace kx::test {

using Art = std::vector<std::string>;

// The colours 1 to 9 are their digits, 0 is '.', and any other is '#'.
inline Art artOf(const pxImage& im) {
  Art art(im.sy, std::string(im.sx, '#'));
  for (int y = 0; y < im.sy; ++y) {
    for (int x = 0; x < im.sx; ++x) {
      const pxColor color = im.colorAt(x, y);
      if (color >= 0 && color <= 9) art[y][x] = ".123456789"[color];
    }
  }
  return art;
}

// On a palette canvas too, the colour n is the blue of strength n.
inline Owned<pxImage> artCanvas(int width, int height, int mode = kPaletteMode) {
  auto im = pxImageCreate(width, height, mode);
  for (int blue = 0; blue <= 9; ++blue) pxImageColorAllocate(*im, 0, 0, blue);
  return im;
}

inline Owned<pxImage> canvasOf(const Art& art, int mode = kPaletteMode) {
  auto im = artCanvas(static_cast<int>(art[0].size()), static_cast<int>(art.size()), mode);
  for (int y = 0; y < im->sy; ++y) {
    for (int x = 0; x < im->sx; ++x) im->setColorAt(x, y, art[y][x] == '.' ? 0 : art[y][x] - '0');
  }
  return im;
}

}  // namespace kx::test
