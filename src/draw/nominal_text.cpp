#include "draw/nominal_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "draw/generic/wrap.h"
#include "draw/label_placement.h"
#include "graph/instances.h"
#include "kxsdk/geometry.h"

namespace kx {
namespace {

// The baseline-to-baseline distance of the common sans faces, in thousandths of the font's height.
constexpr int32_t kLineAdvance = 1150;
// Their ascent and descent, in the same units: the line that the raster devices set without the gap between
// lines.
constexpr int32_t kAscent = 905, kDescent = 212;

// The nominal advances of `count` bytes from `text`, in thousandths of the font's height.
int64_t advances(const char* text, size_t count) {
  int64_t sum = 0;
  for (size_t i = 0; i < count; ++i) sum += nominalAdvance(static_cast<unsigned char>(text[i]));
  return sum;
}

// The advances of the printable characters of the first 128 (from the blank on) as the common sans faces
// give them, in thousandths of the font's height: upright or slanted, and bold.
constexpr int16_t kFaceAdvances[2][95] = {
    {278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333,  278, 278, 556, 556, 556,
     556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, 1015, 667, 667, 722, 722, 667,
     611, 778, 722, 278, 500, 667, 556, 833, 722, 778, 667, 778, 722, 667,  611, 722, 667, 944, 667,
     667, 611, 278, 278, 278, 469, 556, 333, 556, 556, 500, 556, 556, 278,  556, 556, 222, 222, 500,
     222, 833, 556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500,  500, 334, 260, 334, 584},
    {278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278, 556, 556, 556,
     556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611, 975, 722, 722, 722, 722, 667,
     611, 778, 722, 278, 556, 722, 611, 833, 722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667,
     667, 611, 333, 278, 333, 584, 556, 333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556,
     278, 889, 611, 611, 611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584},
};

// A character's advance as the common sans faces give it; a character the table does not hold counts by
// its nominal advance.
int32_t faceAdvance(unsigned char c, bool bold) {
  if (c >= ' ' && c < 0x7F) return kFaceAdvances[bold ? 1 : 0][c - ' '];
  return nominalAdvance(c);
}

// A character's advance in the band of a scale's label: the wider of the faces' regular and bold advances,
// but no wider than its nominal advance; a narrow letter as the bands count it (inkedAdvance), which is as
// wide as the raster devices set it at the widest.
int32_t scaleAdvance(unsigned char c) {
  const int32_t inked = inkedAdvance(c), nominal = nominalAdvance(c);
  if (inked != nominal) return inked;
  return std::min(nominal, std::max(faceAdvance(c, false), faceAdvance(c, true)));
}

}  // namespace

double nominalEm(const DrawEnv* env, int16_t em) {
  return vdfScaleHeight(env, saturate<int16_t>(std::abs(int32_t{em})));
}

double nominalEm(const DrawEnv* env, const FontInst& font) { return nominalEm(env, font.size); }

double nominalLineAdvance(const DrawEnv* env, const FontInst& font) {
  return nominalEm(env, font) * kLineAdvance / 1000;
}

double furthestLineStep(const DrawEnv* env, const FontInst& font) {
  const double em = nominalEm(env, font), whole = std::max(em, std::round(em));
  const double raster = std::ceil(whole * kAscent / 1000) + std::ceil(whole * kDescent / 1000);
  return std::max(std::ceil(nominalLineAdvance(env, font)), raster);
}

int32_t nominalLineHeight(const DrawEnv* env, const FontInst& font) {
  return static_cast<int32_t>(std::ceil(nominalLineAdvance(env, font)));
}

namespace {

// The length of the text's longest line with each character's advance, `advance`(character) thousandths of
// the font's height `em` (device units), rounded to the nearest whole device unit, as a device that sets
// each character on whole pixels draws it.
template <class Advance>
int32_t longestRoundedLine(double em, const char* text, Advance advance) {
  if (!text) return 0;
  const double unit = em / kAdvanceUnits;
  int32_t longest = 0, line = 0;
  for (const char* c = text;; ++c) {
    if (!*c || *c == '\n') {
      longest = std::max(longest, line);
      if (!*c) return longest;
      line = 0;
      continue;
    }
    line += static_cast<int32_t>(std::round(advance(static_cast<unsigned char>(*c)) * unit));
  }
}

}  // namespace

NominalExtent nominalTextExtent(const DrawEnv* env, const FontInst& font, const char* text, int32_t limit,
                                bool breakWords) {
  if (!text) return {};
  if (!breakWords || limit <= 0) {
    // The lines that every device breaks the text into.
    const NominalLines lines = nominalLabelLines(env, font, text, std::max(limit, 0), limit > 0 ? 1 : 0);
    return {lines.widest(), std::max<int32_t>(int32_t(lines.count), 1) * nominalLineHeight(env, font)};
  }
  const double em = nominalEm(env, font);
  // The limit in thousandths of the font's height, as the advances count.
  const double room = limit > 0 && em > 0 ? limit * 1000.0 / em : 0;
  const int64_t space = nominalAdvance(' ');
  int64_t widest = 0;
  int32_t lines = 0;
  for (const char* line = text;; ++lines) {
    const char* end = line;
    while (*end && *end != '\n') ++end;
    // The line's words, as many to a row as keep within the room.
    int64_t row = -1;  // no word on the row yet
    for (const char* word = line; word < end;) {
      while (word < end && *word == ' ') ++word;
      if (word == end) break;
      const char* after = word;
      while (after < end && *after != ' ') ++after;
      const int64_t w = advances(word, size_t(after - word));
      if (breakWords && room > 0 && double(w) > room) {
        // The word fills whole lines from a line of its own, and the rest of it starts the next row.
        if (row >= 0) widest = std::max(widest, row), ++lines;
        int64_t part = 0;
        for (const char* c = word; c < after; ++c) {
          const int64_t a = nominalAdvance(static_cast<unsigned char>(*c));
          if (part > 0 && a > 0 && double(part + a) > room) {
            widest = std::max(widest, part);
            ++lines;
            part = 0;
          }
          part += a;
        }
        row = part;
        word = after;
        continue;
      }
      if (row < 0) {
        row = w;
      } else if (room > 0 && double(row + space + w) > room) {
        widest = std::max(widest, row);
        ++lines;
        row = w;
      } else {
        row += space + w;
      }
      word = after;
    }
    widest = std::max<int64_t>(widest, std::max<int64_t>(row, 0));
    if (!*end) break;
    line = end + 1;
  }
  ++lines;
  return {static_cast<int32_t>(std::ceil(double(widest) * em / 1000)), lines * nominalLineHeight(env, font)};
}

int32_t nominalWidestWord(const DrawEnv* env, const FontInst& font, const char* text) {
  return nominalTextExtent(env, font, text, 1).width;
}

int32_t nominalFirstWord(const DrawEnv* env, const FontInst& font, const char* text) {
  if (!text) return 0;
  const char* first = text + std::strspn(text, " ");
  return nominalTextExtent(env, font, String(first, std::strcspn(first, " \n")).c_str()).width;
}

int32_t wholePixelLength(const DrawEnv* env, const FontInst& font, const char* text) {
  return wholePixelLength(env, font.size, text);
}

int32_t wholePixelLength(const DrawEnv* env, int16_t em, const char* text) {
  return longestRoundedLine(nominalEm(env, em), text, [](unsigned char c) { return nominalAdvance(c); });
}

int32_t scaleLabelLength(const DrawEnv* env, int16_t em, const char* text) {
  return longestRoundedLine(nominalEm(env, em), text, [](unsigned char c) { return scaleAdvance(c); });
}

double scaleLabelAdvances(const char* text) {
  double advances = 0;
  for (const char* c = text; c && *c; ++c) advances += scaleAdvance(static_cast<unsigned char>(*c));
  return advances;
}

int32_t wholePixelBound(const DrawEnv* env, int16_t em, const char* text) {
  // The raster devices set a font at a whole number of pixels high, so that at 8.9 pixels a comma's advance
  // of 2.47 stands 3 pixels wide, as 2.50 at 9 rounds, and "1,200,000" 41 pixels long where its advances
  // rounded at 8.9 make 39.
  // Its letters are counted as a band counts them (inkedAdvance), the narrow ones as the devices set them.
  const double height = nominalEm(env, em);
  return longestRoundedLine(std::max(height, std::round(height)), text,
                            [](unsigned char c) { return inkedAdvance(c); });
}

int32_t faceLength(const DrawEnv* env, const FontInst& font, const char* text) {
  const bool bold = (font.style & KX_FONT_BOLD) != 0;
  return longestRoundedLine(nominalEm(env, font), text,
                            [bold](unsigned char c) { return faceAdvance(c, bold); });
}

double faceReachUnrounded(const DrawEnv* env, const FontInst& font, const char* text) {
  if (!text) return 0;
  const bool bold = (font.style & KX_FONT_BOLD) != 0;
  // A vector device sets each advance as it is, where a raster device sets it on whole pixels: at 13.3 pixels
  // a digit's 7.4 stands 7 pixels on the bitmap, so the advances rounded counted "17:00 to 18:00 (on-peak
  // ra..." 164 pixels long where the SVG set it 168.
  const double unit = nominalEm(env, font) / kAdvanceUnits;
  double longest = 0, line = 0;
  for (const char* c = text;; ++c) {
    if (!*c || *c == '\n') {
      longest = std::max(longest, line);
      if (!*c) break;
      line = 0;
      continue;
    }
    line += faceAdvance(static_cast<unsigned char>(*c), bold) * unit;
  }
  return std::max<double>(faceLength(env, font, text), longest);
}

int32_t faceReach(const DrawEnv* env, const FontInst& font, const char* text) {
  return static_cast<int32_t>(std::ceil(faceReachUnrounded(env, font, text) - 1e-9));
}

int32_t wholePixelFaceReach(const DrawEnv* env, const FontInst& font, const char* text) {
  const bool bold = (font.style & KX_FONT_BOLD) != 0;
  const double em = nominalEm(env, font);
  return std::max(faceReach(env, font, text),
                  longestRoundedLine(std::max(em, std::round(em)), text,
                                     [bold](unsigned char c) { return faceAdvance(c, bold); }));
}

NominalExtent nominalTurnedExtent(const DrawEnv* env, const FontInst& font, const char* text) {
  const NominalExtent level = nominalTextExtent(env, font, text);
  if (!isQuarterTurned(font)) return level;
  return {level.height, level.width};
}

}  // namespace kx
