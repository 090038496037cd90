/*
 * Finds a picture's type from its first bytes and hands the source to the reader for that type,
 * which fills a canvas or a DIB. Stored entries take the same path as memory sources, with the
 * type they carry or the one their bytes show. Since a DIB has no place for transparency,
 * `readPictureAlpha` extracts it as a separate plane of opacities, and `readStoredPictureToCanvas`
 * puts such a plane back onto a decoded canvas.
 */
#include "draw/bitmap/canvas/codecs/picture_type.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "draw/bitmap/canvas/codecs/bmp.h"
#include "draw/bitmap/canvas/codecs/gif.h"
#include "draw/bitmap/canvas/codecs/jpeg.h"
#include "kxsdk/pictures.h"

namespace kx {
namespace {

using namespace std::string_view_literals;

constexpr int kLongestSignature = 4;

struct Signature {
  std::string_view start;
  PictureType type;
  // More than the length of `start` where the match also needs bytes whose values do not matter.
  size_t leastBytes = start.size();
};

// The `sv` suffix keeps the zero bytes, at which a plain literal would be cut short: "\x0A\x00"
// would match on 0A alone. TIFF's "MM\0" compares three bytes but needs four to be present.
constexpr Signature kSignatures[] = {
    {"BM", PictureType::bmp},         {"\xFF\xD8", PictureType::jpeg},
    {"\x0A\x00"sv, PictureType::pcx}, {"\x0A\x02", PictureType::pcx},
    {"\x0A\x03", PictureType::pcx},   {"\x0A\x04", PictureType::pcx},
    {"\x0A\x05", PictureType::pcx},   {"GIF8", PictureType::gif},
    {"\x89PNG", PictureType::png},    {"MM\0"sv, PictureType::tiff, kLongestSignature},
    {"II*\0"sv, PictureType::tiff},
};

}  // namespace

PictureType sniffPictureType(PictureSource source) {
  char bytes[kLongestSignature];
  // Memory gives all or none, so asking for four bytes of a three-byte block would yield nothing,
  // and even "BM" would go unseen. A file may simply come up short.
  const int64_t wanted = source.file ? kLongestSignature : std::min<int64_t>(kLongestSignature, source.size);
  const std::string_view first(bytes, ReadSourceBytes(source, bytes, wrap32(wanted)));
  if (source.file) std::rewind(source.file);
  for (const Signature& signature : kSignatures) {
    if (first.size() >= signature.leastBytes && first.starts_with(signature.start)) return signature.type;
  }
  return PictureType::unknown;
}

PictureType pictureTypeOf(const PictureEntry& entry) {
  return entry.type == PictureType::unknown ? sniffPictureType(sourceOf(entry)) : entry.type;
}

Owned<pxImage> readPictureToCanvas(PictureType type, PictureSource source, PngCanvasKind pngKind) {
  switch (type) {
    case PictureType::dib:
    case PictureType::bmp: return BmpReadToCanvas(source, type == PictureType::bmp);
    case PictureType::gif: return pxImageCreateFromGifSource(source);
    case PictureType::jpeg: return pxJpegReadToCanvas(source);
    case PictureType::png: return pxPngReadToCanvas(source, pngKind);
    default: return nullptr;
  }
}

// The transparency byte alone decides: a clear red pixel (255, 0, 0, 255) becomes (255, 255, 255,
// 255), while one with transparency 254 stays as it is.
void keyFullyTransparentPixels(pxImage& canvas) {
  if (!canvas.isTrueColor()) return;
  constexpr Rgba kInvisibleWhite = makeRgba(kChannelMax, kChannelMax, kChannelMax, kChannelMax);
  bool any = false;
  for (int y = 0; y < canvas.sy; ++y)
    for (int x = 0; x < canvas.sx; ++x)
      if (uint8_t* pixel = canvas.rgbaAt(x, y); loadPixel(pixel).transparency == kChannelMax) {
        storePixel(pixel, kInvisibleWhite);
        any = true;
      }
  if (any) canvas.transparent = packColor(kInvisibleWhite);
}

Owned<pxImage> readStoredPictureToCanvas(const PictureEntry& entry, PngCanvasKind pngKind) {
  Owned<pxImage> canvas = readPictureToCanvas(pictureTypeOf(entry), sourceOf(entry), pngKind);
  if (!canvas || entry.alpha.empty()) return canvas;
  // The plane is applied only if it has one byte for each pixel; otherwise the loop would run past
  // its end or shift the rows. The canvas is then returned as it was decoded.
  if (!canvas->isTrueColor() || entry.alpha.size() != size_t(canvas->sx) * size_t(canvas->sy)) return canvas;
  const uint8_t* opacity = entry.alpha.data();
  for (int y = 0; y < canvas->sy; ++y)
    for (int x = 0; x < canvas->sx; ++x) {
      uint8_t* pixel = canvas->rgbaAt(x, y);
      // The plane holds opacities and the pixel a transparency, so an opacity of 200 is stored as
      // 55. Whatever transparency the reader had set is replaced.
      storePixel(pixel, withTransparency(loadPixel(pixel), kChannelMax - *opacity++));
    }
  return canvas;
}

Vector<uint8_t> readPictureAlpha(PictureType type, PictureSource source) noexcept try {
  Vector<uint8_t> alpha;
  if (type != PictureType::png && type != PictureType::gif) return alpha;
  const long start = source.file ? std::ftell(source.file) : 0;
  // True colour is asked for because a PNG read into a palette canvas loses its transparency. The
  // kind has no effect on a GIF, whose palette canvas is judged by its transparent index below.
  const Owned<pxImage> canvas = readPictureToCanvas(type, source, PngCanvasKind::TrueColor);
  if (source.file) std::fseek(source.file, start, SEEK_SET);
  if (!canvas) return alpha;
  bool seeThrough = false;
  alpha.reserve(size_t(canvas->sx) * size_t(canvas->sy));
  for (int y = 0; y < canvas->sy; ++y)
    for (int x = 0; x < canvas->sx; ++x) {
      const pxColor color = canvas->colorAt(x, y);
      const int opacity = canvas->isTrueColor() ? kChannelMax - unpackColor(color).transparency
                          : canvas->transparent != kNoColor && color == canvas->transparent ? 0
                                                                                            : kChannelMax;
      seeThrough = seeThrough || opacity < kChannelMax;
      alpha.push_back(uint8_t(opacity));
    }
  // An empty plane stands for an opaque picture, so callers need not scan one that is all 255.
  if (!seeThrough) alpha.clear();
  return alpha;
} catch (const std::bad_alloc&) {
  return {};
}

Result readPictureToDib(PictureType type, PictureSource source, PictureDib& dib) {
  switch (type) {
    case PictureType::bmp: return BmpToDib(dib, source);
    case PictureType::gif: return GifToDib(dib, source);
    case PictureType::jpeg: return JpegToDib(dib, source);
    case PictureType::png: return PngToDib(dib, source);
    default: return E00_NOT_IMPLEMENTED;
  }
}

}  // namespace kx

// The file wins when both are given. Null data with a size above 0 count as an empty source and
// answer `unknown`.
int32_t SniffImageType(FILE* file, const void* data, uint32_t size) {
  return static_cast<int32_t>(kx::sniffPictureType({file, data, size}));
}
