/*
 * Decodes uncompressed BMP data into a canvas and, for the picture store, from that canvas into a
 * 24-bit DIB. The source is consumed in file order: headers, the rest of a long information
 * header, the palette, any gap, then the rows. Each step relies on the one before having left the
 * source at the right place. readLayout vets the headers before a canvas is allocated, and the
 * later steps use the layout without checking it again.
 */
#include <algorithm>
#include <cstdlib>

#include "draw/bitmap/canvas/codecs/bmp.h"
#include "draw/bitmap/canvas/codecs/canvas_rows.h"
#include "draw/bitmap/canvas/codecs/picture_size.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

constexpr int kMostPaletteBits = 8;
constexpr int kBitCounts[] = {1, 4, 8, 16, 24, 32};

// Fields of two bytes come here, and the template below takes those of four. A field counts as
// read only when all its bytes arrived.
bool readField(PictureSource& source, uint16_t& field) {
  return ReadSource16(source, field, ByteOrder::LittleEndian) == sizeof field;
}

template <class Field>
bool readField(PictureSource& source, Field& field) {
  uint32_t bits = 0;
  const bool whole = ReadSource32(source, bits, ByteOrder::LittleEndian) == sizeof field;
  field = wrap<Field>(bits);
  return whole;
}

// The fold runs from left to right and stops at the first field that fails, so callers must name
// the fields in file order.
bool readFields(PictureSource& source, auto&... fields) { return (readField(source, fields) && ...); }

// What the headers say about the rest of the file.
struct BmpLayout {
  BitmapInfoHeader info{};
  // Counted from the start of the information header.
  int64_t rowsOffset = 0;

  // Widened first, because the lowest 32-bit height has no positive counterpart in 32 bits.
  PictureSize size() const { return {info.biWidth, std::abs(int64_t{info.biHeight})}; }
  bool hasPalette() const { return info.biBitCount <= kMostPaletteBits; }
  int32_t paletteSize() const {
    if (!hasPalette()) return 0;
    // A count of 0 stands for the full palette, such as 16 entries for 4 bits. A larger count than
    // 256 is cut to 256.
    return info.biClrUsed == 0 ? 1 << info.biBitCount : std::min(info.biClrUsed, 1U << kMostPaletteBits);
  }
  // The bytes that carry pixels, without padding: 10 pixels of 4 bits take 5 bytes here, but 8 in
  // the stride.
  int64_t rowBytes() const { return (int64_t{info.biWidth} * info.biBitCount + 7) / 8; }
  int64_t stride() const { return dibStride(info.biWidth, info.biBitCount); }
};

// On success the source stands just behind the first 40 bytes of the information header, where
// skipRestOfInfoHeader takes over.
Result readLayout(PictureSource& source, bool hasFileHeader, BmpLayout& layout) {
  BitmapFileHeader file{};
  BitmapInfoHeader& info = layout.info;
  if (source.isEmpty()) return E00_NO_DATA;
  if (hasFileHeader && !ReadBmpFileHeader(file, source)) return E00_FILE_INVALIDTYPE_ERROR;
  if (!ReadBmpInfoHeader(info, source)) return E00_FILE_READ_ERROR;
  // biSize is unsigned, so a smaller value would wrap round to a huge one in skipRestOfInfoHeader.
  if (info.biSize < kInfoHeaderSize) return E00_FILE_INVALIDTYPE_ERROR;
  if (info.biCompression != 0) return E00_NOT_IMPLEMENTED;
  if (std::count(std::begin(kBitCounts), std::end(kBitCounts), info.biBitCount) == 0) {
    return E00_FILE_INVALIDTYPE_ERROR;
  }
  // bfOffBits counts from the start of the file, so the file header comes off: 54 becomes 40.
  // Without a file header, the rows are taken to follow the colour table directly.
  layout.rowsOffset = hasFileHeader ? int64_t{file.bfOffBits} - BitmapFileHeader::kStoredSize
                                    : info.biSize + int64_t{info.biClrUsed} * kBmpPaletteEntrySize;
  if (!layout.size().isWithinPictureLimit()) return E00_RANGE_ERROR;
  // A palette canvas holds one byte for each pixel, a true-colour canvas four.
  if (!layout.size().fitsInMemory(layout.hasPalette() ? 1 : kRgbaBytes)) return E00_MEM_ERROR;
  // The padding of the last row may be missing.
  const int64_t leastBytes = layout.stride() * (layout.size().height - 1) + layout.rowBytes();
  // Rejects a short file that claims a large picture before any canvas is allocated. The palette
  // and any gap still lie ahead and are not counted, so a file that passes can still run out in
  // readPalette or readRows.
  return leastBytes <= bytesLeft(source) ? E00_OK : E00_FILE_READ_ERROR;
}

