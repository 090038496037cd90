/*
 * Sizes a label in virtual units, with `exactTextMeasuring` choosing between the device's
 * measurement and the estimate. `measureLabel` goes through `labelSize` and narrows its answer.
 */
#include "draw/label_size.h"

#include <algorithm>
#include <cstring>

#include "kxsdk/drawing.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

LabelSize estimated(const char* text, const FontInst* font) {
  uint16_t w = 0, h = 0;
  Fast1DimEstimate(text, font, &w, &h);
  return {w, h};
}

}  // namespace

// `labels` must end in a null pointer; an empty list gives width 0 but still the font's height.
// The division comes first: seven bytes at size 10 give 7 * 3 = 21, not 23.
EstimatedSize estimatedLabelSize(const char* const* labels, const FontInst& font) {
  size_t longest = 0;
  for (const char* const* label = labels; *label; ++label) longest = std::max(longest, std::strlen(*label));
  return {int64_t(longest) * (font.size / 3), font.size};
}

LabelSize labelSize(DrawEnv* env, const char* text, const FontInst* font, int16_t cap) {
  if (!env->exactTextMeasuring) return estimated(text, font);
  // The cap goes in through the variables that bring the size back, so both are set before the
  // call.
  int16_t w = cap, h = cap;
  Get1LabelDimensions(env, text, font, &w, &h);
  return {w, h};
}

LabelSize wrappedLabelSize(DrawEnv* env, const char* text, const FontInst* font, uint16_t widthLimit) {
  if (!env->exactTextMeasuring) return estimated(text, font);
  uint16_t w = 0, h = 0;
  Get2DTextSizeVirtual(env, font, text, widthLimit, 1, &w, &h);
  return {w, h};
}

void measureLabel(DrawEnv* env, const char* text, const FontInst& font, int16_t& w, int16_t& h) {
  const LabelSize size = labelSize(env, text, &font);
  w = saturate<int16_t>(size.width), h = saturate<int16_t>(size.height);
}

}  // namespace kx
