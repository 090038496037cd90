// Uncompressed BMP files, and DIBs: the same without the file header. pxImageBMP is in kxsdk/images.h.
#pragma once

#include <cstdint>

#include "draw/bitmap/canvas/canvas.h"
#include "draw/bitmap/canvas/codecs/dib.h"
#include "draw/bitmap/canvas/codecs/picture_source.h"
#include "kxsdk/images.h"

namespace kx {

struct BitmapFileHeader {
  static constexpr uint16_t kSignature = 'B' | 'M' << 8;
  static constexpr int kStoredSize = 14;

  uint16_t bfType;
  uint32_t bfSize;
  uint16_t bfReserved1;
  uint16_t bfReserved2;
  uint32_t bfOffBits;
};

// Blue, green, red and a byte that is not used.
inline constexpr int kBmpPaletteEntrySize = 4;

// False when a field is missing, or the file does not begin with "BM".
bool ReadBmpFileHeader(BitmapFileHeader& header, PictureSource& source);
// Reads the first 40 bytes, whatever `biSize` says.
bool ReadBmpInfoHeader(BitmapInfoHeader& header, PictureSource& source);

// The size that the headers give. Answers 0, or E00_FILE_INVALIDTYPE_ERROR with the outputs unchanged.
Result GetDibDimensions(PictureSource source, bool hasFileHeader, uint32_t& width, uint32_t& height);
// Of a DIB held in memory, without a file header.
inline Result GetDibDimensionsPtr(const void* data, int64_t size, uint32_t& width, uint32_t& height) {
  return GetDibDimensions({.data = data, .size = size}, false, width, height);
}

// A palette canvas for 1, 4 and 8 bits, a true-colour canvas for 16, 24 and 32; null on any failure.
Owned<pxImage> BmpReadToCanvas(PictureSource source, bool hasFileHeader);
inline Owned<pxImage> pxImageCreateFromBmp(std::FILE* file) { return BmpReadToCanvas({.file = file}, true); }
inline Owned<pxImage> pxImageCreateFromDib(std::FILE* file) { return BmpReadToCanvas({.file = file}, false); }
inline Owned<pxImage> pxImageCreateFromBmpPtr(const void* data, int32_t size) {
  return BmpReadToCanvas({.data = data, .size = size}, true);
}
inline Owned<pxImage> pxImageCreateFromDibPtr(const void* data, int32_t size) {
  return BmpReadToCanvas({.data = data, .size = size}, false);
}

// Answers 0, E00_NO_DATA, E00_FILE_INVALIDTYPE_ERROR, E00_FILE_READ_ERROR for a cut file, E00_NOT_IMPLEMENTED
// for a compressed one, or E00_MEM_ERROR.
Result BmpToDib(PictureDib& dib, PictureSource source);

}  // namespace kx
