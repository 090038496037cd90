// The reader of X bitmap text files.
#pragma once

#include <cstdio>

#include "draw/bitmap/canvas/canvas.h"

namespace kx {

// A palette canvas of white (0) and black (1); null when the text is malformed or cut.
Owned<pxImage> pxImageCreateFromXbm(std::FILE* file);

}  // namespace kx
