#include "draw/title_text.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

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

int16_t to16(int32_t value) { return saturate<int16_t>(value); }

double radiansOf(const FontInst& font) { return GetFontAngle(&font) * std::numbers::pi * 2 / kFullTurn; }

// The pixels that a text of `width` by `height` pixels takes across and high as its font turns it.
NominalExtent turnedOnDevice(const FontInst& font, int32_t width, int32_t height) {
  const double a = radiansOf(font);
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
  if (!titleTurned(font) || across * kChartTitleWidthLimit <= room) return kChartTitleWidthLimit;
  return static_cast<int32_t>(room / across);
}

TitleExtent turnedTitleExtent(const DrawEnv* env, const FontInst& font, int32_t width, int32_t height) {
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
  const int angle = (GetFontAngle(&font) % kFullTurn + kFullTurn) % kFullTurn;
  return font.orientation != KX_TEXT_STACKED && angle == kFullTurn / 4;
}

FontInst footnoteDrawnFont(const FontInst& font) {
  return footnoteUpright(font) || !titleTurned(font) ? font : footnoteLayoutFont(font);
}

int32_t nominalTitleHeight(const DrawEnv* env, const FontInst& font, const char* text) {
  const int32_t width = std::abs(vdScaleWidth(env, to16(titleBreakWidth(font))));
  const NominalExtent level = nominalTextExtent(env, font, text, width, true);
  return titleTurned(font) ? turnedOnDevice(font, level.width, level.height).height : level.height;
}

}  // namespace kx
