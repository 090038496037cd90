// Breaking a label over lines by a measure of its own, and keeping a number off a line of its own.
#pragma once

#include <cstdint>
#include <string_view>

#include "draw/generic/wrap.h"
#include "kxsdk/instances.h"

namespace kx {

// How long a part of a label stands on one line, in device units.
using LineMeasure = int32_t (*)(const DrawEnv*, const FontInst&, std::string_view);

// The lines of a label broken after blanks so that each stands within `room` device units by `measure`,
// and at its own line feeds: a line takes its first word whatever its length, and each next word that keeps
// it within the room. The width of each line is its measure.
NominalLines linesWithin(const DrawEnv* env, const FontInst& font, const char* text, int32_t room,
                         LineMeasure measure);

// Whether a line reads as a number alone: a digit and no letter ("7", "0.5 ...").
bool numberAlone(std::string_view line);

// Moves the last word of line `index` to the start of the line after it, where that line keeps a word, no
// line feed of the label's own stands between the two, and the line after then stands within `room` by
// `measure`; false, the lines as they were, where it does not.
bool movedTheLastWordDown(const DrawEnv* env, const FontInst& font, const char* text, NominalLines& lines,
                          uint32_t index, int32_t room, LineMeasure measure);

// The lines with a last line of a number alone given the last word of the line before, where that line
// keeps a word and the last one then stands within `room` by `measure`: "Brackenbottom organic dairy,
// field" over "7" reads as a farm and a number, "Brackenbottom organic dairy," over "field 7" as a field.
// A number on the line before stays there ("Wk 12" over "2026"), and a line feed of the label's own stays
// where it is.
NominalLines keepingTheLastNumber(const DrawEnv* env, const FontInst& font, const char* text,
                                  NominalLines lines, int32_t room, LineMeasure measure);

}  // namespace kx
