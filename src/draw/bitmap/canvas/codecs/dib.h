// The form in which the picture store holds a picture: a BMP information header, then the rows from the
// bottom up, each pixel blue, green, red, each row padded with zeros to a multiple of four bytes.
#pragma once

#include <cstdint>

#include "runtime/memory.h"
#include "runtime/result.h"

namespace kx {

struct BitmapInfoHeader {
  uint32_t biSize;
  int32_t biWidth;
  int32_t biHeight;  // Negative when the rows run from the top down.
  uint16_t biPlanes;
  uint16_t biBitCount;
  uint32_t biCompression;
  uint32_t biSizeImage;
  int32_t biXPelsPerMeter;
  int32_t biYPelsPerMeter;
  uint32_t biClrUsed;
  uint32_t biClrImportant;
};
static_assert(sizeof(BitmapInfoHeader) == 40);

inline constexpr int kInfoHeaderSize = sizeof(BitmapInfoHeader);
inline constexpr int kDibBitCount = 24;

constexpr int64_t dibStride(int64_t width, int bitCount) { return (width * bitCount + 31) / 32 * 4; }

// The header of uncompressed rows without a palette or a resolution.
BitmapInfoHeader makeInfoHeader(int32_t width, int32_t height, uint16_t bitCount);

// Writes the 40 bytes that a file holds.
void storeInfoHeader(const BitmapInfoHeader& header, uint8_t* target);

struct Resolution {
  enum class Unit { None = 0, PerInch = 1, PerCentimetre = 2, PerMetre = 3 };

  int32_t x = 0;
  int32_t y = 0;
  Unit unit = Unit::None;
};

struct PictureDib {
  OwnedBlock<uint8_t> block;
  uint32_t size = 0;  // Of the whole block, header included.
  int32_t width = 0;
  int32_t height = 0;

  // Row 0 is the top of the picture.
  uint8_t* row(int32_t y) const {
    return block.get() + kInfoHeaderSize + (height - 1 - y) * dibStride(width, kDibBitCount);
  }
};

// Makes a black picture. A side below 1, or more than 2^31 - 1 bytes, is answered as out of memory.
Result AllocPictureDib(PictureDib& dib, int32_t width, int32_t height, Resolution resolution);

}  // namespace kx
