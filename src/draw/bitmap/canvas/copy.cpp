#include "draw/bitmap/canvas/copy.h"

#include <algorithm>
#include <cmath>

#include "draw/bitmap/canvas/pixels.h"

namespace kx {
namespace {

constexpr double kWhole = 100;

// Calls write(x, y, source pixel) for each destination pixel inside the clip rectangle that gets one.
template <class Write>
void forEachCopied(const pxImage& dst, const pxImage& src, pxPoint to, pxPoint from, int w, int h,
                   Write write) {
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

  Extent cutTo(int size) const {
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
    owed += share;
    const double covered = std::floor(owed);
    owed -= covered;
    sources.insert(sources.end(), truncate32(covered), from.start + i);
  }
  sources.resize(to.count, from.start + from.count - 1);  // the last makes up for the rounding
  return sources;
}

// Calls write(x, y, source pixel) for each pixel of the destination rectangle that gets one.
template <class Write>
void forEachStretched(const pxImage& dst, const pxImage& src, Extent toX, Extent toY, Extent fromX,
                      Extent fromY, Write write) {
  if (std::min({toX.count, toY.count, fromX.count, fromY.count}) < 1) return;
  toX = toX.cutTo(dst.sx);
  toY = toY.cutTo(dst.sy);
  const Vector<int32_t> columns = stretch(toX, fromX.cutTo(src.sx));
  const Vector<int32_t> rows = stretch(toY, fromY.cutTo(src.sy));
  for (int y = 0; y < toY.count; ++y) {
    for (int x = 0; x < toX.count; ++x) {
      const pxColor pixel = pxImageGetPixel(src, columns[x], rows[y]);
      if (pixel != src.transparent) write(toX.start + x, toY.start + y, pixel);
    }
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
      return saturate<uint8_t>(own[i] * (pct / kWhole) + ground[i] * ((kWhole - pct) / kWhole));
    };
    dst.setColorAt(x, y, pxImageColorObtain(dst, mix(0), mix(1), mix(2)));
  });
}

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
  ColorMap map;
  forEachCopied(dst, src, {dstX, dstY}, {srcX, srcY}, w, h, [&](int x, int y, pxColor pixel) {
    dst.setColorAt(x, y, pxImageMapColor(dst, src, &map, pixel));
  });
}

void pxImageCopyResized(pxImage& dst, const pxImage& src, int dstX, int dstY, int srcX, int srcY, int dstW,
                        int dstH, int srcW, int srcH) {
  ColorMap map;
  forEachStretched(dst, src, {dstX, dstW}, {dstY, dstH}, {srcX, srcW}, {srcY, srcH},
                   [&](int x, int y, pxColor pixel) {
                     if (dst.inClip(x, y)) dst.setColorAt(x, y, pxImageMapColor(dst, src, &map, pixel));
                   });
}

void pxImageCopyResizedBytes(pxImage& dst, const pxImage& src, int dstX, int dstY, int srcX, int srcY,
                             int dstW, int dstH, int srcW, int srcH) {
  forEachStretched(dst, src, {dstX, dstW}, {dstY, dstH}, {srcX, srcW}, {srcY, srcH},
                   [&](int x, int y, pxColor pixel) { dst.setColorAt(x, y, pixel); });
}

void pxImageCopyMerge(pxImage& dst, const pxImage& src, int dstX, int dstY, int srcX, int srcY, int w, int h,
                      int pct) {
  if (&dst == &src) return pxImageCopy(dst, src, dstX, dstY, srcX, srcY, w, h);
  merge(dst, src, {dstX, dstY}, {srcX, srcY}, w, h, pct, ownChannels);
}

void pxImageCopyMergeGray(pxImage& dst, const pxImage& src, int dstX, int dstY, int srcX, int srcY, int w,
                          int h, int pct) {
  merge(dst, src, {dstX, dstY}, {srcX, srcY}, w, h, pct, greyChannels);
}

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
