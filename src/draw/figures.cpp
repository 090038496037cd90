// The figures of annotations, built from the drawing calls.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "draw/arrow_outline.h"
#include "draw/dispatch.h"
#include "draw/font_fit.h"
#include "draw/generic/label_box.h"
#include "draw/generic/paragraph.h"
#include "draw/generic/scratch_array.h"
#include "draw/generic/word_breaks.h"
#include "draw/generic/wrap.h"
#include "draw/label_placement.h"
#include "draw/nominal_text.h"
#include "draw/text_box_text.h"
#include "draw/text_cut.h"
#include "graph/device_binding.h"
#include "kxsdk/bitmap_device.h"
#include "kxsdk/drawing.h"
#include "kxsdk/figures.h"
#include "kxsdk/markers.h"
#include "kxsdk/objects.h"
#include "runtime/geometry/shapes.h"
#include "runtime/memory.h"

using namespace kx;

namespace {

// Devices place a paragraph of this height in its box.
constexpr int kParagraphHeight = 500;
constexpr int kLowestLine = -kPageEdge;
constexpr double kArrowHeadAngle = 0.4;  // Radians on each side of the line.
constexpr char kListSeparator = '/';

// Halves away from zero, as every figure's corners are taken.
int16_t nearest(double value) { return roundTo<int16_t>(value); }

struct Vector2 {
  double x, y;
};

Point16 along(Point16 from, Vector2 direction, double distance) {
  return {nearest(from.x + distance * direction.x), nearest(from.y + distance * direction.y)};
}

Vector2 direction(double angle) { return {std::cos(angle), std::sin(angle)}; }

// Moves both edges inwards by half of what the height differs from that of a paragraph.
Box centredParagraph(Box box) {
  const int height = std::abs(box.top - box.bottom);
  const int half = std::abs(height - kParagraphHeight) / 2;
  box.top = wrap16(box.top - half);
  box.bottom = wrap16(box.bottom + half);
  return box;
}

// The height of the text broken over lines as wide as the box, in `font`.
int wrappedHeight(DrawEnv* env, const FontInst& font, const char* text, const Box& box) {
  const auto width = static_cast<uint16_t>(std::clamp(std::abs(box.right - box.left), 1, int{INT16_MAX}));
  uint16_t w = 0, h = 0;
  Get2DTextSizeVirtual(env, &font, text, width, 1, &w, &h);
  return h;
}

// The height that a paragraph of the text takes as a device draws it: its lines, each a line height below
// the one before, and the last line's descent, which the devices set below a full line's height.
int paragraphHeight(DrawEnv* env, const FontInst& font, const char* text, const Box& box) {
  uint16_t descent = 0;
  Get2DTextMetricsVirtual(env, &font, nullptr, nullptr, &descent);
  return wrappedHeight(env, font, text, box) + descent;
}

// The font at the point size that its height stands at on the page, as the devices set its face: the least
// readable size of a shape's text is judged by it. The point size that an annotation's font carries is not
// kept with its height (none at all for one never laid out, 13 points for a new graph's 2000 units, which are
// 27 points high at 800 by 600), and judged by it a note shrank to twice the least size or not at all.
FontInst atPointSizeOnPage(const DrawEnv* env, FontInst font) {
  const double height = vdfScaleHeight(env, saturate<int16_t>(std::abs(int{font.size})));
  font.pointSize = saturate<uint16_t>(std::lround(height * 7200 / (env->dpi ? env->dpi : 96)));
  return font;
}

// A shape's inner box on the device, as the devices lay a paragraph out in it.
Rect deviceBoxOf(const DrawEnv* env, const Box& box) {
  Rect r{};
  vSetRect(env, &r, box.left, box.top, box.right, box.bottom);
  vdRect(env, &r);
  return r;
}

// How long a line of a shape's text may stand as any device sets it, in device units: the longer of its
// length by the measure that breaks it and its length as the raster devices set it on whole pixels at a
// whole number of pixels high (wholePixelBound), or in the common faces' own advances where those are
// longer, as a bold face's are. A line no longer than its box by this keeps within the box on every device,
// where by the breaking measure alone "1,137,000,000.55", whose digits it counts as the faces advance them,
// stood on whole pixels at 320 by 240 on both sides of its balloon.
int32_t lineReach(const DrawEnv* env, const FontInst& font, const char* line) {
  return std::max({nominalTextExtent(env, font, line).width, wholePixelBound(env, font.size, line),
                   faceLength(env, font, line)});
}

// Each of a line's ascent and descent is set on whole pixels on the raster devices: a line of any device
// stands at most this much higher than the common faces' line (device units).
constexpr double kRoundedLineMetrics = 2;
// A device centres a line by its own measure of it, which may be a pixel or two shorter than the line it
// draws, within a box rounded to whole pixels: a line stands this much shorter than its box (device units),
// where at the box's full width a number in an SVG balloon reached 2 pixels past its box onto the outline.
constexpr int32_t kCentringSlack = 2;

// Whether a piece of a text stands on a line `width` device units long as any device sets it (lineReach), or
// is a number, which is never broken, since its parts would read as other numbers: a word for which this does
// not hold is broken where it reaches the line's end (breakLongWords).
auto standsOnLine(const DrawEnv* env, const FontInst& font, int32_t width) {
  return [env, &font, width](std::string_view piece) {
    const String text(piece);
    return startsWithANumber(text) || lineReach(env, font, text.c_str()) <= width;
  };
}

}  // namespace

