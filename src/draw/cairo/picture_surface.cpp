/*
 * Turns stored pictures and image files into cairo ARGB32 surfaces, and writes such surfaces out
 * as PNG, JPEG or BMP. Reading goes by way of a canvas: a decoder fills a pxImage, and surfaceOf
 * converts it pixel by pixel into cairo's premultiplied form. A picture is looked up in the table
 * first and then as a regular file, and the result code of one step decides whether the next is
 * tried. For writing, surfaceWriterFor hands out a function; cairo encodes PNG itself through
 * writeToStream, while JPEG and BMP draw their rows from fillOpaqueRow.
 */
#include "draw/cairo/picture_surface.h"

#include <array>

#include "draw/bitmap/canvas/codecs/bmp.h"
#include "draw/bitmap/canvas/codecs/io_context.h"
#include "draw/bitmap/canvas/codecs/jpeg.h"
#include "draw/bitmap/canvas/codecs/output.h"
#include "draw/bitmap/canvas/codecs/picture_source.h"
#include "draw/bitmap/canvas/codecs/picture_type.h"
#include "graph/picture_table.h"
#include "kxsdk/cairo_device.h"
#include "kxsdk/pictures.h"
#include "platform/regular_file.h"

namespace kx {
namespace {

// A surface's pixel is packed as a canvas's colour is, but holds an opacity and channels multiplied by it.
pxColor* surfaceRow(cairo_surface_t* surface, int y) {
  // The stride counts bytes and may exceed the width's share, so the offset is added before the
  // cast. Widening y first matters on large surfaces: row 20000 at a stride of 120000 starts at
  // byte 2400000000, beyond a 32-bit int.
  return reinterpret_cast<pxColor*>(cairo_image_surface_get_data(surface) +
                                    ptrdiff_t{y} * cairo_image_surface_get_stride(surface));
}

pxColor premultiplied(Rgba pixel) {
  const int opacity = kChannelMax - pixel.transparency;
  // Half of the divisor is added to round to the nearest value. With channels up to 255, a red of
  // 200 at opacity 100 gives (20000 + 127) / 255 = 78. No result exceeds the opacity, as ARGB32
  // requires and fillOpaqueRow relies on.
  const auto scale = [opacity](int channel) { return (channel * opacity + kChannelMax / 2) / kChannelMax; };
  return packColor(makeRgba(scale(pixel.red), scale(pixel.green), scale(pixel.blue), opacity));
}

CairoSurface surfaceOf(const pxImage& canvas) {
  CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, canvas.sx, canvas.sy));
  // cairo reports a failed creation through an error surface, not a null pointer, so the status
  // has to be asked for.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  // cairo requires a flush before its pixels are touched directly and a mark_dirty afterwards, or
  // it may work from stale contents.
  cairo_surface_flush(surface.get());
  // The picture's transparent colour, as a GIF names one, shows what lies under it.
  for (int y = 0; y < canvas.sy; ++y) {
    pxColor* row = surfaceRow(surface.get(), y);
    for (int x = 0; x < canvas.sx; ++x) {
      const pxColor color = canvas.colorAt(x, y);
      // The whole packed colour must match, and kNoColor means that the canvas names no such
      // colour. A surface pixel of 0 is fully transparent.
      row[x] = canvas.transparent != kNoColor && color == canvas.transparent
                   ? 0
                   : premultiplied(canvas.channelsOf(color));
    }
  }
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

bool hasSurfaceReader(PictureType type) {
  // For other types readSurface answers E00_NOT_IMPLEMENTED, which CreateFillSurface takes as its
  // cue to decode the file itself.
  return type == PictureType::dib || type == PictureType::png || type == PictureType::bmp;
}

Result readSurface(PictureType type, PictureSource source, CairoSurface& surface) {
  if (!hasSurfaceReader(type)) return E00_NOT_IMPLEMENTED;
  if (const Owned<pxImage> canvas = readPictureToCanvas(type, source, PngCanvasKind::TrueColor)) {
    surface = surfaceOf(*canvas);
  }
  // Success is judged by the surface alone, so the caller must pass it in null; an old surface
  // would hide a failed decode.
  return surface ? E00_OK : E00_FILE_READ_ERROR;
}

// An entry's picture with the transparency that its file had.
Result readSurface(const PictureEntry& entry, CairoSurface& surface) {
  if (!hasSurfaceReader(pictureTypeOf(entry))) return E00_NOT_IMPLEMENTED;
  if (const Owned<pxImage> canvas = readStoredPictureToCanvas(entry, PngCanvasKind::TrueColor)) {
    surface = surfaceOf(*canvas);
  }
  return surface ? E00_OK : E00_FILE_READ_ERROR;
}

Result writePng(cairo_surface_t* surface, IOStream* stream) {
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface, writeToStream, stream);
  return status == CAIRO_STATUS_SUCCESS ? E00_OK : E00_FILE_WRITE_ERROR;
}

