// The raster canvas: its pixels, its palette and the state that drawing consults.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "draw/bitmap/canvas/color.h"
#include "draw/bitmap/canvas/fill_desc.h"
#include "draw/bitmap/canvas/rows.h"
#include "kxsdk/base.h"
#include "runtime/memory.h"

namespace kx {

using pxPoint = Point;

// Any mode but kTrueColorMode makes a palette canvas.
inline constexpr int kPaletteMode = 1;
inline constexpr int kTrueColorMode = 2;

inline constexpr int kPaletteSize = 256;
inline constexpr int kTrueColorTotal = -256;
// Entries that mixed colours and pictures leave to the colours of looks.
inline constexpr int kEntriesKeptForLooks = 64;

// From the palette indexes of one canvas to the colours of another; kNoColor where not yet known.
struct ColorMap : std::array<pxColor, kPaletteSize> {
  ColorMap() { fill(kNoColor); }
};

// An edge of the polygon being filled, from (xa, ya) down to (xb, yb).
struct PolygonEdge {
  int32_t xa, ya, xb, yb;
};

struct pxImage {
  PixelRows pixels;  // pixels[y] is a row of sx palette indexes or sx Rgba
  int32_t sx = 0, sy = 0;

  // A reader may fill these directly before the first colour is obtained; later only the colour functions do.
  int32_t colorsTotal = 0;  // entries handed out so far, or kTrueColorTotal
  std::array<uint8_t, kPaletteSize> red{}, green{}, blue{};
  std::array<bool, kPaletteSize> open{};  // true while the entry is free
  // Entries that the colour of a look holds: a mixed colour never takes them from it.
  std::array<bool, kPaletteSize> pinned{};
  uint32_t reassignments = 0;  // how often an entry of a mixed colour was given to a look
  // On a true-colour canvas, the colours that looks named, up to one more than a palette holds.
  Vector<uint32_t> lookColors;
  Vector<uint32_t> obtainedColors;  // what pxImageColorObtain remembers
  pxColor transparent = kNoColor;   // honoured by the copies and the encoders
  int32_t interlace = 0;

  const pxImage* brush = nullptr;
  const pxImage* tile = nullptr;
  int32_t tileOriginX = 0, tileOriginY = 0;  // the canvas pixel that the tile's first pixel covers
  ColorMap brushColorMap, tileColorMap;
  Vector<pxColor> style;  // one colour for each step along a line
  size_t stylePos = 0;
  pxColor AA_color = 0;
  int32_t thick = 1;
  pxFillDesc fill;
  int32_t cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;  // the clip rectangle: inclusive, and always inside the canvas

  // Scratch of the polygon fills, kept for its capacity.
  Vector<PolygonEdge> polyEdges;
  Vector<int32_t> polyInts;

  bool isTrueColor() const { return colorsTotal == kTrueColorTotal; }
  int bytesPerPixel() const { return isTrueColor() ? int{sizeof(Rgba)} : 1; }
  bool inClip(int64_t x, int64_t y) const { return x >= cx1 && x <= cx2 && y >= cy1 && y <= cy2; }

  Rgba paletteEntry(pxColor index) const {
    const auto entry = wrap<uint8_t>(index);
    return {red[entry], green[entry], blue[entry], 0};
  }
  // The channels of a plain colour of this canvas.
  Rgba channelsOf(pxColor color) const { return isTrueColor() ? unpackColor(color) : paletteEntry(color); }