bool readPalette(PictureSource& source, const BmpLayout& layout, pxImage& canvas) {
  for (int32_t left = layout.paletteSize(); left > 0; --left) {
    uint8_t entry[kBmpPaletteEntrySize];
    if (!readExactly(source, entry, sizeof entry)) return false;
    appendPaletteEntry(canvas, entry[2], entry[1], entry[0]);
  }
  return true;
}

void skipRestOfInfoHeader(PictureSource& source, const BmpLayout& layout) {
  skipBytes(source, layout.info.biSize - kInfoHeaderSize);
}

void skipToRows(PictureSource& source, const BmpLayout& layout) {
  // The information header and the palette are already consumed, so only the gap is left. For 8
  // bits with 256 entries and bfOffBits 1078, that is 1064 - 40 - 1024 = 0.
  skipBytes(source,
            layout.rowsOffset - layout.info.biSize - int64_t{layout.paletteSize()} * kBmpPaletteEntrySize);
}

void unpackIndexes(const uint8_t* packed, int bitCount, int64_t width, uint8_t* target) {
  const int mask = (1 << bitCount) - 1;
  // The leftmost pixel sits in the highest bits. At 4 bits, the byte 0x2F is shifted by 4 and then
  // by 0, giving indexes 2 and 15.
  for (int64_t bit = 0; bit < width * bitCount; bit += bitCount) {
    *target++ = wrap<uint8_t>(packed[bit / 8] >> (8 - bitCount - bit % 8) & mask);
  }
}

// Five bits for each channel, red in the highest. The high bits repeat below, so that 31 stands for 255.
void unpackHighColors(const uint8_t* packed, int64_t width, uint8_t* target) {
  constexpr int kChannelBits = 5, kChannelMask = (1 << kChannelBits) - 1;
  for (; width > 0; --width, packed += 2, target += kRgbaBytes) {
    const int word = packed[0] | packed[1] << 8;
    for (int channel = 0; channel < kRgbBytes; ++channel) {
      // The shifts are 10, 5 and 0 for red, green and blue. The top bit of the word falls outside
      // the mask.
      const int value = word >> (2 - channel) * kChannelBits & kChannelMask;
      // A value of 16 becomes 128 | 4 = 132.
      target[channel] = wrap<uint8_t>(value << (8 - kChannelBits) | value >> (2 * kChannelBits - 8));
    }
  }
}

// Most programs leave 0 or 255 in a fourth byte, so it is no transparency.
void unpackTrueColors(const uint8_t* packed, int pixelBytes, int64_t width, uint8_t* target) {
  for (; width > 0; --width, packed += pixelBytes, target += kRgbaBytes) {
    // Turns blue, green, red into red, green, blue. The fourth target byte is not written and
    // keeps what the new canvas held.
    std::reverse_copy(packed, packed + kRgbBytes, target);
  }
}

void unpackRow(const BmpLayout& layout, const uint8_t* packed, uint8_t* target) {
  constexpr int kHighColorBits = 16;
  const int bitCount = layout.info.biBitCount;
  if (layout.hasPalette()) {
    unpackIndexes(packed, bitCount, layout.info.biWidth, target);
  } else if (bitCount == kHighColorBits) {
    unpackHighColors(packed, layout.info.biWidth, target);
  } else {
    unpackTrueColors(packed, bitCount / 8, layout.info.biWidth, target);
  }
}

Owned<pxImage> createCanvas(const BmpLayout& layout) {
  // The canvas gets the height without its sign; readRows looks at the header again for the
  // direction of the rows.
  return pxImageCreate(layout.info.biWidth, saturate<int32_t>(layout.size().height),
                       layout.hasPalette() ? kPaletteMode : kTrueColorMode);
}

