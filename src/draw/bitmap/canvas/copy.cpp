/*
 * Copies rectangles of pixels between canvases, at the same size, stretched or mixed by
 * percentage, and compares two canvases. Plain and mixed copies share one loop over the
 * destination pixels, which clips and drops the transparent colour. Stretched copies first work
 * out which source column and row each destination one shows, then turn the source rows they need
 * into runs of one colour and write those straight into the destination's rows. How a source
 * colour becomes a destination colour is passed in as a function, so the loops know nothing of
 * palettes.
 */
#include "draw/bitmap/canvas/copy.h"

#include <algorithm>
#include <cmath>

#include "draw/bitmap/canvas/pixels.h"
#include "draw/bitmap/canvas/reach.h"

namespace kx {
namespace {

// A double, so that pct / kWhole keeps its fraction: 25 gives 0.25 where whole numbers would give
// 0.
constexpr double kWhole = 100;

// Calls write(x, y, source pixel) for each destination pixel inside the clip rectangle that gets one.
template <class Write>
void forEachCopied(const pxImage& dst, const pxImage& src, pxPoint to, pxPoint from, int w, int h,
                   Write write) {
  // The clip's edges are inclusive, hence the - 1. The sum is taken in 64 bits because to.x + w
  // can exceed an int.
  const int64_t right = std::min<int64_t>(int64_t{to.x} + w - 1, dst.cx2);
  const int64_t bottom = std::min<int64_t>(int64_t{to.y} + h - 1, dst.cy2);
  for (int y = std::max(to.y, dst.cy1); y <= bottom; ++y) {
    for (int x = std::max(to.x, dst.cx1); x <= right; ++x) {
      const pxColor pixel = pxImageGetPixel(src, int64_t{x} - to.x + from.x, int64_t{y} - to.y + from.y);
      if (pixel != src.transparent) write(x, y, pixel);
    }
  }
}

// A range of columns or rows.
struct Extent {
  int start, count;

