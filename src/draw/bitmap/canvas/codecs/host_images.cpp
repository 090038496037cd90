// The conversions that hosts call without a graph.
#include <cstring>

#include "draw/bitmap/canvas/codecs/gif.h"
#include "draw/bitmap/canvas/codecs/jpeg.h"
#include "draw/bitmap/canvas/codecs/output.h"
#include "draw/bitmap/canvas/codecs/png_codec.h"
#include "draw/bitmap/canvas/copy.h"
#include "platform/files.h"
#include "platform/regular_file.h"

using namespace kx;

namespace {

using RawDecoder = Result (*)(RawPicture&, PictureSource);

// Runs a decoder and hands its pixels to the host, which then owns them. The outputs are set even
// when decoding fails, to whatever the decoder left in the picture; they stay untouched only if
// one of the pointers is null.
Result decodeForHost(RawDecoder decode, PictureSource source, void** pixels, uint32_t* width,
                     uint32_t* height) {
  if (!pixels || !width || !height) return E00_INVALID_NULL_ARG;
  RawPicture picture;
  const Result result = decode(picture, source);
  *pixels = picture.pixels.release();
  *width = picture.width;
  *height = picture.height;
  return result;
}

}  // namespace

KxResult kx_PNG_to_RAW_RGBA(void** pixels, uint32_t* width, uint32_t* height, const void* data,
                            uint32_t size) {
  return decodeForHost(PngToRawRGBA, {.data = data, .size = size}, pixels, width, height);
}

KxResult kx_JPEG_to_RAW_RGBA(void** pixels, uint32_t* width, uint32_t* height, const void* data,
                             uint32_t size) {
  return decodeForHost(JpegToRawRGBA, {.data = data, .size = size}, pixels, width, height);
}

KxResult kx_RAW_RGBA_to_PNG(void** buffer, uint32_t* size, void* pixels, int32_t width, int32_t height,
                            int16_t transparencyMode) {
  // Cleared before the checks, so that a refused call leaves no stale buffer or size behind.
  if (buffer) *buffer = nullptr;
  if (size) *size = 0;
  if (!buffer || !size || !pixels || width < 1 || height < 1) return E00_INVALID_NULL_ARG;
  const BorrowedCanvas canvas =
      pxImageCreateFromRows(width, height, kTrueColorMode, static_cast<uint8_t*>(pixels));
  if (!canvas) return E00_MEM_ERROR;
  return writeToNewBuffer(
      buffer, size, [&](IOStream* stream) { return pxImagePNG(canvas.get(), stream, transparencyMode); });
}

// On success the host owns the canvas and gives it back through kx_free_px_image.
KxResult kx_alloc_gif_to_px(pxImage** canvas, const char* path) {
  if (!canvas || !path) return E00_INVALID_NULL_ARG;
  *canvas = nullptr;
  const OwnedFile file(openDiskFile(path, false));
  if (!file) return E00_FILE_READ_ERROR;
  *canvas = pxImageCreateFromGif(file.get()).release();
  // A null canvas is reported as a bad file type, whatever the reason it could not be made.
  return *canvas ? E00_OK : E00_FILE_INVALIDTYPE_ERROR;
}

void kx_free_px_image(pxImage* canvas) { pxImageDestroy(canvas); }

uint32_t kx_px_image_get_width(const pxImage* canvas) { return canvas ? canvas->sx : 0; }

uint32_t kx_px_image_get_height(const pxImage* canvas) { return canvas ? canvas->sy : 0; }

KxResult kx_px_image_to_RAW_RGBA(const pxImage* canvas, int32_t width, int32_t height, void** pixels) try {
  // The host's pointer stays null on every failure, since it is set only after the copy is done.
  if (pixels) *pixels = nullptr;
  if (!canvas || !pixels || width < 1 || height < 1) return E00_INVALID_NULL_ARG;
  RawPicture picture;
  KX_TRY(allocateRawPicture(picture, width, height));
  // Invisible white stays where the copy skips the transparent colour.
  std::memset(picture.row(0), kChannelMax, picture.row(height) - picture.row(0));
  // This canvas lies over the picture's own rows, so the copy lands directly in the memory that is
  // handed to the host.
  const BorrowedCanvas target = pxImageCreateFromRows(width, height, kTrueColorMode, picture.row(0));
  if (!target) return E00_MEM_ERROR;
  // Stretches or shrinks the whole source to width by height; the proportions are not kept. A 100
  // by 50 canvas asked for at 200 by 200 is doubled across and quadrupled down.
  pxImageCopyResized(*target, *canvas, 0, 0, 0, 0, width, height, canvas->sx, canvas->sy);
  *pixels = picture.pixels.release();
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}
