// The text that a text box annotation draws and is measured by.
#pragma once

#include "kxsdk/instances.h"
#include "runtime/memory.h"

namespace kx {

// The text of a text box with the virtual box `box`, each word longer than a line of the box broken over
// lines where it reaches the line's end, but for a number, whose parts would read as other numbers; the text
// as it stands without a font.
String textBoxText(const DrawEnv* env, const FontInst* font, const char* text, const Box& box);

}  // namespace kx