// The file holds the bottom row first, unless its height is negative.
Result readRows(PictureSource& source, const BmpLayout& layout, Owned<pxImage> canvas,
                Owned<pxImage>& result) try {
  // Should this allocation throw, the handler of the function turns it into E00_MEM_ERROR.
  Vector<uint8_t> packed(layout.rowBytes());
  for (int32_t row = 0; row < canvas->sy; ++row) {
    if (!readExactly(source, packed.data(), saturate<int32_t>(packed.size()))) return E00_FILE_READ_ERROR;
    // Three pixels of 24 bits fill 9 bytes of a 12-byte stride, so 3 are skipped. The outcome is
    // not tested, as the last row may lack its padding.
    skipBytes(source, layout.stride() - layout.rowBytes());
    unpackRow(layout, packed.data(), canvas->pixels[layout.info.biHeight < 0 ? row : canvas->sy - 1 - row]);
  }
  // Handed over only when every row is in, so a failure leaves `result` as it was.
  result = std::move(canvas);
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

// 1, 4 or 8 bits a pixel.
Result BmpReadPalettedCanvas(PictureSource& source, const BmpLayout& layout, Owned<pxImage>& result) {
  Owned<pxImage> canvas = createCanvas(layout);
  if (!canvas) return E00_MEM_ERROR;
  skipRestOfInfoHeader(source, layout);
  // Must come between the two skips: the palette starts where the information header ends, and
  // skipToRows counts it as read.
  if (!readPalette(source, layout, *canvas)) return E00_FILE_READ_ERROR;
  skipToRows(source, layout);
  return readRows(source, layout, std::move(canvas), result);
}

// 16, 24 or 32 bits a pixel.
Result BmpReadTrueColorCanvas(PictureSource& source, const BmpLayout& layout, Owned<pxImage>& result) {
  Owned<pxImage> canvas = createCanvas(layout);
  if (!canvas) return E00_MEM_ERROR;
  skipRestOfInfoHeader(source, layout);
  // No palette is read here. A colour table in front of the rows is passed over as part of the
  // gap.
  skipToRows(source, layout);
  return readRows(source, layout, std::move(canvas), result);
}

Result readCanvas(PictureSource& source, const BmpLayout& layout, Owned<pxImage>& result) {
  return layout.hasPalette() ? BmpReadPalettedCanvas(source, layout, result)
                             : BmpReadTrueColorCanvas(source, layout, result);
}

// The DIB keeps the file's resolution.
Result dibOfCanvas(const pxImage& canvas, const BmpLayout& layout, PictureDib& dib) {
  const Resolution resolution{layout.info.biXPelsPerMeter, layout.info.biYPelsPerMeter,
                              Resolution::Unit::PerMetre};
  KX_TRY(AllocPictureDib(dib, canvas.sx, canvas.sy, resolution));
  // Both sides count rows from the top. PictureDib::row does the turning to bottom-up order.
  for (int32_t y = 0; y < canvas.sy; ++y) copyColorRow(canvas, y, ChannelOrder::Bgr, dib.row(y));
  return E00_OK;
}

// Each pixel becomes the blue, green and red of its palette entry.
Result BmpReadPalettedDib(PictureSource& source, const BmpLayout& layout, PictureDib& dib) {
  Owned<pxImage> canvas;
  KX_TRY(BmpReadPalettedCanvas(source, layout, canvas));
  return dibOfCanvas(*canvas, layout, dib);
}

Result BmpReadTrueColorDib(PictureSource& source, const BmpLayout& layout, PictureDib& dib) {
  Owned<pxImage> canvas;
  KX_TRY(BmpReadTrueColorCanvas(source, layout, canvas));
  return dibOfCanvas(*canvas, layout, dib);
}

}  // namespace

bool ReadBmpFileHeader(BitmapFileHeader& header, PictureSource& source) {
  // All five fields are consumed before the signature is compared.
  return readFields(source, header.bfType, header.bfSize, header.bfReserved1, header.bfReserved2,
                    header.bfOffBits) &&
         header.bfType == BitmapFileHeader::kSignature;
}

bool ReadBmpInfoHeader(BitmapInfoHeader& header, PictureSource& source) {
  return readFields(source, header.biSize, header.biWidth, header.biHeight, header.biPlanes,
                    header.biBitCount, header.biCompression, header.biSizeImage, header.biXPelsPerMeter,
                    header.biYPelsPerMeter, header.biClrUsed, header.biClrImportant);
}

Result GetDibDimensions(PictureSource source, bool hasFileHeader, uint32_t& width, uint32_t& height) {
  BitmapFileHeader file{};
  BmpLayout layout;
  // Compression, bit count and size limits are not checked here, so dimensions are also given for
  // pictures that readLayout refuses.
  if ((hasFileHeader && !ReadBmpFileHeader(file, source)) || !ReadBmpInfoHeader(layout.info, source)) {
    return E00_FILE_INVALIDTYPE_ERROR;
  }
  width = saturate<uint32_t>(layout.size().width);
  height = saturate<uint32_t>(layout.size().height);
  return E00_OK;
}

Owned<pxImage> BmpReadToCanvas(PictureSource source, bool hasFileHeader) {
  BmpLayout layout;
  Owned<pxImage> canvas;
  // The result code can be dropped, because the canvas stays null unless readRows finished.
  if (readLayout(source, hasFileHeader, layout) == E00_OK) readCanvas(source, layout, canvas);
  return canvas;
}

Result BmpToDib(PictureDib& dib, PictureSource source) {
  // Emptied first, so that a failure in the headers does not leave an earlier picture in place.
  dib = {};
  BmpLayout layout;
  KX_TRY(readLayout(source, true, layout));
  return layout.hasPalette() ? BmpReadPalettedDib(source, layout, dib)
                             : BmpReadTrueColorDib(source, layout, dib);
}

}  // namespace kx
