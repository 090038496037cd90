// Paragraphs as every device lays them out: greedy lines of whole characters, at most four, full where the
// nominal measure of the text that every device shares says so, each then measured by the device's
// GetStringDimensions.
#pragma once

#include <cstdint>

#include "kxsdk/device_procs.h"
#include "kxsdk/geometry.h"
#include "kxsdk/instances.h"
#include "runtime/memory.h"

namespace kx {

inline constexpr int kMostParagraphLines = 4;

struct ParagraphLine {
  String text;                    // Without its line feed.
  int32_t width = 0, height = 0;  // Device units.
};

// The lines of a paragraph in a box |width| device units wide, with the font already selected on the
// device. A line feed ends its line; a line that is full ends before the character that overflows it, except
// that the first line gives its last word to the second when that word fits there. A line of one character
// is never broken. Throws std::bad_alloc.
Vector<ParagraphLine> layOutParagraph(DrawEnv& env, const FontInst& font, const char* text, int32_t width,
                                      int maxLines = kMostParagraphLines);

// Where line `index` of a paragraph starts in the device rectangle: x by the font's horizontal alignment,
// y as many steps below the rectangle's top as the line's number (1 for the first), a step being the
// line's measured height but at least `lineHeight`, so that descenders cannot run into the next line.
Point paragraphLineStart(const FontInst& font, const Rect& r, const ParagraphLine& line, size_t index,
                         int32_t lineHeight);

}  // namespace kx
