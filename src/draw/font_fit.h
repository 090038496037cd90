// The largest size of a font at which its texts pass a test of the caller's, found by halving the sizes.
#pragma once

#include <cstdint>
#include <optional>

#include "kxsdk/instances.h"

namespace kx {

// Gives the font the largest size from `lo` to `hi` at which `fits` (which measures with the font as it
// stands) holds, and answers whether there is one; when there is none the font takes `otherwise`.
template <class Fits>
bool fitFontSize(FontInst& font, int16_t lo, int16_t hi, int16_t otherwise, const Fits& fits) {
  std::optional<int16_t> best;
  while (lo <= hi) {
    const auto mid = static_cast<int16_t>(lo + (hi - lo) / 2);
    font.size = mid;
    if (fits()) {
      best = mid;
      lo = static_cast<int16_t>(mid + 1);
    } else {
      hi = static_cast<int16_t>(mid - 1);
    }
  }
  font.size = best ? *best : otherwise;
  return best.has_value();
}

}  // namespace kx
