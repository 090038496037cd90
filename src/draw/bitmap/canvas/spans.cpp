/*
 * Clips runs and rectangles once, then writes the pixels that are left in bulk where the colour
 * allows it. Lines, and rectangles in colours that don't depend on pixels outside the clip, go
 * through fillClipped, which hands plain colours to fillPlain, tiles and descriptors to the
 * texture fills, and the rest to pxImageSetPixel one by one. Rectangles in styled or brushed
 * colours go through fillUnclipped, which moves im.stylePos on for the pixels it leaves out. The
 * blending rectangle mixes plain colours directly in pixel memory, by channel or by palette entry.
 */
#include "draw/bitmap/canvas/spans.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

#include "draw/bitmap/canvas/pixels.h"
#include "draw/bitmap/canvas/reach.h"
#include "draw/bitmap/canvas/textures.h"

namespace kx {
namespace {

bool isEmpty(const Rect& area) { return area.left > area.right || area.top > area.bottom; }
uint64_t columnsOf(const Rect& area) { return int64_t{area.right} - area.left + 1; }
uint64_t rowsOf(const Rect& area) { return int64_t{area.bottom} - area.top + 1; }

template <class Action>
void forEachPixel(const Rect& area, Action action) {
  // The 64-bit counters can step past the largest int, so an area that ends there still ends the
  // loop.
  for (int64_t y = area.top; y <= area.bottom; ++y) {
    for (int64_t x = area.left; x <= area.right; ++x) action(wrap32(x), wrap32(y));
  }
}

// The areas of the fill functions below are not empty and lie inside the clip rectangle.
void fillPlain(pxImage& im, Rect area, pxColor color) {
  const size_t width = columnsOf(area);
  if (!im.isTrueColor()) {
    for (int y = area.top; y <= area.bottom; ++y)
      std::memset(im.pixels[y] + area.left, wrap<uint8_t>(color), width);
    return;
  }
  for (int y = area.top; y <= area.bottom; ++y)
    fillPixels(im.rgbaAt(area.left, y), width, unpackColor(color));
}

void fillClipped(pxImage& im, const Rect& shape, pxColor color) {
  const Rect area = intersection(shape, pxImageGetClip(im));
  if (isEmpty(area)) return;
  // Replaced before the tests below, so that the fill goes by whatever AA_color holds, plain or
  // not.
  if (color == pxAntiAliased) color = im.AA_color;
  if (isPlainColor(color)) return fillPlain(im, area, color);
  if (color == pxFilled) return fillFromDescriptor(im, area);
  if (color == pxTiled) return fillFromTile(im, area);
  forEachPixel(area, [&](int x, int y) { pxImageSetPixel(im, x, y, color); });
}

// Row by row, as if every pixel of the shape were drawn.
void fillUnclipped(pxImage& im, const Rect& shape, pxColor color) {
  const auto skipRows = [&](uint64_t rows) {
    // The width is reduced first to keep the product small. With 10 columns, 4 style entries and 3
    // rows it skips 3 * (10 % 4) = 6 entries, which leaves the same position as all 30 would: 2
    // further on. An empty style is left out because the modulo would divide by zero.
    if (!im.style.empty()) skipPixels(im, color, rows * (columnsOf(shape) % im.style.size()));
  };
  const Rect area = intersection(shape, reachOf(im));
  if (isEmpty(area)) return skipRows(rowsOf(shape));
  skipRows(int64_t{area.top} - shape.top);
  for (int y = area.top; y <= area.bottom; ++y) {
    skipPixels(im, color, int64_t{area.left} - shape.left);
    for (int x = area.left; x <= area.right; ++x) pxImageSetPixel(im, x, y, color);
    skipPixels(im, color, int64_t{shape.right} - area.right);
  }
  skipRows(int64_t{shape.bottom} - area.bottom);
}

// As blendOverPixel: runs of opaque pixels as blendChannels, with the colour's part of the sum worked out
// once, and the clear or see-through pixels between them one by one.
void blendTrueColor(pxImage& im, Rect area, Rgba color, uint8_t opacity) {
  constexpr size_t kBlockBytes = kPixelsPerBlock * sizeof(Rgba);
  const uint8_t rest = kChannelMax - opacity;
  std::array<uint8_t, kBlockBytes> added, kept;
  fillPixels(added.data(), kPixelsPerBlock, blendChannels({}, color, opacity));
  // The zero drops the old transparency byte, so the result's comes from `added` alone.
  fillPixels(kept.data(), kPixelsPerBlock, {rest, rest, rest, 0});
  const auto blendBytes = [&](uint8_t* bytes, size_t count) {
    // With opacity 128, rest is 127 and a channel of 200 keeps 200 * 127 / 255 = 99. The product
    // is at most 255 * 255 = 65025 and fits in 16 bits.
    for (size_t i = 0; i < count; ++i)
      bytes[i] = wrap<uint8_t>(added[i] + wrap<uint16_t>(bytes[i] * kept[i]) / kChannelMax);
  };
  const auto blendOpaqueRun = [&](uint8_t* bytes, size_t pixels) {
    size_t left = pixels * sizeof(Rgba);
    for (; left >= kBlockBytes; left -= kBlockBytes, bytes += kBlockBytes) blendBytes(bytes, kBlockBytes);
    blendBytes(bytes, left);
  };
  const auto opaqueAt = [](const uint8_t* pixel) { return pixel[offsetof(Rgba, transparency)] == 0; };
  const size_t width = columnsOf(area);
  for (int y = area.top; y <= area.bottom; ++y) {
    uint8_t* const row = im.rgbaAt(area.left, y);
    // Each turn takes the opaque run at x, which may be empty, then the other pixels up to the
    // next opaque one. One of the two holds at least a pixel, so x advances.
    for (size_t x = 0; x < width;) {
      size_t end = x;
      while (end < width && opaqueAt(row + end * sizeof(Rgba))) ++end;
      blendOpaqueRun(row + x * sizeof(Rgba), end - x);
      for (; end < width && !opaqueAt(row + end * sizeof(Rgba)); ++end) {
        uint8_t* const pixel = row + end * sizeof(Rgba);
        storePixel(pixel, blendOverPixel(loadPixel(pixel), color, opacity));
      }
      x = end;
    }
  }
}

// A run of one entry becomes a run of another.
void blendPalette(pxImage& im, Rect area, Rgba color, uint8_t opacity) {
  for (int y = area.top; y <= area.bottom; ++y) {
    uint8_t* pixel = im.pixels[y] + area.left;
    for (const uint8_t* const end = pixel + columnsOf(area); pixel != end;) {
      const uint8_t ground = *pixel;
      // Mixed once for the whole run: 40 equal pixels in a row cost one call.
      const auto mixed =
          wrap<uint8_t>(obtainMixedColor(im, blendChannels(im.paletteEntry(ground), color, opacity)));
      while (pixel != end && *pixel == ground) *pixel++ = mixed;
    }
  }
}

}  // namespace

void pxImageHLine(pxImage& im, int x1, int x2, int y, pxColor color) {
  fillClipped(im, {x1, y, x2, y}, color);
}

void pxImageVLine(pxImage& im, int x, int y1, int y2, pxColor color) {
  fillClipped(im, {x, y1, x, y2}, color);
}

void pxImageFilledRectangle(pxImage& im, int x1, int y1, int x2, int y2, pxColor color) {
  const Rect shape{x1, y1, x2, y2};
  // These depend on pixels outside the clip rectangle too: a style moves on with each, and a brush
  // stamped there can still reach inside.
  if (color != pxStyled && color != pxBrushed && color != pxStyledBrushed) {
    fillClipped(im, shape, color);
  } else if (!isEmpty(shape)) {
    fillUnclipped(im, shape, color);
  }
}

void pxImageFilledRectangleBlend(pxImage& im, int x1, int y1, int x2, int y2, pxColor color, int opacity) {
  const Rect area = intersection({x1, y1, x2, y2}, pxImageGetClip(im));
  if (isEmpty(area)) return;
  if (color == pxAntiAliased) color = im.AA_color;
  if (isPlainColor(color)) {
    (im.isTrueColor() ? blendTrueColor : blendPalette)(im, area, im.channelsOf(color),
                                                       saturate<uint8_t>(opacity));
  } else if (color == pxTiled) {
    fillFromTile(im, area);
  } else {
    forEachPixel(area, [&](int x, int y) { pxImageBlendPixel(im, x, y, color, opacity); });
  }
}

}  // namespace kx
