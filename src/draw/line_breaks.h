// Breaking a label over lines by a measure of its own, and keeping a number off a line of its own.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "draw/generic/wrap.h"
#include "kxsdk/instances.h"

namespace kx {

// How long a part of a label stands on one line, in device units.
using LineMeasure = int32_t (*)(const DrawEnv*, const FontInst&, std::string_view);

// The two measures of a part of a label on one line: by the splitter's measure, which every device breaks a
// label on (splitterWidth), and as far as the raster devices ink it, no shorter than any device sets it, the
// length by which a label on one line is cut (inkedReach).
int32_t splitterWidth(const DrawEnv* env, const FontInst& font, std::string_view part);
int32_t inkedReach(const DrawEnv* env, const FontInst& font, std::string_view part);

// The lines of a label broken after blanks so that each stands within `room` device units by `measure`,
// and at its own line feeds: a line takes its first word whatever its length, and each next word that keeps
// it within the room. The width of each line is its measure.
NominalLines linesWithin(const DrawEnv* env, const FontInst& font, const char* text, int32_t room,
                         LineMeasure measure);

// Whether a line reads as a number alone: a digit and no letter ("7", "0.5 ...").
bool numberAlone(std::string_view line);

// Whether a line carries nothing of a name but what a cut leaves: signs alone, or one word of at most two
// letters or digits before the cut mark ("(...", "h..." of "hall"), a piece that reads as no word.
bool cutLeavesNothing(std::string_view line);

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

// The words of a line, parted by blanks.
std::vector<std::string_view> wordsOf(std::string_view line);

// Whether a number is followed by a word that it counts, read as its unit: a word, where the number closes
// no phrase of its own with a comma or the like ("168, broth") and the word is no number and no joining word
// ("7 and above"). A year after a word names no quantity where no word that it counts follows it: "4 March
// 2026 (mg/l)" reads as a date and a unit, not as 2026 mg/l, and "Pump 1500 rpm" as a speed. `previous` is
// the word before the number, empty where it starts the name.
bool followedByAWord(std::string_view previous, std::string_view number, std::string_view next);

// Each break of a text into two lines at a run of blanks, from the shortest first line on, that keeps its
// numbers with their words, each line's width by `measure`; none for a text with a line feed of its own.
std::vector<NominalLines> soundTwoLineBreaks(const DrawEnv* env, const FontInst& font, const char* text,
                                             LineMeasure measure);

// The lines of a text broken within `room` by `measure`, keeping its numbers with their words where the
// room holds them: two lines that leave a number alone on the second ("Region" over "1"), part a number from
// its unit ("Hollin Edge, single 4.2" over "MW turbine", "Kiln 2 at 1,100 deg" over "C"), part a capitalised
// name from its number ("Unit" over "7 distribution...", "Phase 1 feeder, Line" over "2 tunnel") or part a
// year from its date become the two within the room that keep them, the first as long as such a break allows,
// where there are such; over three lines or more, a line that ends in a number whose unit starts the next
// gives the number to that line; and a last line of a number alone takes the word before it
// (keepingTheLastNumber), as does a last line of signs and the cut mark alone ("4 March 2026" over "(..."),
// which no break of two lines leaves. A phrase in brackets after a number is no unit of it ("flux index 250"
// over "(October 2003)" stays).
NominalLines keepingNumbersWithTheirWords(const DrawEnv* env, const FontInst& font, const char* text,
                                          const NominalLines& lines, int32_t room, LineMeasure measure);

// Whether a line of `lines` ends in a number whose unit starts the next line, as the lines of a name that
// the room does not let keep them stand ("Circulation pump 2900" over "rpm, motor bearing..."), or in a
// degree whose scale starts it ("(deg" over "C)"); the number of a name before it has no unit ("Bay 14" over
// "loading doors").
bool partsANumberFromItsUnit(const char* text, const NominalLines& lines);

// Whether a word may be a unit's symbol or a date's month after a number: a month, a word of at most three
// characters, or one that holds a digit, a slash, a sign past ASCII or a capital after its first letter
// ("MW", "rpm", "kWh", "m3/h", "°C", "July"); "litres" and "east" are words of their own.
bool mayBeASymbol(std::string_view word);

// The lines with each number that ends a line and whose unit starts the next given to that line ("Monthly
// repayment of a 250,000" over "EUR mortgage" becomes "Monthly repayment of a" over "250,000 EUR mortgage"),
// and a degree with its scale ("March 2026 (deg" over "C)" becomes "March 2026" over "(deg C)"),
// where it then stands within `room` by `measure`; the other breaks stand, a year or a number alone on a line
// of its own too. A name parted from its number ("Unit" over "7 distribution warehouse") goes down to it, the
// lines after it broken again from the name, into at most one line more than there were.
NominalLines keepingUnitsWithTheirNumbers(const DrawEnv* env, const FontInst& font, const char* text,
                                          NominalLines lines, int32_t room, LineMeasure measure);

// The lines with a date's year kept with its month, and its day with both: a line that starts with a year
// after a line that ends in a month ("each district, week of 6 July" over "2026 (bar)") takes the month from
// it, and the day before the month where there is one ("each district, week of" over "6 July 2026 (bar)"),
// and a line that starts with a month after a line that ends in its day takes the day ("since" over "14
// February 2024"), where the line then stands within `room` by `measure`; otherwise the lines stand as they
// were.
NominalLines keepingDatesWhole(const DrawEnv* env, const FontInst& font, const char* text, NominalLines lines,
                               int32_t room, LineMeasure measure);

}  // namespace kx
