/*
 * Writes a palette canvas as an uncompressed BMP of 8 bits a pixel. pxImageBMP refuses other
 * canvases, clamps the sides and fills in an information header, from which the later steps take
 * their sizes and colour count. The headers, palette and rows then go out in file order, and a
 * failed write ends the work.
 */
#include <algorithm>
#include <array>

#include "draw/bitmap/canvas/codecs/bmp.h"
#include "draw/bitmap/canvas/codecs/canvas_rows.h"
#include "draw/bitmap/canvas/codecs/output.h"

namespace kx {
namespace {

constexpr int kPaletteBitCount = 8;
constexpr int kHeadersSize = BitmapFileHeader::kStoredSize + kInfoHeaderSize;

int32_t BmpClampSize(int32_t side) {
  constexpr int32_t kShortest = 32;
  constexpr int32_t kLongest = 16383;
  // A side of 20 becomes 32, and one of 20000 becomes 16383.
  return std::clamp(side, kShortest, kLongest);
}

// Least significant byte first.
template <std::unsigned_integral Word>
Result putWord(IOStream* stream, Word value) {
  std::array<uint8_t, sizeof(Word)> bytes;
  storeLittleEndian(bytes.data(), value);
  return writeBytes(stream, bytes);
}

Result BmpPutLong(IOStream* stream, uint32_t value) { return putWord(stream, value); }
Result BmpPutShort(IOStream* stream, uint16_t value) { return putWord(stream, value); }

Result writeFileHeader(const BitmapInfoHeader& info, IOStream* stream) {
  constexpr uint16_t kReserved = 0;
  // With 256 colours this is 54 + 4 * 256 = 1078. Adding the size of the rows gives the size of
  // the file.
  const uint32_t rowsOffset = kHeadersSize + kBmpPaletteEntrySize * info.biClrUsed;
  KX_TRY(BmpPutShort(stream, BitmapFileHeader::kSignature));
  KX_TRY(BmpPutLong(stream, rowsOffset + info.biSizeImage));
  KX_TRY(BmpPutShort(stream, kReserved));
  KX_TRY(BmpPutShort(stream, kReserved));
  return BmpPutLong(stream, rowsOffset);
}

Result writeInfoHeaderAndPalette(const pxImage& canvas, const BitmapInfoHeader& info, IOStream* stream) {
  constexpr uint8_t kUnused = 0;
  // Has room for a full palette, so biClrUsed must not exceed kPaletteSize. Only the part up to
  // `end` is written.
  std::array<uint8_t, kInfoHeaderSize + kBmpPaletteEntrySize * kPaletteSize> bytes;
  storeInfoHeader(info, bytes.data());
  uint8_t* end = bytes.data() + kInfoHeaderSize;
  for (uint32_t index = 0; index < info.biClrUsed; ++index) {
    end = storeLittleEndian(end, canvas.blue[index], canvas.green[index], canvas.red[index], kUnused);
  }
  return writeBytes(stream, {bytes.data(), end});
}

// The rows of a palette canvas, bottom up, behind the headers and the palette.
Result writeFile(const pxImage& canvas, const BitmapInfoHeader& info, IOStream* stream) try {
  Vector<uint8_t> row(dibStride(info.biWidth, info.biBitCount));
  KX_TRY(writeFileHeader(info, stream));
  KX_TRY(writeInfoHeaderAndPalette(canvas, info, stream));
  // When a canvas of 10 rows is stretched to 32, y starts at 31. Rows below the clip rectangle
  // come back as zeros without the canvas being read.
  for (int32_t y = info.biHeight - 1; y >= 0; --y) {
    // The copy stops at the width, so the padding behind it keeps its initial value in every row.
    copyClippedIndexRow(canvas, y, std::span(row).first(info.biWidth));
    KX_TRY(writeBytes(stream, row));
  }
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

}  // namespace

}  // namespace kx

using namespace kx;

KxResult pxImageBMP(const pxImage* canvas, IOStream* stream) {
  if (!canvas || !stream) return E00_INVALID_NULL_ARG;
  if (canvas->isTrueColor()) return E00_NOT_IMPLEMENTED;
  BitmapInfoHeader info =
      makeInfoHeader(BmpClampSize(canvas->sx), BmpClampSize(canvas->sy), kPaletteBitCount);
  // To a reader, a count of 0 announces 256 entries.
  info.biClrUsed = std::max(canvas->colorsTotal, 1);
  KX_TRY(writeFile(*canvas, info, stream));
  // The file is complete by now. The range error only reports that clamping changed a side.
  return info.biWidth == canvas->sx && info.biHeight == canvas->sy ? E00_OK : E00_RANGE_ERROR;
}
