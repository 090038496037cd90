/*
 * Decodes JPEG data into palette canvases, DIBs or raw RGBA pictures, or reads just the size. The
 * decoding functions build a JpegReader, call readHeader, check the claimed size before
 * allocating, and then pull rows through readRows, where callbacks convert each one into the
 * target. libjpeg fetches its bytes through the source callbacks here, from a context or straight
 * from memory. Its errors jump back to JpegRecovery::run, which then answers false, so whatever
 * owns memory is created outside those steps. GetJpegFileSize goes without the reader and drives
 * libjpeg itself.
 */
#include <algorithm>
#include <array>

#include "draw/bitmap/canvas/codecs/canvas_rows.h"
#include "draw/bitmap/canvas/codecs/io_context.h"
#include "draw/bitmap/canvas/codecs/jpeg.h"
#include "draw/bitmap/canvas/codecs/jpeg_recovery.h"
#include "platform/regular_file.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {
namespace {

constexpr Result kFailed = E00_FATAL_ERROR;

// Reads through a context. It never suspends, so each call of libjpeg either does its whole work or fails.
struct JpegSource : jpeg_source_mgr {
  pxIOCtx* context;
  // Tells an input with no bytes at all, which is an error, from one that stops midway, which gets
  // an end marker.
  bool atStart;
  std::array<JOCTET, kJpegBufferSize> buffer;
};

JpegSource& contextSource(j_decompress_ptr codec) { return *static_cast<JpegSource*>(codec->src); }

// A context may hand over less than asked, so this goes on until the buffer is full or a read
// gives 0 or -1. The answer is 0 when nothing was left.
int32_t refill(JpegSource& source) {
  int32_t count = 0;
  while (count < kJpegBufferSize) {
    const int32_t got = pxGetBuf(source.buffer.data() + count, kJpegBufferSize - count, *source.context);
    if (got <= 0) break;
    count += got;
  }
  return count;
}

// Both sources end data that stops early with an end marker, and libjpeg fills in what is missing of the
// picture.
void supplyEndOfImage(j_decompress_ptr codec) {
  // Static, because libjpeg goes on reading from these bytes after the function has returned.
  static constexpr JOCTET kEndOfImage[] = {0xFF, JPEG_EOI};
  WARNMS(codec, JWRN_JPEG_EOF);
  codec->src->next_input_byte = kEndOfImage;
  codec->src->bytes_in_buffer = sizeof kEndOfImage;
}

void JpegInitSource(j_decompress_ptr codec) { contextSource(codec).atStart = true; }

// Nothing is held open beyond the reading: the context belongs to the caller.
void JpegTermSource(j_decompress_ptr) {}

boolean JpegFillInputBuffer(j_decompress_ptr codec) {
  auto& source = contextSource(codec);
  source.next_input_byte = source.buffer.data();
  source.bytes_in_buffer = refill(source);
  if (source.bytes_in_buffer == 0) {
    if (source.atStart) ERREXIT(codec, JERR_INPUT_EMPTY);
    supplyEndOfImage(codec);
  }
  source.atStart = false;
  return TRUE;
}

// A skip beyond the end leaves the source empty, so that the end marker comes next.
void JpegSkipInputData(j_decompress_ptr codec, long count) {
  auto& source = contextSource(codec);
  auto left = saturate<size_t>(count);
  // With 1000 bytes buffered, a skip of 5000 drops those, refills 4096 and steps over 4000 of
  // them, leaving 96.
  while (left > source.bytes_in_buffer) {
    left -= source.bytes_in_buffer;
    source.next_input_byte = source.buffer.data();
    source.bytes_in_buffer = refill(source);
    if (source.bytes_in_buffer == 0) return;
  }
  source.next_input_byte += left;
  source.bytes_in_buffer -= left;
}

// The whole picture is in the data given, so there is nothing to open.
void JpegInitMemorySource(j_decompress_ptr) {}

// A request for more than the data holds ends the picture.
boolean JpegFillMemoryBuffer(j_decompress_ptr codec) {
  supplyEndOfImage(codec);
  return TRUE;
}

// A skip beyond the end empties the source, so that the end marker comes next.
void JpegSkipMemoryData(j_decompress_ptr codec, long count) {
  jpeg_source_mgr& source = *codec->src;
  const auto skipped = std::min(saturate<size_t>(count), source.bytes_in_buffer);
  source.next_input_byte += skipped;
  source.bytes_in_buffer -= skipped;
}

// Each scan of a progressive file walks the whole picture, and takes only a dozen bytes to ask for.
void stopEndlessScans(j_common_ptr codec) {
  constexpr int kMostScans = 500;
  // The cast holds because this monitor is installed on decompressors alone. Scan 500 still passes
  // and scan 501 fails the picture.
  if (reinterpret_cast<j_decompress_ptr>(codec)->input_scan_number > kMostScans) {
    ERREXIT1(codec, JERR_BAD_SCAN_SCRIPT, kMostScans);
  }
}

// Reads one picture: readHeader comes first, as it creates the codec and fills in the size, and
// then at most one of readColorRows and readQuantised. The members point at each other (the codec
// at its recovery, progress and source), so a reader must stay where it was built.
class JpegReader {
 public:
  explicit JpegReader(pxIOCtx& context) : context_(&context) {}
  explicit JpegReader(const PictureSource& source);
  // Also works when readHeader failed or was not called, since a zeroed record has no memory
  // manager to release.
  ~JpegReader() { jpeg_destroy_decompress(&codec_); }