// A row of the surface over white, as red, green and blue bytes (or blue, green, red).
template <bool bgr>
void fillOpaqueRow(const void* surface, int32_t y, uint8_t* target) {
  // The row callback hands its source over as const, but cairo's getters take a plain pointer; the
  // pixels are only read.
  auto* image = static_cast<cairo_surface_t*>(const_cast<void*>(surface));
  const pxColor* row = surfaceRow(image, y);
  for (int x = 0, width = cairo_image_surface_get_width(image); x < width; ++x) {
    // The channels are premultiplied: what the opacity leaves is white.
    const auto [red, green, blue, opacity] = unpackColor(row[x]);
    // Half-transparent red is stored as red 128 with opacity 128. The white share is 127, so the
    // row gets 255, 127, 127, and no sum passes the maximum because no channel exceeds its
    // opacity.
    const int white = kChannelMax - opacity;
    const int first = (bgr ? blue : red) + white, last = (bgr ? red : blue) + white;
    *target++ = wrap<uint8_t>(first);
    *target++ = wrap<uint8_t>(green + white);
    *target++ = wrap<uint8_t>(last);
  }
}

JpegRowSource rowsOf(cairo_surface_t* surface) {
  // Pending drawing must reach the pixel memory before rows are read from it. The returned source
  // only borrows the surface, which has to outlive it.
  cairo_surface_flush(surface);
  return {cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface), false, surface,
          fillOpaqueRow<false>};
}

Result writeJpeg(cairo_surface_t* surface, IOStream* stream) {
  const JpegRowSource rows = rowsOf(surface);
  // The data pointer is null for a surface that is in error, finished or not an image, and
  // fillOpaqueRow would compute rows from it.
  if (!cairo_image_surface_get_data(surface)) return E00_FILE_WRITE_ERROR;
  const Owned<pxIOCtx> context = pxNewStreamCtx(stream);
  if (!context) return E00_MEM_ERROR;
  return pxJpegWriteRows(rows, *context, kDefaultJpegQuality, false) == E00_OK ? E00_OK
                                                                               : E00_FILE_WRITE_ERROR;
}

// 24 bits for each pixel, the bottom row first.
Result writeBmp(cairo_surface_t* surface, IOStream* stream) try {
  const JpegRowSource rows = rowsOf(surface);
  if (!cairo_image_surface_get_data(surface)) return E00_FILE_WRITE_ERROR;
  const BitmapInfoHeader info = makeInfoHeader(rows.width, rows.height, kDibBitCount);
  constexpr uint32_t kHeadersSize = BitmapFileHeader::kStoredSize + kInfoHeaderSize;
  std::array<uint8_t, kHeadersSize> headers{};
  // The fields are stored one by one, so struct padding cannot get into the file. They are the
  // signature, the file size, a reserved zero and the offset of the pixels, which follow the
  // headers directly.
  uint8_t* end = storeLittleEndian(headers.data(), BitmapFileHeader::kSignature,
                                   kHeadersSize + info.biSizeImage, uint32_t{0}, kHeadersSize);
  storeInfoHeader(info, end);
  KX_TRY(writeBytes(stream, headers));
  // One buffer serves every row. BMP rows are padded to a multiple of four bytes: 5 pixels fill 15
  // bytes and take up 16.
  Vector<uint8_t> row(dibStride(rows.width, kDibBitCount));
  for (int32_t y = rows.height - 1; y >= 0; --y) {
    fillOpaqueRow<true>(surface, y, row.data());
    KX_TRY(writeBytes(stream, row));
  }
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

}  // namespace

