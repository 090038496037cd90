// How large a label is: measured through the device when the draw environment asks for exact text, else
// estimated from its font's size without measuring.
#pragma once

#include <cstdint>

#include "draw/env.h"

namespace kx {

// A label's size in virtual units.
struct LabelSize {
  int32_t width = 0, height = 0;
};

// The labels' size as FastDimEstimate estimates it without measuring, in full: the longest label's length in
// bytes times a third of the font's size (truncated) across, the font's size down. FastDimEstimate keeps the
// low 16 bits of each.
struct EstimatedSize {
  int64_t width = 0;
  int16_t height = 0;
};
EstimatedSize estimatedLabelSize(const char* const* labels, const FontInst& font);

// One unbroken line, by Get1LabelDimensions or Fast1DimEstimate. A positive `cap` bounds the measured size
// (and is the answer when the device cannot measure), never the estimate.
LabelSize labelSize(DrawEnv* env, const char* text, const FontInst* font, int16_t cap = 0);

// A text wrapped at `widthLimit` virtual units, by Get2DTextSizeVirtual; the estimate neither wraps nor
// limits.
LabelSize wrappedLabelSize(DrawEnv* env, const char* text, const FontInst* font, uint16_t widthLimit);

// labelSize without a cap, each side saturated to 16 bits.
void measureLabel(DrawEnv* env, const char* text, const FontInst& font, int16_t& w, int16_t& h);

}  // namespace kx