String kx::textBoxText(const DrawEnv* env, const FontInst* font, const char* text, const Box& box) {
  String whole = text ? text : "";
  if (!font) return whole;
  // The line that the label's splitter fills: the box less its frame's margin at the tallest line of any
  // device, and the slack of a line centred by a device's own measure.
  const Rect r = deviceBoxOf(env, box);
  const int32_t width = std::abs(r.right - r.left) -
                        frameMargin(*font, nominalLineAdvance(env, *font) + kRoundedLineMetrics) -
                        kCentringSlack;
  return breakLongWords(whole, standsOnLine(env, *font, width));
}

namespace {

// A text broken over the lines of a shape's inner box `r` (device units) as every device breaks it: after
// the blanks that keep each line within the box by the measure that every device shares, and a word longer
// than a line where it reaches the line's end, but for a number (standsOnLine).
// The lines joined by line feeds are the text drawn, so that no device breaks it again by its own measure;
// `fits` says whether every line stands within the box's width as any device sets it (lineReach), no more
// lines than a paragraph holds, and their height within the box's, each line counted as high as any device
// sets it.
struct ShapeLines {
  String joined;
  bool fits = false;
};

ShapeLines linesInShape(const DrawEnv* env, const FontInst& font, const char* text, const Rect& r) {
  const int32_t width = std::abs(r.right - r.left) - kCentringSlack, room = std::abs(r.bottom - r.top);
  const NominalLines broken = nominalLabelLines(env, font, text, width, 1);
  ShapeLines shape{{}, broken.count >= 1};
  // A text longer than the splitter takes keeps lines beyond the last one it found.
  const NominalLine& last = broken.line[std::max<uint32_t>(broken.count, 1) - 1];
  const char* rest = text + last.offset + last.length;
  if (rest[std::strspn(rest, " \n\t")] != '\0') shape.fits = false;
  Vector<String> lines;
  for (uint32_t i = 0; i < broken.count; ++i) {
    const String line(text + broken.line[i].offset, broken.line[i].length);
    // Only a word longer than the box stands longer than it on a line of its own.
    const bool fitting = lineReach(env, font, line.c_str()) <= width;
    if (fitting || startsWithANumber(line)) {
      shape.fits = shape.fits && fitting;
      lines.push_back(line);
      continue;
    }
    const String pieces = breakLongWords(line, standsOnLine(env, font, width));
    for (size_t start = 0; start <= pieces.size();) {
      const size_t end = std::min(pieces.find('\n', start), pieces.size());
      lines.push_back(pieces.substr(start, end - start));
      // A character wider than the line stands on a line of its own.
      shape.fits = shape.fits && lineReach(env, font, lines.back().c_str()) <= width;
      start = end + 1;
    }
  }
  for (size_t i = 0; i < lines.size(); ++i) shape.joined += (i ? "\n" : "") + lines[i];
  // The lines' ink and a pixel: a device sets the first line a full line's height below the paragraph's top,
  // and the blank that leaves above its letters (about a descent) may stand on the shape's margin, where a
  // single line of 6 points, 9 pixels of ink in a balloon 14 pixels high, was refused and the balloon drawn
  // empty (fittedParagraph keeps the letters within the shape).
  const double height = lines.size() * (nominalLineAdvance(env, font) + kRoundedLineMetrics) + 1;
  shape.fits = shape.fits && std::ssize(lines) <= kMostParagraphLines && height <= room;
  return shape;
}

// The paragraph box of a text in a shape's `inner` box, in `fitted` (a copy of the shape's font): as high as
// the text's lines, centred in it, so that its lines stand within the shape rather than run on below a
// paragraph's height from the middle. Where the lines break, the size the font takes and where the text is
// cut are decided on the measure that every device shares (linesInShape), so that every device draws the
// same words on the same lines: judged by each device's own measure, the size that a text shrank to, and so
// its lines, could differ from one device to another, and a line full inside a word broke it there ("the
// plant reopened i / n August"), where the lines were judged by one measure and drawn by another. A text
// that does not fit shrinks, no smaller
// than the least readable size, and one that still does not is cut after the last word that fits, with
// "...", or, where not even its first word fits, after the last character that fits outside a number; a
// value of which no start fits, as a number longer than the box, shows as "#" marks (valueMarks).
// `shown` is the text drawn, its lines joined by line feeds; empty where nothing fits.
Box fittedParagraph(DrawEnv* env, const char* text, const Box& inner, FontInst& fitted, String& shown) {
  shown = text ? text : "";
  if (shown.empty()) return centredParagraph(inner);
  const Rect r = deviceBoxOf(env, inner);
  const auto fitsText = [&](const char* candidate) { return linesInShape(env, fitted, candidate, r).fits; };
  const auto fits = [&] { return fitsText(shown.c_str()); };
  const int16_t size = fitted.size;
  if (!fits() && size > 1) {
    const int16_t least = std::max<int16_t>(1, leastReadableSize(atPointSizeOnPage(env, fitted), size));
    fitFontSize(fitted, least, static_cast<int16_t>(size - 1), least, fits);
  }
  if (!fits()) {
    const String whole = shown;
    size_t end = whole.size();
    do {
      end = whole.find_last_of(" \n", end == 0 ? 0 : end - 1);
      shown = end == String::npos || end == 0 ? String()
                                              : withCutMark(std::string_view(whole).substr(0, end), kCutMark);
    } while (!shown.empty() && !fits());
    if (shown.empty()) {
      shown = longestFittingStart(whole.c_str(), kCutMark, fitsText);
      if (!shown.empty() && !fitsText(shown.c_str())) shown.clear();
    }
    // A value with no room shows as marks, as a table cell's does: an empty shape hid that a number stood in
    // it.
    if (shown.empty() && isValueText(whole)) {
      // The marks stand on one line, as the number would.
      const auto onALine = [&](const char* marks) {
        const ShapeLines lines = linesInShape(env, fitted, marks, r);
        return lines.fits && lines.joined.find('\n') == String::npos;
      };
      shown = valueMarks(whole.c_str(), onALine);
    }
    if (shown.empty()) return inner;
  }
  shown = linesInShape(env, fitted, shown.c_str(), r).joined;
  const int room = std::abs(inner.top - inner.bottom);
  const int height = paragraphHeight(env, fitted, shown.c_str(), inner);
  const int middle = (int{inner.top} + inner.bottom) / 2;
  if (height <= room)
    return {inner.left, wrap16(middle + height / 2), inner.right, wrap16(middle - (height - height / 2))};
  // A paragraph taller than the shape with the blank above its first line stands with its letters centred
  // in the shape and that blank above them.
  uint16_t lineHeight = 0, ascent = 0;
  Get2DTextMetricsVirtual(env, &fitted, &lineHeight, &ascent, nullptr);
  const int blank = std::clamp(lineHeight - ascent, 0, height);
  const int top = middle + (height - blank) / 2 + blank;
  return {inner.left, wrap16(top), inner.right, wrap16(top - height)};
}

// Draws the text in a shape's `inner` box as a paragraph fitted to it (see fittedParagraph); a text of which
// nothing fits draws nothing.
void drawFittedParagraph(DrawEnv* env, const FontInst* font, const AreaInst* area, const LineInst* line,
                         const Box& inner, const char* text, uint16_t object, int16_t series, int16_t group,
                         const void* extra, uint16_t extraSize) {
  FontInst fitted = font ? *font : FontInst{};
  String shown;
  const Box paragraph = fittedParagraph(env, font ? text : nullptr, inner, fitted, shown);
  if (font && text && *text && shown.empty()) return;
  DrawPara(env, font ? &fitted : nullptr, area, line, &paragraph, font ? shown.c_str() : text, object, series,
           group, extra, extraSize);
}

// An entry of a list on the one line that its paragraph box holds: whole where it fits, else cut after the
// longest start that fits, with "...", so that it does not break onto the next entry's line. Whether it fits
// is judged as a shape's lines are (lineReach): judged by the splitter's lines, which never break a word, a
// long word of one entry passed, and the devices broke it over four lines on the entries below it.
String oneLineEntry(DrawEnv* env, const FontInst& font, const char* entry, const Box& box) {
  const Rect r = deviceBoxOf(env, box);
  const int32_t width = std::abs(r.right - r.left) - kCentringSlack;
  const auto fits = [&](const char* text) {
    return !ContainsNewLine(text) && lineReach(env, font, text) <= width;
  };
  if (!entry || !*entry || fits(entry)) return entry ? entry : "";
  return longestFittingStart(entry, "...", fits);
}

Result drawPolygon(DrawEnv* env, const AreaInst* area, const LineInst* line, std::span<const Point16> points,
                   KX_DRAW_IDS) {
  return DrawPolygon(env, area, line, nullptr, wrap16(points.size()), points.data(), KX_PASS_IDS, 1);
}

// The line height of a list, in virtual units; the size of the font on a device that gives no metrics.
int32_t listLineHeight(DrawEnv* env, const FontInst& font) {
  uint16_t height = 0;
  Get2DTextMetricsVirtual(env, &font, &height, nullptr, nullptr);
  return height != 0 ? height : std::abs(int32_t{font.size});
}

}  // namespace

