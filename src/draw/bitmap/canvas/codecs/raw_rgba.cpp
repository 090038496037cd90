/*
 * Allocates raw RGBA pictures and writes a canvas to a stream in that form, row by row and without
 * a header. True-colour rows go out just as they lie in memory, while palette rows are first
 * expanded into one buffer that is used again for each row.
 */
#include "draw/bitmap/canvas/codecs/raw_rgba.h"

#include "draw/bitmap/canvas/canvas.h"
#include "draw/bitmap/canvas/codecs/output.h"
#include "kxsdk/images.h"

namespace kx {

Result allocateRawPicture(RawPicture& picture, int32_t width, int32_t height) {
  picture = {};
  // Rejects sizes for which the byte count below would be out of range.
  if (!isValidImageSize(width, height, kRgbaBytes)) return E00_MEM_ERROR;
  void* pixels = _SDK_AllocPtrClear(int64_t{width} * height * kRgbaBytes, nullptr, 0);
  if (!pixels) return E00_MEM_ERROR;
  picture = {OwnedBlock<uint8_t>(static_cast<uint8_t*>(pixels)), width, height};
  return E00_OK;
}

namespace {

void expandRow(const pxImage& canvas, int32_t y, uint8_t* target) {
  constexpr Rgba kInvisibleWhite = makeRgba(kChannelMax, kChannelMax, kChannelMax, kChannelMax);
  for (const uint8_t index : std::span(canvas.pixels[y], canvas.sx)) {
    // `kNoColor` is -1 and matches no byte, so a canvas without a transparent index keeps all its
    // colours.
    storePixel(target, index == canvas.transparent ? kInvisibleWhite : canvas.paletteEntry(index));
    target += kRgbaBytes;
  }
}

}  // namespace
}  // namespace kx

using namespace kx;

KxResult pxImageRawRGBA(const pxImage* canvas, IOStream* stream) try {
  if (!canvas || !stream) return E00_INVALID_NULL_ARG;
  const size_t rowBytes = canvas->sx * sizeof(Rgba);
  Vector<uint8_t> expanded(canvas->isTrueColor() ? 0 : rowBytes);
  for (int32_t y = 0; y < canvas->sy; ++y) {
    if (!canvas->isTrueColor()) expandRow(*canvas, y, expanded.data());
    KX_TRY(writeBytes(stream, {canvas->isTrueColor() ? canvas->pixels[y] : expanded.data(), rowBytes}));
  }
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}
