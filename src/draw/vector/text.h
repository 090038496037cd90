// The vector device's fonts, measures and line breaking.
#pragma once

#include <optional>
#include <string_view>

#include "draw/vector/device.h"
#include "runtime/function_ref.h"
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

// Where the run [a, b) of the text is best cut in two: the blanks that open or close it left aside, the blank
// nearest its middle (the right side first at equal distance), answered as the first blank of its run, that
// is the end of the word before it; b, so trimmed, when the run holds no blank.
size_t VecMiddleBreak(std::string_view text, size_t a, size_t b);

// Cuts the paragraph [start, end) of the text into lines that `fits` passes, appended to `lines` until they
// hold kMostLabelLines: each line is found by halving the rest of the paragraph at its middle blanks, at most
// ten times, and keeps the longest run that fitted; a word that fits in no run stands on a line of its own.
// Blanks after a line open no other. Each line is sized by `measure`. A label's lines are VecWrapLines',
// which breaks where every device does: this cutting would break otherwise where a label is not wrapped, ends
// in a cut mark, or holds a line of blanks alone.
void VecWrapParagraph(std::string_view text, size_t start, size_t end,
                      FunctionRef<bool(std::string_view)> fits, FunctionRef<Point(std::string_view)> measure,
                      Vector<TextLine>& lines);

// The lines that every device breaks a label into (nominalLabelLines): at line feeds and, with `wrap`, after
// the blanks that keep each within `widthLimit`; each measured through the primitives.
Vector<TextLine> VecWrapLines(DrawEnv& env, const FontInst* font, std::string_view text, int32_t widthLimit,
                              uint16_t wrap);

}  // namespace kx
