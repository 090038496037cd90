// Telling pictures apart, and reading one of any type.
#pragma once

#include "draw/bitmap/canvas/codecs/png_codec.h"
#include "graph/families/document.h"

namespace kx {

// By the first bytes. A file is rewound afterwards.
PictureType sniffPictureType(PictureSource source);

inline PictureSource sourceOf(const PictureEntry& entry) {
  return {.data = entry.data.data(), .size = std::ssize(entry.data)};
}

// The stored type, or what the bytes show when there is none.
PictureType pictureTypeOf(const PictureEntry& entry);

// Null for a type that has no reader, and on any failure.
Owned<pxImage> readPictureToCanvas(PictureType type, PictureSource source, PngCanvasKind pngKind);

// Answers E00_NOT_IMPLEMENTED for any type but GIF, JPEG, PNG and BMP; else what that type's reader does.
Result readPictureToDib(PictureType type, PictureSource source, PictureDib& dib);

}  // namespace kx
