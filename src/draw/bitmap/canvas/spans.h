// Runs and rectangles of pixels: clipped once, then written row by row. Both ends are inclusive,
// and a reversed range is empty.
#pragma once

#include "draw/bitmap/canvas/canvas.h"

namespace kx {

// Only the pixels inside the clip rectangle consume style entries or stamp the brush.
void pxImageHLine(pxImage& im, int x1, int x2, int y, pxColor color);
void pxImageVLine(pxImage& im, int x, int y1, int y2, pxColor color);

// Every pixel consumes a style entry or stamps the brush, clipped or not.
void pxImageFilledRectangle(pxImage& im, int x1, int y1, int x2, int y2, pxColor color);
// As pxImageBlendPixel on every pixel inside the clip rectangle.
void pxImageFilledRectangleBlend(pxImage& im, int x1, int y1, int x2, int y2, pxColor color, int opacity);

}  // namespace kx
