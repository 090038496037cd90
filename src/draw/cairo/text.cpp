// Fonts, text measures and labels, through cairo's text functions.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>

#include "draw/cairo/device.h"
#include "draw/generic/cairo_faces.h"
#include "draw/generic/label_box.h"
#include "draw/generic/paragraph.h"
#include "draw/generic/strict_utf8.h"
#include "draw/generic/visibility.h"
#include "draw/generic/wrap.h"
#include "draw/label_placement.h"
#include "graph/graph.h"
#include "kxsdk/drawing.h"
#include "kxsdk/fancy_box.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph_settings.h"
#include "kxsdk/utf8.h"
#include "runtime/geometry/shapes.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

constexpr size_t kPlacementSize = sizeof(LabelPlacement);
static_assert(kPlacementSize == 28);

cairo_antialias_t antialiasOf(const DrawEnv& env) {
  const Graph* graph = env.graph ? env.graph : env.boundGraph;
  if (!graph) return CAIRO_ANTIALIAS_DEFAULT;
  switch (graph->document.textAntialias) {
    case TextAntialias::none: return CAIRO_ANTIALIAS_NONE;
    case TextAntialias::grey: return CAIRO_ANTIALIAS_GRAY;
    default: return CAIRO_ANTIALIAS_DEFAULT;
  }
}

// Never smaller than the raster device sets the look in its built-in font.
double fontSizeOf(const DrawEnv& env, CairoDevice& device, const FontInst& font) {
  const int16_t size = saturate<int16_t>(std::abs(int32_t{font.size}));
  return std::max({std::trunc(vdfScaleHeight(&env, size) + 0.5), double(device.face.builtinEm(font)), 1.0});
}

// The face that the raster device draws the look in, which cairo finds by its family, with the antialiasing
// asked for, and hinting but at an angle that is no multiple of a quarter turn.
void selectFace(CairoDevice& device, const FontInst& font, cairo_antialias_t antialias, int16_t angle) {
  cairo_t* cr = device.cr();
  CHandle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_get_font_options(cr, options.get());
  cairo_font_options_set_antialias(options.get(), antialias);
  const bool square = angle % kQuarterTurn == 0;
  cairo_font_options_set_hint_style(options.get(), square ? CAIRO_HINT_STYLE_DEFAULT : CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(),
                                      square ? CAIRO_HINT_METRICS_DEFAULT : CAIRO_HINT_METRICS_OFF);
  selectCairoFace(cr, device.face.of(font).c_str(),
                  font.style & KX_FONT_ITALIC ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                  font.style & KX_FONT_BOLD ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL,
                  options.get());
}

uint16_t roundedUp(double value) { return saturate<uint16_t>(std::ceil(value)); }

cairo_text_extents_t extentsOf(cairo_t* cr, const String& text) {
  cairo_text_extents_t extents{};
  cairo_text_extents(cr, text.c_str(), &extents);
  return extents;
}