  bool readHeader();
  bool sizeIsCredible(int bytesPerPixel) const;
  // Hands over the number and the samples of each row: red, green and blue, or else one index for each pixel.
  bool readColorRows(auto takeRow) {
    return readRows([] {}, takeRow);
  }
  bool readQuantised(pxImage& canvas);

  int32_t width() const { return saturate<int32_t>(codec_.image_width); }
  int32_t height() const { return saturate<int32_t>(codec_.image_height); }
  Resolution resolution() const;

 private:
  void JpegSetSource(pxIOCtx& context);
  void JpegSetMemorySource(const void* data, size_t size);
  bool readRows(auto onStarted, auto takeRow);

  jpeg_decompress_struct codec_{};
  JpegRecovery recovery_{codec_};
  jpeg_progress_mgr progress_{.progress_monitor = stopEndlessScans};
  JpegSource source_{};
  jpeg_source_mgr memorySource_{};
  // Read through a context when there is one, else from memory; a file whose context cannot be made reads
  // as no data.
  pxIOCtx* context_ = nullptr;
  Owned<pxIOCtx> fileContext_;
  const void* data_ = nullptr;
  int64_t dataLength_ = kUnknownLength;
};

JpegReader::JpegReader(const PictureSource& source) : dataLength_(bytesLeft(source)) {
  if (source.file) {
    fileContext_ = pxNewFileCtx(source.file);
    context_ = fileContext_.get();
  } else if (source.data) {
    data_ = static_cast<const JOCTET*>(source.data) + source.pos;
  }
}

// source_ starts out zeroed, so bytes_in_buffer is 0 and the first request for a byte calls
// JpegFillInputBuffer.
void JpegReader::JpegSetSource(pxIOCtx& context) {
  source_.init_source = JpegInitSource;
  source_.fill_input_buffer = JpegFillInputBuffer;
  source_.skip_input_data = JpegSkipInputData;
  source_.resync_to_restart = jpeg_resync_to_restart;
  source_.term_source = JpegTermSource;
  source_.context = &context;
  codec_.src = &source_;
}

void JpegReader::JpegSetMemorySource(const void* data, size_t size) {
  memorySource_.init_source = JpegInitMemorySource;
  memorySource_.fill_input_buffer = JpegFillMemoryBuffer;
  memorySource_.skip_input_data = JpegSkipMemoryData;
  memorySource_.resync_to_restart = jpeg_resync_to_restart;
  memorySource_.term_source = JpegTermSource;
  memorySource_.next_input_byte = static_cast<const JOCTET*>(data);
  memorySource_.bytes_in_buffer = size;
  codec_.src = &memorySource_;
}

bool JpegReader::readHeader() {
  return recovery_.run([this] {
    jpeg_create_decompress(&codec_);
    // Creating the codec clears the record except for the error handler and client data, so
    // progress and source can be set only from here on.
    codec_.progress = &progress_;
    if (context_) {
      JpegSetSource(*context_);
    } else {
      // Without data the size is 0: the first request gets the end marker, which is no start of a
      // JPEG, and the header fails.
      JpegSetMemorySource(data_, data_ ? saturate<size_t>(dataLength_) : 0);
    }
    jpeg_read_header(&codec_, TRUE);
  });
}

// A few header bytes can claim a huge picture, so the callers ask this before allocating pixels.
// DCTSIZE2 is 64, which makes the limit 512 pixels a byte: 1024 by 1024 pixels come to 2048 bytes
// at that rate.
bool JpegReader::sizeIsCredible(int bytesPerPixel) const {
  // A block of 8 by 8 samples takes a bit at the least.
  constexpr int kMostPixelsPerByte = DCTSIZE2 * 8;
  const PictureSize size{width(), height()};
  return size.isWithinPictureLimit() && size.fitsInMemory(bytesPerPixel) &&
         size.isBackedBy(dataLength_, kMostPixelsPerByte);
}

bool JpegReader::readRows(auto onStarted, auto takeRow) try {
  // Allocated outside run, since a jump out of libjpeg would skip its destructor. Three bytes a
  // pixel also cover quantised rows, which need one.
  Vector<JSAMPLE> samples(int64_t{width()} * kRgbBytes);
  return recovery_.run([&] {
    // Must come after the header, which sets a default colour space, and before the start, which
    // acts on it.
    codec_.out_color_space = JCS_RGB;
    jpeg_start_decompress(&codec_);
    // The quantiser's colour map exists only once decompression has started.
    onStarted();
    JSAMPROW row = samples.data();
    for (int32_t y = 0; y < height(); ++y) {
      jpeg_read_scanlines(&codec_, &row, 1);
      takeRow(y, row);
    }
    jpeg_finish_decompress(&codec_);
  });
} catch (const std::bad_alloc&) {
  std::fputs("px-jpeg: error: unable to allocate row for JPEG scanline: pxCalloc returns NULL\n", stderr);
  return false;
}

bool JpegReader::readQuantised(pxImage& canvas) {
  codec_.quantize_colors = TRUE;
  // This is 256 colours with 8-bit samples, so each index fits in a byte.
  codec_.desired_number_of_colors = MAXJSAMPLE + 1;
  canvas.interlace = codec_.progressive_mode ? 1 : 0;
  const auto takePalette = [&] {
    const JSAMPARRAY map = codec_.colormap;
    for (int index = 0; index < codec_.actual_number_of_colors; ++index) {
      appendPaletteEntry(canvas, map[0][index], map[1][index], map[2][index]);
    }
  };
  // canvas.sx must equal the picture's width, as readCanvas arranges; each sample is already a
  // palette index.
  return readRows(takePalette,
                  [&](int32_t y, JSAMPROW row) { std::copy_n(row, canvas.sx, canvas.pixels[y]); });
}

Resolution JpegReader::resolution() const {
  constexpr int kDotsPerInch = 1;
  // A density unit of 0 gives just the pixel's aspect ratio, so there is no resolution to report.
  if (!codec_.saw_JFIF_marker || codec_.density_unit == 0) return {};
  return {codec_.X_density, codec_.Y_density,
          codec_.density_unit == kDotsPerInch ? Resolution::Unit::PerInch : Resolution::Unit::PerCentimetre};
}

// The rvalue reference lets a temporary reader be used in place; nothing is moved. A canvas that
// was only partly read is released on return.
Owned<pxImage> readCanvas(JpegReader&& reader) {
  if (!reader.readHeader()) return nullptr;
  Owned<pxImage> canvas;
  if (reader.sizeIsCredible(1)) canvas = pxImageCreate(reader.width(), reader.height(), kPaletteMode);
  if (!canvas) std::fputs("px-jpeg error: cannot allocate pxImage struct\n", stderr);
  if (!canvas || !reader.readQuantised(*canvas)) return nullptr;
  return canvas;
}

}  // namespace

