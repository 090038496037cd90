/*
 * Fills areas whose colour changes from pixel to pixel, taking the colours from the canvas's tile
 * or from im.fill. Tiles and hatches repeat along a row, so forEachPhase visits just the first
 * period of columns and the rest of the row follows from those. Gradients go row by row in
 * batches, except that opaque vertical and horizontal ones take a shortcut in fillGradient. The
 * bulk writes do no clipping of their own, which is why the area has to lie inside the clip
 * rectangle already.
 */
#include "draw/bitmap/canvas/textures.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "draw/bitmap/canvas/pixels.h"
#include "draw/bitmap/canvas/spans.h"

namespace kx {
namespace {

// How many gradient colours are worked out at a time.
constexpr int kBatch = 256;

// Writes every period-th pixel of a row, from `first` as far as `last`.
void repeatColor(pxImage& im, int64_t first, int last, int period, int y, pxColor color) {
  uint8_t* row = im.pixels[y];
  if (im.isTrueColor()) {
    const Rgba pixel = unpackColor(color);
    for (int64_t x = first; x <= last; x += period) storePixel(row + x * sizeof pixel, pixel);
  } else {
    for (int64_t x = first; x <= last; x += period) row[x] = wrap<uint8_t>(color);
  }
}

// Visits the pixels of the area's first `period` columns.
template <class Visit>
void forEachPhase(const Rect& area, int period, Visit visit) {
  // An area narrower than the period ends the visit early: from 10 to 13 with a period of 8, last
  // is 10 + min(7, 3) = 13.
  const int last = area.left + std::min(period - 1, area.right - area.left);
  for (int y = area.top; y <= area.bottom; ++y) {
    for (int x = area.left; x <= last; ++x) visit(x, y);
  }
}

void fillHatch(pxImage& im, const Rect& area) {
  forEachPhase(area, HatchFill::kSide, [&](int first, int y) {
    const pxColor color = fillColorAt(im.fill, first, y, false);
    const Rgba cell = unpackColor(color);
    if (cell.transparency == kChannelMax) return;
    // A palette canvas gets even a see-through cell as one entry, without mixing; only true colour
    // goes on to the loop below.
    if (cell.transparency == 0 || !im.isTrueColor()) {
      return repeatColor(im, first, area.right, HatchFill::kSide, y, pxImageColorObtain(im, cell));
    }
    for (int x = first; x <= area.right; x += HatchFill::kSide)
      pxImageSetAAPixel(im, x, y, color, cell.transparency);
  });
}

void writePixels(pxImage& im, int x, int y, std::span<const Rgba> pixels) {
  if (im.isTrueColor()) {
    std::memcpy(im.rgbaAt(x, y), pixels.data(), pixels.size_bytes());
    return;
  }
  uint8_t* out = im.pixels[y] + x;
  // Starting from the first pixel's colour spares it a second lookup; after that an entry is
  // obtained just where the colour changes. The span must hold a pixel, as front() is read.
  pxColor previous = packColor(pixels.front());
  pxColor entry = pxImageColorObtain(im, pixels.front());
  for (const Rgba pixel : pixels) {
    if (std::exchange(previous, packColor(pixel)) != packColor(pixel)) entry = pxImageColorObtain(im, pixel);
    *out++ = wrap<uint8_t>(entry);
  }
}

void fillGradientRow(pxImage& im, int left, int right, int y) {
  std::array<Rgba, kBatch> batch;
  for (int x = left, count = 0; x <= right; x += count) {
    // A row of 600 pixels is done as 256, 256 and 88.
    count = std::min(kBatch, right - x + 1);
    const std::span<Rgba> pixels(batch.data(), count);
    gradientPixelsAt(im.fill.gradient, x, y, !im.isTrueColor(), pixels);
    if (!im.fill.gradient.translucent) {
      writePixels(im, x, y, pixels);
      continue;
    }
    for (int i = 0; i < count; ++i) {
      // A palette canvas mixes entries: the pixel's colour is its entry there.
      const Rgba pixel = pixels[i], colour = withTransparency(pixel, 0);
      pxImageSetAAPixel(im, x + i, y, im.isTrueColor() ? packColor(colour) : pxImageColorObtain(im, colour),
                        pixel.transparency);
    }
  }
}

void fillGradient(pxImage& im, const Rect& area) {
  const GradientShape shape = im.fill.gradient.shape;
  const size_t offset = static_cast<size_t>(area.left) * im.bytesPerPixel();
  const size_t bytes = static_cast<size_t>(area.right - area.left + 1) * im.bytesPerPixel();
  // A translucent gradient lays each pixel over what is there, row by row.
  const bool opaque = !im.fill.gradient.translucent;
  for (int y = area.top; y <= area.bottom; ++y) {
    if (shape == GradientShape::Vertical && opaque) {
      pxImageHLine(im, area.left, area.right, y, pxImageGetFillColor(im, area.left, y));
    } else if (shape == GradientShape::Horizontal && opaque && y > area.top) {
      // The colours don't change from row to row, so the lower rows are copies of the top one,
      // which fillGradientRow has to draw first.
      std::memcpy(im.pixels[y] + offset, im.pixels[area.top] + offset, bytes);
    } else {
      fillGradientRow(im, area.left, area.right, y);
    }
  }
}

}  // namespace

void fillFromTile(pxImage& im, const Rect& area) {
  if (!im.tile) return;
  const int period = im.tile->sx;
  forEachPhase(area, period, [&](int first, int y) {
    // With a tile 5 wide and an area from 10 to 21, phase 11 paints columns 11, 16 and 21. Without
    // a colour from tileColorAt these pixels stay as they were.
    if (const auto color = tileColorAt(im, first, y)) repeatColor(im, first, area.right, period, y, *color);
  });
}

void fillFromDescriptor(pxImage& im, const Rect& area) {
  if (im.fill.kind == FillKind::Gradient) fillGradient(im, area);
  if (im.fill.kind == FillKind::Hatch) fillHatch(im, area);
}

}  // namespace kx