  int last() const { return start + count - 1; }
  Extent cutTo(int size) const {
    // A start below 0 moves to 0 without shortening the count: in a size of 100, {-5, 10} becomes
    // {0, 10} and {95, 10} becomes {95, 5}. A count of at least 1 stays at least 1, provided size
    // is too.
    const int inside = std::clamp(start, 0, size - 1);
    return {inside, std::min(count, size - inside)};
  }
};

// For each destination column or row, the one of the source that it shows.
Vector<int32_t> stretch(Extent to, Extent from) {
  Vector<int32_t> sources;
  sources.reserve(to.count);
  const double share = static_cast<double>(to.count) / from.count;
  double owed = 0;
  for (int i = 0; i < from.count; ++i) {
    // Each source entry is repeated for the whole part of what is owed, and the fraction carries
    // over. Stretching 2 to 5 gives a share of 2.5, so the first is shown twice and the second
    // three times. Shrinking 4 to 2 gives 0.5, so only the second and fourth appear.
    owed += share;
    const double covered = std::floor(owed);
    owed -= covered;
    sources.insert(sources.end(), truncate32(covered), from.start + i);
  }
  // Callers index this by every destination offset, so it must hold exactly to.count entries.
  sources.resize(to.count, from.start + from.count - 1);  // the last makes up for the rounding
  return sources;
}

// A source row as it shows in the destination: runs of one colour, with gaps where it is transparent.
struct Run {
  int first, count;
  pxColor color;
};

// Writes without any bounds check: the runs must already lie inside the canvas, as copyStretched's
// area sees to.
void writeRuns(pxImage& dst, int y, const Vector<Run>& runs) {
  uint8_t* row = dst.pixels[y];
  if (dst.isTrueColor()) {
    for (const Run run : runs) fillPixels(row + run.first * sizeof(Rgba), run.count, unpackColor(run.color));
  } else {
    for (const Run run : runs) std::memset(row + run.first, wrap<uint8_t>(run.color), run.count);
  }
}

struct Extents {
  Extent x, y;
};

// Writes mapColor(source pixel) to the part of the destination rectangle that lies in `clip`.
template <class MapColor>
void copyStretched(pxImage& dst, const pxImage& src, Extents to, Extents from, Rect clip, MapColor mapColor) {
  // Empty rectangles must go before the cutting and stretching below, which divide by the source
  // count.
  if (std::min({to.x.count, to.y.count, from.x.count, from.y.count}) < 1) return;
  to = {to.x.cutTo(dst.sx), to.y.cutTo(dst.sy)};
  const Vector<int32_t> columns = stretch(to.x, from.x.cutTo(src.sx));
  const Vector<int32_t> rows = stretch(to.y, from.y.cutTo(src.sy));
  // The tables cover the whole cut destination and only the area is clipped, so a clip rectangle
  // hides pixels without changing the scale or shifting the picture.
  const Rect area = intersection({to.x.start, to.y.start, to.x.last(), to.y.last()}, clip);
  Vector<Run> runs;
  const auto readRuns = [&](int row) {
    runs.clear();
    const auto pixelAt = [&](int x) { return pxImageGetPixel(src, columns[x - to.x.start], row); };
    for (int x = area.left; x <= area.right;) {
      const int first = x;
      const pxColor pixel = pixelAt(x++);
      while (x <= area.right && pixelAt(x) == pixel) ++x;
      // Runs are found on unmapped source colours, so mapColor is called once for a run, not for
      // each pixel.
      if (pixel != src.transparent) runs.push_back({first, x - first, mapColor(pixel)});
    }
  };
  for (int y = area.top; y <= area.bottom; ++y) {
    const int index = y - to.y.start;
    // When enlarging, neighbouring lines often show the same source row and reuse its runs. The
    // test for the first line comes first because there are no runs yet, and because index - 1 may
    // be -1.
    if (y == area.top || rows[index] != rows[index - 1]) readRuns(rows[index]);
    writeRuns(dst, y, runs);
  }
}

using Channels = std::array<double, 3>;

Channels ownChannels(Rgba color) { return {1.0 * color.red, 1.0 * color.green, 1.0 * color.blue}; }

Channels greyChannels(Rgba color) {
  constexpr Channels kLuma{0.299, 0.587, 0.114};
  const auto grey = static_cast<float>(kLuma[0] * color.red + kLuma[1] * color.green + kLuma[2] * color.blue);
  return {grey, grey, grey};
}

void merge(pxImage& dst, const pxImage& src, pxPoint to, pxPoint from, int w, int h, int pct,
           Channels (&groundOf)(Rgba)) {
  if (dst.isTrueColor() || src.isTrueColor()) return pxImageCopy(dst, src, to.x, to.y, from.x, from.y, w, h);
  forEachCopied(dst, src, to, from, w, h, [&](int x, int y, pxColor pixel) {
    const Channels own = ownChannels(src.paletteEntry(pixel));
    const Channels ground = groundOf(dst.paletteEntry(dst.colorAt(x, y)));
    const auto mix = [&](int i) {
      // With pct 25, a source channel of 200 over a ground of 100 gives 50 + 75 = 125. A pct
      // outside 0 to 100 makes one weight negative, and the sum can then leave the range of a
      // channel.
      return saturate<uint8_t>(own[i] * (pct / kWhole) + ground[i] * ((kWhole - pct) / kWhole));
    };
    dst.setColorAt(x, y, pxImageColorObtain(dst, mix(0), mix(1), mix(2)));
  });
}

// Compares colours, not palette indexes, so canvases with differently ordered palettes can still
// match. Transparency counts only when both are true colour; otherwise it is set to 0 on both
// sides.
bool commonPixelsDiffer(const pxImage& a, const pxImage& b) {
  const bool withAlpha = a.isTrueColor() && b.isTrueColor();
  const auto colorOf = [=](const pxImage& im, int x, int y) {
    const Rgba color = im.channelsOf(im.colorAt(x, y));
    return withAlpha ? color : withTransparency(color, 0);
  };
  for (int y = 0; y < std::min(a.sy, b.sy); ++y) {
    for (int x = 0; x < std::min(a.sx, b.sx); ++x) {
      if (colorOf(a, x, y) != colorOf(b, x, y)) return true;
    }
  }
  return false;
}

}  // namespace

void pxImageCopy(pxImage& dst, const pxImage& src, int dstX, int dstY, int srcX, int srcY, int w, int h) {
  // Starts fresh on each call, so nothing mapped for one pair of canvases carries over to another.
  ColorMap map;
  forEachCopied(dst, src, {dstX, dstY}, {srcX, srcY}, w, h, [&](int x, int y, pxColor pixel) {
    dst.setColorAt(x, y, pxImageMapColor(dst, src, &map, pixel));
  });
}

void pxImageCopyResized(pxImage& dst, const pxImage& src, int dstX, int dstY, int srcX, int srcY, int dstW,
                        int dstH, int srcW, int srcH) {
  ColorMap map;
  copyStretched(dst, src, {{dstX, dstW}, {dstY, dstH}}, {{srcX, srcW}, {srcY, srcH}}, pxImageGetClip(dst),
                [&](pxColor pixel) { return pxImageMapColor(dst, src, &map, pixel); });
}

void pxImageCopyResizedBytes(pxImage& dst, const pxImage& src, int dstX, int dstY, int srcX, int srcY,
                             int dstW, int dstH, int srcW, int srcH) {
  copyStretched(dst, src, {{dstX, dstW}, {dstY, dstH}}, {{srcX, srcW}, {srcY, srcH}},
                {0, 0, dst.sx - 1, dst.sy - 1}, [](pxColor pixel) { return pixel; });
}

void pxImageCopyMerge(pxImage& dst, const pxImage& src, int dstX, int dstY, int srcX, int srcY, int w, int h,
                      int pct) {
  // On a single canvas pct is ignored and the pixels are simply moved.
  if (&dst == &src) return pxImageCopy(dst, src, dstX, dstY, srcX, srcY, w, h);
  merge(dst, src, {dstX, dstY}, {srcX, srcY}, w, h, pct, ownChannels);
}

void pxImageCopyMergeGray(pxImage& dst, const pxImage& src, int dstX, int dstY, int srcX, int srcY, int w,
                          int h, int pct) {
  // Even a pct of 0 changes the destination: wherever a source pixel is copied, the ground goes
  // back as its grey.
  merge(dst, src, {dstX, dstY}, {srcX, srcY}, w, h, pct, greyChannels);
}

// A difference in size sets its own flag and kImagesDiffer; interlace, transparent colour and
// palette size leave kImagesDiffer alone. Canvases of different widths whose common part also
// differs give 8 + 4 + 1 = 13.
int pxImageCompare(const pxImage& a, const pxImage& b) {
  int flags = 0;
  if (a.interlace != b.interlace) flags |= kInterlaceDiffers;
  if (a.transparent != b.transparent) flags |= kTransparentColorsDiffer;
  if (a.sx != b.sx) flags |= kWidthsDiffer | kImagesDiffer;
  if (a.sy != b.sy) flags |= kHeightsDiffer | kImagesDiffer;
  if (a.colorsTotal != b.colorsTotal) flags |= kPaletteSizesDiffer;
  if (commonPixelsDiffer(a, b)) flags |= kColorsDiffer | kImagesDiffer;
  return flags;
}

}  // namespace kx
