// The width limit within which a text is measured on one line.
#pragma once

#include <cstdint>

namespace kx {

// A width limit, in virtual units, that no text reaches: a text measured within it, unwrapped, stands on one
// line.
inline constexpr uint16_t kNoWidthLimit = 32000;

}  // namespace kx
