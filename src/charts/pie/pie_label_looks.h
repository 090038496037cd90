// What both pie label engines read: the fonts and switches of a slice's labels, and angles brought into a
// turn.
#pragma once

#include <cmath>
#include <cstring>

#include "charts/pie/pie_state.h"
#include "kxsdk/drawing.h"
#include "kxsdk/objects.h"
#include "runtime/numeric.h"

namespace kx {

inline constexpr double kTwoPi = 2 * kPi;
inline constexpr double kHalfPi = kPi / 2;

// The highlight of a label that every slice of its series shares.
inline constexpr int16_t kAllGroupsOfSeries = -4;
// The measuring width of a text that is never wrapped.
inline constexpr uint16_t kUnwrappedWidth = 32000;

// The pie's label fonts are those of other texts of the chart.
inline FontInst& pieNameFont(Graph& graph) { return graph.look.fonts.fntDataText; }
inline FontInst& pieValueFont(Graph& graph) { return graph.look.fonts.xLabelFont; }
inline FontInst& pieTotalFont(Graph& graph) { return graph.look.fonts.y1LabelFont; }

// A negative angle gains a turn and one above a turn loses one; a whole turn stays.
inline double intoTurn(double angle) {
  if (angle >= 0 && angle <= kTwoPi) return angle;
  angle = std::fmod(angle, kTwoPi);
  return angle < 0 ? angle + kTwoPi : angle;
}

// Labels in (3π/2, 2π] and [0, π/2] lie right of the pie.
inline bool onRightSide(double angle) {
  angle = intoTurn(angle);
  return angle <= kHalfPi || angle > 3 * kHalfPi;
}

inline const SliceLook& sliceLookOf(const DataAccessor& acc, AbsoluteSeries series) {
  return dataRecordOf(acc, series).slice;
}
inline AbsoluteSeries absoluteSeriesOf(const DataAccessor& acc, int visible) {
  return AccSeriesCon2Abs(acc, VisibleSeries(visible));
}

// The series that record i shows: order[i], or i without an order.
inline AbsoluteSeries recordSeries(const DataAccessor& acc, const int16_t* order, int i) {
  return absoluteSeriesOf(acc, order ? order[i] : i);
}

struct TextSize {
  int16_t width = 0, height = 0;
};

// The size of a text in virtual units.
inline TextSize measureText(DrawEnv* env, const FontInst& font, const char* text, uint16_t widthLimit,
                            uint16_t wrap) {
  uint16_t width = 0, height = 0;
  Get2DTextSizeVirtual(env, &font, text, widthLimit, wrap, &width, &height);
  return {saturate<int16_t>(width), saturate<int16_t>(height)};
}

inline bool isEmptyText(const char* text) { return text[0] == '\0'; }

// The data-text format that a slice's value is written in.
struct SliceFormat {
  AdvFormatStruct* record = nullptr;
  uint16_t code = 0;
};
// Writes the value as the slice's value label shows it and answers the format used; `object` is what a
// host's format callback is told.
SliceFormat FormatPieValue(PieDrawing& drawing, AbsoluteSeries series, AbsoluteGroup group, double value,
                           uint16_t object, char (&text)[KX_TEXT_SIZE]);

// The font that a label standing inside the slice of `series` in `group` is drawn in: `font`, or where that
// is in the stock black and in no frame, a copy of it in `scratch` that reads on the slice's fill
// (ContrastWithFill), as the graph gives it on every device.
const FontInst* pieLabelFontOn(Graph& graph, const FontInst* font, FontInst& scratch, int16_t series,
                               int16_t group);

}  // namespace kx