Owned<pxImage> pxJpegReadToCanvas(PictureSource source) {
  return source.isEmpty() ? nullptr : readCanvas(JpegReader(source));
}

Owned<pxImage> pxImageCreateFromJPEGCtx(pxIOCtx& context) { return readCanvas(JpegReader(context)); }

Result JpegToDib(PictureDib& dib, PictureSource source) {
  // Cleared at once and filled only after the last row, so a failure leaves it empty.
  dib = {};
  if (source.isEmpty()) return E00_NO_DATA;
  JpegReader reader(source);
  if (!reader.readHeader()) return kFailed;
  if (!PictureSize{reader.width(), reader.height()}.isWithinPictureLimit()) return E00_RANGE_ERROR;
  PictureDib decoded;
  if (!reader.sizeIsCredible(kRgbBytes) ||
      AllocPictureDib(decoded, reader.width(), reader.height(), reader.resolution()) != E00_OK) {
    std::fputs("px-jpeg error: cannot allocate dibbuf struct\n", stderr);
    return kFailed;
  }
  const bool read = reader.readColorRows([&decoded](int32_t y, JSAMPROW color) {
    uint8_t* target = decoded.row(y);
    for (int32_t left = decoded.width; left > 0; --left, color += kRgbBytes) {
      // Turns red, green, blue into blue, green, red (10, 20, 30 becomes 30, 20, 10) and moves
      // target on by three.
      target = std::reverse_copy(color, color + kRgbBytes, target);
    }
  });
  if (!read) return kFailed;
  dib = std::move(decoded);
  return E00_OK;
}

