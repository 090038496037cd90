/*
 * Decodes PNG data through libpng into a canvas, a DIB or a raw RGBA picture. Each entry point
 * makes a `PngReader`, reads the header, checks the size, takes memory for the target and lets
 * libpng write the rows straight into it. The `RowForm` given to both the check and the decoding
 * fixes the bytes of a pixel. libpng's calls that can fail while reading run inside `runPngSteps`,
 * whose long jump is turned into a result, so objects with destructors are kept outside the steps.
 */
#include <span>

#include "draw/bitmap/canvas/codecs/canvas_rows.h"
#include "draw/bitmap/canvas/codecs/png_codec.h"
#include "draw/bitmap/canvas/codecs/png_recovery.h"
#include "draw/bitmap/canvas/copy.h"
#include "draw/bitmap/canvas/median_cut.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

constexpr int kSignatureSize = 8;
constexpr auto kDamaged = E00_FATAL_ERROR;

// The value is the bytes of a pixel.
enum class RowForm { Indexes = 1, Bgr = kRgbBytes, Rgba = kRgbaBytes };

// Data that end early are damaged, and reading them stops.
void PngReadFromMemory(png_structp png, png_bytep bytes, size_t count) {
  // The pointer is the one that `readHeader` gave to `png_set_read_fn`, so reads move the `pos` of
  // the reader's own source.
  auto& source = *static_cast<PictureSource*>(png_get_io_ptr(png));
  if (!readExactly(source, bytes, saturate<int32_t>(count))) png_error(png, "read: error");
}

// Call `readHeader`, then `checkSize`, then `readRows`; the getters need a header that was read.
// `checkSize` relies on the depth and channels of the file, which `readRows` changes to those of
// the converted rows. Copies are barred because the destructor frees libpng's structs, and libpng
// holds the address of `source_` while it reads from memory.
class PngReader {
 public:
  explicit PngReader(PictureSource source) : source_(source) {}
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;
  ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }

  Result readHeader();
  // Before memory is taken for rows of this form.
  Result checkSize(RowForm form) const;
  // Decodes the picture into the rows that `rowAt` names, and reads the rest of the file.
  Result readRows(RowForm form, auto rowAt);

  int32_t width() const { return saturate<int32_t>(png_get_image_width(png_, info_)); }
  int32_t height() const { return saturate<int32_t>(png_get_image_height(png_, info_)); }
  bool hasPalette() const { return png_get_color_type(png_, info_) == PNG_COLOR_TYPE_PALETTE; }
  std::span<const png_color> palette() const;
  Resolution resolution() const;

 private:
  void skipNeedlessChunks();
  void askFor(RowForm form);

  PictureSource source_;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
};

Result PngReader::readHeader() {
  png_byte signature[kSignatureSize];
  if (!readExactly(source_, signature, kSignatureSize))
    return source_.file ? E00_FILE_READ_ERROR : E00_NO_DATA;
  if (png_sig_cmp(signature, 0, kSignatureSize) != 0) return E00_FILE_INVALIDTYPE_ERROR;
  png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngErrorExit, PngWarning);
  info_ = png_create_info_struct(png_);
  // One test covers both calls, since libpng gives no info struct for a null `png_`.
  if (!info_) return E00_FILE_INVALIDTYPE_ERROR;
  const bool read = runPngSteps(png_, [this] {
    if (source_.file) {
      png_init_io(png_, source_.file);
    } else {
      png_set_read_fn(png_, &source_, PngReadFromMemory);
    }
    // The signature has already been taken from the source, so libpng must be told not to look for
    // it again.
    png_set_sig_bytes(png_, kSignatureSize);
    // Must come before `png_read_info`, which reads the chunks ahead of the pixels.
    skipNeedlessChunks();
    png_read_info(png_, info_);
  });
  return read ? E00_OK : kDamaged;
}

// Texts and profiles would be inflated and held in memory, however large they are.
void PngReader::skipNeedlessChunks() {
  constexpr int kAllButThoseOfThePixels = -1;
  constexpr png_byte kResolutionChunk[] = "pHYs";
  png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, kAllButThoseOfThePixels);
  // Makes an exception to the call above, so it has to follow it. Without it `resolution` would
  // find nothing.
  png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_AS_DEFAULT, kResolutionChunk, 1);
}

Result PngReader::checkSize(RowForm form) const {
  constexpr int kBestDeflateRatio = 1032;
  const PictureSize size{width(), height()};
  if (!size.isWithinPictureLimit()) return E00_RANGE_ERROR;
  if (!size.fitsInMemory(static_cast<int>(form))) return E00_MEM_ERROR;
  const int bitsPerPixel = png_get_bit_depth(png_, info_) * png_get_channels(png_, info_);
  // Deflate packs at most about 1032 bytes into one. At 32 bits a pixel that makes 1032 * 8 / 32 =
  // 258 pixels per byte, so a picture of 8192 x 8192 needs at least 260111 bytes still unread. The
  // file's own depth counts here, not that of `form`.
  return size.isBackedBy(bytesLeft(source_), kBestDeflateRatio * 8 / bitsPerPixel) ? E00_OK : kDamaged;
}

