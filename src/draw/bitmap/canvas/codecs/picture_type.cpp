#include "draw/bitmap/canvas/codecs/picture_type.h"

#include <algorithm>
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
  size_t leastBytes = start.size();
};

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

int32_t SniffImageType(FILE* file, const void* data, uint32_t size) {
  return static_cast<int32_t>(kx::sniffPictureType({file, data, size}));
}
