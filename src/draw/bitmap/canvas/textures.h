// Areas in the colours that vary from pixel to pixel. An area is not empty and lies inside the clip
// rectangle.
#pragma once

#include "draw/bitmap/canvas/canvas.h"

namespace kx {

// As pxImageTileApply and pxImageFillPixel on every pixel.
void fillFromTile(pxImage& im, const Rect& area);
void fillFromDescriptor(pxImage& im, const Rect& area);

}  // namespace kx
