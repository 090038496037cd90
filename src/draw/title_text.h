// How a chart title's text stands as its font turns it, and how high it stands by the measure that every
// device takes alike.
#pragma once

#include <cstdint>

#include "kxsdk/instances.h"
#include "runtime/memory.h"

namespace kx {

// A chart title takes at most this share of the page's height; a longer one ends in the mark.
inline constexpr int kTitleRoomShare = 4;

// Whether a chart title's font turns it (a stacked title stands level).
bool titleTurned(const FontInst& font);

// The width within which a chart title's lines are broken, in virtual units: a turned title's so that each
// line, turned, rises no higher than a title's room.
int32_t titleBreakWidth(const FontInst& font);

// The width and height, in virtual units, that a title of the level size `width` by `height` (virtual
// units) takes as its font turns it; turned on the device, whose pixels may be of another aspect.
struct TitleExtent {
  int32_t width = 0, height = 0;
};
TitleExtent turnedTitleExtent(const DrawEnv* env, const FontInst& font, int32_t width, int32_t height);

// The font by which a footnote's band is laid out, cut and broken: level, for a footnote stands along the
// picture's foot, and turned upright within that band it took half the height of the plot at 800 by 600.
FontInst footnoteLayoutFont(const FontInst& font);

// Whether a footnote's font turns it upright, reading up the picture: such a footnote keeps its band at the
// foot and stands, on one line, in a column of its own at the picture's left, beside the plot.
bool footnoteUpright(const FontInst& font);

// The font a footnote is drawn in: its own where it stands upright, level or stacked, else level. Turned by
// another angle about its box's corner at the picture's foot, it ran over the plot (45 degrees) or off the
// picture (180 and 270 degrees), and no room beside the plot holds it.
FontInst footnoteDrawnFont(const FontInst& font);

// The title's lines as every device draws them: the text with a line feed in place of the blanks after which
// it breaks within `width` (virtual units) by the nominal measure, so that a device that wraps it in a box as
// wide as its lines sets the same words on each. The breaks keep a number with its unit and a date whole
// ("week of" over "6 July 2026 (bar)", not "week of 6 July" over "2026 (bar)"); a year or a number after a
// phrase may start a line ("Daily mean discharge, 2021 to" over "2024"). Every other character stands as it
// was, the blanks that start the text or follow a line feed of its own too.
String titleLinesWithin(const DrawEnv* env, const FontInst& font, const char* text, int32_t width);

// The height in device units of a chart title's text broken within its width limit into the lines every
// device draws (titleLinesWithin) and turned by its font, by the nominal measure of the text that every
// device takes alike.
int32_t nominalTitleHeight(const DrawEnv* env, const FontInst& font, const char* text);

}  // namespace kx