ArrowOutline kx::arrowOutline(Point16 tail, Point16 tip, const ArrowShape& shape) {
  const double angle = std::atan2(static_cast<double>(tail.y) - tip.y, static_cast<double>(tail.x) - tip.x);
  const Vector2 back = direction(angle);
  const Vector2 right = direction(angle - std::numbers::pi / 2);
  const Vector2 left = direction(angle + std::numbers::pi / 2);
  ArrowOutline outline{};
  outline.tip = tip;
  outline.base = along(tip, back, shape.headLength);
  outline.headRight = along(outline.base, right, shape.headHalfWidth);
  outline.headLeft = along(outline.base, left, shape.headHalfWidth);
  outline.neck = along(outline.base, back, shape.neckLength);
  outline.neckRight = along(outline.neck, right, shape.neckHalfWidth);
  outline.neckLeft = along(outline.neck, left, shape.neckHalfWidth);
  outline.tailRight = along(tail, right, shape.tailHalfWidth);
  outline.tailLeft = along(tail, left, shape.tailHalfWidth);
  outline.notch = along(tail, back, -shape.notchDepth);
  return outline;
}

KxResult DrawAnArrow(DrawEnv* env, const AreaInst* area, const LineInst* line, int16_t tailX, int16_t tailY,
                     int16_t tipX, int16_t tipY, double headLength, double headHalfWidth, double neckLength,
                     double neckHalfWidth, double notchDepth, double tailHalfWidth, KX_DRAW_IDS) {
  if (!env) return E00_OK;
  const ArrowOutline o =
      arrowOutline({tailX, tailY}, {tipX, tipY},
                   {headLength, headHalfWidth, neckLength, neckHalfWidth, notchDepth, tailHalfWidth});
  const Point16 outline[] = {o.tip,      o.headRight, o.neckRight, o.tailRight, o.notch,
                             o.tailLeft, o.neckLeft,  o.headLeft,  o.tip};
  drawPolygon(env, area, line, outline, KX_PASS_IDS);
  return E00_OK;
}