Result GetJpegSize(PictureSource source, uint32_t& width, uint32_t& height) {
  if (source.isEmpty()) return E00_NO_DATA;
  JpegReader reader(source);
  if (!reader.readHeader()) return kFailed;
  width = reader.width();
  height = reader.height();
  return E00_OK;
}

Result JpegToRawRGBA(RawPicture& picture, PictureSource source) {
  picture = {};
  if (source.isEmpty()) return E00_NO_DATA;
  JpegReader reader(source);
  if (!reader.readHeader()) return kFailed;
  if (!PictureSize{reader.width(), reader.height()}.isWithinPictureLimit()) return E00_RANGE_ERROR;
  RawPicture decoded;
  if (!reader.sizeIsCredible(kRgbaBytes) ||
      allocateRawPicture(decoded, reader.width(), reader.height()) != E00_OK) {
    return kFailed;
  }
  const bool read = reader.readColorRows([&decoded](int32_t y, JSAMPROW color) {
    uint8_t* target = decoded.row(y);
    for (int32_t left = decoded.width; left > 0; --left, color += kRgbBytes, target += kRgbaBytes) {
      // Fills three of the four bytes; the fourth keeps what allocateRawPicture left there.
      std::copy_n(color, kRgbBytes, target);
    }
  });
  if (!read) return kFailed;
  picture = std::move(decoded);
  return E00_OK;
}

Result GetJpegFileSize(const char* path, uint32_t* width, uint32_t* height) {
  if (!path) return E00_INVALID_NULL_ARG;
  const OwnedFile file = openRegularFile(path);
  if (!file) return E00_FILE_READ_ERROR;
  jpeg_decompress_struct codec{};
  JpegRecovery recovery(codec, JpegRecovery::JpegLongJump);
  // Runs on every way out below, and before file closes, as it was declared later.
  const ScopeExit release([&codec] { jpeg_destroy_decompress(&codec); });
  int status = JPEG_SUSPENDED;
  const bool read = recovery.run([&] {
    jpeg_create_decompress(&codec);
    jpeg_stdio_src(&codec, file.get());
    status = jpeg_read_header(&codec, TRUE);
  });
  if (!read) return saturate<Result>(kJpegErrorBase + recovery.messageCode());
  if (status != JPEG_HEADER_OK) return E00_FILE_INVALIDTYPE_ERROR;
  if (width) *width = codec.image_width;
  if (height) *height = codec.image_height;
  return E00_OK;
}

}  // namespace kx