void PngReader::askFor(RowForm form) {
  // Gives each 1-, 2- or 4-bit sample a byte of its own. Indexes need no more than this.
  png_set_packing(png_);
  if (form == RowForm::Indexes) return;
  // Turns palette indexes into colours and a tRNS chunk into alpha. With the two calls below,
  // every colour type arrives as 8-bit RGB, with or without alpha.
  png_set_expand(png_);
  png_set_gray_to_rgb(png_);
  png_set_strip_16(png_);
  if (form == RowForm::Bgr) {
    png_set_strip_alpha(png_);
    png_set_bgr(png_);
  } else {
    // PNG's alpha has 255 for opaque, where a canvas has 0. A file without alpha gets the filler 0
    // as its fourth byte, which is opaque too.
    png_set_invert_alpha(png_);
    png_set_filler(png_, 0, PNG_FILLER_AFTER);
  }
}

Result PngReader::readRows(RowForm form, auto rowAt) {
  const bool read = runPngSteps(png_, [&] {
    askFor(form);
    const int passes = png_set_interlace_handling(png_);
    // Has to follow the requests of `askFor` and the interlace call, so that the row length below
    // is that of the converted rows.
    png_read_update_info(png_, info_);
    // The target rows were sized by `form`: 100 pixels of `Bgr` take 300 bytes. A longer row from
    // libpng would write past the end of them.
    if (std::cmp_not_equal(png_get_rowbytes(png_, info_), width() * static_cast<int>(form))) {
      png_error(png_, "unexpected row length");
    }
    // An interlaced file takes seven passes, each adding pixels to the rows left by the one
    // before. `rowAt` must therefore name the same memory for a row on each pass.
    for (int pass = 0; pass < passes; ++pass) {
      for (int32_t y = 0; y < height(); ++y) png_read_row(png_, rowAt(y), nullptr);
    }
    png_read_end(png_, nullptr);
  });
  return read ? E00_OK : kDamaged;
}

std::span<const png_color> PngReader::palette() const {
  png_colorp colors = nullptr;
  int count = 0;
  png_get_PLTE(png_, info_, &colors, &count);
  // Without a palette chunk this is an empty span.
  return {colors, saturate<size_t>(count)};
}

Resolution PngReader::resolution() const {
  png_uint_32 x = 0;
  png_uint_32 y = 0;
  int unit = PNG_RESOLUTION_UNKNOWN;
  if (!png_get_pHYs(png_, info_, &x, &y, &unit)) return {};
  // A unit other than the metre is passed on as per inch.
  return {saturate<int32_t>(x), saturate<int32_t>(y),
          unit == PNG_RESOLUTION_METER ? Resolution::Unit::PerMetre : Resolution::Unit::PerInch};
}

Owned<pxImage> readCanvas(PngReader& reader, RowForm form) {
  if (reader.checkSize(form) != E00_OK) return nullptr;
  const bool indexed = form == RowForm::Indexes;
  Owned<pxImage> canvas =
      pxImageCreate(reader.width(), reader.height(), indexed ? kPaletteMode : kTrueColorMode);
  if (!canvas || reader.readRows(form, [&](int32_t y) { return canvas->pixels[y]; }) != E00_OK)
    return nullptr;
  if (indexed) {
    // Entries are appended in file order, so that the indexes already decoded keep their meaning.
    for (const png_color color : reader.palette())
      appendPaletteEntry(*canvas, color.red, color.green, color.blue);
  }
  return canvas;
}

// The picture's colours as its own, opaque.
Owned<pxImage> reducedToPalette(pxImage& trueColor) {
  for (int32_t y = 0; y < trueColor.sy; ++y) {
    // Only the fourth byte is cleared, so a clear pixel shows its stored colour and is not blended
    // with anything.
    for (int32_t x = 0; x < trueColor.sx; ++x) trueColor.rgbaAt(x, y)[offsetof(Rgba, transparency)] = 0;
  }
  return pxImageReduceToPalette(trueColor, {});
}

}  // namespace

Owned<pxImage> pxPngReadToCanvas(PictureSource source, PngCanvasKind kind) try {
  PngReader reader(source);
  if (reader.readHeader() != E00_OK) return nullptr;
  // A greyscale file has no palette, so `AsInFile` reads it as true colour.
  if (reader.hasPalette() && kind != PngCanvasKind::TrueColor) return readCanvas(reader, RowForm::Indexes);
  Owned<pxImage> canvas = readCanvas(reader, RowForm::Rgba);
  if (canvas && kind == PngCanvasKind::Palette) return reducedToPalette(*canvas);
  return canvas;
} catch (const std::bad_alloc&) {
  return nullptr;
}

Result PngToDib(PictureDib& dib, PictureSource source) {
  dib = {};
  PngReader reader(source);
  PictureDib decoded;
  KX_TRY(reader.readHeader());
  KX_TRY(reader.checkSize(RowForm::Bgr));
  KX_TRY(AllocPictureDib(decoded, reader.width(), reader.height(), reader.resolution()));
  KX_TRY(reader.readRows(RowForm::Bgr, [&](int32_t y) { return decoded.row(y); }));
  // The caller's DIB is filled only after the last row and the end of the file were read; a
  // failure leaves it empty.
  dib = std::move(decoded);
  return E00_OK;
}

Result PngToRawRGBA(RawPicture& picture, PictureSource source) {
  picture = {};
  PngReader reader(source);
  RawPicture decoded;
  KX_TRY(reader.readHeader());
  KX_TRY(reader.checkSize(RowForm::Rgba));
  KX_TRY(allocateRawPicture(decoded, reader.width(), reader.height()));
  KX_TRY(reader.readRows(RowForm::Rgba, [&](int32_t y) { return decoded.row(y); }));
  picture = std::move(decoded);
  return E00_OK;
}

}  // namespace kx
