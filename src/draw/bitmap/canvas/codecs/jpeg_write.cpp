/*
 * Compresses rows of red, green and blue bytes into a JPEG file through an I/O context.
 * pxImageJPEG and pxImageJPEGPtr wrap a stream or memory in a context and pass it to
 * pxImageJPEGCtx, which describes the canvas as a JpegRowSource for pxJpegWriteRows. There libjpeg
 * fills a fixed buffer that the destination callbacks pass on to the context. A short write
 * becomes a libjpeg error, which jumps back to JpegRecovery::run and is turned into a result by
 * resultOf.
 */
#include <array>

#include "draw/bitmap/canvas/codecs/canvas_rows.h"
#include "draw/bitmap/canvas/codecs/io_context.h"
#include "draw/bitmap/canvas/codecs/jpeg.h"
#include "draw/bitmap/canvas/codecs/jpeg_recovery.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {
namespace {

struct ContextDestination : jpeg_destination_mgr {
  pxIOCtx* context;
  std::array<JOCTET, kJpegBufferSize> buffer;
};

// Also called after each flush, to mark the whole buffer as free again.
void JpegInitDestination(j_compress_ptr codec) {
  auto& destination = *static_cast<ContextDestination*>(codec->dest);
  destination.next_output_byte = destination.buffer.data();
  destination.free_in_buffer = kJpegBufferSize;
}

void writeBuffer(j_compress_ptr codec, int32_t count) {
  auto& destination = *static_cast<ContextDestination*>(codec->dest);
  // Fewer bytes written than asked counts as a failure, and ERREXIT does not return.
  if (count > 0 && pxPutBuf(destination.buffer.data(), count, *destination.context) != count) {
    ERREXIT(codec, JERR_FILE_WRITE);
  }
}

boolean JpegEmptyOutputBuffer(j_compress_ptr codec) {
  // libjpeg expects the full buffer to be written here, whatever free_in_buffer says at the time.
  writeBuffer(codec, kJpegBufferSize);
  JpegInitDestination(codec);
  return TRUE;
}

void JpegTermDestination(j_compress_ptr codec) {
  // With 4000 of the 4096 bytes still free, the last 96 go out.
  writeBuffer(codec, saturate<int32_t>(kJpegBufferSize - codec->dest->free_in_buffer));
}

void JpegSetDestination(jpeg_compress_struct& codec, ContextDestination& destination) {
  destination.init_destination = JpegInitDestination;
  destination.empty_output_buffer = JpegEmptyOutputBuffer;
  destination.term_destination = JpegTermDestination;
  codec.dest = &destination;
}

void setParameters(jpeg_compress_struct& codec, const JpegRowSource& rows, int32_t quality) {
  codec.image_width = rows.width;
  codec.image_height = rows.height;
  codec.input_components = kRgbBytes;
  codec.in_color_space = JCS_RGB;
  // Needs the input colour space set above it, and resets the quantisation tables and scan script,
  // so quality and progression come after.
  jpeg_set_defaults(&codec);
  if (quality >= 0) jpeg_set_quality(&codec, quality, TRUE);
  if (rows.progressive) jpeg_simple_progression(&codec);
}

// Must be called between the start of compression and the first row, where libjpeg accepts
// markers. The length is what snprintf reports, so the text has to fit the array; its closing zero
// is not written.
void writeComment(jpeg_compress_struct& codec, int32_t quality) {
  constexpr char kCreator[] = "CREATOR: px-jpeg v1.0 (using IJG JPEG v62),";
  char text[KX_TEXT_SIZE];
  const int length = quality >= 0 ? std::snprintf(text, sizeof text, "%s quality = %d\n", kCreator, quality)
                                  : std::snprintf(text, sizeof text, "%s default quality\n", kCreator);
  jpeg_write_marker(&codec, JPEG_COM, reinterpret_cast<const JOCTET*>(text), length);
}

// The destination never suspends, so libjpeg takes every row.
void writeRows(jpeg_compress_struct& codec, const JpegRowSource& rows, JSAMPROW row) {
  for (int32_t y = 0; y < rows.height; ++y) {
    rows.fill(rows.pixels, y, row);
    jpeg_write_scanlines(&codec, &row, 1);
  }
}

// A JPEG has no transparency: the see-through pixels of a clear true-colour page (translucent shapes, smooth
// edges) lie over white, as on an opaque page.
void fillCanvasRow(const void* canvas, int32_t y, uint8_t* row) {
  const auto& image = *static_cast<const pxImage*>(canvas);
  if (!image.isTrueColor()) return copyColorRow(image, y, ChannelOrder::Rgb, row);
  const uint8_t* pixel = image.pixels[y];
  for (int32_t left = image.sx; left > 0; --left, pixel += sizeof(Rgba), row += kRgbBytes) {
    const Rgba shown = blendedWithWhite(loadPixel(pixel));
    row[0] = shown.red;
    row[1] = shown.green;
    row[2] = shown.blue;
  }
}

// Two codes have results of their own; the rest are offset, so 10 becomes 20490.
Result resultOf(int messageCode) {
  switch (messageCode) {
    case JERR_FILE_WRITE: return E00_FILE_WRITE_ERROR;
    case JERR_OUT_OF_MEMORY: return E00_MEM_ERROR;
    default: return saturate<Result>(kJpegErrorBase + messageCode);
  }
}

}  // namespace

