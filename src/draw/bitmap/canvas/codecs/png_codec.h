// PNG files, through libpng. pxImagePNG is in kxsdk/images.h.
#pragma once

#include <cstdint>

#include "draw/bitmap/canvas/canvas.h"
#include "draw/bitmap/canvas/codecs/dib.h"
#include "draw/bitmap/canvas/codecs/picture_source.h"
#include "draw/bitmap/canvas/codecs/raw_rgba.h"
#include "kxsdk/images.h"

namespace kx {

// The kind of canvas to read a file into.
enum class PngCanvasKind { AsInFile = 0, Palette = 1, TrueColor = 2 };

// Null on any failure. A palette canvas has no transparency.
Owned<pxImage> pxPngReadToCanvas(PictureSource source, PngCanvasKind kind);
inline Owned<pxImage> pxImageCreateFromPNG(std::FILE* file, PngCanvasKind kind) {
  return pxPngReadToCanvas({.file = file}, kind);
}
inline Owned<pxImage> pxImageCreateFromPNGPtr(const void* data, int32_t size, PngCanvasKind kind) {
  return pxPngReadToCanvas({.data = data, .size = size}, kind);
}

// These answer 0, E00_NO_DATA, E00_FILE_READ_ERROR for a file shorter than the signature,
// E00_FILE_INVALIDTYPE_ERROR for another signature, E00_FATAL_ERROR for damaged data, or E00_MEM_ERROR.
// A DIB drops the transparency.
Result PngToDib(PictureDib& dib, PictureSource source);
Result PngToRawRGBA(RawPicture& picture, PictureSource source);

}  // namespace kx