  // These do not clip: (x, y) must lie inside the canvas.
  uint8_t* rgbaAt(int x, int y) { return pixels[y] + x * sizeof(Rgba); }
  const uint8_t* rgbaAt(int x, int y) const { return pixels[y] + x * sizeof(Rgba); }
  pxColor colorAt(int x, int y) const {
    return isTrueColor() ? packColor(loadPixel(rgbaAt(x, y))) : pixels[y][x];
  }
  void setColorAt(int x, int y, pxColor color) {
    if (isTrueColor()) {
      storePixel(rgbaAt(x, y), unpackColor(color));
    } else {
      pixels[y][x] = wrap<uint8_t>(color);
    }
  }
};

// Releases the dash style, the polygon scratch, the fill and the record, leaving rows that the canvas
// borrowed alone; rows of its own go with it. Ignores null.
void pxImageFreeRecord(pxImage* im) noexcept;
// Releases the rows and then the rest as pxImageFreeRecord does: for a canvas that was released to a host.
// Ignores null.
void pxImageDestroy(pxImage* im) noexcept;

// A canvas over rows that stay the caller's, released through pxImageFreeRecord.
using BorrowedCanvas = CHandle<pxImage, pxImageFreeRecord>;

// A zero-filled canvas; null when the size is not valid or the heap refuses.
Owned<pxImage> pxImageCreate(int64_t sx, int64_t sy, int mode) noexcept;
// A canvas over contiguous rows; null as above.
BorrowedCanvas pxImageCreateFromRows(int64_t sx, int64_t sy, int mode, uint8_t* rows) noexcept;

// On a true-colour canvas the next five all answer the packed colour.
// A free entry, kept for its colour, or kNoColor when the palette is full.
pxColor pxImageColorAllocate(pxImage& im, int r, int g, int b);
// The first entry with these channels, or kNoColor.
pxColor pxImageColorExact(const pxImage& im, int r, int g, int b);
// The nearest entry, or kNoColor when none is in use.
pxColor pxImageColorClosest(const pxImage& im, int r, int g, int b);
// The entry of a look's colour: exact, else new, else one that a mixed colour held, whose pixels then take
// the entry nearest that colour; the nearest only when looks hold every entry. Never the transparent entry.
pxColor pxImageColorResolve(pxImage& im, int r, int g, int b);
// Exact, else new, else nearest; never the transparent entry; quick enough to call for every pixel.
pxColor pxImageColorObtain(pxImage& im, int r, int g, int b);
inline pxColor pxImageColorObtain(pxImage& im, Rgba color) {
  return pxImageColorObtain(im, color.red, color.green, color.blue);
}

// The entry for a colour that mixing made (a smooth edge, a translucent area): a new one only while the
// palette keeps room for the colours of looks drawn later, else the nearest.
pxColor obtainMixedColor(pxImage& im, Rgba color);
pxColor pxImageColorDeallocate(pxImage& im, pxColor color);
inline void pxImageColorTransparent(pxImage& im, pxColor color) { im.transparent = color; }
// A colour of `src` as a colour of `dst`. The map, if any, remembers the answers between two palettes.
pxColor pxImageMapColor(pxImage& dst, const pxImage& src, ColorMap* map, pxColor color);

// Each edge is clamped to the canvas; x1 > x2 or y1 > y2 clips everything away.
void pxImageSetClip(pxImage& im, int x1, int y1, int x2, int y2);
inline Rect pxImageGetClip(const pxImage& im) { return {im.cx1, im.cy1, im.cx2, im.cy2}; }
inline void pxImageSetThickness(pxImage& im, int thickness) { im.thick = thickness; }
inline void pxImageSetAntiAliased(pxImage& im, pxColor color) {
  if (color != pxAntiAliased) im.AA_color = color;
}
inline void pxImageInterlace(pxImage& im, int flag) { im.interlace = flag; }
// The dash style that pxImageSetStyle makes of runs that are alternately on and off, each `unit` times its
// length, told entry by entry without making it: a hit test asks which of the steps along a line show the on
// colour. It only looks at the runs, which must outlive it, as the dash table's do.
class pxStyleRuns {
 public:
  pxStyleRuns(int unit, std::span<const int8_t> runs);
  size_t length() const { return length_; }
  // Whether the entry, counted on from the style's first and round again past its last, is of a run of the
  // on colour. Every entry is when the style is empty.
  bool isOnAt(uint64_t entry) const;
  // Entries of each run, in order.
  template <class Visit>
  void forEachRun(Visit visit) const {
    for (const int8_t run : runs_) visit(unit_ * saturate<uint8_t>(run));
  }

 private:
  size_t unit_;
  std::span<const int8_t> runs_;
  size_t length_ = 0;
};
void pxImageSetStyle(pxImage& im, const pxStyleRuns& style, pxColor on, pxColor off);
inline void pxImageSetStyle(pxImage& im, int unit, std::span<const int8_t> runs, pxColor on, pxColor off) {
  pxImageSetStyle(im, pxStyleRuns(unit, runs), on, off);
}
// The brush and the tile must outlive their use; null removes them.
void pxImageSetBrush(pxImage& im, const pxImage* brush);
void pxImageSetTile(pxImage& im, const pxImage* tile);

}  // namespace kx