// The lines of a text, split at line feeds.
Vector<String> linesOf(std::string_view text) {
  Vector<String> lines;
  for (size_t start = 0;;) {
    const size_t end = text.find('\n', start);
    lines.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

bool isUsableText(const char* text) { return IsValidUtf8(text) && isCairoText(text); }

// A text as the other devices read it, made fit for cairo's text functions: a byte that starts no character
// becomes U+FFFD, a broken sequence its first byte's own character, and what cairo refuses U+FFFD.
String readableText(const char* text) {
  const size_t bytes = std::strlen(text);
  Vector<uint16_t> units(bytes + 1);
  Utf8ToUtf16(units.data(), text, saturate<uint32_t>(units.size() * sizeof(uint16_t)), 1);
  constexpr size_t kLongestCharacter = 3;
  String utf8(bytes * kLongestCharacter + 1, '\0');
  utf8.resize(Utf16ToUtf8(utf8.data(), units.data(), saturate<uint32_t>(utf8.size()), 1));
  return strictUtf8(utf8, TextReader::cairo);
}

// The text itself when cairo takes it as it is, else the readable copy kept in `copy`.
const char* usableText(const char* text, String& copy) {
  if (isUsableText(text)) return text;
  copy = readableText(text);
  return copy.c_str();
}

// A wrap record that is released on every way out.
struct WrapRecord {
  WrapInfo info{};
  WrapRecord() = default;
  WrapRecord(const WrapRecord&) = delete;
  ~WrapRecord() { FreeWrapInfo(nullptr, &info); }
};

constexpr uint32_t kWrapLines = 64;

// The lines that the splitter found, each from its first character for its length in characters.
Vector<String> linesOf(const WrapInfo& info) {
  Vector<String> lines;
  const char* text = static_cast<const char*>(info.text);
  for (uint32_t i = 0; text && info.lineStarts && info.lineLengths && i < info.lineCount; ++i) {
    const char* start = text;
    for (uint32_t c = 0; c < info.lineStarts[i] && *start; ++c) start = NextUtf8Char(start);
    const char* end = start;
    for (uint32_t c = 0; c < info.lineLengths[i] && *end; ++c) end = NextUtf8Char(end);
    lines.emplace_back(start, end);
  }
  return lines;
}

// An alignment word that names no position counts as the first.
uint16_t alignment(uint16_t word) { return word <= KX_TEXT_RIGHT ? word : uint16_t{KX_TEXT_LEFT}; }

struct LineLayout {
  const FontInst& font;
  Rect textBox;
  fPoint2D centre;
  double angle;  // Radians, counter-clockwise on the page.
  size_t lineCount;
  int32_t pitch = 0;  // From one line's top to the next's (lineStep).
};

// Moves the current point about the centre as the label turns, and turns the space with it.
void turnAboutCentre(cairo_t* cr, const LineLayout& layout, double x, double y) {
  cairo_rel_move_to(cr, layout.centre.x - x, layout.centre.y - y);
  cairo_rotate(cr, -layout.angle);
  cairo_rel_move_to(cr, x - layout.centre.x, y - layout.centre.y);
}

// Underline and strike-out, from the aligned pen position before any bearing correction.
void strokeDecoration(cairo_t* cr, const LineLayout& layout, const cairo_text_extents_t& extents, double x,
                      double y, double offset, double thickness, bool strikeOut) {
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, x, y);
  const double width = std::max(std::trunc(thickness + 0.5), 1.0);
  const bool odd = static_cast<int64_t>(width) % 2 == 1;
  double dy = offset;
  if (layout.angle != 0) {
    turnAboutCentre(cr, layout, x, y);
  } else {
    dy = std::trunc(offset + y + (strikeOut ? 0.5 : 0)) - y + (odd ? 0.5 : 0);
  }
  cairo_rel_move_to(cr, extents.x_bearing - 0.5, dy);
  cairo_rel_line_to(cr, extents.width + 0.5, 0);
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The baseline of line `index` of the label's block of lines.
double baselineOf(const CairoDevice& device, const LineLayout& layout, size_t index) {
  const Rect& box = layout.textBox;
  const int32_t step = layout.pitch;
  const int64_t blockHeight = linesHeight(static_cast<int64_t>(layout.lineCount), step, device.lineHeight);
  int64_t top = box.top;
  const uint16_t vAlign = alignment(layout.font.vAlign);
  if (vAlign == KX_TEXT_MIDDLE) top = (int64_t{box.top} + box.bottom - blockHeight) / 2;
  if (vAlign == KX_TEXT_BOTTOM) top = box.bottom - blockHeight;
  return static_cast<double>(top + device.ascent + int64_t{step} * static_cast<int64_t>(index));
}

}  // namespace

bool isStackedText(const FontInst& font) { return (font.orientation & KX_TEXT_STACKED) != 0; }

void drawStackedText(CairoDevice& device, const FontInst& font, const char* text, double x, double y) {
  cairo_t* cr = device.cr();
  struct Character {
    String text;
    cairo_text_extents_t extents;
  };
  Vector<Character> characters;
  double widest = 0;
  for (const char* c = text; *c; c = NextUtf8Char(c)) {
    if (*c == '\n') continue;
    Character& character = characters.emplace_back();
    character.text.assign(c, NextUtf8Char(c));
    character.extents = extentsOf(cr, character.text);
    widest = std::max(widest, character.extents.width);
  }
  // Each character upright, a line under the one before, its ink aligned within the widest ink.
  const uint16_t hAlign = alignment(font.hAlign);
  for (size_t i = 0; i < characters.size(); ++i) {
    const cairo_text_extents_t& extents = characters[i].extents;
    double offset = 0;
    if (hAlign == KX_TEXT_CENTER) offset = std::trunc((widest - extents.width) / 2);
    if (hAlign == KX_TEXT_RIGHT) offset = widest - extents.width;
    cairo_new_path(cr);
    cairo_move_to(cr, x + offset - extents.x_bearing,
                  y + static_cast<double>(device.lineHeight) * static_cast<double>(i));
    cairo_show_text(cr, characters[i].text.c_str());
  }
  cairo_new_path(cr);
  if ((font.style & KX_FONT_UNDERLINE) && !characters.empty()) {
    // Under the last character, across the widest ink, as the raster device underlines a stack.
    cairo_text_extents_t column{};
    column.width = widest;
    const LineLayout level{font, {}, {}, 0, 1};
    const double last =
        y + static_cast<double>(device.lineHeight) * static_cast<double>(characters.size() - 1);
    strokeDecoration(cr, level, column, x, last, device.underlineOffset, device.underlineThickness, false);
  }
}

namespace {

void drawLabelLine(CairoDevice& device, const LineLayout& layout, const String& line, size_t index) {
  cairo_t* cr = device.cr();
  const FontInst& font = layout.font;
  const Rect& box = layout.textBox;
  const double y = baselineOf(device, layout, index);
  if (isStackedText(font)) {
    // One line from the box's left edge, as on the raster device, which never turns stacked text.
    drawStackedText(device, font, line.c_str(), box.left, y);
    return;
  }
  const uint16_t hAlign = alignment(font.hAlign);
  const cairo_text_extents_t extents = extentsOf(cr, line);
  double x = box.left;
  if (hAlign == KX_TEXT_CENTER) x = ((box.left + box.right) - extents.width) / 2;
  if (hAlign == KX_TEXT_RIGHT) x = box.right - extents.width;

  cairo_new_path(cr);
  cairo_move_to(cr, hAlign == KX_TEXT_CENTER ? x - extents.x_bearing : x, y);
  cairo_save(cr);
  if (layout.angle != 0) {
    double penX = 0, penY = 0;
    cairo_get_current_point(cr, &penX, &penY);
    turnAboutCentre(cr, layout, penX, penY);
  }
  cairo_show_text(cr, line.c_str());
  cairo_restore(cr);
  if (font.style & KX_FONT_UNDERLINE) {
    strokeDecoration(cr, layout, extents, x, y, device.underlineOffset, device.underlineThickness, false);
  }
  if (font.style & KX_FONT_STRIKE_OUT) {
    strokeDecoration(cr, layout, extents, x, y, device.strikeOutOffset, device.underlineThickness, true);
  }
  cairo_new_path(cr);
}

Result selectFont(DrawEnv* env, const FontInst* font) { return DevBmc_SetFont(env, font, 0, 0); }

// The device's device record for text measures: E00_FATAL_ERROR for another device, E00_INVALID_NULL_ARG
// while no drawing is begun.
template <class Body>
Result measuring(DrawEnv* env, Body body) {
  CairoDevice* device = cairoOf(env);
  if (!device) return E00_FATAL_ERROR;
  if (!device->cr()) return E00_INVALID_NULL_ARG;
  try {
    return body(*device);
  } catch (const std::bad_alloc&) {
    return E00_MEM_ERROR;
  }
}

// The lines of a label in its text box: the text itself when it stays on one, as every device judges it,
// else what the splitter makes of it. A failed split leaves no lines, and only the frame is drawn.
Result labelLines(DrawEnv* env, const FontInst& font, const char* text, const Rect& textBox, uint16_t wrap,
                  Vector<String>& lines) {
  const int32_t boxWidth = wrap32(int64_t{textBox.right} - textBox.left + 1);
  if (isStackedText(font) ||
      (!ContainsNewLine(text) && (!wrap || staysOnOneLine(env, font, text, boxWidth)))) {
    lines.emplace_back(text);
    return E00_OK;
  }
  WrapRecord record;
  if (InitWrapInfo(nullptr, &record.info, kWrapLines, 1) != E00_OK) return E00_MEM_ERROR;
  if (WrapLabelText(env, text, &font, boxWidth, wrap, kWrapUtf8Text, &record.info) == E00_OK) {
    lines = linesOf(record.info);
  }
  return E00_OK;
}

struct LabelIds {
  uint16_t object;
  int16_t series, group;
};

// The font's frame behind the whole label box, turned about the centre with the label.
void drawFrame(DrawEnv* env, const FontInst& font, const Rect& labelBox, fPoint2D centre, LabelIds ids) {
  AreaInst fill = font.background;
  LineInst border = font.border;
  const Point at{saturate<int32_t>(std::lround(centre.x)), saturate<int32_t>(std::lround(centre.y))};
  DevGen_DrawFancyBox(env, &fill, &border, &font, &labelBox, at, wrap16(std::abs(wrap16(ids.object))),
                      ids.series, ids.group, wrap16(font.fancyBox.outline), wrap16(font.fancyBox.style));
}

template <class T>
void store(T* out, auto value) {
  if (out) *out = saturate<T>(value);
}

}  // namespace

std::optional<Point> shadowOffsetOf(const DrawEnv& env, const FontInst& font) {
  if (font.shadow.offsetX == 0 && font.shadow.offsetY == 0) return std::nullopt;
  return Point{vdScaleWidth(&env, font.shadow.offsetX), vdScaleHeight(&env, font.shadow.offsetY)};
}

void setShadowSource(CairoDevice& device, const FontInst& font) {
  // Opaque, as on the raster device.
  ColorInst colour{};
  colour.red = font.shadow.red;
  colour.green = font.shadow.green;
  colour.blue = font.shadow.blue;
  colour.opacity = KX_OPAQUE_ALPHA;
  DevBmc_SetSourceColour(device.cr(), &colour);
}

bool isCairoText(const char* text) { return text && isCairoUtf8(text); }

}  // namespace kx

