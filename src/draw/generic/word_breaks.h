// Words too wide for their line, broken where they must be: for texts that would otherwise run off the page.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "kxsdk/device_procs.h"
#include "kxsdk/instances.h"
#include "runtime/memory.h"

namespace kx {

// The text with a line feed put into every word that the device measures wider than |width| device units,
// after as many of its characters as fit on that line, at least one. Blanks and line feeds are kept, so a
// device's wrapping then breaks the rest of the text where it always does. Throws std::bad_alloc.
String breakLongWords(DrawEnv* env, const FontInst* font, std::string_view text, int32_t width);

// The same by the caller's measure: `fits` says whether a piece of a word stands on one line.
String breakLongWords(std::string_view text, const std::function<bool(std::string_view)>& fits);

}  // namespace kx
