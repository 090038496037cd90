// JPEG files, through libjpeg. Failures and warnings are also described on the standard error stream.
#pragma once

#include <cstdint>

#include "draw/bitmap/canvas/canvas.h"
#include "draw/bitmap/canvas/codecs/dib.h"
#include "draw/bitmap/canvas/codecs/picture_source.h"
#include "draw/bitmap/canvas/codecs/raw_rgba.h"
#include "kxsdk/images.h"

namespace kx {

class pxIOCtx;

// As does any negative quality, this leaves the choice to libjpeg.
inline constexpr int32_t kDefaultJpegQuality = -1;
// Added to libjpeg's message code to make a result.
inline constexpr Result kJpegErrorBase = 20480;

// Where a JPEG writer takes its rows from: `fill` stores red, green and blue bytes for each pixel of row y.
struct JpegRowSource {
  int32_t width = 0, height = 0;
  bool progressive = false;
  const void* pixels = nullptr;
  void (*fill)(const void* pixels, int32_t y, uint8_t* row) = nullptr;
};

// Compresses the rows, with this library's comment when `signed` is set. Answers as pxImageJPEG.
Result pxJpegWriteRows(const JpegRowSource& rows, pxIOCtx& context, int32_t quality, bool signedFile);

// An interlaced canvas gives a progressive file; transparency plays no part.
// These answer 0, E00_MEM_ERROR, E00_FILE_WRITE_ERROR, or a code above kJpegErrorBase.
Result pxImageJPEG(const pxImage& canvas, IOStream* stream, int32_t quality);
Result pxImageJPEGCtx(const pxImage& canvas, pxIOCtx& context, int32_t quality);
// The bytes of the file; none after a failure.
Vector<uint8_t> pxImageJPEGPtr(const pxImage& canvas, int32_t quality);

// A palette canvas of the colours that libjpeg's quantiser picks, or null.
Owned<pxImage> pxJpegReadToCanvas(PictureSource source);
Owned<pxImage> pxImageCreateFromJPEGCtx(pxIOCtx& context);
inline Owned<pxImage> pxImageCreateFromJPEG(std::FILE* file) { return pxJpegReadToCanvas({.file = file}); }
inline Owned<pxImage> pxImageCreateFromJPEGPtr(const void* data, int32_t size) {
  return pxJpegReadToCanvas({.data = data, .size = size});
}

// These answer 0, E00_NO_DATA, or E00_FATAL_ERROR for every other failure.
Result JpegToDib(PictureDib& dib, PictureSource source);
Result JpegToRawRGBA(RawPicture& picture, PictureSource source);

// The size in the header, read without decoding: 0, E00_NO_DATA, or E00_FATAL_ERROR for a header that does
// not read.
Result GetJpegSize(PictureSource source, uint32_t& width, uint32_t& height);

// The size in the header of a regular file; either output may be null. Prints no failure. Answers 0,
// E00_INVALID_NULL_ARG, E00_FILE_READ_ERROR, E00_FILE_INVALIDTYPE_ERROR, or a code above kJpegErrorBase.
Result GetJpegFileSize(const char* path, uint32_t* width, uint32_t* height);

}  // namespace kx