using namespace kx;

KxResult DevBmc_SetFont(DrawEnv* env, const FontInst* font, uint16_t, uint16_t) {
  return measuring(env, [&](CairoDevice& device) {
    if (!font) return Result{E00_INVALID_NULL_ARG};
    cairo_t* cr = device.cr();
    DevBmc_SetSourceColour(cr, &font->color);
    selectFace(device, *font, antialiasOf(*env), GetFontAngle(font));
    cairo_set_font_size(cr, fontSizeOf(*env, device, *font));
    cairo_font_extents_t extents{};
    cairo_font_extents(cr, &extents);
    device.lineHeight = roundedUp(extents.height);
    device.ascent = roundedUp(extents.ascent);
    device.descent = roundedUp(extents.descent);
    device.underlineThickness = 0.07 * extents.height;
    device.underlineOffset = 0.12 * extents.height;
    device.strikeOutOffset = -0.4 * extents.ascent;
    return Result{E00_OK};
  });
}

uint16_t DevBmc_IsFontScalable(DrawEnv*) { return 1; }

KxResult DevBmc_GetStringDimensions(DrawEnv* env, const FontInst* font, const char* text, uint16_t* width,
                                    uint16_t* height) {
  store(width, 0);
  store(height, 0);
  return measuring(env, [&](CairoDevice& device) {
    KX_TRY(selectFont(env, font));
    store(height, device.lineHeight);
    if (!text || !*text) return Result{E00_OK};
    String copy;
    double wide = 0, tall = device.lineHeight;
    for (const String& line : linesOf(usableText(text, copy))) {
      const cairo_text_extents_t extents = extentsOf(device.cr(), line);
      wide = std::max(wide, std::ceil(extents.width));
      tall = std::max(tall, std::ceil(extents.height));
    }
    store(width, wide);
    store(height, tall);
    return Result{E00_OK};
  });
}

