#include <algorithm>
#include <bit>

#include "draw/bitmap/canvas/codecs/canvas_rows.h"
#include "draw/bitmap/canvas/codecs/gif.h"
#include "draw/bitmap/canvas/codecs/gif_coders.h"
#include "draw/bitmap/canvas/codecs/output.h"
#include "draw/bitmap/canvas/codecs/picture_size.h"

namespace kx {
namespace {

using namespace gif;

constexpr uint8_t kBlockTerminator = 0;

int colorstobpp(int32_t colorsTotal) { return std::bit_width(wrap<uint32_t>(std::max(colorsTotal, 2) - 1)); }

uint8_t* storeScreen(uint8_t* at, const pxImage& canvas, int bitsPerPixel) {
  constexpr int kColorResolutionShift = 4;
  constexpr uint8_t kBackgroundIndex = 0;
  constexpr uint8_t kNoAspectRatio = 0;
  const std::string_view signature = canvas.transparent < 0 ? kSignature87 : kSignature89;
  const auto flags =
      wrap<uint8_t>(kHasColorMap | (bitsPerPixel - 1) << kColorResolutionShift | (bitsPerPixel - 1));
  at = std::copy(signature.begin(), signature.end(), at);
  at = storeLittleEndian(at, wrap16(canvas.sx), wrap16(canvas.sy), flags, kBackgroundIndex, kNoAspectRatio);
  for (int index = 0; index < 1 << bitsPerPixel; ++index) {
    at = storeLittleEndian(at, canvas.red[index], canvas.green[index], canvas.blue[index]);
  }
  return at;
}

uint8_t* storeGraphicControl(uint8_t* at, int32_t transparent) {
  constexpr uint8_t kLength = 4;
  constexpr uint16_t kNoDelay = 0;
  return storeLittleEndian(at, kExtensionIntroducer, kGraphicControlLabel, kLength, kHasTransparentIndex,
                           kNoDelay, wrap<uint8_t>(transparent), kBlockTerminator);
}

uint8_t* storeImageDescriptor(uint8_t* at, const pxImage& canvas) {
  constexpr uint16_t kOrigin = 0;
  const uint8_t flags = canvas.interlace ? kInterlaced : 0;
  return storeLittleEndian(at, kImageSeparator, kOrigin, kOrigin, wrap16(canvas.sx), wrap16(canvas.sy),
                           flags);
}

Result writeHeader(const pxImage& canvas, IOStream* stream, int bitsPerPixel, int codeSize) {
  constexpr int kBytesBesideColors = 32;
  std::array<uint8_t, kBytesBesideColors + kMaxColors * kRgbBytes> header;
  uint8_t* end = storeScreen(header.data(), canvas, bitsPerPixel);
  if (canvas.transparent >= 0) end = storeGraphicControl(end, canvas.transparent);
  end = storeImageDescriptor(end, canvas);
  *end++ = wrap<uint8_t>(codeSize);
  return writeBytes(stream, {header.data(), end});
}

Result writePixels(const pxImage& canvas, int bitsPerPixel, auto coder) {
  Vector<uint8_t> row(canvas.sx);
  forEachRow(canvas.sy, canvas.interlace != 0, [&](int32_t y) {
    copyClippedIndexRow(canvas, y, row);
    // An index beyond the colour table would be taken for a control code.
    std::replace_if(
        row.begin(), row.end(), [=](uint8_t index) { return index >> bitsPerPixel != 0; }, 0);
    coder.add(row);
    return !coder.failed();
  });
  return coder.finish();
}

}  // namespace

Owned<GifCtx> pxNewGifEncoder() try { return makeOwned<GifCtx>(); } catch (const std::bad_alloc&) {
  return nullptr;
}

Result pxImageGIF(GifCtx& context, const pxImage& canvas, IOStream* stream, GifCoder coder) try {
  if (canvas.isTrueColor()) return E00_NOT_IMPLEMENTED;
  if (canvas.sx > UINT16_MAX || canvas.sy > UINT16_MAX) return E00_RANGE_ERROR;
  const int bitsPerPixel = colorstobpp(canvas.colorsTotal);
  const int codeSize = std::max(bitsPerPixel, 2);
  KX_TRY(writeHeader(canvas, stream, bitsPerPixel, codeSize));
  KX_TRY(coder == GifCoder::RunLength
             ? writePixels(canvas, bitsPerPixel, RunLengthCoder(stream, codeSize))
             : writePixels(canvas, bitsPerPixel, LzwCoder(context, stream, codeSize)));
  constexpr uint8_t kEnd[] = {kBlockTerminator, kTrailer};
  return writeBytes(stream, kEnd);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

}  // namespace kx
