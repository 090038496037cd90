/*
 * Writes a canvas to a stream as a PNG, with its transparency kept as alpha, reduced to one key
 * colour or blended into white, as the mode asks. `pxImagePNG` sets up libpng and takes all memory
 * first, then runs a `PngWriter` inside `runPngSteps`: `begin`, then the path for true colour or
 * for a palette. Both paths send the header and the colour chunks before the rows. A failed write
 * to the stream becomes a libpng error, whose long jump ends the steps.
 */
#include <algorithm>
#include <array>
#include <bit>

#include "draw/bitmap/canvas/codecs/output.h"
#include "draw/bitmap/canvas/codecs/png_codec.h"
#include "draw/bitmap/canvas/codecs/png_recovery.h"
#include "runtime/scope.h"

namespace kx {
namespace {

constexpr int kFullDepth = 8;
// One step of blue away from white, so that a viewer that ignores the key still shows almost
// white.
constexpr Rgba kOpaqueKey{255, 255, 254, 0};

bool isOpaqueKey(Rgba pixel) { return std::bit_cast<uint32_t>(pixel) == std::bit_cast<uint32_t>(kOpaqueKey); }

Rgba flattened(Rgba pixel, bool keyed) {
  // The transparency stays at 255, so a later write of the same canvas still takes the pixel as
  // clear.
  if (keyed && pixel.transparency == kChannelMax) return withTransparency(kOpaqueKey, kChannelMax);
  pixel = blendedWithWhite(pixel);
  // Any other pixel that lands on the key colour would vanish in the file, so its blue drops to
  // 253. Yellow (255, 255, 0) with transparency 254 is such a case: over white it comes to (255,
  // 255, 254).
  if (keyed && isOpaqueKey(pixel)) --pixel.blue;
  return pixel;
}

void pxPngFlattenTransparency(pxImage& canvas, bool keyed) {
  for (int32_t y = 0; y < canvas.sy; ++y) {
    uint8_t* at = canvas.pixels[y];
    for (int32_t left = canvas.sx; left > 0; --left, at += sizeof(Rgba)) {
      const Rgba pixel = loadPixel(at);
      if (pixel.transparency != 0 || isOpaqueKey(pixel)) storePixel(at, flattened(pixel, keyed));
    }
  }
}

// The entries in use, closed up, with the transparent one first.
struct FilePalette {
  std::array<png_color, PNG_MAX_PALETTE_LENGTH> colors{};
  std::array<uint8_t, PNG_MAX_PALETTE_LENGTH> indexOf{};  // By the index on the canvas.
  int size = 0;

  // The smallest depth that holds every index: 5 entries take 4 bits, 17 take 8.
  int bitDepth() const { return size <= 2 ? 1 : size <= 4 ? 2 : size <= 16 ? 4 : kFullDepth; }
};

bool hasTransparentEntry(const pxImage& canvas) {
  // The range is tested first because `transparent` may be `kNoColor`, which is no index into
  // `open`.
  return canvas.transparent >= 0 && canvas.transparent < canvas.colorsTotal &&
         !canvas.open[canvas.transparent];
}

FilePalette makeFilePalette(const pxImage& canvas) {
  FilePalette palette;
  std::array<int, PNG_MAX_PALETTE_LENGTH> entries{};
  for (int entry = 0; entry < canvas.colorsTotal; ++entry) {
    if (canvas.open[entry]) continue;
    entries[palette.size] = entry;
    // With entries 0 to 3, where 1 is open and 3 is transparent, the list grows to 0, 2 and then
    // becomes 3, 2, 0. Canvas index 3 is thus written as 0, 2 as 1 and 0 as 2.
    if (entry == canvas.transparent) std::swap(entries[0], entries[palette.size]);
    ++palette.size;
  }
  for (int index = 0; index < palette.size; ++index) {
    const int entry = entries[index];
    palette.indexOf[entry] = wrap<uint8_t>(index);
    palette.colors[index] = {canvas.red[entry], canvas.green[entry], canvas.blue[entry]};
  }
  return palette;
}

void PngWriteToStream(png_structp png, png_bytep bytes, size_t count) {
  if (writeBytes(static_cast<IOStream*>(png_get_io_ptr(png)), {bytes, count})) png_error(png, "write: error");
}

// Given a null flush function, libpng would use its default one, which takes the stream for a C
// `FILE`.
void PngFlush(png_structp) {}

// Every member may end in libpng's long jump.
struct PngWriter {
  png_structp png;
  png_infop info;
  // Not const, because the modes that blend or key change the pixels or the palette of the
  // caller's canvas.
  pxImage& canvas;

