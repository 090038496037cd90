#include <cmath>

#include "draw/generic/cairo_faces.h"
#include "draw/generic/strict_utf8.h"
#include "draw/vector/svg/svg_paint.h"
#include "draw/vector/svg/svg_slots.h"
#include "kxsdk/utf8.h"
#include "runtime/numeric.h"
#include "runtime/text.h"

namespace kx {
namespace {

constexpr std::string_view kDefaultFace = "Arial";
constexpr size_t kMeasuredLineSize = 1023;
constexpr double kHalfTurnTolerance = 0.00001;

}  // namespace

cairo_t* newMeasuringContext(cairo_surface_t* surface) {
  cairo_t* cairo = cairo_create(surface);
  CHandle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cairo, options.get());
  return cairo;
}

namespace {

// The font state's face into the measuring context, in the form that cairo takes, found for the context's
// unhinted options.
void selectFace(cairo_t* cairo, const SvgFontState& font) {
  const String face = strictUtf8(font.faceName.data(), TextReader::cairo);
  const CHandle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_get_font_options(cairo, options.get());
  selectCairoFace(cairo, face.c_str(), font.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                  font.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL, options.get());
}

// The font state's cairo context, made anew should a call have left it in cairo's error state.
cairo_t* measuringContext(SvgFontState& font) {
  if (font.cairo && cairo_status(font.cairo.get()) != CAIRO_STATUS_SUCCESS) font.cairo.reset();
  if (!font.cairo && font.surface) {
    font.measured = false;
    font.cairo.reset(newMeasuringContext(font.surface.get()));
    // The new context needs the face again.
    selectFace(font.cairo.get(), font);
  }
  return font.cairo && cairo_status(font.cairo.get()) == CAIRO_STATUS_SUCCESS ? font.cairo.get() : nullptr;
}

bool measurableSize(double size) { return std::isfinite(size) && size > 0; }

// The font's extents in whole pixels, as cairo rounds them with hinted metrics: the vector device's font
// height, the sum of the rounded parts, is then the line height that places the baseline, and lines stand
// where the raster devices put them. Widths stay unhinted.
cairo_font_extents_t wholePixelExtents(cairo_t* cairo) {
  CHandle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_get_font_options(cairo, options.get());
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_ON);
  cairo_set_font_options(cairo, options.get());
  cairo_font_extents_t extents{};
  cairo_font_extents(cairo, &extents);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cairo, options.get());
  return extents;
}

// The ink of one line, with U+FFFD for what cairo refuses: its width and where it starts.
cairo_text_extents_t inkOf(SvgFontState& font, std::string_view line) {
  cairo_t* cairo = measuringContext(font);
  if (!cairo || !measurableSize(font.size) || line.empty()) return {};
  const String text = strictUtf8(line, TextReader::cairo, kMeasuredLineSize);
  cairo_text_extents_t extents{};
  cairo_text_extents(cairo, text.c_str(), &extents);
  return cairo_status(cairo) == CAIRO_STATUS_SUCCESS ? extents : cairo_text_extents_t{};
}

// The inked width of one line.
double inkedWidth(SvgFontState& font, std::string_view line) { return inkOf(font, line).width; }

struct RotationMatrix {
  double a, b, c, d;
};

RotationMatrix SvgRotationMatrix(double radians) {
  if (radians == 0) return {1, 0, 0, 1};
  if (std::fabs(radians - kPi) < kHalfTurnTolerance) return {-1, 0, 0, -1};
  return {std::cos(radians), -std::sin(radians), std::sin(radians), std::cos(radians)};
}

// The start tag in `block`, then the lines, each piece written as soon as it is composed.
Result writeTextContent(SvgContext& context, const String& block, std::string_view text, double anchorX) {
  KX_TRY(SvgWriteText(&context, block));
  if (text.find('\n') == std::string_view::npos) {
    KX_TRY(SvgWriteEscapedIndented(&context, text));
    KX_TRY(SvgWriteText(&context, "\n"));
  } else {
    std::string_view rest = text;
    for (bool first = true;; first = false) {
      const size_t end = std::min(rest.find('\n'), rest.size());
      SvgLine tspan;
      tspan << "<tspan x='";
      tspan.fixed(anchorX, 2) << "' dy='" << (first ? '0' : '1') << "em'>";
      KX_TRY(SvgWriteIndented(&context, tspan));
      KX_TRY(SvgWriteEscaped(&context, rest.substr(0, end)));
      KX_TRY(SvgWriteText(&context, "</tspan>\n"));
      if (end == rest.size()) break;
      rest.remove_prefix(end + 1);
    }
  }
  return E00_OK;
}

}  // namespace