KxResult DrawArrowHead(DrawEnv* env, const LineInst* line, int16_t x0, int16_t y0, int16_t tipX, int16_t tipY,
                       int16_t size, uint16_t, int16_t, int16_t, const void* extra, uint16_t extraSize) {
  if (!env) return E00_OK;
  const double angle = std::atan2(static_cast<double>(y0) - tipY, static_cast<double>(x0) - tipX);
  const Point16 tip{tipX, tipY};
  const Point16 outline[] = {tip, along(tip, direction(angle - kArrowHeadAngle), size),
                             along(tip, direction(angle + kArrowHeadAngle), size), tip};
  AreaInst fill{};
  if (line) fill.color = line->color;
  drawPolygon(env, &fill, line, outline, KX_OBJ_NONE, KX_ALL, KX_ALL, extra, extraSize);
  return E00_OK;
}

KxResult DrawTBox(DrawEnv* env, GraphPtr graph, const AreaInst*, const LineInst*, const FontInst* font,
                  int16_t left, int16_t top, int16_t right, int16_t bottom, uint16_t, uint16_t,
                  const char* text, uint16_t, uint16_t, uint16_t, uint16_t, uint16_t object, int16_t series,
                  int16_t group) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_ANNOTATIONS);
  if (!env) return E00_OK;
  Box box{left, top, right, bottom};
  const String shown = textBoxText(env, font, text, box);
  FitBoxHeightToText(env, font, shown.c_str(), &box);
  LabelPlacement placement = labelPlacementFor(env, box, 1);
  DrawLabel(env, font, &box, text ? shown.c_str() : nullptr, object, series, group, &placement,
            sizeof placement);
  return E00_OK;
}

