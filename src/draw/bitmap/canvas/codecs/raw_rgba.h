// Raw RGBA: rows from the top down without padding, with the pixels of a true-colour canvas.
#pragma once

#include <cstdint>

#include "draw/bitmap/canvas/codecs/picture_size.h"
#include "runtime/memory.h"
#include "runtime/result.h"

namespace kx {

struct RawPicture {
  OwnedBlock<uint8_t> pixels;
  int32_t width = 0;
  int32_t height = 0;

  uint8_t* row(int32_t y) const { return pixels.get() + int64_t{y} * width * kRgbaBytes; }
};

// The pixels are opaque black. A side below 1, or more than 2^31 - 1 bytes, is answered as out of memory.
Result allocateRawPicture(RawPicture& picture, int32_t width, int32_t height);

}  // namespace kx
