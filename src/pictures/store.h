// Filling the entries of a graph's picture table. LoadPictureEntry, which decodes first, is in
// kxsdk/pictures.h.
#pragma once

#include "draw/bitmap/canvas/codecs/picture_source.h"
#include "graph/families/document.h"
#include "runtime/result.h"

namespace kx {

// Copies the bytes as they are; a null name is an empty one. Answers 0, or E00_NO_DATA, E00_FILE_READ_ERROR
// or E00_MEM_ERROR with the entry unchanged.
Result StorePictureData(PictureEntry& entry, const char* name, uint16_t used, PictureType type,
                        uint32_t flags, PictureSource source);

}  // namespace kx