KxResult DrawDblTBox(DrawEnv* env, const AreaInst* innerArea, const LineInst* innerLine, const FontInst* font,
                     const AreaInst* outerArea, const LineInst* outerLine, int16_t left, int16_t top,
                     int16_t right, int16_t bottom, uint16_t, uint16_t, const char* text, int16_t leftMargin,
                     int16_t topMargin, int16_t rightMargin, int16_t bottomMargin, int16_t gap, KX_DRAW_IDS) {
  if (!env) return E00_OK;
  DrawRect(env, outerArea, outerLine, left, top, right, bottom, KX_OBJ_ANNOTATION_DOUBLE_BOX_FRAME, series,
           group, extra, extraSize);
  DrawRect(env, innerArea, innerLine, wrap16(left + gap), wrap16(top - gap), wrap16(right - gap),
           wrap16(bottom + gap), KX_PASS_IDS);
  drawFittedParagraph(env, font, innerArea, innerLine,
                      {wrap16(left + leftMargin + gap), wrap16(top - topMargin - gap),
                       wrap16(right - rightMargin - gap), wrap16(bottom + bottomMargin + gap)},
                      text, KX_OBJ_ANNOTATION_BOX_TEXT, series, group, extra, extraSize);
  return E00_OK;
}

KxResult Draw3DTBox(DrawEnv* env, const AreaInst* frontArea, const LineInst* frontLine, const FontInst* font,
                    const AreaInst* sideArea, const LineInst* sideLine, int16_t left, int16_t top,
                    int16_t right, int16_t bottom, uint16_t, uint16_t, const char* text, int16_t leftMargin,
                    int16_t topMargin, int16_t rightMargin, int16_t bottomMargin, int16_t depth,
                    KX_DRAW_IDS) {
  if (!env) return E00_OK;
  const int16_t frontRight = wrap16(right - depth);
  const int16_t frontBottom = wrap16(bottom + depth);
  const auto shifted = [depth](int x, int y) { return Point16{wrap16(x + depth), wrap16(y - depth)}; };
  const Point16 silhouette[] = {
      {frontRight, top},          shifted(frontRight, top), shifted(frontRight, frontBottom),
      shifted(left, frontBottom), {left, frontBottom},      {left, top},
      {frontRight, top}};
  drawPolygon(env, sideArea, sideLine, silhouette, KX_OBJ_ANNOTATION_3D_BOX_SIDE, series, group, extra,
              extraSize);
  const Point16 edge = shifted(frontRight, frontBottom);
  DrawLine(env, sideLine, frontRight, frontBottom, edge.x, edge.y, KX_OBJ_NONE, KX_ALL, KX_ALL, extra,
           extraSize);
  DrawRect(env, frontArea, frontLine, left, top, frontRight, frontBottom, KX_PASS_IDS);
  if (!font || !text) return E00_OK;
  drawFittedParagraph(env, font, frontArea, frontLine,
                      {wrap16(left + leftMargin), wrap16(top - topMargin), wrap16(frontRight - rightMargin),
                       wrap16(frontBottom + bottomMargin)},
                      text, KX_OBJ_ANNOTATION_BOX_TEXT, series, group, extra, extraSize);
  return E00_OK;
}

