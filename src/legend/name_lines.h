// Where the names of a side legend narrowed to two lines break: a number stays with its word.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "draw/generic/wrap.h"
#include "kxsdk/instances.h"

namespace kx {

// The lines of a legend name at `width` device units, by the measure on which every device breaks texts
// (nominalLabelLines), where a break would leave a number alone on the second line ("Region" over "1") or
// part a number from the word after it, read as its unit ("2.0 MW, 90" over "m rotor"): on the two lines
// within the width that keep them together, the first as long as such a break allows, where there are such;
// else as every device breaks the text, save that a last line of a number alone ("21700 NMC cell at" over
// "0.5 ...") takes the word before it, and a line of a name of three lines or more that ends in a number
// gives it to the next line where that starts with its unit, each where the width holds the line.
NominalLines nameLines(const DrawEnv* env, const FontInst& font, const char* text, int32_t width);

// The lines of a legend name at `width` device units as far as the raster devices ink them
// (wholePixelFaceReach), broken after blanks, and keeping its numbers with their words as nameLines does: a
// device that draws the name on these lines, not breaking them again, inks each within the width, with a
// last line of a number alone, or a number parted from its unit, moved as nameLines moves them. The width of
// each line is that reach.
NominalLines inkedNameLines(const DrawEnv* env, const FontInst& font, const char* text, int32_t width);

// Whether a cut of a name after its first `kept` bytes falls within the word after a number, read as its
// unit, and keeps a piece of it short enough to read as another unit: "EV charger, 11 k..." of "11 kW" reads
// as eleven thousand, where "2.0 lit..." reads as the litres it is cut from.
bool cutsAUnit(std::string_view name, size_t kept);

// Whether a cut drops a piece of a word after a name's second (legendCut), or keeps it. A legend is placed,
// and a copy finds the cut it was placed with, on names that keep them: dropped, they would make the names
// narrower at the lengths that cut such a piece than at the lengths round them, and the lengths and widths
// found would no longer be those the names held before (at 320 by 240 the roadside monitors read "Wenlock"
// over "Edge rural...", where they read "Wenlock Edge" over "rural backg..."). The names drawn drop them.
enum class LaterPieces { dropped, kept };

// A series name as a legend shows it cut to `length` characters with `suffix` (TruncateString), cut back
// to the word before where the cut would end in what reads as nothing or as another number: a piece of one
// or two letters of a word ("Air-to-water he...", which broke as "Air-to-water" over "he...", where no word
// could come down to the piece; "Relative humidity, Z..." of "Zone"), or a number whose unit's symbol it
// cuts off ("EV charger, 11 ..." of "11 kW"; "1.2 ..." of "1.2 litres" stays). A piece of three letters or
// more stays ("rural backg..."). The name cut back keeps a letter, and no other of `names` starts with what
// it keeps, so that the names still read apart ("Pump 1 ..." and "Pump 2 ..." stay).
std::string legendCut(const std::string& name, uint16_t length, const char* suffix,
                      const std::vector<std::string>& names, LaterPieces later);

// The least width, in device units, at which a name stands on two lines that keep its numbers with their
// words (nameLines); 0 for a name of a line feed, or of no such break.
int32_t soundTwoLineWidth(const DrawEnv* env, const FontInst& font, const char* text);

}  // namespace kx
