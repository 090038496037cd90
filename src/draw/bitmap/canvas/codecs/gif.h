// GIF files of one image.
#pragma once

#include <array>
#include <cstdint>

#include "draw/bitmap/canvas/canvas.h"
#include "draw/bitmap/canvas/codecs/dib.h"
#include "draw/bitmap/canvas/codecs/picture_source.h"
#include "kxsdk/images.h"

namespace kx {

// The state of one encoding: the walk over the pixels in the order of the file, and the LZW coder's strings,
// hashed by their last pixel and their prefix. One serves any number of encodings.
struct GifCtx {
  static constexpr int kSlots = 5003;

  int32_t Width = 0, Height = 0;
  int32_t curx = 0, cury = 0;  // The next pixel.
  int64_t CountDown = 0;       // Pixels still to deliver.
  int32_t Pass = 0;            // Of an interlaced walk, 0 to 3.
  int32_t Interlace = 0;
  int32_t colors = 0;  // In the colour table; a higher index is delivered as 0.

  std::array<int32_t, kSlots> htab;
  std::array<uint16_t, kSlots> codetab;
};

enum class GifCoder { RunLength = 0, Lzw = 1 };

// Null when memory runs out.
Owned<GifCtx> pxNewGifEncoder();
// Prepares the context for an encoding.
void GIFEncoderInit(GifCtx& context);

// Pixels outside the clip rectangle are written as index 0. Answers E00_NOT_IMPLEMENTED for a true-colour
// canvas and E00_RANGE_ERROR for a side above 65535, writing nothing; else 0 or E00_FILE_WRITE_ERROR.
Result pxImageGIF(GifCtx& context, const pxImage& canvas, IOStream* stream, GifCoder coder);

// The first image of the file, or null. Bad data within the image ends it early and is no failure.
Owned<pxImage> pxImageCreateFromGifSource(PictureSource source);
inline Owned<pxImage> pxImageCreateFromGif(std::FILE* file) {
  return pxImageCreateFromGifSource({.file = file});
}
inline Owned<pxImage> pxImageCreateFromGifPtr(const void* data, int32_t size) {
  return pxImageCreateFromGifSource({.data = data, .size = size});
}

// The transparent colour becomes white. Answers 0, E00_NO_DATA, E00_FILE_INVALIDTYPE_ERROR or E00_MEM_ERROR.
Result GifToDib(PictureDib& dib, PictureSource source);

}  // namespace kx
