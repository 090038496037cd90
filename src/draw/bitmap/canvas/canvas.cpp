/*
 * Makes and releases canvases and sets the state that drawing consults: clip, dash style, brush
 * and tile. Both ways of creating one check the size and meet in makeCanvas; they differ in who
 * owns the rows, and so in how the canvas must be released. Dash runs are walked by one visitor,
 * so the style that is built and the entry-by-entry answer agree.
 */
#include "draw/bitmap/canvas/canvas.h"

#include <algorithm>

namespace kx {
namespace {

// No canvas that a device makes is longer, so a longer dash would look the same.
constexpr int kLongestStyleUnit = 1 << 16;

constexpr int bytesPerPixelOf(int mode) { return mode == kTrueColorMode ? int{sizeof(Rgba)} : 1; }

Owned<pxImage> makeCanvas(int64_t sx, int64_t sy, int mode, PixelRows rows) noexcept try {
  if (!rows) return nullptr;
  auto im = makeOwned<pxImage>();
  im->pixels = std::move(rows);
  im->sx = wrap32(sx);
  im->sy = wrap32(sy);
  im->colorsTotal = mode == kTrueColorMode ? kTrueColorTotal : 0;
  // The record starts with no entry marked free, so without this a new palette would seem full.
  im->open.fill(true);
  im->cx2 = im->sx - 1;
  im->cy2 = im->sy - 1;
  return im;
} catch (const std::bad_alloc&) {
  return nullptr;
}

ColorMap mapPalette(pxImage& im, const pxImage* source, pxColor (&find)(pxImage&, int, int, int)) {
  ColorMap map;
  if (!source || im.isTrueColor()) return map;
  // A true-colour source has a negative colorsTotal, so the loop does not run and its map stays at
  // kNoColor.
  for (int i = 0; i < source->colorsTotal; ++i)
    map[i] = find(im, source->red[i], source->green[i], source->blue[i]);
  return map;
}

}  // namespace

PixelRows pxAllocRows(int64_t width, int64_t height, int bytesPerPixel) noexcept {
  if (!isValidImageSize(width, height, bytesPerPixel)) return {};
  const size_t stride = width * bytesPerPixel;
  return {CHandle<uint8_t, pxFreeRows>(static_cast<uint8_t*>(pxCalloc(height, stride))), stride};
}

Owned<pxImage> pxImageCreate(int64_t sx, int64_t sy, int mode) noexcept {
  return makeCanvas(sx, sy, mode, pxAllocRows(sx, sy, bytesPerPixelOf(mode)));
}

BorrowedCanvas pxImageCreateFromRows(int64_t sx, int64_t sy, int mode, uint8_t* rows) noexcept {
  if (!isValidImageSize(sx, sy, bytesPerPixelOf(mode))) return nullptr;
  // The record passes to a handle that ends it through pxImageFreeRecord; release keeps the first
  // owner from deleting it as well.
  return BorrowedCanvas(makeCanvas(sx, sy, mode, PixelRows(rows, sx * bytesPerPixelOf(mode))).release());
}

void pxImageFreeRecord(pxImage* im) noexcept {
  Owned<pxImage> record(im);
  if (!record) return;
  // Assigning {} would keep the capacity.
  record->polyInts = Vector<int32_t>();
  record->style = Vector<pxColor>();
  pxFillDescFree(record->fill);
}

void pxImageDestroy(pxImage* im) noexcept {
  // Needed here, as the rows are reached before pxImageFreeRecord makes its own test.
  if (!im) return;
  im->pixels = {};
  pxImageFreeRecord(im);
}

void pxImageSetClip(pxImage& im, int x1, int y1, int x2, int y2) {
  im.cx1 = std::clamp(x1, 0, im.sx - 1);
  im.cx2 = std::clamp(x2, 0, im.sx - 1);
  im.cy1 = std::clamp(y1, 0, im.sy - 1);
  im.cy2 = std::clamp(y2, 0, im.sy - 1);
}

pxStyleRuns::pxStyleRuns(int unit, std::span<const int8_t> runs)
    : unit_(std::clamp(unit, 1, kLongestStyleUnit)), runs_(runs) {
  forEachRun([this](size_t entries) { length_ += entries; });
}

bool pxStyleRuns::isOnAt(uint64_t entry) const {
  // Also keeps the remainder below from dividing by zero. With unit 3 and runs 4 and 2 the length
  // is 18: entry 14 is 2 into the second run, so off, and entry 20 wraps to 2, so on.
  if (length_ == 0) return true;
  uint64_t left = entry % length_;
  bool on = true, reached = false;
  forEachRun([&](size_t entries) {
    reached = reached || left < entries;
    if (reached) return;
    left -= entries;
    on = !on;
  });
  return on;
}

void pxImageSetStyle(pxImage& im, const pxStyleRuns& style, pxColor on, pxColor off) {
  im.style.clear();
  im.stylePos = 0;
  // A run of length 0 adds no entry but still swaps the colours, just as isOnAt flips there.
  style.forEachRun([&](size_t entries) {
    im.style.insert(im.style.end(), entries, on);
    std::swap(on, off);
  });
}

void pxImageSetBrush(pxImage& im, const pxImage* brush) {
  im.brush = brush;
  im.brushColorMap = mapPalette(im, brush, pxImageColorResolve);
}

void pxImageSetTile(pxImage& im, const pxImage* tile) {
  im.tile = tile;
  // Each call resets the origin, so a caller that wants another must set it afterwards.
  im.tileOriginX = im.tileOriginY = 0;
  im.tileColorMap = mapPalette(im, tile, pxImageColorObtain);
}

}  // namespace kx