KxResult DrawBalloon(DrawEnv* env, const AreaInst* area, const LineInst* line, const FontInst* font,
                     int16_t left, int16_t top, int16_t tipX, int16_t tipY, uint16_t, uint16_t,
                     const char* text, int16_t leftMargin, int16_t topMargin, int16_t rightMargin,
                     int16_t bottomMargin, int16_t widthPercent, int16_t heightPercent, int16_t tailHalfWidth,
                     KX_DRAW_IDS) {
  if (!env) return E00_OK;
  const double width = std::abs(tipX - left);
  const double height = std::abs(top - tipY);
  const int16_t right = wrap16(left + nearest(width * widthPercent / 100));
  const int16_t bottom = wrap16(top - nearest(height * heightPercent / 100));
  const Point16 outline[] = {{left, top},
                             {right, top},
                             {right, wrap16(bottom + tailHalfWidth)},
                             {tipX, tipY},
                             {wrap16(right - tailHalfWidth), bottom},
                             {left, bottom},
                             {left, top}};
  drawPolygon(env, area, line, outline, KX_PASS_IDS);
  drawFittedParagraph(env, font, area, line,
                      {wrap16(left + leftMargin), wrap16(top - topMargin), wrap16(right - rightMargin),
                       wrap16(bottom + bottomMargin)},
                      text, KX_OBJ_ANNOTATION_BALLOON_TEXT, series, group, extra, extraSize);
  return E00_OK;
}

KxResult DrawTxt(DrawEnv* env, const AreaInst* area, const LineInst* line, const FontInst* font, int16_t left,
                 int16_t top, int16_t right, int16_t bottom, uint16_t, uint16_t, const char* text,
                 KX_DRAW_IDS) {
  if (!env) return E00_OK;
  const Box paragraph = centredParagraph({left, top, right, bottom});
  DrawPara(env, font, area, line, &paragraph, text, KX_PASS_IDS);
  return E00_OK;
}

KxResult DrawTChart(DrawEnv* env, GraphPtr graph, const AreaInst* area, const LineInst* line,
                    const FontInst* font, AreaInst* markerArea, LineInst* markerLine, int16_t left,
                    int16_t top, int16_t right, int16_t bottom, uint16_t, uint16_t, const char* text,
                    int16_t margin, uint16_t, int16_t markerPercent, int16_t gap, uint16_t markerShape,
                    KX_DRAW_IDS) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_ANNOTATIONS);
  if (!env || !font) return E00_OK;
  // Every percentage from 0 up gives markers as high as the font.
  const int percent = std::clamp(markerPercent + 512, 0, 100);
  const int16_t markerSize = nearest(font->size * percent / 100.0);
  const int16_t markerOffset = wrap16(nearest(font->size * (100 - percent) / 100.0) / 2);
  DrawRect(env, area, line, left, top, right, bottom, KX_PASS_IDS);

  const int32_t lineHeight = listLineHeight(env, *font);
  const int16_t markerLeft = wrap16(left + margin);
  const int16_t textLeft = wrap16(markerLeft + markerSize + gap);
  const std::string_view parts = text ? text : "";
  String part;
  int32_t y = top - margin;
  // The entries that stand whole within the frame are drawn; the list is cut at the frame's foot.
  const int32_t foot = std::max<int32_t>(kLowestLine, std::min(top, bottom));
  for (size_t start = 0; start <= parts.size() && y - lineHeight >= foot;) {
    const size_t end = std::min(parts.find(kListSeparator, start), parts.size());
    part.assign(parts.substr(start, end - start));
    const Box marker{markerLeft, wrap16(y - markerOffset), wrap16(markerLeft + markerSize),
                     wrap16(y - markerSize - markerOffset)};
    DrawMarker(env, graph, nullptr, markerShape, markerArea, markerLine, &marker, KX_OBJ_ANNOTATION_BULLET,
               series, group, extra, extraSize);
    const Box paragraph{textLeft, wrap16(y), wrap16(right - margin), saturate<int16_t>(y - lineHeight)};
    const String shown = oneLineEntry(env, *font, part.c_str(), paragraph);
    DrawPara(env, font, area, line, &paragraph, shown.c_str(), KX_OBJ_ANNOTATION_BULLET_TEXT, series, group,
             extra, extraSize);
    y -= lineHeight;
    start = end + 1;
  }
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_OK;
}