KxResult svg_SetFont(void* handle, const void* faceName, double fontSize, const FontInst* look) {
  SvgContext* context = svgContext(handle);
  if (!context) return E00_FATAL_ERROR;
  SvgFontState& font = context->font;
  const uint16_t style = look ? look->style : 0;
  // A null face, or one that is not UTF-8, is drawn as the default face.
  bool wellFormed = false;
  const String face = svgSlotText(*context, faceName, String::npos, &wellFormed);
  std::array<char, kFaceNameSize> name{};
  copyText(name, faceName && wellFormed ? std::string_view(face) : kDefaultFace);
  const bool bold = style & KX_FONT_BOLD, italic = style & KX_FONT_ITALIC;
  cairo_t* cairo = measuringContext(font);
  // Layout sets the same font before nearly every measure, and cairo's face lookup and metrics cost far more
  // than this comparison.
  const bool same = font.measured && cairo && name == font.faceName && font.bold == bold &&
                    font.italic == italic && font.size == fontSize;
  font.underline = (style & KX_FONT_UNDERLINE) != 0;
  font.strikeThrough = (style & KX_FONT_STRIKE_OUT) != 0;
  if (same) return E00_OK;
  font.bold = bold;
  font.italic = italic;
  font.faceName = name;
  font.size = fontSize;
  font.ascent = font.descent = font.lineHeight = 0;
  font.measured = false;
  if (!cairo) return E00_OK;
  selectFace(cairo, font);
  if (!measurableSize(fontSize)) return E00_OK;
  cairo_set_font_size(cairo, fontSize);
  const cairo_font_extents_t extents = wholePixelExtents(cairo);
  if (cairo_status(cairo) != CAIRO_STATUS_SUCCESS) return E00_OK;
  font.ascent = extents.ascent;
  font.descent = extents.descent;
  font.lineHeight = extents.height;
  font.measured = true;
  return E00_OK;
}

KxResult svg_getFontInfo(void* handle, double, double* ascent, double* descent, double* lineGap) {
  SvgContext* context = svgContext(handle);
  if (!context) return E00_FATAL_ERROR;
  const SvgFontState& font = context->font;
  if (ascent) *ascent = font.ascent;
  if (descent) *descent = font.descent;
  if (lineGap) *lineGap = font.lineHeight - font.ascent - font.descent;
  return E00_OK;
}

KxResult svg_getTextSize(void* handle, const void* text, double, double* width) {
  SvgContext* context = svgContext(handle);
  if (!context) return E00_FATAL_ERROR;
  if (!width) return E00_OK;
  *width = 0;
  if (!text) return E00_OK;
  const String cleaned = svgSlotText(*context, text);
  for (std::string_view rest = cleaned; !rest.empty();) {
    const size_t end = std::min(rest.find('\n'), rest.size());
    *width = std::max(*width, inkedWidth(context->font, rest.substr(0, end)));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return E00_OK;
}

SvgInkRun svgInkRun(void* handle, const void* text) {
  SvgContext* context = svgContext(handle);
  if (!context || !text) return {};
  const String cleaned = svgSlotText(*context, text);
  SvgInkRun run;
  bool first = true;
  for (std::string_view rest = cleaned; !rest.empty();) {
    const size_t end = std::min(rest.find('\n'), rest.size());
    const cairo_text_extents_t ink = inkOf(context->font, rest.substr(0, end));
    if (ink.width > 0) {
      run = first
                ? SvgInkRun{ink.x_bearing, ink.x_bearing + ink.width}
                : SvgInkRun{std::min(run.start, ink.x_bearing), std::max(run.end, ink.x_bearing + ink.width)};
      first = false;
    }
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return run;
}

KxResult svg_drawString(void* handle, const void* text, double x, double y, double, double angle,
                        const double* strokeColor, const double* fillColor) {
  SvgContext* context = svgContext(handle);
  if (!context) return E00_FATAL_ERROR;
  const String cleaned = svgSlotText(*context, text);
  const double radians = angle * kPi / 180;
  const double height = context->font.lineHeight;
  const double anchorX = x + height * std::sin(radians), anchorY = y + height * std::cos(radians);
  // A turned text's clip is on a group around it, whose user space is the page's, as the clip rectangle's is.
  const bool grouped = angle != 0 && !context->clipId.empty();
  const int16_t level = context->indentation;
  String block;
  if (grouped) {
    SvgLine group;
    group << "<g";
    SvgClipReference(*context, group);
    appendIndented(block, *context, group);
    appendIndented(block, *context, ">\n", 1);
  }
  SvgLine start;
  start << "<text";
  if (angle == 0) {
    start << " x='";
    start.fixed(anchorX, 2) << "' y='";
    start.fixed(anchorY, 2) << '\'';
  } else {
    const RotationMatrix m = SvgRotationMatrix(radians);
    start << " transform='matrix(";
    for (const double entry : {m.a, m.b, m.c, m.d, anchorX}) start.fixed(entry) << ' ';
    start.fixed(anchorY) << ")'";
  }
  if (!grouped) SvgClipReference(*context, start);
  SvgTextStyleAttributes(*context, start, context->font.size, strokeColor, fillColor);
  appendIndented(block, *context, start);
  appendIndented(block, *context, ">\n", 1);
  // A failed write leaves the level where it stood before the text, however many elements were open.
  const auto unwound = [context, level](Result failed) {
    context->indentation = level;
    return failed;
  };
  if (const Result failed = writeTextContent(*context, block, cleaned, anchorX)) return unwound(failed);
  if (const Result failed = SvgWriteIndented(context, "</text>\n", -1)) return unwound(failed);
  if (!grouped) return E00_OK;
  if (const Result failed = SvgWriteIndented(context, "</g>\n", -1)) return unwound(failed);
  return E00_OK;
}

}  // namespace kx
