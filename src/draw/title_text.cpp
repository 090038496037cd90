/*
 * A title is broken into lines while level, by the nominal measure, and only then turned, so its
 * height follows from the box of the turned text. `titleBreakWidth` limits the lines,
 * `titleLinesWithin` writes the breaks into the text and `nominalTitleHeight` joins both steps.
 * Turning is computed in device units, and `to16` guards the 16-bit scaling calls.
 */
#include "draw/title_text.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string_view>

#include "draw/line_breaks.h"
#include "draw/nominal_text.h"
#include "graph/text_look.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph_settings.h"
#include "runtime/geometry/shapes.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// What the sine and cosine of a quarter turn leave over of the other side, in pixels.
constexpr double kTurnedSlack = 1e-6;

// Holds at the limit: 40000 becomes 32767, where wrapping would give -25536.
int16_t to16(int32_t value) { return saturate<int16_t>(value); }

double radiansOf(const FontInst& font) { return GetFontAngle(&font) * std::numbers::pi * 2 / kFullTurn; }

// The pixels that a text of `width` by `height` pixels takes across and high as its font turns it.
NominalExtent turnedOnDevice(const FontInst& font, int32_t width, int32_t height) {
  const double a = radiansOf(font);
  // Without the slack, a 100 by 20 text at a quarter turn would be 21 wide: the cosine comes out
  // near 6e-17 instead of 0, and rounding up turns the trace above 20 into a whole pixel.
  const auto whole = [](double v) { return static_cast<int32_t>(std::ceil(v - kTurnedSlack)); };
  const double c = std::abs(std::cos(a)), s = std::abs(std::sin(a));
  return {whole(width * c + height * s), whole(width * s + height * c)};
}

}  // namespace

bool titleTurned(const FontInst& font) {
  return font.orientation != KX_TEXT_STACKED && GetFontAngle(&font) % kFullTurn != 0;
}

int32_t titleBreakWidth(const FontInst& font) {
  const double across = std::abs(std::sin(radiansOf(font)));
  const double room = 2.0 * kPageEdge / kTitleRoomShare;
  // Also keeps the division below away from a sine of 0 or nearly 0. At 30 degrees the sine is
  // 0.5, so lines may be twice as long as the room is high, unless the usual limit is smaller.
  if (!titleTurned(font) || across * kChartTitleWidthLimit <= room) return kChartTitleWidthLimit;
  return static_cast<int32_t>(room / across);
}

TitleExtent turnedTitleExtent(const DrawEnv* env, const FontInst& font, int32_t width, int32_t height) {
  // A level size is returned untouched, without the rounding of a trip to device units and back.
  if (!titleTurned(font)) return {width, height};
  const NominalExtent turned = turnedOnDevice(font, std::abs(vdScaleWidth(env, to16(width))),
                                              std::abs(vdScaleHeight(env, to16(height))));
  return {std::abs(int32_t{dvScaleWidth(env, to16(turned.width))}),
          std::abs(int32_t{dvScaleHeight(env, to16(turned.height))})};
}

FontInst footnoteLayoutFont(const FontInst& font) {
  FontInst level = font;
  level.orientation = KX_TEXT_LEVEL;
  return level;
}

bool footnoteUpright(const FontInst& font) {
  // The remainder of a negative angle is negative in C++, so a full turn is added: minus three
  // quarters of a turn counts as one quarter.
  const int angle = (GetFontAngle(&font) % kFullTurn + kFullTurn) % kFullTurn;
  return font.orientation != KX_TEXT_STACKED && angle == kFullTurn / 4;
}

FontInst footnoteDrawnFont(const FontInst& font) {
  return footnoteUpright(font) || !titleTurned(font) ? font : footnoteLayoutFont(font);
}

String titleLinesWithin(const DrawEnv* env, const FontInst& font, const char* text, int32_t width) {
  const int32_t limit = std::abs(int32_t{vdScaleWidth(env, to16(width))});
  // Each pass works on the lines of the one inside it: plain breaks first, then numbers with their
  // units, then dates. `text` must not be null.
  const NominalLines lines = keepingDatesWhole(
      env, font, text,
      keepingUnitsWithTheirNumbers(env, font, text, nominalLabelLines(env, font, text, limit, 1), limit,
                                   splitterWidth),
      limit, splitterWidth);
  // A full array may lack the last lines, so the text is returned unbroken.
  if (lines.count == 0 || lines.count >= kNominalLineCapacity) return String(text);
  const std::string_view whole(text);
  String broken;
  size_t at = 0;  // The end of what is copied.
  for (uint32_t i = 0; i < lines.count; ++i) {
    const NominalLine& line = lines.line[i];
    // Lines that overlap, run backwards or pass the text's end cannot be copied in order.
    if (line.offset < at || line.offset + line.length > whole.size()) return String(text);
    const std::string_view between = whole.substr(at, line.offset - at);
    // "Net sales 2024" with lines at 0 (9 long) and 10 (4 long) has one blank between them, which
    // becomes the line feed. A gap with its own line feed is copied as it is, so no second one is
    // added.
    if (i > 0 && between.find('\n') == std::string_view::npos)
      broken += '\n';
    else
      broken.append(between);
    broken.append(whole.substr(line.offset, line.length));
    at = line.offset + line.length;
  }
  broken.append(whole.substr(at));
  return broken;
}

int32_t nominalTitleHeight(const DrawEnv* env, const FontInst& font, const char* text) {
  if (!text) return 0;
  const int32_t breakWidth = titleBreakWidth(font);
  const int32_t width = std::abs(vdScaleWidth(env, to16(breakWidth)));
  // Measured on the lines the drawing sets, which a name that keeps its number may take one more of.
  const String lines = titleLinesWithin(env, font, text, breakWidth);
  const NominalExtent level = nominalTextExtent(env, font, lines.c_str(), width, true);
  return titleTurned(font) ? turnedOnDevice(font, level.width, level.height).height : level.height;
}

}  // namespace kx
