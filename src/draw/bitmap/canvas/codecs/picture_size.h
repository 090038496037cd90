// The checks on a size that comes from a file or a host, made before memory is taken for it.
#pragma once

#include <algorithm>
#include <cstdint>

#include "draw/bitmap/canvas/rows.h"
#include "kxsdk/pictures.h"
#include "runtime/errors.h"

namespace kx {

inline constexpr int kRgbBytes = 3;
inline constexpr int kRgbaBytes = 4;

struct PictureSize {
  int64_t width = 0;
  int64_t height = 0;

  constexpr bool fitsInMemory(int bytesPerPixel) const {
    return isValidImageSize(width, height, bytesPerPixel);
  }

  // Whether a picture of this size is read at all: one of more than KX_PICTURE_MOST_PIXELS is refused from
  // its header, before any memory is taken for its pixels, and the host's error callback hears
  // E00_RANGE_ERROR.
  bool isWithinPictureLimit() const {
    if (width <= KX_PICTURE_MOST_PIXELS / std::max<int64_t>(height, 1)) return true;
    reportError(nullptr, E00_RANGE_ERROR, KX_SEVERITY_ALERT);
    return false;
  }

  // GIF and JPEG data may end early and still give a picture, so a few bytes could ask for gigabytes.
  // Beyond a modest size, the data must be long enough to fill the picture at the format's best compression.
  constexpr bool isBackedBy(int64_t dataBytes, int64_t mostPixelsPerByte) const {
    constexpr int64_t kModestPixelCount = int64_t{4096} * 4096;
    return width * height <= kModestPixelCount || width * height / mostPixelsPerByte <= dataBytes;
  }
};

}  // namespace kx
