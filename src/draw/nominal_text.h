// A text's extent as every device lays it out alike: from its font's height and the nominal advances of its
// characters, never from a device's own rasteriser. The decisions that change what a chart draws (the size a
// fitted font takes, which labels show, whether a label stands inside or outside) are taken on this measure,
// so that the bitmap, cairo and vector devices draw the same chart; each still draws with its own rasteriser.
//
// Six lengths of a line serve six kinds of decision, and a new decision takes the one of its kind:
// - nominalTextExtent (and nominalLabelLines, its lines): the unrounded nominal advances. How a label
//   breaks over lines and whether each line keeps within its width, the size a fitted font takes, and the
//   bands by which labels give way to one another (ShownLabels::inked and its kin in label_placement.h),
//   which count the narrow letters no wider than the raster devices set them at the widest (inkedAdvance).
// - wholePixelLength: each nominal advance rounded to a whole device unit, as long as a raster device sets
//   the line at a small size where that is longer than the advances: the bound for "may not overlap or run
//   past" on a raster device. A data label's span against
//   the plot's ends, a fitted label against the end of its box, the width of a pie's title lines. It rounds
//   as the advances do and not as a raster device may, which sets a text at a whole number of pixels high
//   and can so set a narrow sign a pixel wider still.
// - wholePixelBound: the advances rounded at the height at which the raster devices set the font, a whole
//   number of pixels: the band of a data label against its neighbours (ShownLabels::inkedOnWholePixelsFrom),
//   which keep a whole space of their font apart besides.
// - faceLength: the common faces' own advances, rounded: about as long as every device draws the line, so
//   the measure of "fits or is cut": whether a name beside a vertical category axis stands whole on one
//   line in its cell, or a word of it longer than the cell by the splitter's measure on a line of its own,
//   and where it is cut (cutToCell), and whether a turned category name breaks over lines (turnedLabelWraps).
//   It counts narrow letters as narrow as the faces draw them, where the others count every small letter as
//   wide as the widest, but for the narrow letters of the bands.
// - scaleLabelLength (and scaleLabelAdvances, unrounded): the common faces' advances, regular or bold
//   whichever is wider but never wider than the nominal advance, the narrow letters as the bands count them
//   (inkedAdvance), each rounded to a whole device unit: the band by which a level label of a scale gives
//   way to its neighbours along its line (ShownLabels::inkedOnScale). It is as long as wholePixelLength for
//   digits and signs, and no longer than it for letters, which it counts about as wide as the devices draw
//   them, so that month names a space and a half apart are not judged to overlap.
// - faceReach: the longer of faceLength and the faces' advances as they are, unrounded, as the vector device
//   sets them: no shorter than any device draws the line, the bound for "fits or is cut" where a text cut to
//   its room must keep within it on every device, as a name beside a vertical category axis in its cell, and
//   a table's texts in their cells, whose fitted sizes it decides too (FitMeasure::faceReach).
#pragma once

#include <cstdint>

#include "kxsdk/instances.h"

namespace kx {

// In device units.
struct NominalExtent {
  int32_t width = 0, height = 0;
};

// The font's height in device units, and the height of one of its lines: the ascent and descent of the
// common sans faces, a little more than the height.
double nominalEm(const DrawEnv* env, const FontInst& font);
// The same for a font of height `em` (virtual units, which measure heights).
double nominalEm(const DrawEnv* env, int16_t em);
int32_t nominalLineHeight(const DrawEnv* env, const FontInst& font);
// The same height unrounded.
double nominalLineAdvance(const DrawEnv* env, const FontInst& font);
// The furthest apart that a device sets two lines of the font (device units): the vector device sets them a
// nominal advance apart, cairo that advance rounded up to a whole pixel, and the bitmap the faces' ascent and
// descent each rounded up at the whole number of pixels high at which it sets the font, which at small sizes
// is a pixel more (8 pixels for a font of 5.8, whose advance is 6.7).
double furthestLineStep(const DrawEnv* env, const FontInst& font);

// The text level, broken at line feeds and, when `limit` (device units) is positive, after the blanks that
// keep each line within it, as every device breaks a label (nominalLabelLines); a word longer than the limit
// ends its line at its next blank, or with `breakWords` is broken where it reaches the limit. The widest line
// and the lines' height together.
NominalExtent nominalTextExtent(const DrawEnv* env, const FontInst& font, const char* text, int32_t limit = 0,
                                bool breakWords = false);

// The width of the text's widest word, in device units: its lines broken after every blank, as a limit of
// one device unit, which no word keeps within, breaks them (nominalTextExtent).
int32_t nominalWidestWord(const DrawEnv* env, const FontInst& font, const char* text);

// The width of the text's first word, in device units: from its first character that is not a blank to the
// next blank or line feed (nominalTextExtent).
int32_t nominalFirstWord(const DrawEnv* env, const FontInst& font, const char* text);

// The length of the text's longest line as a device that sets each character on whole pixels draws it: each
// nominal advance rounded to the nearest whole device unit. The same for a font of height `em` (virtual
// units, which measure heights).
int32_t wholePixelLength(const DrawEnv* env, const FontInst& font, const char* text);
int32_t wholePixelLength(const DrawEnv* env, int16_t em, const char* text);

// The length of the text's longest line for a band of a scale's label (scaleLabelAdvances, each rounded to
// the nearest whole device unit), for a font of height `em` (virtual units, which measure heights).
int32_t scaleLabelLength(const DrawEnv* env, int16_t em, const char* text);
// The advances of the text's characters for that band together, unrounded, in thousandths of its font's
// height.
double scaleLabelAdvances(const char* text);

// The same, its narrow letters counted as the bands count them (inkedAdvance), at the font's height rounded
// up to whole pixels where it lies less than half a pixel below them, as the raster devices set a font at a
// whole number of pixels high, for a font of height `em`: as long as the bitmap device sets the line, or at
// the most a pixel shorter.
int32_t wholePixelBound(const DrawEnv* env, int16_t em, const char* text);

// The length of the text's longest line as the common sans faces advance its characters, each advance
// rounded to the nearest whole device unit: about as long as the devices draw it, where wholePixelLength
// counts every small letter as wide as the widest of them.
int32_t faceLength(const DrawEnv* env, const FontInst& font, const char* text);

// The longer of the text's longest line by faceLength and as the common sans faces advance it unrounded,
// rounded up to a whole device unit: a line no longer than a room by this keeps within it on every device.
int32_t faceReach(const DrawEnv* env, const FontInst& font, const char* text);
// The same before it is rounded up: where the lowest ink of a turned line may stand between whole units.
double faceReachUnrounded(const DrawEnv* env, const FontInst& font, const char* text);

// The longer of faceReach and the faces' advances, each rounded to a whole device unit, at the font's height
// rounded to whole pixels where that is taller, as the raster devices set a font: at 6.6 pixels they set it
// at 7, and a name that keeps within its room by faceReach at 6.6 may stand 4 pixels past it on the bitmap
// and on cairo at 7.
int32_t wholePixelFaceReach(const DrawEnv* env, const FontInst& font, const char* text);

// The same as it reads on the page: a text turned by a quarter is as wide as its lines are high together.
NominalExtent nominalTurnedExtent(const DrawEnv* env, const FontInst& font, const char* text);

}  // namespace kx
