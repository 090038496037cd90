// The vector device's fonts, measures and line breaking.
#pragma once

#include <optional>
#include <string_view>

#include "draw/vector/device.h"
#include "runtime/memory.h"

namespace kx {

// The most lines that a label is broken into.
inline constexpr size_t kMostLabelLines = 64;
// The longest run of a text that is measured or drawn at once, in bytes.
inline constexpr size_t kLongestRun = KX_TEXT_SIZE - 1;

struct TextLine {
  size_t offset = 0, length = 0;  // Bytes of the text.
  Point size{};                   // Device units.
};

// The size of a run of the text through the device's GetStringDimensions. Nothing for a length below 1.
Point VecMeasureRun(DrawEnv& env, const FontInst* font, std::string_view run);

// Where the ink of a text, in the font set last, begins and ends after the point that the device starts it
// from, in device units, as a renderer of the SVG writer's document sets it: the writer measures the inked
// width alone, which a renderer inks a glyph's bearing further on. Nothing for other primitives, whose ink
// is not known beyond their measure.
struct VecInkRun {
  double start = 0, end = 0;
};
std::optional<VecInkRun> VecTextInk(DrawEnv& env, const char* text);

// The lines that every device breaks a label into (nominalLabelLines): at line feeds and, with `wrap`, after
// the blanks that keep each within `widthLimit`; each measured through the primitives.
Vector<TextLine> VecWrapLines(DrawEnv& env, const FontInst* font, std::string_view text, int32_t widthLimit,
                              uint16_t wrap);

}  // namespace kx