KxResult DevBmc_Get2DTextSize(DrawEnv* env, const FontInst* font, const char* text, uint32_t widthLimit,
                              uint16_t wrap, uint16_t, int32_t* width, int32_t* height) {
  store(width, 0);
  store(height, 0);
  if (!text) return E00_NO_DATA;
  String copy;
  text = usableText(text, copy);
  return measuring(env, [&](CairoDevice& device) {
    int32_t limit = wrap32(widthLimit);
    if (limit <= 0) wrap = 0;
    uint16_t lineWidth = 0, lineHeight = 0;
    KX_TRY(selectFont(env, font));
    const Result measured = DevBmc_GetStringDimensions(env, font, text, &lineWidth, &lineHeight);
    int32_t wide = 0, tall = lineHeight;
    const int32_t margin = frameMargin(*font, lineHeight);
    const auto answer = [&](Result result) {
      if (margin != 0) wide += margin, tall += margin;
      store(width, wide);
      store(height, tall);
      return result;
    };
    store(height, tall);
    if (!*text) return Result{E00_OK};
    KX_TRY(measured);
    if (!ContainsNewLine(text)) {
      const cairo_text_extents_t extents = extentsOf(device.cr(), text);
      const int32_t inkWidth = saturate<int32_t>(std::ceil(extents.width));
      wide = std::max(wide, inkWidth);
      tall = std::max(tall, saturate<int32_t>(std::ceil(extents.height)));
      // Too wide by the measure every device breaks on: the split below measures again, and a failed one
      // leaves these measures.
      if (!wrap || staysOnOneLine(env, *font, text, limit - margin)) {
        // A box of the width answered holds the text on the lines it has here on every device.
        if (wrap) wide = std::max(wide, nominalWrappedWidth(env, *font, text, limit - margin));
        return answer(E00_OK);
      }
    }
    WrapRecord record;
    if (InitWrapInfo(nullptr, &record.info, kWrapLines, 0) != E00_OK) return Result{E00_MEM_ERROR};
    const Result wrapped = WrapLabelText(env, text, font, limit - margin, wrap, kWrapUtf8Text, &record.info);
    if (wrapped == E00_OK) {
      wide = 0;
      for (uint32_t i = 0; i < record.info.lineCount; ++i)
        wide = std::max(wide, record.info.lineSizes[i].width);
      if (wrap) wide = std::max(wide, nominalWrappedWidth(env, *font, text, limit - margin));
      tall = saturate<int32_t>(int64_t{record.info.lineCount} * lineHeight);
    }
    return answer(wrapped);
  });
}

