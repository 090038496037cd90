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

// The entry's picture with the transparency kept beside its DIB; null as readPictureToCanvas.
Owned<pxImage> readStoredPictureToCanvas(const PictureEntry& entry, PngCanvasKind pngKind);

// The opacity of each pixel of a picture file, rows from the top, when some pixel is not opaque; empty for an
// opaque picture, for a type without transparency and on any failure. A file is read from where it stands
// and left there.
Vector<uint8_t> readPictureAlpha(PictureType type, PictureSource source) noexcept;

// Gives every fully transparent pixel of a true-colour canvas one colour, invisible white, and makes it the
// canvas's transparent colour, so that copies and tiles leave those pixels out as they do a GIF's.
void keyFullyTransparentPixels(pxImage& canvas);

// Answers E00_NOT_IMPLEMENTED for any type but GIF, JPEG, PNG and BMP; else what that type's reader does.
Result readPictureToDib(PictureType type, PictureSource source, PictureDib& dib);

}  // namespace kx