Result pxJpegWriteRows(const JpegRowSource& rows, pxIOCtx& context, int32_t quality, bool signedFile) try {
  // The row, buffer and codec live outside the steps, because a jump out of libjpeg skips
  // destructors.
  Vector<JSAMPLE> row(int64_t{rows.width} * kRgbBytes);
  ContextDestination destination{{}, &context};
  jpeg_compress_struct codec{};
  JpegRecovery recovery(codec);
  const ScopeExit release([&codec] { jpeg_destroy_compress(&codec); });
  const bool written = recovery.run([&] {
    // Creation wipes the record but for the error handler and client data, so all settings follow
    // it.
    jpeg_create_compress(&codec);
    setParameters(codec, rows, quality);
    JpegSetDestination(codec, destination);
    jpeg_start_compress(&codec, TRUE);
    if (signedFile) writeComment(codec, quality);
    writeRows(codec, rows, row.data());
    jpeg_finish_compress(&codec);
  });
  return written ? Result{E00_OK} : resultOf(recovery.messageCode());
} catch (const std::bad_alloc&) {
  std::fputs("px-jpeg: error: unable to allocate JPEG row structure: pxCalloc returns NULL\n", stderr);
  return E00_MEM_ERROR;
}

Result pxImageJPEGCtx(const pxImage& canvas, pxIOCtx& context, int32_t quality) {
  const JpegRowSource rows{canvas.sx, canvas.sy, canvas.interlace != 0, &canvas, fillCanvasRow};
  return pxJpegWriteRows(rows, context, quality, true);
}

Result pxImageJPEG(const pxImage& canvas, IOStream* stream, int32_t quality) {
  const Owned<pxIOCtx> context = pxNewStreamCtx(stream);
  if (!context) return E00_MEM_ERROR;
  return pxImageJPEGCtx(canvas, *context, quality);
}

Vector<uint8_t> pxImageJPEGPtr(const pxImage& canvas, int32_t quality) {
  constexpr int32_t kInitialSize = 2048;
  const Owned<MemoryCtx> context = pxNewDynamicCtx(kInitialSize, nullptr);
  // If the memory cannot grow, putBuf answers -1, which ends as E00_FILE_WRITE_ERROR and gives no
  // bytes here.
  if (!context || pxImageJPEGCtx(canvas, *context, quality) != E00_OK) return {};
  return pxDPExtractData(*context);
}

}  // namespace kx