cairo_status_t writeToStream(void* stream, const unsigned char* bytes, unsigned length) {
  return static_cast<cairo_status_t>(DevBmc_WriteFunc(stream, bytes, length));
}

cairo_status_t PictureStreamRead(void* source, unsigned char* bytes, unsigned length) {
  // A longer request would turn negative in the cast to int32_t.
  if (length > INT32_MAX) return CAIRO_STATUS_READ_ERROR;
  const auto count = static_cast<int32_t>(length);
  const bool whole = ReadSourceBytes(*static_cast<PictureSource*>(source), bytes, count) == count;
  return whole ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_READ_ERROR;
}

Result CreatePictureSurface(const PictureTable* pictures, const char* name, CairoSurface& surface) {
  // Clearing first keeps a failure from leaving the caller's old surface, and readSurface depends
  // on it.
  surface = nullptr;
  if (!name) return E00_FILE_READ_ERROR;
  if (const PictureEntry* entry = pictures ? pictures->find(FindPictureFile(pictures, name)) : nullptr) {
    // An entry without data ends the search here; the file of that name is not tried.
    if (entry->data.empty()) return E00_FILE_READ_ERROR;
    const Result result = readSurface(*entry, surface);
    // Only a picture that failed to decode goes on to the file. An unsupported type is answered at
    // once.
    if (result != E00_FILE_READ_ERROR) return result;
  }
  const OwnedFile file = openRegularFile(name);
  if (!file) return E00_FILE_READ_ERROR;
  const PictureSource source{.file = file.get()};
  return readSurface(sniffPictureType(source), source, surface);
}

Result CreateFillSurface(const PictureTable* pictures, const char* name, std::span<const uint8_t> bytes,
                         CairoSurface& surface) {
  surface = nullptr;
  // Declared outside the branch because the source borrows its handle, which must stay open until
  // the decoding below is done.
  OwnedFile file;
  PictureSource source{.data = bytes.data(), .size = static_cast<int64_t>(bytes.size())};
  if (bytes.empty()) {
    const Result result = CreatePictureSurface(pictures, name, surface);
    // Past this point the name is not null, since CreatePictureSurface answers a null name with
    // E00_FILE_READ_ERROR, and the surface is still null.
    if (result != E00_NOT_IMPLEMENTED) return result;
    file = openRegularFile(name);
    if (!file) return result;
    source = {.file = file.get()};
  }
  const PictureType type = sniffPictureType(source);
  // PNG and BMP are listed as well because `bytes` arrive here without having passed through
  // readSurface.
  if (type != PictureType::gif && type != PictureType::jpeg && type != PictureType::png &&
      type != PictureType::bmp)
    return E00_NOT_IMPLEMENTED;
  if (const Owned<pxImage> canvas = readPictureToCanvas(type, source, PngCanvasKind::TrueColor)) {
    surface = surfaceOf(*canvas);
  }
  return surface ? E00_OK : E00_FILE_READ_ERROR;
}

SurfaceWriter surfaceWriterFor(uint32_t format) {
  switch (format) {
    case KX_PICTURE_EXPORT_PNG: return writePng;
    case KX_PICTURE_EXPORT_JPEG: return writeJpeg;
    case KX_PICTURE_EXPORT_BMP: return writeBmp;
    default: return nullptr;
  }
}

}  // namespace kx

using namespace kx;

int32_t DevBmc_WriteFunc(void* stream, const unsigned char* bytes, uint32_t length) {
  const Result result = writeBytes(static_cast<IOStream*>(stream), {bytes, length});
  // The answer is a cairo status, not a Result, so that cairo's PNG writer sees the failure and
  // writePng can report it.
  return result == E00_OK ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}