  void begin(IOStream* stream) const {
    constexpr int kFastestCompression = 1;
    // zlib spends less time clearing and sliding a small hash table, and a chart's rows compress no worse.
    constexpr int kZlibMemoryLevel = 5;
    png_set_write_fn(png, stream, PngWriteToStream, PngFlush);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_level(png, kFastestCompression);
    png_set_compression_mem_level(png, kZlibMemoryLevel);
  }

  void setHeader(int bitDepth, int colorType) const {
    png_set_IHDR(png, info, canvas.sx, canvas.sy, bitDepth, colorType,
                 canvas.interlace ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
  }

  void writeRowsAndEnd(auto rowAt) const {
    // An interlaced file asks for every row once per pass, so `rowAt` must give the same content
    // each time.
    for (int passes = png_set_interlace_handling(png); passes > 0; --passes) {
      for (int32_t y = 0; y < canvas.sy; ++y) png_write_row(png, rowAt(y));
    }
    png_write_end(png, info);
  }

  void writeTrueColor(int32_t mode) const {
    // A true-colour canvas whose `transparent` is 0 is written without alpha, whatever the mode,
    // and its fourth bytes are dropped unread.
    const bool isOpaque = canvas.transparent == 0;
    const bool hasAlpha = !isOpaque && mode != KX_PNG_BLEND_WITH_WHITE && mode != KX_PNG_COLOR_KEY;
    setHeader(kFullDepth, hasAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB);
    if (!isOpaque && !hasAlpha) pxPngFlattenTransparency(canvas, mode == KX_PNG_COLOR_KEY);
    if (!isOpaque && mode == KX_PNG_COLOR_KEY) {
      const png_color_16 key{.red = kOpaqueKey.red, .green = kOpaqueKey.green, .blue = kOpaqueKey.blue};
      // Must precede `png_write_info`, which writes the chunk ahead of the pixels.
      png_set_tRNS(png, info, nullptr, 0, &key);
    }
    png_write_info(png, info);
    if (hasAlpha) {
      png_set_invert_alpha(png);
    } else {
      // The canvas rows have four bytes a pixel and the file three; on writing, the filler call
      // makes libpng drop the fourth.
      png_set_filler(png, 0, PNG_FILLER_AFTER);
    }
    writeRowsAndEnd([this](int32_t y) { return canvas.pixels[y]; });
  }

  void writePaletted(int32_t mode, std::span<uint8_t> row) const {
    if (hasTransparentEntry(canvas) && mode == KX_PNG_BLEND_WITH_WHITE) {
      const pxColor entry = canvas.transparent;
      canvas.red[entry] = canvas.green[entry] = canvas.blue[entry] = kChannelMax;
      canvas.obtainedColors.clear();
    }
    const FilePalette palette = makeFilePalette(canvas);
    setHeader(palette.bitDepth(), PNG_COLOR_TYPE_PALETTE);
    png_set_PLTE(png, info, palette.colors.data(), palette.size);
    if (hasTransparentEntry(canvas) && mode != KX_PNG_BLEND_WITH_WHITE) {
      constexpr png_byte kNoAlpha = 0;
      // The single alpha value belongs to index 0, which is why `makeFilePalette` puts the
      // transparent entry first. Entries without a value are opaque.
      png_set_tRNS(png, info, &kNoAlpha, 1, nullptr);
    }
    png_write_info(png, info);
    // The rows hold one index per byte; at a depth of 2, libpng packs four of them into each byte.
    png_set_packing(png);
    // `indexOf` gives none that is invalid.
    png_set_check_for_invalid_index(png, 0);
    writeRowsAndEnd([&](int32_t y) {
      std::transform(canvas.pixels[y], canvas.pixels[y] + canvas.sx, row.begin(),
                     [&palette](uint8_t entry) { return palette.indexOf[entry]; });
      return row.data();
    });
  }
};

}  // namespace
}  // namespace kx

using namespace kx;

KxResult pxImagePNG(pxImage* canvas, IOStream* stream, int32_t transparencyMode) try {
  if (!canvas || !stream) return E00_INVALID_NULL_ARG;
  // Allocated outside the steps, since a long jump would pass over the vector's destructor.
  Vector<uint8_t> indexRow(canvas->isTrueColor() ? 0 : canvas->sx);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngErrorExit, PngWarning);
  png_infop info = png_create_info_struct(png);
  const ScopeExit release([&] { png_destroy_write_struct(&png, &info); });
  if (!info) return E00_MEM_ERROR;

  const PngWriter writer{png, info, *canvas};
  const bool written = runPngSteps(png, [&] {
    writer.begin(stream);
    if (canvas->isTrueColor()) {
      writer.writeTrueColor(transparencyMode);
    } else {
      writer.writePaletted(transparencyMode, indexRow);
    }
  });
  // Any libpng failure is answered as a write error, and the stream may by then hold part of a
  // file.
  return written ? E00_OK : E00_FILE_WRITE_ERROR;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}
