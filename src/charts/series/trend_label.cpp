// Trend-line labels.
#include "charts/series/trend_label.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "charts/series/user_marks.h"
#include "draw/label_size.h"
#include "kxsdk/drawing.h"
#include "kxsdk/format.h"
#include "kxsdk/geometry.h"
#include "kxsdk/highlights.h"
#include "kxsdk/objects.h"
#include "runtime/geometry/shapes.h"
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
// Beyond these a double holds no more digits of a base near 1.
constexpr int kMostBaseDecimals = 15;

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
void appendFormatted(String& out, double value, const LabelFormat& format) {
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

bool showsADigit(std::string_view text) { return text.find_first_of("123456789") != std::string_view::npos; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// `text` with its power of ten raised by `exponent`: the power that it writes after an "e" or "E", or else a
// power written after its last digit.
String withPowerOfTen(std::string_view text, int exponent) {
  size_t from = text.find_last_of("eE"), to = from;
  int shown = 0;
  const bool written = from != std::string_view::npos && from + 2 < text.size() &&
                       (text[from + 1] == '+' || text[from + 1] == '-') && isDigit(text[from + 2]);
  if (written) {
    for (to = from + 2; to < text.size() && isDigit(text[to]); ++to) shown = shown * 10 + (text[to] - '0');
    if (text[from + 1] == '-') shown = -shown;
  } else {
    const size_t last = text.find_last_of("0123456789");
    from = to = last == std::string_view::npos ? text.size() : last + 1;
  }
  char power[16];
  std::snprintf(power, sizeof power, "%c%+03d", written ? text[from] : 'e', shown + exponent);
  String joined(text.substr(0, from));
  joined += power;
  joined += text.substr(to);
  return joined;
}

// Whether the format writes a number as its digits, so that a power of ten may stand after them: not in
// thousands or millions, as a fraction, a date or a digit group.
bool writesDigits(const LabelFormat& format) {
  if (format.byDefault) return true;
  uint32_t category = KX_FORMAT_GENERAL;
  double divisor = 0;
  const bool ownRecord = format.record && format.record->category != KX_FORMAT_OFF &&
                         static_cast<int16_t>(format.code) < KX_FORMAT_CODE_FIRST_HOST;
  if (ownRecord) {
    category = format.record->category;
    divisor = format.record->divisor;
  } else if (static_cast<int16_t>(format.code) < KX_FORMAT_CODE_FIRST_HOST) {
    const bool hasDecimals = (format.code & KX_FORMAT_CODE_HAS_DECIMALS) != 0;
    const int index = (format.code & (hasDecimals ? 0xFF : 0xFFF)) - 1;
    AdvFormatStruct own{};
    GetAdvFormat(static_cast<uint16_t>(std::max(index, 0)), &own, format.lcid);
    category = index < 0 ? uint32_t{KX_FORMAT_GENERAL} : own.category;
    divisor = own.divisor;
  }
  const bool plain = category == KX_FORMAT_GENERAL || category == KX_FORMAT_NUMBER ||
                     category == KX_FORMAT_CURRENCY || category == KX_FORMAT_PERCENT ||
                     category == KX_FORMAT_SCIENTIFIC;
  return plain && !(divisor > 0);
}

// The number of sign `negative` whose magnitude has the decimal logarithm `logarithm`: its leading digits in
// the format, or in scientific form where the format does not write digits, and their power of ten; for a
// number too small or too large for the format, or for a double.
void appendByPowerOfTen(String& out, double logarithm, bool negative, const LabelFormat& format) {
  const double whole = std::floor(logarithm);
  const double leading = (negative ? -1 : 1) * std::pow(10.0, logarithm - whole);
  const int exponent = static_cast<int>(whole);
  const bool inFormat = writesDigits(format);
  AdvFormatStruct scientific{};
  GetAdvFormat(kScientificThreeDecimalsIndex, &scientific, format.lcid);
  auto digitsOf = [&](double v) {
    String digits;
    if (inFormat) appendFormatted(digits, v, format);
    if (!showsADigit(digits)) {
      digits.clear();
      appendNumber(digits, v, {&scientific, 0, format.lcid});
    }
    return digits;
  };
  const String digits = digitsOf(leading);
  // Leading digits that round up to 10 read as 1 of the next power.
  const size_t first = digits.find_first_of("0123456789");
  const bool ten = first != String::npos && digits.compare(first, 2, "10") == 0 &&
                   (first + 2 == digits.size() || !isDigit(digits[first + 2]));
  out += ten ? withPowerOfTen(digitsOf(leading / 10), exponent + 1) : withPowerOfTen(digits, exponent);
}

// A coefficient that is not 0 reads as one: where its format would show only zeros, it shows its leading
// digits and their power of ten. `rounded` is the coefficient with the fit's rounding of 0 made 0, which
// reads 0 in any format.
void appendCoefficient(String& out, double value, double rounded, const LabelFormat& format) {
  String text;
  appendFormatted(text, value, format);
  if (rounded == 0 || !std::isfinite(value) || showsADigit(text)) {
    out += text;
    return;
  }
  appendByPowerOfTen(out, std::log10(std::fabs(value)), value < 0, format);
}

// e to the power of `exponent`, also where that is beyond the doubles, as over timestamps.
void appendPowerOfE(String& out, double exponent, const LabelFormat& format) {
  const double value = std::pow(kE, exponent);
  if (std::isnormal(value) || !std::isfinite(exponent)) return appendCoefficient(out, value, value, format);
  appendByPowerOfTen(out, exponent * std::log10(kE), false, format);
}

// The base e^`exponent` of an exponential trend. By default it keeps four significant digits of its growth,
// its distance from 1, as well as of itself, so that a slow growth reads as one: a value that doubles every
// day over timestamps in seconds has the base 1.000008023, which four digits of the base alone make 1.
void appendBase(String& out, double exponent, const LabelFormat& format) {
  const double base = std::pow(kE, exponent), growth = std::expm1(exponent);
  const auto decimalsFor = [](double v) {
    return kCoefficientDigits - 1 - static_cast<int>(std::floor(std::log10(std::fabs(v))));
  };
  const bool plain =
      std::isnormal(base) && base >= kSmallestPlainCoefficient && base < kLargestPlainCoefficient;
  if (!format.byDefault || !plain || !std::isnormal(growth) || decimalsFor(growth) <= decimalsFor(base))
    return appendPowerOfE(out, exponent, format);
  AdvFormatStruct own{};
  GetAdvFormat(kGeneralIndex, &own, format.lcid);
  own.decimals = static_cast<uint32_t>(
      std::min(std::max(decimalsFor(growth), static_cast<int>(own.decimals)), kMostBaseDecimals));
  appendNumber(out, base, {&own, 0, format.lcid});
}

// " + a2x^1 + a3x^2 ..." after the constant: the terms of a polynomial of ascending powers.
// The coefficients that a label shows, and the same with the fit's rounding of 0 made 0.
struct Coefficients {
  std::span<const double> shown, rounded;

  double operator[](size_t index) const { return index < shown.size() ? shown[index] : 0.0; }
  double roundedAt(size_t index) const { return index < rounded.size() ? rounded[index] : 0.0; }
};

void appendTerm(String& out, const Coefficients& c, size_t index, const LabelFormat& format) {
  appendCoefficient(out, c[index], c.roundedAt(index), format);
}

void appendPolynomial(String& out, const Coefficients& terms, std::string_view x, const LabelFormat& format) {
  if (terms.shown.empty()) return;
  appendTerm(out, terms, 0, format);
  for (size_t j = 1; j < terms.shown.size(); ++j) {
    out += " + ";
    appendTerm(out, terms, j, format);
    out += x;
    out += '^';
    appendNumber(out, static_cast<double>(j), {nullptr, 1, format.lcid, false});
  }
}

void appendFormula(String& out, const TrendModelRow& row, std::string_view y, std::string_view x,
                   const Coefficients& c, const LabelFormat& format) {
  for (const char* p = row.formula; *p; ++p) {
    if (*p != '%' || !p[1]) {
      out += *p;
      continue;
    }
    switch (*++p) {
      case 'Y': out += y; break;
      case 'X': out += x; break;
      case 'a': appendTerm(out, c, 0, format); break;
      case 'b': appendTerm(out, c, 1, format); break;
      case 'c': appendTerm(out, c, 2, format); break;
      case 'A': appendPowerOfE(out, c[0], format); break;
      case 'B': appendBase(out, c[1], format); break;
      case 'P': appendPolynomial(out, c, x, format); break;
      default: out += *p; break;
    }
  }
}

std::string_view axisName(const AxisRecord* axis) {
  return axis ? fieldText(axis->name) : std::string_view();
}

}  // namespace

bool buildTrendLabel(Graph& graph, const TrendModelRow& row, const AxisSpace& space, uint16_t absSeries,
                     const TrendLabelContent& content, char (&text)[kTrendLabelBytes]) {
  DataSerDepLook& record = graph.dataLook.series[absSeries];
  const bool byDefault = record.nDataTextFormat == 0 && record.fmtDataText.category == KX_FORMAT_OFF;
  const LabelFormat format{&record.fmtDataText, record.nDataTextFormat, GetGraphLCID(&graph), byDefault};
  String out;
  if (content.formula)
    appendFormula(
        out, row, axisName(space.valueAxis), axisName(space.ordAxis),
        {byDefault ? content.roundedCoefficients : content.coefficients, content.roundedCoefficients},
        format);
  if (content.correlation) {
    out += " r = ";
    appendNumber(out, content.r, format);
  }
  text[0] = '\0';
  if (out.size() >= kTrendLabelBytes) return false;
  copyText(text, out);
  return true;
}

namespace {

// The width a label may take from its left edge: to the frame's right edge while it starts within the frame,
// else to the picture's right edge, each less the gap.
int32_t roomBeside(const Graph& graph, DrawEnv* env, int32_t left) {
  const int32_t frameRight = graph.look.boxPlotFrame.right;
  const int32_t edge = left < frameRight ? frameRight : kPageEdge;
  return std::clamp<int32_t>(edge - dvScaleWidth(env, kFrameGap) - left, 1, kMeasureLimit);
}

// Sizes and places the box as InitTrendLabelBox does; true when the text breaks over lines at the box's
// width.
bool placeTrendLabelBox(Graph& graph, DrawEnv* env, const FontInst* font, uint16_t absSeries,
                        const char* text) {
  Box& box = graph.dataLook.series[absSeries].trendLabelBox;
  const bool unplaced = box.left == 0 && box.top == 0 && box.right == 0 && box.bottom == 0;
  const Box& frame = graph.look.boxPlotFrame;
  const int32_t left = unplaced ? int32_t{frame.left} + dvScaleWidth(env, kFrameGap) : int32_t{box.left};
  int32_t width = 0, height = 0;
  bool broken = false;
  if (font) {
    // Measured wrapped, as the label is drawn in its box: a box of that width holds it on the same lines on
    // every device. A label wider than the room beside it breaks over lines as wide as the room.
    LabelSize size = wrappedLabelSize(env, text, font, uint16_t(kMeasureLimit));
    const int32_t room = roomBeside(graph, env, left);
    if (env->exactTextMeasuring && size.width > room) {
      size = wrappedLabelSize(env, text, font, uint16_t(room));
      size.width = room;
      broken = true;
    }
    width = std::min<int32_t>(size.width, kMeasureLimit),
    height = std::min<int32_t>(size.height, kMeasureLimit);
  }
  if (unplaced) {
    // The labels of successive series stack down from the frame's top-left corner, inside the frame and
    // clear of the axis line that runs along its edge.
    box.left = saturate<int16_t>(left);
    box.top =
        saturate<int16_t>(int32_t{frame.top} - dvScaleHeight(env, kFrameGap) - int32_t{absSeries} * height);
  }
  box.right = saturate<int16_t>(int32_t{box.left} + width);
  box.bottom = saturate<int16_t>(int32_t{box.top} - height);
  return broken;
}

}  // namespace

void InitTrendLabelBox(Graph* graph, DrawEnv* env, const FontInst* font, uint16_t absSeries,
                       const char* text) {
  placeTrendLabelBox(*graph, env, font, absSeries, text);
}

Result drawTrendLabel(Graph& graph, DrawEnv* env, const TrendModelRow& row, uint16_t absSeries,
                      int16_t visibleSeries, const char* text) {
  const int16_t seriesId = row.basisFit ? visibleSeries : static_cast<int16_t>(absSeries);
  FontInst* own = graph.look.series.records[absSeries].font.get();
  FontInst* font = FixupIfLabelWasHilited(&graph, KX_OBJ_TREND_LABEL, seriesId, -3, own);
  const bool broken = placeTrendLabelBox(graph, env, font, absSeries, text);
  Box box = graph.dataLook.series[absSeries].trendLabelBox;
  if (row.movedLabel) FixupIfLabelWasMoved(&graph, KX_OBJ_TREND_LABEL, seriesId, -3, &box, own, env, text);
  // A label that fits its room is drawn on one line; one broken over lines goes with the placement that
  // breaks it at the box's width.
  if (!row.labelDetected && !broken)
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
