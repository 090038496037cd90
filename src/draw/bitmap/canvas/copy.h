// Copies between canvases. None copies the source's transparent colour, and a source pixel outside the
// source's clip rectangle reads as 0.
#pragma once

#include "draw/bitmap/canvas/canvas.h"

namespace kx {

void pxImageCopy(pxImage& dst, const pxImage& src, int dstX, int dstY, int srcX, int srcY, int w, int h);
// Both rectangles are first cut to their canvases: the whole source is squeezed into what is left.
void pxImageCopyResized(pxImage& dst, const pxImage& src, int dstX, int dstY, int srcX, int srcY, int dstW,
                        int dstH, int srcW, int srcH);
// The same between two canvases with one palette: indexes are not mapped, and the destination's clip is
// ignored.
void pxImageCopyResizedBytes(pxImage& dst, const pxImage& src, int dstX, int dstY, int srcX, int srcY,
                             int dstW, int dstH, int srcW, int srcH);

// Mixes `pct` percent of the source into the destination, or into its grey. With a true-colour canvas on
// either side these are pxImageCopy.
void pxImageCopyMerge(pxImage& dst, const pxImage& src, int dstX, int dstY, int srcX, int srcY, int w, int h,
                      int pct);
void pxImageCopyMergeGray(pxImage& dst, const pxImage& src, int dstX, int dstY, int srcX, int srcY, int w,
                          int h, int pct);

enum CanvasDifference {
  kImagesDiffer = 1,  // in size or in a pixel's colour
  kPaletteSizesDiffer = 2,
  kColorsDiffer = 4,
  kWidthsDiffer = 8,
  kHeightsDiffer = 16,
  kTransparentColorsDiffer = 32,
  kInterlaceDiffers = 128,
};

// The CanvasDifference flags that apply.
int pxImageCompare(const pxImage& a, const pxImage& b);

}  // namespace kx