uint16_t DevBmc_GetFontMetricHeight(DrawEnv* env) {
  const CairoDevice* device = cairoOf(env);
  return device ? device->lineHeight : uint16_t{E00_FATAL_ERROR};
}

uint16_t DevBmc_GetFontMetricAscent(DrawEnv* env) {
  const CairoDevice* device = cairoOf(env);
  return device ? device->ascent : uint16_t{E00_FATAL_ERROR};
}

uint16_t DevBmc_GetFontMetricDescent(DrawEnv* env) {
  const CairoDevice* device = cairoOf(env);
  return device ? device->descent : uint16_t{E00_FATAL_ERROR};
}

KxResult DevBmc_DrawLabel(DrawEnv* env, const FontInst* font, const Box* box, const char* text,
                          uint16_t object, int16_t series, int16_t group, void* extra, uint16_t extraSize) {
  if (!text || !*text) return E00_OK;
  String copy;
  text = usableText(text, copy);
  return withCairo(env, [&](CairoDevice& device) {
    const LabelPlacement* placement =
        extra && extraSize == kPlacementSize ? static_cast<const LabelPlacement*>(extra) : nullptr;
    if (!font || (!box && !placement)) return Result{E00_INVALID_NULL_ARG};
    Rect labelBox{};
    uint16_t wrap = 0;
    if (placement) {
      labelBox = placement->box;
      wrap = placement->wrap;
    } else {
      vSetRect(env, &labelBox, box->left, box->top, box->right, box->bottom);
      vdRect(env, &labelBox);
    }
    KX_TRY(selectFont(env, font));
    const int64_t midX = (int64_t{labelBox.left} + labelBox.right + 1) / 2;
    const int64_t midY = (int64_t{labelBox.top} + labelBox.bottom + 1) / 2;
    fPoint2D centre{static_cast<double>(midX), static_cast<double>(midY)};
    if (placement)
      centre = {static_cast<double>(placement->anchor.x), static_cast<double>(placement->anchor.y)};
    int32_t textWidth = 0, textHeight = 0;
    DevBmc_Get2DTextSize(env, font, text, wrap32(int64_t{labelBox.right} - labelBox.left + 1), 0, 1,
                         &textWidth, &textHeight);
    Rect textBox = labelBox;
    if (const int32_t margin = frameMargin(*font, device.lineHeight)) {
      xInsetRect(&textBox, wrap16(margin / 2), wrap16(margin / 2));
      textWidth -= margin;
    }
    Vector<String> lines;
    KX_TRY(labelLines(env, *font, text, textBox, wrap, lines));
    if (font->fancyBox.style != KX_FRAME_NONE || font->background.bevel.kind != KX_BEVEL_NONE) {
      drawFrame(env, *font, labelBox, centre, {object, series, group});
      // The frame made its own colours cairo's source.
      KX_TRY(selectFont(env, font));
    }
    // A text with no colour shows only its frame, as on the other devices.
    if (!isVisible(&font->color)) return Result{E00_OK};
    const double angle = GetFontAngle(font) / kDegreesPerRadian;
    const int32_t pitch = lineStep(placement, device.lineHeight);
    if (const std::optional<Point> offset = shadowOffsetOf(*env, *font)) {
      // The shadow first, in its own colour: the whole label moved by the offset.
      Rect shadowBox = textBox;
      xOffsetRect(&shadowBox, wrap16(offset->x), wrap16(offset->y));
      const fPoint2D shadowCentre{centre.x + offset->x, centre.y + offset->y};
      const LineLayout shadow{*font, shadowBox, shadowCentre, angle, lines.size(), pitch};
      setShadowSource(device, *font);
      for (size_t i = 0; i < lines.size(); ++i) drawLabelLine(device, shadow, lines[i], i);
      DevBmc_SetSourceColour(device.cr(), &font->color);
    }
    const LineLayout layout{*font, textBox, centre, angle, lines.size(), pitch};
    for (size_t i = 0; i < lines.size(); ++i) drawLabelLine(device, layout, lines[i], i);
    return Result{E00_OK};
  });
}

