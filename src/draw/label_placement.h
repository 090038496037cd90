// The placement that goes with a label to the device: where it is turned and the box it may fill.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

#include "draw/nominal_text.h"
#include "graph/instances.h"
#include "kxsdk/device_procs.h"
#include "kxsdk/drawing.h"
#include "kxsdk/geometry.h"
#include "runtime/geometry/shapes.h"
#include "runtime/memory.h"
#include "runtime/numeric.h"

namespace kx {

// Every byte is set, since the record travels to hosts as detection data.
constexpr LabelPlacement labelPlacement(Point anchor, const Rect& deviceBox, uint16_t wrap) {
  return {.anchor = anchor, .box = deviceBox, .wrap = wrap, .linePitch = 0};
}

// The step from the top of one line of a label to the next that a device sets: the pitch that the placement
// gives, where it gives one, else the device's own line height `deviceLine`. A layout that counts a label's
// lines at one measure for every device passes that measure, so that each device's lines take the room
// counted for them: set at its own line height, a device whose line stands a pixel taller than the shared
// measure reached a pixel lower at every line.
constexpr int32_t lineStep(const LabelPlacement* placement, int32_t deviceLine) {
  return placement && placement->linePitch != 0 ? int32_t{placement->linePitch} : deviceLine;
}

// How high `count` lines stand when set `step` apart, the last as high as the device's line `deviceLine`.
constexpr int64_t linesHeight(int64_t count, int32_t step, int32_t deviceLine) {
  return count > 0 ? (count - 1) * step + deviceLine : 0;
}

// A label in a virtual box, turned about the box's top-left corner.
inline LabelPlacement labelPlacementFor(DrawEnv* env, const Box& virtualBox, uint16_t wrap) {
  Rect deviceBox = toRect(virtualBox);
  vdRect(env, &deviceBox);
  return labelPlacement({deviceBox.left, deviceBox.top}, deviceBox, wrap);
}

// Whether two labels' virtual boxes (y upward) cover one another; boxes that only touch do not.
constexpr bool labelsCover(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

// Nominal advances are counted in thousandths of a font's height.
constexpr int32_t kAdvanceUnits = 1000;

// The advance of a character in thousandths of its font's height, as the common sans faces give it: narrow
// signs, digits, small letters, and capitals and the rest, each no narrower than the face draws it. The
// letters wider than the rest of their kind count as wide as the face draws them, so that a label of such
// letters is not judged narrower than it stands: "W" is nearly a whole height wide. The signs of arithmetic,
// narrower than a capital, count as the face draws them, so that the exponent's "+" of "0.0E+00" does not
// judge the number wider than it inks by a space. Each class below lists its characters; a character of the
// first 128 that none lists advances as a capital.
struct AdvanceClass {
  const char* characters;
  int32_t advance;
};
inline constexpr int32_t kCapitalAdvance = 722;
inline constexpr AdvanceClass kAdvanceClasses[] = {
    {".,:; '|", 278},
    {"-()", 333},
    {"+<=>~", 584},
    {"W", 944},
    {"Mm", 833},
    {"%", 889},
    {"@", 1015},
    {"GOQ", 778},
    {"w", kCapitalAdvance},
    {"0123456789abcdefghijklnopqrstuvxyz", 556},
};

// The advances of the first 128 characters, by the classes above.
inline constexpr auto kAsciiAdvances = [] {
  std::array<int32_t, 128> advances{};
  advances.fill(kCapitalAdvance);
  for (const AdvanceClass& c : kAdvanceClasses)
    for (const char* p = c.characters; *p; ++p) advances[static_cast<unsigned char>(*p)] = c.advance;
  return advances;
}();

// A byte that continues a UTF-8 character adds nothing; a character beyond the first 128 counts as a square.
constexpr int32_t nominalAdvance(unsigned char c) {
  if ((c & 0xC0) == 0x80) return 0;
  if (c >= 0x80) return kAdvanceUnits;
  return kAsciiAdvances[c];
}

// The narrow letters, the capital "I" and the small "i", "j", "l", "f", "t" and "r", as wide as the raster
// devices set them at the widest: they round a font of 6 to 40 pixels to whole pixels and hint each letter
// to whole pixels, so that at 8.5 pixels an "I" stands 3 pixels wide and a bold "r" 4, a third or more wider
// than the faces draw them at large sizes, but still narrower than their nominal advances.
inline constexpr AdvanceClass kNarrowLetterAdvances[] = {{"Iijl", 353}, {"ft", 400}, {"r", 471}};

// The advance by which a character's ink is judged where labels give way (inkedAdvances): its nominal
// advance, but a narrow letter's as the devices set it at the widest, so that a name of them is not judged
// longer than it stands by half, nor shorter than any device draws it: "India" counted as a capital and four
// small letters stood a third longer than its ink, and gave way to a scale label some 8 pixels clear of it.
constexpr int32_t inkedAdvance(unsigned char c) {
  for (const AdvanceClass& narrow : kNarrowLetterAdvances)
    for (const char* p = narrow.characters; *p; ++p)
      if (static_cast<unsigned char>(*p) == c) return narrow.advance;
  return nominalAdvance(c);
}

// The advances by which a text's ink is judged (inkedAdvance) together, in thousandths of its font's height.
inline double inkedAdvances(const char* text) {
  double advances = 0;
  for (const char* c = text; c && *c; ++c) advances += inkedAdvance(static_cast<unsigned char>(*c));
  return advances;
}

// Half the length of a line whose characters advance `advances` thousandths of the font's height `em`.
inline double halfNominalLength(double advances, double em) { return advances * em / (2 * kAdvanceUnits); }

// Half the height of the band that the digits and capitals of a line ink, three quarters of its font's
// height `em`.
template <class T>
constexpr T halfInkedHeight(T em) {
  return em * 3 / 8;
}

// Whether a text holds a space between two of its words.
inline bool holdsWordSpace(const char* text) {
  if (!text) return false;
  const char* first = text + std::strspn(text, " ");
  const char* space = std::strchr(first, ' ');
  return space && space[std::strspn(space, " ")] != '\0';
}

// Whether any of `n` texts does.
inline bool holdsWordSpace(const char* const* texts, int n) {
  return texts && std::any_of(texts, texts + std::max(n, 0), [](const char* t) { return holdsWordSpace(t); });
}

// Two neighbouring labels of one scale that stand side by side on a line keep clear between them at least a
// space of their font, so that "10 12 14" does not read as one number "101214"; where either of them holds a
// space between its own words, two spaces, so that the gap between two labels is wider than the gaps within
// one and "Q1 2026 Q2 2026" reads as two labels rather than four words.
// The clear itself, in the units of the font's height `em`.
inline double scaleLabelSpace(double em, bool wordSpaced) {
  return em * (wordSpaced ? 2 : 1) * nominalAdvance(' ') / kAdvanceUnits;
}

// The clear in virtual units as widths measure them, for the font height `em` (virtual units, which
// measure heights).
inline int32_t scaleLabelGap(const DrawEnv* env, int16_t em, bool wordSpaced) {
  const double wide = dvfScaleWidth(env, vdfScaleHeight(env, saturate<int16_t>(std::abs(int32_t{em}))));
  return saturate<int32_t>(std::ceil(scaleLabelSpace(wide, wordSpaced)));
}

// Half a space of the font (scaleLabelGap, rounded up), for a text that keeps it at either side: two such
// texts side by side, a table's values in neighbouring cells or the labels of neighbouring funnels, then
// stand a space apart, as written numbers do.
inline int32_t scaleLabelHalfGap(const DrawEnv* env, int16_t em) {
  return (scaleLabelGap(env, em, false) + 1) / 2;
}

// The lead that a label keeps from those above and below it where nothing else parts them, as a radial
// scale's labels over the plot do: a space of its font, as along its line (scaleLabelGap), in the virtual
// units that measure heights, for the font height `em`.
inline int32_t scaleLabelLead(int16_t em) {
  return saturate<int32_t>(std::ceil(scaleLabelSpace(std::abs(double(em)), false)));
}

// Level text: no orientation, or turned by an angle of 0.
inline bool isLevel(const FontInst& font) {
  return font.orientation == 0 || (font.orientation == KX_TEXT_TURNED_BY_ANGLE && font.angle == 0);
}

// The gap that a value label keeps along its line from the labels beside it, as a scale's labels do
// (scaleLabelGap), where its text stands level; a turned one keeps none, since labels turned side by side
// stand across their lines rather than along them.
inline int32_t valueLabelGap(const DrawEnv* env, const FontInst& font, const char* text) {
  return isLevel(font) ? scaleLabelGap(env, font.size, holdsWordSpace(text)) : 0;
}

// The space that a data label turned by a quarter keeps from the labels beside it, across its lines (across
// the page, `gap`) as along them (up it, `lead`): a space of its font, as a turned scale's labels keep, where
// two bars' values turned side by side a pixel apart read as one number. The raster devices set its glyphs
// up to a pixel beyond its band, so a space less a pixel left "3884" a pixel from "2964" on the bitmap.
struct TurnedLabelSpace {
  int32_t gap, lead;
};
inline TurnedLabelSpace turnedLabelSpace(const DrawEnv* env, int16_t em) {
  return {scaleLabelGap(env, em, false), scaleLabelLead(em)};
}

// The share of a slot `slot` wide (virtual units) that the widest level label of a scale may fill, with the
// labels of the slots beside it as wide: `share` at most (the label fit ratio), and no more than leaves the
// gap between neighbours at the font height `em`.
inline double levelLabelShare(const DrawEnv* env, int32_t slot, double share, int16_t em, bool wordSpaced) {
  if (slot <= 0) return share;
  return std::max(0.0, std::min(share, 1.0 - double(scaleLabelGap(env, em, wordSpaced)) / slot));
}

// The characters whose ink reaches below the band that a line's digits and capitals ink: brackets, commas,
// the bar, the underscore and the tails of some small letters.
inline constexpr const char* kTailedCharacters = "()[]{},;|_gjpqy";

// How far below that band the tails of a text reach, for its font's height `em`: a fifth of the height where
// the text holds a tailed character, else nothing.
template <class T>
T tailsBelow(const char* text, T em) {
  return text && std::strpbrk(text, kTailedCharacters) ? em / 5 : T{0};
}

// A label's band (virtual units, y upward) reaching down to the tails of its text, for the font height `em`:
// two such labels one over the other then give way where their ink would meet.
inline Box withTails(Box band, const char* text, int16_t em) {
  band.bottom = saturate<int16_t>(int32_t{band.bottom} - tailsBelow(text, std::abs(int32_t{em})));
  return band;
}

// A label of font height `em` whose box, `height` high in the same units, holds more than two heights is
// broken over lines.
inline bool brokenOverLines(double height, double em) { return height > 2 * std::abs(em); }
// The same of a box and a font height in virtual units.
inline bool brokenOverLines(const Box& box, int16_t em) {
  return brokenOverLines(distanceBetween(box.top, box.bottom), em);
}

struct ScaleBand;

// The labels shown so far, among which a label that would cover one gives way. A label is judged by the
// band that the digits and capitals of its line ink about the middle of its box, from its font's height:
// three quarters of the height high (or the box's height, should a device measure the line lower), and as
// wide as the advances by which its characters' ink is judged (inkedAdvances). So the leading above and below
// a line, which neighbours may share, stays out, and so does each device's own measure of the text, which
// would make one device leave out a label that another shows.
class ShownLabels {
 public:
  // The band by which the label of font height `em` (virtual units, which measure heights) in `box` is
  // judged on the device; a box that holds a text broken over lines (brokenOverLines) is taken as it stands.
  static Box inked(const DrawEnv* env, const Box& box, const char* text, int16_t em) {
    return inkedBy(env, box, inkedAdvances(text), em);
  }
  // The same for a line whose characters advance `advances` thousandths of its font's height together.
  static Box inkedBy(const DrawEnv* env, const Box& box, double advances, int16_t em) {
    if (brokenOverLines(box, em)) return box;
    em = saturate<int16_t>(std::abs(int32_t{em}));
    // The same height in the virtual units that measure widths.
    const double wide = dvfScaleWidth(env, vdfScaleHeight(env, em));
    const int32_t x = (int32_t{box.left} + box.right) / 2, y = (int32_t{box.top} + box.bottom) / 2;
    const int32_t halfWidth = saturate<int32_t>(halfNominalLength(advances, wide));
    const int32_t halfHeight =
        std::min<int32_t>(halfInkedHeight(int32_t{em}), distanceBetween(box.top, box.bottom) / 2);
    return {saturate<int16_t>(x - halfWidth), saturate<int16_t>(y + halfHeight),
            saturate<int16_t>(x + halfWidth), saturate<int16_t>(y - halfHeight)};
  }

  // The band by which a label of a scale is judged: as `inked`, its letters as wide as the faces draw them
  // (scaleLabelAdvances), and as long as the raster devices set its line, where that is longer. They set
  // each character on whole pixels, so that at a small size a digit's advance of 3.7 pixels stands 4 pixels
  // wide and a comma's 1.85 stands 2, and "10,000,000" reaches 3 pixels beyond its advances; judged by its
  // advances alone, it stood on "1,000,000,000" beside it. Judged with every small letter as wide as the
  // widest, "Jan 01" and "Mar 01" on a year's axis at 480 by 360 stood two spaces and a half apart and were
  // taken to crowd each other, and the months showed every fourth. Every device judges by the same length,
  // so each leaves out the same labels. A label broken over lines is judged by the whole box that the device
  // measured its lines in (inked), which holds them as that device sets them.
  static Box inkedOnScale(const DrawEnv* env, const Box& box, const char* text, int16_t em) {
    return onWholePixels(env, inkedBy(env, box, scaleLabelAdvances(text), em), box, em,
                         scaleLabelLength(env, em, text), Held::middle);
  }

  // The gap that a label of a scale keeps along its line from its band on whole pixels (inkedOnScale): the
  // space of its font (scaleLabelGap) less what whole pixels add to its band, so that two labels keep that
  // space between their advances, and a pixel at least, so that the raster devices never set the ink of two
  // labels on one column. Judged with a whole space besides, the rowers' heights "182" and "184" at about
  // 8 pixels, whose digits the raster devices set 5 pixels wide, gave way though they stood a space apart
  // by their advances and 5 pixels apart in ink, and a scale of 180 to 200 by 2 showed every fourth height.
  static int32_t gapOnScale(const DrawEnv* env, const Box& box, const char* text, int16_t em) {
    const Box advances = inkedBy(env, box, scaleLabelAdvances(text), em),
              whole = inkedOnScale(env, box, text, em);
    const int32_t added =
        distanceBetween(whole.left, whole.right) - distanceBetween(advances.left, advances.right);
    return std::max<int32_t>(scaleLabelGap(env, em, holdsWordSpace(text)) - added, dvScaleWidth(env, 1));
  }

  // Which edge of a label's box its placement holds: the box reaches from it as far as the device measures
  // the text, so the band stands off that edge by its own nominal size, one height high. Up and down, the
  // ink stands on the line's baseline near the box's foot, so a box held at its top is judged from its foot
  // too: judged from its top, the band stood above the ink of a box taller than its font, and the label
  // under another overprinted it by a pixel.
  enum class Held : int8_t { low, middle, high };
  static Box inkedFrom(const DrawEnv* env, const Box& box, const char* text, int16_t em, Held x, Held y) {
    const Box band = inked(env, box, text, em);
    if (brokenOverLines(box, em)) return band;
    const int32_t height = std::abs(int32_t{em});
    const int32_t halfWidth = distanceBetween(band.left, band.right) / 2;
    const int32_t halfHeight = distanceBetween(band.top, band.bottom) / 2;
    int32_t cx = (int32_t{band.left} + band.right) / 2, cy = (int32_t{band.top} + band.bottom) / 2;
    if (x == Held::low) cx = int32_t{box.left} + halfWidth;
    if (x == Held::high) cx = int32_t{box.right} - halfWidth;
    if (y == Held::low) cy = int32_t{box.bottom} + height / 2;
    if (y == Held::high) cy = int32_t{box.bottom} + height / 2;
    return {saturate<int16_t>(cx - halfWidth), saturate<int16_t>(cy + halfHeight),
            saturate<int16_t>(cx + halfWidth), saturate<int16_t>(cy - halfHeight)};
  }

  // A band lengthened along its line to the label's length on whole pixels, `pixels` device units, where that
  // is longer, from the edge that its placement holds (`x`), or about its middle: the band of a label of a
  // scale (inkedOnScale) or of a value label (inkedOnWholePixelsFrom). A band of a label broken over lines
  // is kept as it is.
  static Box onWholePixels(const DrawEnv* env, Box band, const Box& box, int16_t em, int32_t pixels, Held x) {
    if (brokenOverLines(box, em)) return band;
    const int32_t half = saturate<int32_t>(std::ceil(dvfScaleWidth(env, pixels) / 2)), length = 2 * half;
    if (half <= distanceBetween(band.left, band.right) / 2) return band;
    const int32_t middle = (int32_t{band.left} + band.right) / 2;
    const int32_t left = x == Held::low    ? int32_t{band.left}
                         : x == Held::high ? int32_t{band.right} - length
                                           : middle - half;
    band.left = saturate<int16_t>(left);
    band.right = saturate<int16_t>(left + length);
    return band;
  }
  // The band of a value label whose placement holds its box at the edges `x` and `y` (inkedFrom), as long as
  // the raster devices set its line (wholePixelBound), where that is longer: its neighbours keep a whole
  // space of its font from it (valueLabelGap), and the raster devices, which set a font of 8.9 pixels at 9
  // and there a digit 5 pixels wide and a comma 3, drew two labels "1,200,000" a space apart by their
  // advances a pixel apart, to read as one number.
  static Box inkedOnWholePixelsFrom(const DrawEnv* env, const Box& box, const char* text, int16_t em, Held x,
                                    Held y) {
    return onWholePixels(env, inkedFrom(env, box, text, em, x, y), box, em, wholePixelBound(env, em, text),
                         x);
  }

  // The band of a label turned a quarter about the middle of its box, which holds it level: as high as the
  // inked advances of its characters (inkedAdvances) and three quarters of its font's height wide.
  static Box inkedTurned(const DrawEnv* env, const Box& box, const char* text, int16_t em) {
    em = saturate<int16_t>(std::abs(int32_t{em}));
    const int32_t x = (int32_t{box.left} + box.right) / 2, y = (int32_t{box.top} + box.bottom) / 2;
    const int32_t halfWidth = saturate<int32_t>(halfInkedHeight(dvfScaleWidth(env, vdfScaleHeight(env, em))));
    const int32_t halfHeight = saturate<int32_t>(halfNominalLength(inkedAdvances(text), em));
    return {saturate<int16_t>(x - halfWidth), saturate<int16_t>(y + halfHeight),
            saturate<int16_t>(x + halfWidth), saturate<int16_t>(y - halfHeight)};
  }

  // A band grown by a pixel on every side: two bands that only touch, or stand less than a pixel apart,
  // would each round their ink onto the same pixel.
  static Box withClearance(const DrawEnv* env, const Box& band) {
    const int32_t dx = dvScaleWidth(env, 1), dy = dvScaleHeight(env, 1);
    return {saturate<int16_t>(band.left - dx), saturate<int16_t>(band.top + dy),
            saturate<int16_t>(band.right + dx), saturate<int16_t>(band.bottom - dy)};
  }

  // Whether a band covers one of those shown so far.
  bool covers(const Box& band) const {
    return std::ranges::any_of(shown_, [&band](const Box& shown) { return labelsCover(band, shown); });
  }
  // The place of each band shown, in the order kept; `kNone` names none.
  static constexpr size_t kNone = SIZE_MAX;
  size_t count() const { return shown_.size(); }
  // The band kept at place `i`, of those counted.
  const Box& band(size_t i) const { return shown_[i]; }
  // Whether a band covers one of those shown so far or stands less than a pixel off one (withClearance), so
  // that the two would round their ink onto one row; the band at `edgeToEdge`, which it was just set against
  // edge to edge, and a frame (keepFrame) it may touch. A band of no width or height inks nothing and keeps
  // no clearance.
  bool coversWithClearance(const DrawEnv* env, const Box& band, size_t edgeToEdge = kNone) const {
    const bool inks = band.left < band.right && band.bottom < band.top;
    const Box clear = inks ? withClearance(env, band) : band;
    for (size_t i = 0; i < shown_.size(); ++i)
      if (labelsCover(i == edgeToEdge || owners_[i] == kFrame ? band : clear, shown_[i])) return true;
    return false;
  }
  // Whether two bands of labels of one scale, each with the gap that its label keeps along its line
  // (scaleLabelGap) and the lead that it keeps across its line (scaleLabelLead, none for most scales), stand
  // too close: they cover one another, or less than the larger of the two gaps stands clear between them
  // along their lines where less than the larger of the two leads stands clear across them. Without a lead
  // that is two bands on one line (their heights overlap) closer than the gap; one above the other, they
  // then only may not cover one another.
  static bool crowd(const Box& a, int32_t gapA, const Box& b, int32_t gapB, int32_t leadA = 0,
                    int32_t leadB = 0) {
    if (labelsCover(a, b)) return true;
    const int32_t along = std::max(int32_t{b.left} - a.right, int32_t{a.left} - b.right);
    const int32_t across = std::max(int32_t{b.bottom} - a.top, int32_t{a.bottom} - b.top);
    return across < std::max(leadA, leadB) && along < std::max(gapA, gapB);
  }
  // Whether a band with its gap and lead crowds one of those shown so far (crowd): without a lead, two labels
  // whose heights overlap at all stand on one line, as "0" beside a "0" a third of a line lower reads "00"; a
  // band kept without a gap keeps none. But for the band at `edgeToEdge`, which it was just set against edge
  // to edge, and a frame (keepFrame), which it may meet; a scale's labels keep no frames and are set against
  // none. A mark (keepMark) it only may not cover.
  bool crowdsOnLine(const Box& band, int32_t gap, int32_t lead = 0, size_t edgeToEdge = kNone) const {
    return crowdsOnLineOf(band, gap, lead, edgeToEdge, kNoOwner);
  }
  // The same for a band of the scale `owner`, which the bands of other scales judge by their anchors
  // (takeOnScaleOf) alone.
  bool crowdsOnLineOf(const Box& band, int32_t gap, int32_t lead, size_t edgeToEdge, int owner) const {
    for (size_t i = 0; i < shown_.size(); ++i) {
      if (i == edgeToEdge || owners_[i] == kFrame) continue;
      if (owner != kNoOwner && owners_[i] >= 0 && owners_[i] != owner) continue;
      if (owners_[i] == kMark ? labelsCover(band, shown_[i])
                              : crowd(band, gap, shown_[i], gaps_[i], lead, leads_[i]))
        return true;
    }
    return false;
  }
  // Whether a value label's band, keeping `gap` along its line, gives way to those shown so far: it covers
  // one or stands less than a pixel off it (coversWithClearance), or stands on the line of one with less than
  // the gap between them (crowdsOnLine), where the two would read as one number ("5%21%"); the band at
  // `edgeToEdge`, which it was just set against, may touch it.
  bool crowdsValueLabel(const DrawEnv* env, const Box& band, int32_t gap, size_t edgeToEdge = kNone,
                        int32_t lead = 0) const {
    return coversWithClearance(env, band, edgeToEdge) || crowdsOnLine(band, gap, lead, edgeToEdge);
  }
  // A band kept with an owner, such as the scale it labels, is told apart from the bands of other owners.
  static constexpr int kNoOwner = -1;
  void keep(const Box& band, int owner = kNoOwner, int32_t gap = 0, int32_t lead = 0) {
    keep(band, owner, gap, lead, band);
  }
  void keep(const Box& band, int owner, int32_t gap, int32_t lead, const Box& anchored) {
    shown_.push_back(band);
    anchored_.push_back(anchored);
    owners_.push_back(owner);
    gaps_.push_back(gap);
    leads_.push_back(lead);
  }
  // A box that holds its texts within a margin of its own, as a legend's or a title's does: covered like a
  // band, but met at its edge.
  void keepFrame(const Box& box) { keep(box, kFrame); }
  // The box of ink that is no text and is drawn over the labels later, as a point's marker: a band may stand
  // beside it, on its line as well, but not over it nor less than two pixels off it (withClearance, twice),
  // where the marker would cover the label's ink: a device may set the ink a pixel off the band it is judged
  // by, as the SVG's "30" ran onto a marker a pixel below its band.
  void keepMark(const DrawEnv* env, const Box& box) { keep(markBand(env, box), kMark); }
  // The band that a mark of `box` keeps clear of labels.
  static Box markBand(const DrawEnv* env, const Box& box) {
    return withClearance(env, withClearance(env, box));
  }
  // Whether a band of `owner` stands too close by one that another owner kept: two labels of different
  // scales so close that a reader would take them for one scale's. `apart`(other owner, in column or line)
  // answers how far apart (virtual units across and up) the band stands at least from a band of that owner,
  // or nothing where the two are not judged so. Two share a column or a line where they share more than a
  // quarter of the narrower's width or height: one would read on from the other as the next of its column or
  // as one with it, where two that stand off one another's column and line, as the first number of a floor's
  // row stands off the foot of the value scale's column, may stand closer.
  template <class Apart>
  bool crowds(const Box& band, int owner, Apart apart) const {
    for (size_t i = 0; i < shown_.size(); ++i) {
      if (owners_[i] == kNoOwner || owners_[i] == kFrame || owners_[i] == kMark || owners_[i] == owner)
        continue;
      const Box& other = shown_[i];
      const auto shares = [](int32_t low1, int32_t high1, int32_t low2, int32_t high2) {
        const int32_t common = std::min(high1, high2) - std::max(low1, low2);
        return common * 4 > std::min(high1 - low1, high2 - low2);
      };
      const bool inColumnOrLine = shares(band.left, band.right, other.left, other.right) ||
                                  shares(band.bottom, band.top, other.bottom, other.top);
      const std::optional<Point> least = apart(owners_[i], inColumnOrLine);
      if (!least) continue;
      const Box wide{saturate<int16_t>(band.left - least->x), saturate<int16_t>(band.top + least->y),
                     saturate<int16_t>(band.right + least->x), saturate<int16_t>(band.bottom - least->y)};
      if (labelsCover(wide, other)) return true;
    }
    return false;
  }

  // Whether the label of font height `em` in `box` covers none shown so far on the device; when it does
  // not, it is shown from now on.
  bool take(const DrawEnv* env, const Box& box, const char* text, int16_t em) {
    const Box band = inked(env, box, text, em);
    if (covers(band)) return false;
    keep(band);
    return true;
  }
  // The same for a label of a scale, which also keeps its gap along its line from those shown so far, and
  // its lead across it where it is given one (`leads`).
  bool takeOnScale(const DrawEnv* env, const Box& box, const char* text, int16_t em, bool leads = false) {
    if (!clearOnScale(env, box, text, em, leads)) return false;
    keep(inkedOnScale(env, box, text, em), kNoOwner, gapOnScale(env, box, text, em),
         leads ? scaleLabelLead(em) : 0);
    return true;
  }
  // The same for a label of the scale `owner` (kNoOwner for none) whose list it shares with other scales, as
  // the two value scales of a chart beside one side of its frame share theirs: it keeps its gap and lead
  // from its own scale's labels by its band (inkedOnScale), and from the other scales' labels by the band
  // that it takes about its anchor (`anchored`, as every device sets its edge and middle there), two pixels
  // clear where it inks (markBand), since a device sets a label's ink up to a pixel beyond its band. Judged
  // by each device's own box of a label of the second scale, a font a pixel lower on the bitmap than on
  // cairo, the share's "0.2" on a Pareto chart gave way to the count's "1800" under it on the bitmap and
  // stood on cairo, by bands a fifth of a pixel apart, and overprinted its digits by a pixel there; a pixel
  // and a quarter apart, "0.2" stood on "2000" with no clear row between them on every device.
  bool takeOnScaleOf(const DrawEnv* env, const Box& box, const Box& anchored, const char* text, int16_t em,
                     int owner) {
    const Box band = inkedOnScale(env, box, text, em);
    const int32_t gap = gapOnScale(env, box, text, em);
    if (crowdsOnLineOf(band, gap, 0, kNone, owner) || crowdsAnotherScale(env, anchored, gap, owner))
      return false;
    keep(band, owner, gap, 0, anchored);
    return true;
  }
  // Whether a band of the scale `owner`, taken about its anchor, crowds a band that another scale kept about
  // its anchor (crowd), or stands less than two pixels off it where it inks.
  bool crowdsAnotherScale(const DrawEnv* env, const Box& anchored, int32_t gap, int owner) const {
    if (owner == kNoOwner) return false;
    const bool inks = anchored.left < anchored.right && anchored.bottom < anchored.top;
    const Box clear = inks ? markBand(env, anchored) : anchored;
    for (size_t i = 0; i < shown_.size(); ++i)
      if (owners_[i] >= 0 && owners_[i] != owner && crowd(clear, gap, anchored_[i], gaps_[i], 0, leads_[i]))
        return true;
    return false;
  }
  // A band with its gap and lead (ScaleBand) that crowds none shown so far (crowdsOnLine) is shown from now
  // on.
  bool takeBand(const ScaleBand& band);
  // Whether that label would stand clear of those shown so far, keeping its gap and lead.
  bool clearOnScale(const DrawEnv* env, const Box& box, const char* text, int16_t em,
                    bool leads = false) const {
    return !crowdsOnLine(inkedOnScale(env, box, text, em), gapOnScale(env, box, text, em),
                         leads ? scaleLabelLead(em) : 0);
  }

 private:
  static constexpr int kFrame = -2, kMark = -3;
  Vector<Box> shown_;
  Vector<Box> anchored_;  // the band by which the labels of other scales judge it (takeOnScaleOf)
  Vector<int> owners_;
  Vector<int32_t> gaps_;
  Vector<int32_t> leads_;
};

// A straight stroke of a line, with half its width, in virtual units.
struct Stroke {
  Point from, to;
  int32_t halfWidth;
};

// Whether the segment from `a` to `b` passes through `box` (virtual units, its top above its bottom).
inline bool segmentMeets(Point a, Point b, const Box& box) { return segmentThrough(a, b, box).has_value(); }

// Whether one of `strokes` runs through a label inked in `band`, or passes less than a pixel off it
// (ShownLabels::withClearance), judged by the edge of the stroke's width: the digits on either side of a line
// through a label read as two texts ("6 | 0").
inline bool strokesStrike(const DrawEnv* env, const Vector<Stroke>& strokes, const Box& band) {
  const Box clear = ShownLabels::withClearance(env, band);
  return std::ranges::any_of(strokes, [&](const Stroke& line) {
    const int32_t across = line.halfWidth,
                  up = dvScaleHeight(env, vdScaleWidth(env, saturate<int16_t>(line.halfWidth)));
    const Box reach{saturate<int16_t>(clear.left - across), saturate<int16_t>(clear.top + up),
                    saturate<int16_t>(clear.right + across), saturate<int16_t>(clear.bottom - up)};
    return segmentMeets(line.from, line.to, reach);
  });
}

// The band of a value scale's label with the gap it keeps along its line, and the lead across it where it
// keeps one (`leads`); a label that is not judged has none. A label that gives way to what was shown before
// the scale's own (barred) is not judged either, but no step lands on it (evenStep).
struct ScaleBand {
  Box band{};
  int32_t gap = 0, lead = 0;
  bool judged = false;
  bool barred = false;
  bool leftOut = false;  // not shown, yet no gap in the step (evenStepWhere)
  ScaleBand() = default;
  static ScaleBand barredOne() {
    ScaleBand b;
    b.barred = true;
    return b;
  }
  static ScaleBand leftOne() {
    ScaleBand b;
    b.leftOut = true;
    return b;
  }
  ScaleBand(const DrawEnv* env, const Box& box, const char* text, int16_t em, bool leads = false)
      : band(ShownLabels::inkedOnScale(env, box, text, em)),
        gap(ShownLabels::gapOnScale(env, box, text, em)),
        lead(leads ? scaleLabelLead(em) : 0),
        judged(true) {}
};

// The band of a label that stands round a circle, as a polar chart's angle labels do, where its neighbours
// may stand beside it, above or below it: it keeps a space of its font from the others across the picture
// and up it, so that two labels closer than that both ways give way whichever way their lines run. A level
// label is judged by its band on whole pixels (inkedOnScale); a turned one by the whole box it is turned in,
// which its ink runs along.
inline ScaleBand roundBand(const DrawEnv* env, const Box& box, const char* text, const FontInst& font) {
  if (isLevel(font)) return {env, box, text, font.size, true};
  ScaleBand turned;
  turned.band = box;
  turned.gap = scaleLabelGap(env, font.size, false);
  turned.lead = scaleLabelLead(font.size);
  turned.judged = true;
  return turned;
}

inline bool ShownLabels::takeBand(const ScaleBand& b) {
  if (crowdsOnLine(b.band, b.gap, b.lead)) return false;
  keep(b.band, kNoOwner, b.gap, b.lead);
  return true;
}

// The step at which the labels of a value scale are shown: the least at which each label kept, every step-th
// from the first, stands clear of the next one kept, so that where labels must give way those shown stay
// evenly stepped, where a label giving way to the one before it left steps of one, two and one. `clear`(i, j)
// tells whether labels i and j stand clear of each other, and `barred`(i) whether label i gives way to what
// was shown before the scale's own: a barred label is shown at no step, and no step leaves one between two
// labels it shows, so that where "20" of "0 20 40 60" gives way the scale reads "0 60", not "0 40 60". Barred
// labels before the first one shown or after the last only start or end the scale farther on, so that a
// centre "0" under a marker leaves "10 20 30" their steps from it; a step that shows no label at all is not
// taken while another shows one. The far end, when the scale holds it (`farEnd`), is kept only where the step
// lands on it: a shorter last step would read as another step of the scale. A step that lands on it where the
// far end alone crowds the label before it shows the labels before it, as a step that misses it does, where
// they are three at least (two are no more than the ends, below): 0 to 1200 by 400, its "1200" a space short
// of "800" beside twelve regions at 320 by 240, reads "0 400 800", where it read "0 1200". Where the least
// step misses it, a coarser step that shows as many labels, or one fewer but three at least, and lands on it
// is taken (unless `coarser` is false), so that a scale of 0 to 60 by 20 with room for two labels reads "0
// 60", not "0 40", and one of 10 to 18 by 0.5 that holds every third label reads "10 12 14 16 18", not "10
// 11.5 13 14.5 16 17.5"; a scale is never left with its two ends alone for its far end's sake. Where the
// least step shows a single label and a coarser one (unless `coarser` is false) shows more, the first such is
// taken, so that a radar's "0 14" of 500 groups stands where "14" and "16" stood clear of the markers, not
// its "0" alone. A label that is `leftOut`(i) is not shown at any step but leaves no gap in the scale: the
// labels either side of it are judged against each other as though it were not there, and no step is kept
// from landing on it.
struct EvenStep {
  int step = 1;
  bool farEnd = false;  // the far end is kept
};
template <class Clear, class Barred, class LeftOut>
EvenStep evenStepWhere(int n, bool farEnd, Clear clear, Barred barred, LeftOut leftOut, bool coarser = true) {
  // The labels shown at a step and the last of them, when each stands clear of the next one and no barred
  // label stands between two of them; else none, the last -1.
  struct Walk {
    int last = -1, shown = 0;
  };
  const auto walk = [&](int step, int upTo) {
    Walk w;
    bool gap = false;
    for (int i = 0; i < upTo; i += step) {
      if (leftOut(i)) continue;
      if (barred(i)) {
        gap = w.shown > 0;
        continue;
      }
      if (gap || (w.shown > 0 && !clear(w.last, i))) return Walk{};
      w.last = i;
      ++w.shown;
    }
    return w.shown > 0 ? w : Walk{};
  };
  const auto walkAll = [&](int step) { return walk(step, n); };
  // A step that shows a single label, where a coarser one shows more, gives way to the first such: a scale
  // of its centre "0" alone tells nothing of the values.
  const auto fuller = [&](int step, Walk w) {
    for (int wider = step + 1; coarser && w.shown == 1 && wider < n; ++wider) {
      const Walk to = walkAll(wider);
      if (to.shown > 1) return std::pair{wider, to};
    }
    return std::pair{step, w};
  };
  for (int least = 1; least < n; ++least) {
    Walk shown = walkAll(least);
    // The far end alone crowds the label before it, and three labels at least stand before it.
    if (shown.last < 0 && farEnd && (n - 1) % least == 0) {
      if (const Walk before = walk(least, n - 1); before.shown >= 3) shown = before;
    }
    if (shown.last < 0) continue;
    const auto [step, w] = fuller(least, shown);
    if (!farEnd || w.last == n - 1) return {step, farEnd};
    for (int wider = step + 1; coarser && wider < n; ++wider) {
      if ((n - 1) % wider != 0) continue;
      const Walk to = walkAll(wider);
      if (to.last == n - 1 && (to.shown == w.shown || (to.shown + 1 == w.shown && to.shown >= 3)))
        return {wider, true};
    }
    return {step, false};
  }
  return {std::max(n, 1), false};
}
template <class Clear, class Barred>
EvenStep evenStepWhere(int n, bool farEnd, Clear clear, Barred barred, bool coarser = true) {
  return evenStepWhere(
      n, farEnd, clear, barred, [](int) { return false; }, coarser);
}

// The same, label i judged by its band `bandOf`(i), which stands clear of another's where neither crowds the
// other (ShownLabels::crowd); a label that is not judged, as one that gives way to another scale's, stands
// clear of any, a barred band (ScaleBand::barredOne) is barred and one left out (ScaleBand::leftOne) is
// left out.
template <class BandOf>
EvenStep evenStep(int n, bool farEnd, BandOf bandOf, bool coarser = true) {
  Vector<ScaleBand> bands;
  for (int i = 0; i < n; ++i) bands.push_back(bandOf(i));
  return evenStepWhere(
      n, farEnd,
      [&](int i, int j) {
        const ScaleBand &a = bands[size_t(i)], &b = bands[size_t(j)];
        return !a.judged || !b.judged || !ShownLabels::crowd(a.band, a.gap, b.band, b.gap, a.lead, b.lead);
      },
      [&](int i) { return bands[size_t(i)].barred; }, [&](int i) { return bands[size_t(i)].leftOut; },
      coarser);
}

// The labels turned by 45 or 315 degrees shown so far, each about the middle of its box, among which a label
// that would cover one gives way. Each is judged in device units by the band that its line inks, as long as
// the inked advances of its characters (inkedAdvances) and three quarters of its font's height across,
// turned with it: two labels turned alike cover one another where their bands do, however close their boxes
// stand, and crowd one another where less than a space of their font (scaleLabelSpace) stands between the
// bands, along their lines or across them: "4002" a pixel and a half off the parallel line of "3550" read as
// one number.
class DiagonalLabels {
 public:
  struct Band {
    double x, y;           // the middle, in device units, y upward
    double along, across;  // half the band's length and height
    bool rising;           // turned by 45 degrees; else by 315
    double space;          // the space of its font, which it keeps from its neighbours
  };

  static Band band(const DrawEnv* env, const Box& box, const char* text, int16_t em, bool rising) {
    const double height = vdfScaleHeight(env, saturate<int16_t>(std::abs(int32_t{em})));
    return {vdfScaleWidth(env, saturate<int16_t>((int32_t{box.left} + box.right) / 2)),
            vdfScaleHeight(env, saturate<int16_t>((int32_t{box.top} + box.bottom) / 2)),
            halfNominalLength(inkedAdvances(text), height) + kEdge,
            halfInkedHeight(height) + kEdge,
            rising,
            scaleLabelSpace(height, false)};
  }

  // The upright box, in virtual units, that holds the turned band.
  static Box bounds(const DrawEnv* env, const Band& b) {
    const double reach = (b.along + b.across) * kHalfRoot2;
    const int32_t x = saturate<int32_t>(dvfScaleWidth(env, b.x)),
                  y = saturate<int32_t>(dvfScaleHeight(env, b.y));
    const int32_t w = saturate<int32_t>(dvfScaleWidth(env, reach)),
                  h = saturate<int32_t>(dvfScaleHeight(env, reach));
    return {saturate<int16_t>(x - w), saturate<int16_t>(y + h), saturate<int16_t>(x + w),
            saturate<int16_t>(y - h)};
  }

  bool covers(const DrawEnv* env, const Band& band) const {
    return std::ranges::any_of(shown_, [&](const Band& shown) {
      if (shown.rising != band.rising) return labelsCover(bounds(env, band), bounds(env, shown));
      const double dx = band.x - shown.x, dy = band.y - shown.y;
      const double along = std::abs(dx + (band.rising ? dy : -dy)) * kHalfRoot2;
      const double across = std::abs(dx - (band.rising ? dy : -dy)) * kHalfRoot2;
      const double space = std::max(band.space, shown.space);
      return along < band.along + shown.along + space && across < band.across + shown.across + space;
    });
  }
  void keep(const Band& band) { shown_.push_back(band); }

 private:
  static constexpr double kHalfRoot2 = 0.70710678118654752;
  // Half a pixel's diagonal on every side, which the edge of a slanted stroke inks beyond the band: a pixel
  // whose middle lies that near the edge takes ink. With half a pixel, cairo set "3339000" 1.8 pixels off the
  // parallel line of "1070410000.5".
  static constexpr double kEdge = kHalfRoot2;
  Vector<Band> shown_;
};

// A turned band reaching to the tails of its text, which stand beside it on the page: to the right of a text
// that reads upwards, to the left of one that reads downwards. Without them, "2,070" stood on "1,631" beside
// it by the foot of its comma.
inline Box turnedWithTails(const DrawEnv* env, Box band, const char* text, const FontInst& font) {
  const int16_t em = saturate<int16_t>(std::abs(int32_t{font.size}));
  const int32_t tails = dvScaleWidth(env, vdScaleHeight(env, tailsBelow(text, em)));
  if (font.orientation == KX_TEXT_TURNED_90)
    band.right = saturate<int16_t>(band.right + tails);
  else
    band.left = saturate<int16_t>(band.left - tails);
  return band;
}

// The value labels shown so far, beside bars, points and slices, each judged by its font's turn: a level
// one by the band that its drawer gives it, a quarter-turned one by its upright band down to its tails
// (inkedTurned, turnedWithTails) with the space that it keeps across and along its lines
// (turnedLabelSpace), and one turned by 45 or 315 degrees by its slanted band (DiagonalLabels), which keeps
// a space of its font from those turned like it and the upright box that holds it clear of the rest. A label
// that crowds one shown before it gives way, where the values of two bars, two steps of a waterfall or two
// slices turned side by side stood over one another or a pixel apart, to read as one number.
class ValueLabels {
 public:
  // A label about to be shown: its band and space, by its font's turn.
  struct Judged {
    Box band;
    TurnedLabelSpace space;
    bool diagonal;
    DiagonalLabels::Band slanted;
  };
  // The band of the label of `font` in `box` whose band, were it level, would be `level`.
  static Box bandOf(const DrawEnv* env, const FontInst& font, const Box& box, const char* text,
                    const Box& level) {
    return isQuarterTurned(font)
               ? turnedWithTails(env, ShownLabels::inkedTurned(env, box, text, font.size), text, font)
               : level;
  }
  // The label of `font` in `box` whose band, were it level, would be `level`.
  static Judged judged(const DrawEnv* env, const FontInst& font, const Box& box, const char* text,
                       const Box& level) {
    const bool diagonal = font.orientation == KX_TEXT_TURNED_45 || font.orientation == KX_TEXT_TURNED_315;
    return {bandOf(env, font, box, text, level),
            isQuarterTurned(font) ? turnedLabelSpace(env, font.size)
                                  : TurnedLabelSpace{valueLabelGap(env, font, text), 0},
            diagonal, DiagonalLabels::band(env, box, text, font.size, font.orientation == KX_TEXT_TURNED_45)};
  }
  // The label of `font` in `box` that its placement holds at the edges `x` and `y`: level, by its band on
  // whole pixels from those edges down to its tails (ShownLabels::inkedOnWholePixelsFrom, withTails), turned,
  // by its turned band.
  static Judged heldAt(const DrawEnv* env, const FontInst& font, const Box& box, const char* text,
                       ShownLabels::Held x, ShownLabels::Held y) {
    return judged(
        env, font, box, text,
        withTails(ShownLabels::inkedOnWholePixelsFrom(env, box, text, font.size, x, y), text, font.size));
  }
  // Whether the label crowds one shown so far: the label at `edgeToEdge`, which it was just set against edge
  // to edge, may touch it.
  bool crowds(const DrawEnv* env, const Judged& label, size_t edgeToEdge = ShownLabels::kNone) const {
    return crowds(env, shown_, diagonals_, label, edgeToEdge);
  }
  // The same among the level and quarter-turned labels `shown` and the diagonal ones `diagonals`.
  static bool crowds(const DrawEnv* env, const ShownLabels& shown, const DiagonalLabels& diagonals,
                     const Judged& label, size_t edgeToEdge = ShownLabels::kNone) {
    if (label.diagonal)
      return shown.covers(DiagonalLabels::bounds(env, label.slanted)) || diagonals.covers(env, label.slanted);
    return shown.crowdsValueLabel(env, label.band, label.space.gap, edgeToEdge, label.space.lead);
  }
  // Keeps a shown label for those shown after it.
  void keep(const Judged& label) { keep(shown_, diagonals_, label); }
  static void keep(ShownLabels& shown, DiagonalLabels& diagonals, const Judged& label) {
    if (label.diagonal)
      diagonals.keep(label.slanted);
    else
      shown.keep(label.band, ShownLabels::kNoOwner, label.space.gap, label.space.lead);
  }
  // The level bands shown so far, which other labels and frames join.
  ShownLabels& shown() { return shown_; }
  const ShownLabels& shown() const { return shown_; }

 private:
  ShownLabels shown_;
  DiagonalLabels diagonals_;
};

}  // namespace kx
