// Fitting a font to its texts: the largest size at which they pass a test of the caller's, found by halving
// the sizes, and the least readable size that a shrinking label goes down to.
#pragma once

#include <cstdint>
#include <optional>

#include "kxsdk/instances.h"
#include "runtime/numeric.h"

namespace kx {

// The least readable size of a label, in hundredths of a point: labels that shrink to fit go no smaller.
inline constexpr int kLeastReadablePointSize = 600;

// The size in the font's own units at which a label of `size` (the font at its point size) stands at the
// least readable point size; a font no larger than that keeps `size`.
inline int16_t leastReadableSize(const FontInst& font, int16_t size) {
  return font.pointSize > kLeastReadablePointSize
             ? static_cast<int16_t>(size * kLeastReadablePointSize / font.pointSize)
             : size;
}

// The font at exactly the least readable point size, its size in its own units scaled with it; a font of no
// known point size is kept as it is.
inline FontInst fontAtLeastReadableSize(const FontInst& font) {
  FontInst least = font;
  if (font.pointSize == 0) return least;
  least.size = saturate<int16_t>(font.size * kLeastReadablePointSize / font.pointSize);
  least.pointSize = kLeastReadablePointSize;
  return least;
}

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

// What a fitted label's length is judged by.
enum class FitMeasure {
  // The nominal measure, then stepped down until the label's length with every character set on whole
  // pixels holds too: for a label whose box may end at the picture's edge.
  wholePixels,
  // The common faces' reach (faceReach), no shorter than any device draws the line, so that a text that
  // fits its room keeps within it on every device: for a text in a cell, which keeps it clear of the
  // picture's edge by its margins. Where the search stepped down past a size, the size between the two
  // steps that the label fits at the largest is taken, as the whole-pixel steps leave a text up to a pixel
  // smaller than its room holds.
  faceReach,
};

// The labels' best fit in a box of `*width` by `*height` virtual units, as FindLabelBestFit finds it: the
// largest size from an estimate down at which the widest label fits by the `measure`.
void fitLabelsToBox(DrawEnv* env, const char* const* labels, FontInst* font, uint16_t* width,
                    uint16_t* height, int16_t minimum, int16_t maximum, FitMeasure measure);

}  // namespace kx