KxResult DevBmc_DrawPara(DrawEnv* env, const FontInst* font, const AreaInst*, const LineInst*, const Box* box,
                         const char* text, uint16_t object, int16_t, int16_t, const void*, uint16_t) {
  if (!text || !*text) return E00_OK;
  String copy;
  text = usableText(text, copy);
  return withCairo(env, [&](CairoDevice& device) {
    if (!font || !box) return Result{E00_OK};
    if (wrap16(object) < 0 || !isVisible(&font->color)) return Result{E00_OK};
    Rect r{};
    vSetRect(env, &r, box->left, box->top, box->right, box->bottom);
    vdRect(env, &r);
    KX_TRY(selectFont(env, font));
    const Vector<ParagraphLine> lines = layOutParagraph(*env, *font, text, r.right - r.left);
    cairo_t* cr = device.cr();
    const auto drawLines = [&](const Point& offset) {
      for (size_t i = 0; i < lines.size(); ++i) {
        const Point at = paragraphLineStart(*font, r, lines[i], i, device.lineHeight);
        const double x = at.x + offset.x, y = at.y + offset.y;
        if (isStackedText(*font)) {
          drawStackedText(device, *font, lines[i].text.c_str(), x, y);
          continue;
        }
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        cairo_show_text(cr, lines[i].text.c_str());
        cairo_new_path(cr);
      }
    };
    if (const std::optional<Point> offset = shadowOffsetOf(*env, *font)) {
      setShadowSource(device, *font);
      drawLines(*offset);
      DevBmc_SetSourceColour(cr, &font->color);
    }
    drawLines({0, 0});
    return Result{E00_OK};
  });
}

