/*
 * Writes a palette canvas as a GIF file with a single image. pxImageGIF refuses true-colour and
 * oversized canvases, then GIFEncode writes the screen with its colour table, the descriptor, the
 * compressed pixels and the trailer, stopping at the first failed write. GifCtx carries the walk
 * over the pixels: startWalk has to set it before a coder runs, and the coder then pulls indexes
 * through GIFNextPixel until that answers -1.
 */
#include <algorithm>
#include <bit>
#include <initializer_list>

#include "draw/bitmap/canvas/codecs/gif.h"
#include "draw/bitmap/canvas/codecs/gif_coders.h"
#include "draw/bitmap/canvas/codecs/output.h"

namespace kx {
namespace {

using namespace gif;

constexpr uint8_t kBlockTerminator = 0;

// The bits needed for the highest index, and at least 1: 2 colours give 1, 5 give bit_width(4) =
// 3, and 256 give 8.
int colorstobpp(int32_t colorsTotal) { return std::bit_width(wrap<uint32_t>(std::max(colorsTotal, 2) - 1)); }

Result GIFPutc(IOStream* stream, uint8_t byte) { return writeBytes(stream, {&byte, 1}); }

// Least significant byte first.
Result GIFPutword(int word, IOStream* stream) {
  // 300 is 0x012C and goes out as 0x2C, 0x01. Anything above 16 bits would be lost, which is why
  // pxImageGIF limits the canvas size.
  KX_TRY(GIFPutc(stream, wrap<uint8_t>(word)));
  return GIFPutc(stream, wrap<uint8_t>(word >> 8));
}

Result putBytes(IOStream* stream, std::initializer_list<uint8_t> bytes) {
  for (const uint8_t byte : bytes) KX_TRY(GIFPutc(stream, byte));
  return E00_OK;
}

// The signature, the logical screen and the global colour table of 2^bitsPerPixel entries.
Result writeScreen(IOStream* stream, const pxImage& canvas, int bitsPerPixel) {
  constexpr int kColorResolutionShift = 4;
  constexpr uint8_t kBackgroundIndex = 0;
  constexpr uint8_t kNoAspectRatio = 0;
  // The graphic control extension that carries a transparent index belongs to GIF89a; without one
  // the older signature is enough.
  const std::string_view signature = canvas.transparent < 0 ? kSignature87 : kSignature89;
  for (const char letter : signature) KX_TRY(GIFPutc(stream, wrap<uint8_t>(letter)));
  KX_TRY(GIFPutword(canvas.sx, stream));
  KX_TRY(GIFPutword(canvas.sy, stream));
  // Both size fields hold the bits less one: 8 bits per pixel give 0x80 | 0x70 | 0x07 = 0xF7.
  const auto flags =
      wrap<uint8_t>(kHasColorMap | (bitsPerPixel - 1) << kColorResolutionShift | (bitsPerPixel - 1));
  KX_TRY(putBytes(stream, {flags, kBackgroundIndex, kNoAspectRatio}));
  // The table's length must be a power of two. With 5 colours it has 8 entries, the last three
  // being whatever the canvas holds there.
  for (int index = 0; index < 1 << bitsPerPixel; ++index) {
    KX_TRY(putBytes(stream, {canvas.red[index], canvas.green[index], canvas.blue[index]}));
  }
  return E00_OK;
}

Result writeGraphicControl(IOStream* stream, int32_t transparent) {
  constexpr uint8_t kLength = 4;
  constexpr uint8_t kNoDelay = 0;
  return putBytes(stream, {kExtensionIntroducer, kGraphicControlLabel, kLength, kHasTransparentIndex,
                           kNoDelay, kNoDelay, wrap<uint8_t>(transparent), kBlockTerminator});
}

// The image descriptor of the whole canvas and the code size of its data.
Result writeImageDescriptor(IOStream* stream, const pxImage& canvas, int codeSize) {
  constexpr int kOrigin = 0;
  KX_TRY(GIFPutc(stream, kImageSeparator));
  KX_TRY(GIFPutword(kOrigin, stream));
  KX_TRY(GIFPutword(kOrigin, stream));
  KX_TRY(GIFPutword(canvas.sx, stream));
  KX_TRY(GIFPutword(canvas.sy, stream));
  KX_TRY(GIFPutc(stream, canvas.interlace ? kInterlaced : 0));
  return GIFPutc(stream, wrap<uint8_t>(codeSize));
}

void startWalk(GifCtx& context, const pxImage& canvas, int bitsPerPixel) {
  context.Interlace = canvas.interlace != 0 ? 1 : 0;
  context.Width = canvas.sx;
  context.Height = canvas.sy;
  // Multiplied in 64 bits, because 65535 * 65535 does not fit in 32.
  context.CountDown = int64_t{canvas.sx} * canvas.sy;
  context.Pass = 0;
  context.curx = context.cury = 0;
  context.colors = 1 << bitsPerPixel;
}

void nextRow(GifCtx& context) {
  if (!context.Interlace) {
    ++context.cury;
    return;
  }
  // With a height of 3 the rows run 0, 2, 1: after row 0, both row 8 and the second pass's first
  // row 4 are too low, so the third pass starts at row 2. After the last pass cury stays below the
  // picture, but CountDown has reached 0 by then.
  context.cury += kInterlacePasses[context.Pass].step;
  // A pass whose first row lies below the picture has no rows.
  while (context.cury >= context.Height && context.Pass + 1 < int32_t{std::size(kInterlacePasses)}) {
    context.cury = kInterlacePasses[++context.Pass].firstRow;
  }
}

// The whole file: the rows in the order that `canvas.interlace` asks for, compressed by the coder.
Result GIFEncode(GifCtx& context, IOStream* stream, const pxImage& canvas, int bitsPerPixel, GifCoder coder) {
  // The format has no code size below 2, so a picture of two colours still has a table of 2
  // entries but code size 2. Its coder starts with codes of 3 bits, with 4 as the clear code and 5
  // as the end code.
  const int codeSize = std::max(bitsPerPixel, 2);
  startWalk(context, canvas, bitsPerPixel);
  KX_TRY(writeScreen(stream, canvas, bitsPerPixel));
  if (canvas.transparent >= 0) KX_TRY(writeGraphicControl(stream, canvas.transparent));
  KX_TRY(writeImageDescriptor(stream, canvas, codeSize));
  KX_TRY(coder == GifCoder::RunLength ? RLCompress(context, codeSize + 1, canvas, stream)
                                      : LZWCompress(context, codeSize + 1, canvas, stream));
  // The coders write only sub-blocks that hold data, so the empty one that ends the chain is added
  // here.
  return putBytes(stream, {kBlockTerminator, kTrailer});
}

}  // namespace

int32_t gif::GIFNextPixel(GifCtx& context, const pxImage& canvas) {
  if (context.CountDown == 0) return -1;
  --context.CountDown;
  // A position outside the clip is still delivered, as index 0, because the decoder expects Width
  // * Height pixels.
  const int32_t index =
      canvas.inClip(context.curx, context.cury) ? canvas.pixels[context.cury][context.curx] : 0;
  if (++context.curx == context.Width) {
    context.curx = 0;
    nextRow(context);
  }
  // An index beyond the colour table would be taken for a control code.
  return index < context.colors ? index : 0;
}

// Resets the walk only, and with CountDown at 0 GIFNextPixel answers -1 at once. The string table
// is left alone, since LzwCoder clears its slots itself.
void GIFEncoderInit(GifCtx& context) {
  context.Width = context.Height = 0;
  context.curx = context.cury = 0;
  context.CountDown = context.Pass = context.Interlace = context.colors = 0;
}

Owned<GifCtx> pxNewGifEncoder() try {
  Owned<GifCtx> context = makeOwned<GifCtx>();
  GIFEncoderInit(*context);
  return context;
} catch (const std::bad_alloc&) {
  return nullptr;
}

Result pxImageGIF(GifCtx& context, const pxImage& canvas, IOStream* stream, GifCoder coder) {
  if (canvas.isTrueColor()) return E00_NOT_IMPLEMENTED;
  // Both refusals come before the first write, so they leave nothing in the stream.
  if (canvas.sx > UINT16_MAX || canvas.sy > UINT16_MAX) return E00_RANGE_ERROR;
  GIFEncoderInit(context);
  return GIFEncode(context, stream, canvas, colorstobpp(canvas.colorsTotal), coder);
}

}  // namespace kx
