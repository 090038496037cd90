// The writers of single pixels. All clip silently, and write plain colours without a call.
#pragma once

#include <optional>

#include "draw/bitmap/canvas/canvas.h"

namespace kx {

// 0 outside the clip rectangle.
inline pxColor pxImageGetPixel(const pxImage& im, int64_t x, int64_t y) {
  return im.inClip(x, y) ? im.colorAt(wrap32(x), wrap32(y)) : 0;
}

// Writes the value as it stands, even that of a special colour.
inline void setPlainPixel(pxImage& im, int64_t x, int64_t y, pxColor color) {
  if (im.inClip(x, y)) im.setColorAt(wrap32(x), wrap32(y), color);
}

// Follows pxAntiAliased and the styled colours, which consume a style entry, to a plain colour,
// pxBrushed, pxTiled or pxFilled. Nothing where the style leaves a gap.
std::optional<pxColor> nextPaint(pxImage& im, pxColor color);

// The tile's pixel as a colour of the canvas; nothing without a tile or where it is transparent.
std::optional<pxColor> tileColorAt(pxImage& im, int x, int y);

void pxImageBrushApply(pxImage& im, int x, int y);
void pxImageTileApply(pxImage& im, int x, int y);
void pxImageFillPixel(pxImage& im, int x, int y);
// The fill descriptor's colour as a colour of this canvas.
pxColor pxImageGetFillColor(pxImage& im, int x, int y);

// Mixes the colour in and makes the pixel opaque; an opacity of 255 replaces it. Tiles and brushes do not
// mix.
void pxImageBlendPixel(pxImage& im, int x, int y, pxColor color, int opacity);

namespace detail {
void setSpecialPixel(pxImage& im, int x, int y, pxColor color);
void coverPalettePixel(pxImage& im, int x, int y, pxColor color, int transparency);
void coverWithSpecialColor(pxImage& im, int x, int y, pxColor color, int transparency);

constexpr bool leavesTrace(int transparency) { return transparency >= 0 && transparency < kChannelMax; }
}  // namespace detail

inline void pxImageSetPixel(pxImage& im, int x, int y, pxColor color) {
  if (isPlainColor(color)) {
    setPlainPixel(im, x, y, color);
  } else {
    detail::setSpecialPixel(im, x, y, color);
  }
}

// Composes a plain colour over the pixel: a transparency of 0 covers it, one outside 0..254 leaves it.
inline void pxImageSetAAPixel(pxImage& im, int x, int y, pxColor color, int transparency) {
  if (!detail::leavesTrace(transparency) || !im.inClip(x, y)) return;
  if (!im.isTrueColor()) return detail::coverPalettePixel(im, x, y, color, transparency);
  uint8_t* pixel = im.rgbaAt(x, y);
  storePixel(pixel, pxAlphaOver(loadPixel(pixel), withTransparency(unpackColor(color), transparency)));
}

// As pxImageSetAAPixel, for special colours too. The brushed ones draw nothing.
inline void pxImageSetPixelAlpha(pxImage& im, int x, int y, pxColor color, int transparency) {
  if (isPlainColor(color)) {
    pxImageSetAAPixel(im, x, y, color, transparency);
  } else if (detail::leavesTrace(transparency) && im.inClip(x, y)) {
    detail::coverWithSpecialColor(im, x, y, color, transparency);
  }
}

}  // namespace kx