KxResult DevBmc_GetCharMetrics(DrawEnv* env, const FontInst*, WrapInfo* info, CharMetrics* metrics) {
  return measuring(env, [&](CairoDevice& device) {
    if (!info || !metrics || !info->text) return Result{E00_INVALID_NULL_ARG};
    if (info->textMode == kWrapGlyphIndices) return Result{E00_NOT_IMPLEMENTED};
    const char* character = static_cast<const char*>(info->text);
    for (uint32_t i = 0; i < kWrapMaxCharacters && *character; ++i) {
      const uint32_t length = std::max<uint32_t>(GetUtf8CharLength(character), 1);
      String alone(character, strnlen(character, length));
      character += alone.size();
      // The splitter reads its texts as they come; a character that cairo refuses is measured as U+FFFD.
      if (!isCairoText(alone.c_str())) alone = readableText(alone.c_str());
      const cairo_text_extents_t extents = extentsOf(device.cr(), alone);
      CharMetrics& metric = metrics[i];
      metric = {};
      // A combining mark, which has no advance of its own, adds nothing to a line.
      if (extents.x_advance <= 0) continue;
      metric.advance = extents.x_advance;
      metric.leadingBearing = extents.x_bearing;
      metric.ascent = std::max(-extents.y_bearing, 0.0);
      metric.descent = std::max(extents.height + extents.y_bearing, 0.0);
    }
    return Result{E00_OK};
  });
}

KxResult DevBmc_DrawLabelLine(DrawEnv* env, const FontInst* font, WrapInfo* info, int32_t line,
                              const Rect* textBox, const fPoint2D* centre) {
  return withCairo(env, [&](CairoDevice& device) {
    if (!font || !info || !textBox || !centre) return Result{E00_INVALID_NULL_ARG};
    const Vector<String> lines = linesOf(*info);
    if (line < 0 || static_cast<size_t>(line) >= lines.size()) return Result{E00_OK};
    // A label drawn a line at a time comes with no placement, so its lines stand the device's own line apart.
    const double angle = GetFontAngle(font) / kDegreesPerRadian;
    const int32_t pitch = lineStep(nullptr, device.lineHeight);
    const LineLayout layout{*font, *textBox, *centre, angle, lines.size(), pitch};
    drawLabelLine(device, layout, lines[static_cast<size_t>(line)], static_cast<size_t>(line));
    return Result{E00_OK};
  });
}
