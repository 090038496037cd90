// Finding and allocating the colours of a canvas.
#include <algorithm>
#include <climits>

#include "draw/bitmap/canvas/canvas.h"

namespace kx {
namespace {

constexpr int kBlackToWhite = 3 * kChannelMax * kChannelMax;

// obtainedColors is a direct-mapped cache whose slots hold rgb << 8 | index.
constexpr int kCacheBits = 12;
constexpr uint32_t kGoldenRatio32 = 0x9E3779B1;

constexpr size_t cacheSlotOf(uint32_t rgb) { return rgb * kGoldenRatio32 >> (32 - kCacheBits); }

// An empty slot holds a colour that belongs in another: black, or in black's own slot the next colour.
void startCache(Vector<uint32_t>& cache) {
  static_assert(cacheSlotOf(0) != cacheSlotOf(1));
  cache.assign(size_t{1} << kCacheBits, 0);
  cache[cacheSlotOf(0)] = 1 << 8;
}

struct Nearest {
  pxColor entry;
  int distance;  // squared
};

// The first of the nearest entries in use, other than `skipped` and `alsoSkipped`, that is nearer than
// `limit`.
Nearest findNearest(const pxImage& im, Rgba color, int limit, pxColor skipped = kNoColor,
                    pxColor alsoSkipped = kNoColor) {
  Nearest nearest{kNoColor, limit};
  for (int i = 0; i < im.colorsTotal && nearest.distance > 0; ++i) {
    const int dr = im.red[i] - color.red;
    const int dg = im.green[i] - color.green;
    const int db = im.blue[i] - color.blue;
    const int distance = dr * dr + dg * dg + db * db;
    if (distance < nearest.distance && !im.open[i] && i != skipped && i != alsoSkipped)
      nearest = {i, distance};
  }
  return nearest;
}

// Gives the colour to a free entry or to the one after the last; kNoColor when that is beyond the palette.
pxColor claimEntry(pxImage& im, int entry, Rgba color) {
  if (entry >= kPaletteSize) return kNoColor;
  // Appending changes no remembered answer: those are exact for as long as there is room.
  if (entry == im.colorsTotal) {
    ++im.colorsTotal;
  } else {
    im.obtainedColors.clear();
  }
  im.red[entry] = color.red;
  im.green[entry] = color.green;
  im.blue[entry] = color.blue;
  im.open[entry] = false;
  im.pinned[entry] = false;
  return entry;
}

pxColor claimFirstFreeEntry(pxImage& im, Rgba color) {
  int entry = 0;
  while (entry < im.colorsTotal && !im.open[entry]) ++entry;
  return claimEntry(im, entry, color);
}

pxColor claimLastFreeEntry(pxImage& im, Rgba color) {
  int entry = im.colorsTotal - 1;
  while (entry >= 0 && !im.open[entry]) --entry;
  return claimEntry(im, entry >= 0 ? entry : im.colorsTotal, color);
}

pxColor exactOrNewOrNearest(pxImage& im, Rgba color, Nearest nearest, pxColor (&claim)(pxImage&, Rgba)) {
  if (nearest.distance == 0) return nearest.entry;
  const pxColor claimed = claim(im, color);
  return claimed != kNoColor ? claimed : nearest.entry;
}

// A true-colour canvas remembers the colours of its looks for its reduction to a palette.
void noteLookColor(pxImage& im, Rgba color) {
  const uint32_t rgb = packColor(color);
  if (im.lookColors.size() > kPaletteSize || std::ranges::find(im.lookColors, rgb) != im.lookColors.end())
    return;
  im.lookColors.push_back(rgb);
}

pxColor pinned(pxImage& im, pxColor entry) {
  if (entry != kNoColor) im.pinned[entry] = true;
  return entry;
}

void replaceEntry(pxImage& im, pxColor from, pxColor to) {
  for (int y = 0; y < im.sy; ++y)
    std::replace(im.pixels[y], im.pixels[y] + im.sx, uint8_t(from), uint8_t(to));
  std::ranges::replace(im.tileColorMap, from, to);
  std::ranges::replace(im.brushColorMap, from, to);
  im.obtainedColors.clear();
  ++im.reassignments;
}

// Gives a look the entry of the mixed colour that lies nearest another entry, whose pixels take that entry:
// what is drawn changes least. kNoColor when looks hold every entry.
pxColor reassignMixedEntry(pxImage& im, Rgba color) {
  pxColor given = kNoColor;
  Nearest heir{kNoColor, INT_MAX};
  for (int entry = 0; entry < im.colorsTotal && heir.distance > 0; ++entry) {
    if (im.open[entry] || im.pinned[entry] || entry == im.transparent) continue;
    const Nearest nearest = findNearest(im, im.paletteEntry(entry), heir.distance, entry, im.transparent);
    if (nearest.entry == kNoColor) continue;
    given = entry;
    heir = nearest;
  }
  if (given == kNoColor) return kNoColor;
  replaceEntry(im, given, heir.entry);
  im.red[given] = color.red;
  im.green[given] = color.green;
  im.blue[given] = color.blue;
  return given;
}

}  // namespace

pxColor pxImageColorAllocate(pxImage& im, int r, int g, int b) {
  if (im.isTrueColor()) {
    noteLookColor(im, makeRgba(r, g, b));
    return packColor(r, g, b);
  }
  return pinned(im, claimFirstFreeEntry(im, makeRgba(r, g, b)));
}

pxColor pxImageColorExact(const pxImage& im, int r, int g, int b) {
  return im.isTrueColor() ? packColor(r, g, b) : findNearest(im, makeRgba(r, g, b), 1).entry;
}

pxColor pxImageColorClosest(const pxImage& im, int r, int g, int b) {
  return im.isTrueColor() ? packColor(r, g, b) : findNearest(im, makeRgba(r, g, b), INT_MAX).entry;
}

pxColor pxImageColorResolve(pxImage& im, int r, int g, int b) {
  const Rgba color = makeRgba(r, g, b);
  if (im.isTrueColor()) {
    noteLookColor(im, color);
    return packColor(color);
  }
  const Nearest nearest = findNearest(im, color, kBlackToWhite, im.transparent);
  if (nearest.distance == 0) return pinned(im, nearest.entry);
  if (const pxColor claimed = claimLastFreeEntry(im, color); claimed != kNoColor) return pinned(im, claimed);
  if (const pxColor given = reassignMixedEntry(im, color); given != kNoColor) return pinned(im, given);
  return nearest.entry;
}

pxColor pxImageColorObtain(pxImage& im, int r, int g, int b) {
  const Rgba color = makeRgba(r, g, b);
  if (im.isTrueColor()) return packColor(color);
  const uint32_t rgb = packColor(color);
  const size_t slot = cacheSlotOf(rgb);
  Vector<uint32_t>& cache = im.obtainedColors;
  if (!cache.empty() && cache[slot] >> 8 == rgb) return wrap<uint8_t>(cache[slot]);

  const pxColor entry =
      exactOrNewOrNearest(im, color, findNearest(im, color, INT_MAX, im.transparent), claimFirstFreeEntry);
  if (cache.empty()) startCache(cache);
  cache[slot] = rgb << 8 | entry;
  return entry;
}

pxColor obtainMixedColor(pxImage& im, Rgba color) {
  if (im.isTrueColor() || im.colorsTotal < kPaletteSize - kEntriesKeptForLooks)
    return pxImageColorObtain(im, color);
  return findNearest(im, color, INT_MAX, im.transparent).entry;
}

pxColor pxImageColorDeallocate(pxImage& im, pxColor color) {
  if (color >= 0 && color < im.colorsTotal) {
    im.open[color] = true;
    im.pinned[color] = false;
    im.obtainedColors.clear();
  }
  return color;
}

pxColor pxImageMapColor(pxImage& dst, const pxImage& src, ColorMap* map, pxColor color) {
  if (dst.isTrueColor()) return packColor(src.channelsOf(color));
  if (&dst == &src) return color;
  if (src.isTrueColor() || !map) return pxImageColorObtain(dst, src.channelsOf(color));
  pxColor& mapped = (*map)[wrap<uint8_t>(color)];
  if (mapped == kNoColor) mapped = pxImageColorObtain(dst, src.paletteEntry(color));
  return mapped;
}

}  // namespace kx
