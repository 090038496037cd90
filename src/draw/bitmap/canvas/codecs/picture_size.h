// The checks on a size that comes from a file or a host, made before memory is taken for it.
#pragma once

#include <cstdint>

#include "draw/bitmap/canvas/rows.h"

namespace kx {

inline constexpr int kRgbBytes = 3;
inline constexpr int kRgbaBytes = 4;

struct PictureSize {
  int64_t width = 0;
  int64_t height = 0;

  constexpr bool fitsInMemory(int bytesPerPixel) const {
    return isValidImageSize(width, height, bytesPerPixel);
  }

  // GIF and JPEG data may end early and still give a picture, so a few bytes could ask for gigabytes.
  // Beyond a modest size, the data must be long enough to fill the picture at the format's best compression.
  constexpr bool isBackedBy(int64_t dataBytes, int64_t mostPixelsPerByte) const {
    constexpr int64_t kModestPixelCount = int64_t{4096} * 4096;
    return width * height <= kModestPixelCount || width * height / mostPixelsPerByte <= dataBytes;
  }
};

}  // namespace kx
