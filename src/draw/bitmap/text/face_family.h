// Which font file the raster device draws a font look with, and the family that the file names, for the
// devices that name their faces rather than open them.
#pragma once

#include "kxsdk/instances.h"
#include "runtime/memory.h"

namespace kx {

// The face name of a look; "Arial" when it has none.
const char* faceNameOf(const FontInst& font);

// The font file that the aliases give a look, or null; none when TrueType is off or the look asks for a
// built-in font.
const char* fontFileOf(const FontInst& font);

// The family name of the first file that a list of alternatives names ("a.ttf;b.ttc,1"), looked up as the
// raster device opens it; empty when none opens or FreeType cannot start. The last few answers are kept for
// the process, since opening a file costs more than drawing a small chart. Throws std::bad_alloc.
String fontFileFamily(const char* specification);

}  // namespace kx
