/*
 * Resolves special colours and writes the result to single pixels. A colour goes through
 * nextPaint, which settles anti-aliasing and styles; a brush, tile or fill that remains has its
 * own routine. The image carries state between calls: the style position moves on with the entries
 * taken, and the brush and tile colour maps fill up as pixels are mapped.
 */
#include "draw/bitmap/canvas/pixels.h"

namespace kx {
namespace {

std::optional<pxColor> nextStyleEntry(pxImage& im) {
  if (im.style.empty()) return std::nullopt;
  const pxColor entry = im.style[im.stylePos];
  // Moves on before the test for a gap, so a gap uses up a step too, and wraps so that the style
  // repeats.
  if (++im.stylePos == im.style.size()) im.stylePos = 0;
  if (entry == pxTransparent) return std::nullopt;
  return entry;
}

pxColor withoutAntiAliasing(const pxImage& im, pxColor color) {
  return color == pxAntiAliased ? im.AA_color : color;
}

pxColor fromPacked(pxImage& im, pxColor packed) {
  return im.isTrueColor() ? packed : pxImageColorObtain(im, unpackColor(packed));
}

// Does not clip: the callers have tested the pixel.
void blendPlainPixel(pxImage& im, int x, int y, pxColor color, int opacity) {
  const Rgba ground = im.channelsOf(im.colorAt(x, y));
  const Rgba own = im.channelsOf(color);
  const Rgba mixed = im.isTrueColor() ? blendOverPixel(ground, own, saturate<uint8_t>(opacity))
                                      : blendChannels(ground, own, saturate<uint8_t>(opacity));
  im.setColorAt(x, y, obtainMixedColor(im, mixed));
}

}  // namespace

std::optional<pxColor> nextPaint(pxImage& im, pxColor color) {
  color = withoutAntiAliasing(im, color);
  if (color == pxStyled) {
    const auto entry = nextStyleEntry(im);
    if (!entry) return std::nullopt;
    // An entry may itself be pxAntiAliased. One that is pxStyledBrushed falls through to the next
    // test and takes a second entry.
    color = withoutAntiAliasing(im, *entry);
    if (color == pxStyled) return std::nullopt;  // a style that names itself
  }
  if (color == pxStyledBrushed) {
    // A gap and an entry of 0 both lift the brush; the colour of other entries is not used.
    if (nextStyleEntry(im).value_or(0) == 0) return std::nullopt;
    return pxBrushed;
  }
  return color;
}

void pxImageBrushApply(pxImage& im, int x, int y) {
  if (!im.brush) return;
  const pxImage& brush = *im.brush;
  // A brush 5 wide at x = 10 covers 8 to 12, one 4 wide 8 to 11.
  const int64_t left = int64_t{x} - brush.sx / 2;
  const int64_t top = int64_t{y} - brush.sy / 2;
  for (int row = 0; row < brush.sy; ++row) {
    for (int column = 0; column < brush.sx; ++column) {
      const pxColor pixel = pxImageGetPixel(brush, column, row);
      // Clipped pixels drop out before the mapping, which could claim palette entries for colours
      // never drawn.
      if (pixel == brush.transparent || !im.inClip(left + column, top + row)) continue;
      setPlainPixel(im, left + column, top + row, pxImageMapColor(im, brush, &im.brushColorMap, pixel));
    }
  }
}

std::optional<pxColor> tileColorAt(pxImage& im, int x, int y) {
  if (!im.tile) return std::nullopt;
  const auto cell = [](int64_t at, int32_t origin, int32_t period) {
    // The remainder takes the sign of the dividend: for 3 left of the origin and a period of 8 it
    // is -3, which becomes cell 5.
    const int64_t offset = (at - origin) % period;
    return static_cast<int>(offset < 0 ? offset + period : offset);
  };
  const pxColor pixel =
      pxImageGetPixel(*im.tile, cell(x, im.tileOriginX, im.tile->sx), cell(y, im.tileOriginY, im.tile->sy));
  if (pixel == im.tile->transparent) return std::nullopt;
  return pxImageMapColor(im, *im.tile, &im.tileColorMap, pixel);
}

void pxImageTileApply(pxImage& im, int x, int y) {
  if (!im.inClip(x, y)) return;
  if (const auto color = tileColorAt(im, x, y)) im.setColorAt(x, y, *color);
}

void pxImageFillPixel(pxImage& im, int x, int y) {
  if (!im.inClip(x, y)) return;
  const pxColor color = fillColorAt(im.fill, x, y, !im.isTrueColor());
  const int transparency = unpackColor(color).transparency;
  if ((im.fill.kind == FillKind::Hatch && im.isTrueColor()) ||
      (im.fill.kind == FillKind::Gradient && im.fill.gradient.translucent)) {
    // The colour is looked up as opaque, and its transparency goes along separately to weigh the
    // blend.
    pxImageSetAAPixel(im, x, y, fromPacked(im, packColor(withTransparency(unpackColor(color), 0))),
                      transparency);
  } else if (im.fill.kind == FillKind::Gradient || transparency < kChannelMax) {
    im.setColorAt(x, y, fromPacked(im, color));
  }
}

pxColor pxImageGetFillColor(pxImage& im, int x, int y) {
  return fromPacked(im, fillColorAt(im.fill, x, y, !im.isTrueColor()));
}

void pxImageBlendPixel(pxImage& im, int x, int y, pxColor color, int opacity) {
  const auto paint = nextPaint(im, color);
  if (!paint) return;
  if (*paint == pxTiled) return pxImageTileApply(im, x, y);
  if (*paint == pxBrushed) return pxImageBrushApply(im, x, y);
  // Tested only after nextPaint, so clipped pixels use up style entries too and a dashed line
  // keeps its phase on entering the clip.
  if (im.inClip(x, y))
    blendPlainPixel(im, x, y, *paint == pxFilled ? pxImageGetFillColor(im, x, y) : *paint, opacity);
}

void detail::setSpecialPixel(pxImage& im, int x, int y, pxColor color) {
  const auto paint = nextPaint(im, color);
  if (!paint) return;
  switch (*paint) {
    case pxFilled: return pxImageFillPixel(im, x, y);
    case pxTiled: return pxImageTileApply(im, x, y);
    case pxBrushed: return pxImageBrushApply(im, x, y);
    default: return setPlainPixel(im, x, y, *paint);
  }
}

void detail::coverPalettePixel(pxImage& im, int x, int y, pxColor color, int transparency) {
  if (transparency == 0) {
    im.setColorAt(x, y, color);
  } else {
    blendPlainPixel(im, x, y, color, kChannelMax - transparency);
  }
}

void detail::coverWithSpecialColor(pxImage& im, int x, int y, pxColor color, int transparency) {
  auto paint = nextPaint(im, color);
  if (paint == pxBrushed) return;
  if (paint == pxFilled) {
    paint = pxImageGetFillColor(im, x, y);
  } else if (paint == pxTiled) {
    // Where the tile is transparent this empties the paint, and nothing is drawn.
    paint = tileColorAt(im, x, y);
  }
  if (paint) pxImageSetAAPixel(im, x, y, *paint, transparency);
}

}  // namespace kx
