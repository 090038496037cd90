// Trend-line labels.
#include "charts/series/trend_label.h"

#include <algorithm>
#include <cmath>

#include "charts/series/user_marks.h"
#include "draw/label_size.h"
#include "kxsdk/drawing.h"
#include "kxsdk/format.h"
#include "kxsdk/geometry.h"
#include "kxsdk/highlights.h"
#include "kxsdk/objects.h"
#include "runtime/memory.h"
#include "runtime/text.h"

namespace kx {
namespace {

constexpr double kE = 2.718281828459045;
constexpr int16_t kMeasureLimit = 32000;
constexpr int16_t kFrameGap = 3;  // device units between a newly placed label and the frame's edges

// Digits that a coefficient keeps in the default format, and the magnitudes it reads plainly between.
constexpr int kCoefficientDigits = 4;
constexpr double kSmallestPlainCoefficient = 1e-4, kLargestPlainCoefficient = 1e15;
constexpr uint16_t kGeneralIndex = 0, kScientificThreeDecimalsIndex = 21;  // "e", 3 decimals

struct LabelFormat {
  AdvFormatStruct* record;
  uint16_t code;
  uint32_t lcid;
  // The series has no format of its own: coefficients then keep their digits.
  bool byDefault = false;
};

void appendNumber(String& out, double value, const LabelFormat& format) {
  char buffer[kTrendLabelBytes] = {};
  StdFormat(value, format.record, format.code, buffer, format.lcid);
  out += buffer;
}

// A coefficient in the series' format, or, by default, with at least four significant digits, so that no
// coefficient that is not 0 reads 0: plainly from 1e-4 up, in scientific form below that and beyond 1e15.
void appendCoefficient(String& out, double value, const LabelFormat& format) {
  if (!format.byDefault) return appendNumber(out, value, format);
  const double magnitude = std::fabs(value);
  AdvFormatStruct own{};
  if (std::isfinite(value) && magnitude != 0 &&
      (magnitude < kSmallestPlainCoefficient || magnitude >= kLargestPlainCoefficient)) {
    GetAdvFormat(kScientificThreeDecimalsIndex, &own, format.lcid);
  } else {
    GetAdvFormat(kGeneralIndex, &own, format.lcid);
    if (std::isfinite(value) && magnitude != 0) {
      const int needed = kCoefficientDigits - 1 - static_cast<int>(std::floor(std::log10(magnitude)));
      own.decimals = std::max<uint32_t>(own.decimals, static_cast<uint32_t>(std::max(needed, 0)));
    }
  }
  appendNumber(out, value, {&own, 0, format.lcid});
}

// " + a2x^1 + a3x^2 ..." after the constant: the terms of a polynomial of ascending powers.
void appendPolynomial(String& out, std::span<const double> terms, std::string_view x,
                      const LabelFormat& format) {
  if (terms.empty()) return;
  appendCoefficient(out, terms[0], format);
  for (size_t j = 1; j < terms.size(); ++j) {
    out += " + ";
    appendCoefficient(out, terms[j], format);
    out += x;
    out += '^';
    appendNumber(out, static_cast<double>(j), {nullptr, 1, format.lcid, false});
  }
}

double coefficient(std::span<const double> values, size_t index) {
  return index < values.size() ? values[index] : 0.0;
}

void appendFormula(String& out, const TrendModelRow& row, std::string_view y, std::string_view x,
                   std::span<const double> c, const LabelFormat& format) {
  for (const char* p = row.formula; *p; ++p) {
    if (*p != '%' || !p[1]) {
      out += *p;
      continue;
    }
    switch (*++p) {
      case 'Y': out += y; break;
      case 'X': out += x; break;
      case 'a': appendCoefficient(out, coefficient(c, 0), format); break;
      case 'b': appendCoefficient(out, coefficient(c, 1), format); break;
      case 'c': appendCoefficient(out, coefficient(c, 2), format); break;
      case 'A': appendCoefficient(out, std::pow(kE, coefficient(c, 0)), format); break;
      case 'B': appendCoefficient(out, std::pow(kE, coefficient(c, 1)), format); break;
      case 'P': appendPolynomial(out, c, x, format); break;
      default: out += *p; break;
    }
  }
}

std::string_view axisName(const AxisRecord* axis) {
  return axis ? fieldText(axis->name) : std::string_view();
}

}  // namespace

void buildTrendLabel(Graph& graph, const TrendModelRow& row, const AxisSpace& space, uint16_t absSeries,
                     const TrendLabelContent& content, char (&text)[kTrendLabelBytes]) {
  DataSerDepLook& record = graph.dataLook.series[absSeries];
  const bool byDefault = record.nDataTextFormat == 0 && record.fmtDataText.category == KX_FORMAT_OFF;
  const LabelFormat format{&record.fmtDataText, record.nDataTextFormat, GetGraphLCID(&graph), byDefault};
  String out;
  if (content.formula)
    appendFormula(out, row, axisName(space.valueAxis), axisName(space.ordAxis),
                  byDefault ? content.roundedCoefficients : content.coefficients, format);
  if (content.correlation) {
    out += " r = ";
    appendNumber(out, content.r, format);
  }
  copyText(text, out);
}

void InitTrendLabelBox(Graph* graph, DrawEnv* env, const FontInst* font, uint16_t absSeries,
                       const char* text) {
  int16_t width = 0, height = 0;
  if (font) {
    // Measured wrapped, as the label is drawn in its box: a box of that width holds it on the same lines on
    // every device.
    const LabelSize size = wrappedLabelSize(env, text, font, uint16_t(kMeasureLimit));
    width = saturate<int16_t>(size.width), height = saturate<int16_t>(size.height);
  }
  width = std::min(width, kMeasureLimit), height = std::min(height, kMeasureLimit);
  Box& box = graph->dataLook.series[absSeries].trendLabelBox;
  if (box.left == 0 && box.top == 0 && box.right == 0 && box.bottom == 0) {
    // The labels of successive series stack down from the frame's top-left corner, inside the frame and
    // clear of the axis line that runs along its edge.
    const Box& frame = graph->look.boxPlotFrame;
    box.left = saturate<int16_t>(int32_t{frame.left} + dvScaleWidth(env, kFrameGap));
    box.top =
        saturate<int16_t>(int32_t{frame.top} - dvScaleHeight(env, kFrameGap) - int32_t{absSeries} * height);
  }
  box.right = saturate<int16_t>(int32_t{box.left} + width);
  box.bottom = saturate<int16_t>(int32_t{box.top} - height);
}

Result drawTrendLabel(Graph& graph, DrawEnv* env, const TrendModelRow& row, uint16_t absSeries,
                      int16_t visibleSeries, const char* text) {
  const int16_t seriesId = row.basisFit ? visibleSeries : static_cast<int16_t>(absSeries);
  FontInst* own = graph.look.series.records[absSeries].font.get();
  FontInst* font = FixupIfLabelWasHilited(&graph, KX_OBJ_TREND_LABEL, seriesId, -3, own);
  InitTrendLabelBox(&graph, env, font, absSeries, text);
  Box box = graph.dataLook.series[absSeries].trendLabelBox;
  if (row.movedLabel) FixupIfLabelWasMoved(&graph, KX_OBJ_TREND_LABEL, seriesId, -3, &box, own, env, text);
  if (!row.labelDetected)
    return DrawLabel(env, font, &box, text, KX_OBJ_TREND_LABEL, seriesId, -3, nullptr, 0);
  // The label's place in device units goes with it, for hit tests.
  LabelPlacement placement{};
  xBoxToRect(&placement.box, &box);
  vdRect(env, &placement.box);
  const Rect& r = placement.box;
  placement.anchor.x = static_cast<int32_t>(r.left + (static_cast<double>(r.right) - r.left) / 2);
  placement.anchor.y = static_cast<int32_t>(r.top + (static_cast<double>(r.bottom) - r.top) / 2);
  placement.wrap = 1;
  return DrawLabel(env, font, &box, text, KX_OBJ_TREND_LABEL, seriesId, -3, &placement, sizeof placement);
}

}  // namespace kx
