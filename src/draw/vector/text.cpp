// Fonts and measures: the metrics come from the primitives, the layout of lines from here.
#include "draw/vector/text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "draw/generic/label_box.h"
#include "draw/generic/wrap.h"
#include "draw/vector/svg/svg_slots.h"
#include "kxsdk/drawing.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph_settings.h"
#include "kxsdk/svg.h"
#include "kxsdk/utf8.h"
#include "runtime/scope.h"
#include "runtime/text.h"

namespace kx {
namespace {

using P = VectorDrawPrimitives;

// Halves go up, below zero as well: 2.5 becomes 3 and -2.5 becomes -2.
int16_t roundMetric(double value) { return truncate16(std::floor(value + 0.5)); }

// Whether a run of the text stays within |widthLimit| on the measure that every device breaks lines by, so
// that it stands on one line.
bool VecRunFits(const DrawEnv& env, const FontInst& font, const char* run, int32_t widthLimit) {
  return staysOnOneLine(&env, font, run, widthLimit);
}

}  // namespace

// GetStringDimensions takes a terminated string, so the view goes through a buffer with room for
// kLongestRun characters and the terminator. An empty run measures 0 by 0, without even a line's
// height; a caller that wants one adds it itself, as DevVec_Get2DTextSize does.
Point VecMeasureRun(DrawEnv& env, const FontInst* font, std::string_view run) {
  if (run.empty()) return {};
  std::array<char, kLongestRun + 1> buffer;
  copyText(buffer, run);
  uint16_t width = 0, height = 0;
  GetStringDimensions(&env, font, buffer.data(), &width, &height);
  return {width, height};
}

std::optional<VecInkRun> VecTextInk(DrawEnv& env, const char* text) {
  const VectorDevice* device = vectorOf(&env);
  // svgInkRun takes the context as a plain pointer and reads it as an SvgContext, so the
  // comparison of the tables must come first: the context of another writer must not get there.
  if (!device || !text || device->primitives != getSvgVectorDrawPrimitives()) return std::nullopt;
  const SvgInkRun run = svgInkRun(device->context, PrimitiveText(env, text).get());
  return VecInkRun{run.start, run.end};
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

// Finds the blank nearest the middle of [a, b) and returns the end of the word before it, or the
// trimmed b if there is no blank inside. At equal distance the right side wins. For "aa bb cc"
// from 0 to 8 the middle is 4, index 5 is the nearest blank, and the answer is 5.
size_t VecMiddleBreak(std::string_view text, size_t a, size_t b) {
  while (a < b && isBlank(text[a])) ++a;
  while (a < b && isBlank(text[b - 1])) --b;
  const size_t middle = a + (b - a) / 2;
  for (size_t k = 0; middle + k < b || middle > a + k; ++k) {
    size_t blank = b;
    if (middle + k < b && isBlank(text[middle + k]))
      blank = middle + k;
    else if (middle > a + k && isBlank(text[middle - k]))
      blank = middle - k;
    // b stands for "none found", since a blank that is found lies below it.
    if (blank == b) continue;
    while (blank > a && isBlank(text[blank - 1])) --blank;
    return blank;
  }
  return b;
}

// Bisects for each line's end: `fitting` is the furthest end known to fit, `unfit` the nearest
// known not to. With room for five characters, "aa bb cc" fails whole, fits up to 5, and has no
// break left between 5 and 8, so the lines are "aa bb" and "cc". After kHalvings probes the best
// end so far is taken, so a line of very many words may end earlier than it could.
void VecWrapParagraph(std::string_view text, size_t start, size_t end,
                      FunctionRef<bool(std::string_view)> fits, FunctionRef<Point(std::string_view)> measure,
                      Vector<TextLine>& lines) {
  constexpr int kHalvings = 10;
  size_t from = start;
  // `lines` is appended to, so the cap counts what the caller already had in it; text past the cap
  // gets no line.
  while (from < end && lines.size() < kMostLabelLines) {
    size_t fitting = from, unfit = end, next = end;
    for (int i = 0; i < kHalvings; ++i) {
      if (fits(text.substr(from, next - from)))
        fitting = next;
      else
        unfit = next;
      next = VecMiddleBreak(text, fitting, unfit);
      if (next == unfit) break;
    }
    // Where nothing fitted, the shortest piece tried goes out although it is too wide, such as one
    // long word. Otherwise `from` would stay in place and add empty lines up to the cap.
    const size_t to = fitting == from ? unfit : fitting;
    lines.push_back({from, to - from, measure(text.substr(from, to - from))});
    for (from = to; from < end && isBlank(text[from]);) ++from;
  }
}

Vector<TextLine> VecWrapLines(DrawEnv& env, const FontInst* font, std::string_view text, int32_t widthLimit,
                              uint16_t wrap) {
  Vector<TextLine> lines;
  if (!font) return lines;
  // The lines every device breaks the label into, each measured here.
  std::array<char, kWrapBlockSize> copy;
  copyText(copy, text);
  const NominalLines broken = nominalLabelLines(&env, *font, copy.data(), widthLimit, wrap);
  const std::string_view kept(copy.data());
  for (uint32_t i = 0; i < broken.count && lines.size() < kMostLabelLines; ++i) {
    size_t offset = broken.line[i].offset, length = broken.line[i].length;
    // A paragraph that stays on one line goes out whole, with the blanks that open or close it.
    const size_t start = kept.rfind('\n', offset == 0 ? std::string_view::npos : offset - 1);
    // At offset 0 the search above ran over the whole text, so its answer must not be used.
    const size_t first = start == std::string_view::npos || offset == 0 ? 0 : start + 1;
    const size_t end = std::min(kept.find('\n', offset), kept.size());
    // True when the neighbouring lines start outside this paragraph. If " ab \ncd" is broken into
    // "ab" at offset 1 and "cd" at 5, the first paragraph spans 0 to 4 and its line is widened to
    // " ab ".
    const bool alone = (i == 0 || broken.line[i - 1].offset < first) &&
                       (i + 1 == broken.count || broken.line[i + 1].offset > end);
    if (alone) offset = first, length = end - first;
    lines.push_back({offset, length, VecMeasureRun(env, font, text.substr(offset, length))});
  }
  return lines;
}

}  // namespace kx

using namespace kx;

KxResult DevVec_SetFont(DrawEnv* env, const FontInst* font, uint16_t, uint16_t) {
  return withVector(env, [&](VectorDevice& device) {
    if (!font) return Result{E00_INVALID_NULL_ARG};
    // Never smaller than the raster device sets the look in its built-in font.
    device.fontSize = std::max(vdfScaleHeight(env, saturate<int16_t>(std::abs(int32_t{font->size}))),
                               double(device.drawnFace.builtinEm(*font)));
    device.fontAngle = GetFontAngle(font);
    const String& drawn = device.drawnFace.of(*font);
    VectorDevice::SentFont& sent = device.sentFont;
    const bool wide = textsAreWide(*env);
    // Compares all that the two primitives' answers rest on, including the table and context, so
    // that a font set again costs no calls but a changed device does.
    const bool same = sent.valid && sent.primitives == device.primitives && sent.context == device.context &&
                      sent.wide == wide && sent.setsFont == device.has<&P::SetFont>() &&
                      sent.givesInfo == device.has<&P::getFontInfo>() && sent.face == drawn &&
                      sent.size == device.fontSize && sent.style == font->style;
    if (!same) {
      if (device.has<&P::SetFont>()) {
        FontInst named = *font;
        named.faceName = const_cast<char*>(drawn.c_str());
        const PrimitiveText face(*env, named.faceName);
        if (wide) named.faceName = static_cast<char*>(const_cast<void*>(face.get()));
        // The caller's own font is passed on only if its name is already the drawn face in narrow
        // text; otherwise the primitive gets the copy with the name replaced.
        const bool asGiven = !wide && font->faceName && drawn == font->faceName;
        device.call<&P::SetFont>(face.get(), device.fontSize, asGiven ? font : &named);
      }
      // This has to follow the SetFont call: svg_getFontInfo ignores the size passed to it and
      // answers for the font set last.
      sent = {true,
              device.primitives,
              device.context,
              wide,
              device.has<&P::SetFont>(),
              device.has<&P::getFontInfo>(),
              drawn,
              device.fontSize,
              font->style,
              0,
              0,
              0};
      // Without the primitive the metrics are 0.
      device.call<&P::getFontInfo>(device.fontSize, &sent.ascent, &sent.descent, &sent.lineGap);
    }
    const double ascent = sent.ascent, descent = sent.descent, lineGap = sent.lineGap;
    device.fontAscender = roundMetric(ascent);
    device.fontDescender = roundMetric(descent);
    // The sum of the rounded parts, not the rounded sum: 10.4, 3.4 and 0.4 give 10 + 3 + 0 = 13,
    // though together they make 14.2.
    device.fontHeight = wrap16(device.fontAscender + device.fontDescender + roundMetric(lineGap));
    // Set on a repeated font too, since the comparison above does not look at the frame style.
    env->textScalePercent = 100;
    env->currentFancyStyle = font->fancyBox.style;
    return Result{E00_OK};
  });
}

uint16_t DevVec_IsFontScalable(DrawEnv*) { return 1; }

// The font argument is not read: the measure is that of the font set last, so DevVec_SetFont has
// to come first.
KxResult DevVec_GetStringDimensions(DrawEnv* env, const FontInst*, const char* text, uint16_t* width,
                                    uint16_t* height) {
  return withVector(env, [&](VectorDevice& device) {
    double measured = 0;
    // Without the primitive the width is 0.
    if (text) device.call<&P::getTextSize>(PrimitiveText(*env, text).get(), device.fontSize, &measured);
    if (width) *width = wrap<uint16_t>(roundTo<int32_t>(std::floor(measured + 0.5)));
    // One line's height whatever the text holds, even for null text or text with newlines.
    if (height) *height = wrap<uint16_t>(device.fontHeight);
    return Result{E00_OK};
  });
}

KxResult DevVec_Get2DTextSize(DrawEnv* env, const FontInst* font, const char* text, uint32_t widthLimit,
                              uint16_t wrap, uint16_t lineBased, int32_t* width, int32_t* height) {
  return withVector(env, [&](VectorDevice&) {
    int32_t w = 0, h = 0;
    // Runs on every return below, so null text still answers 0 by 0 along with E00_NO_DATA.
    const ScopeExit answer([&] {
      if (width) *width = w;
      if (height) *height = h;
    });
    if (!text) return Result{E00_NO_DATA};
    SetFont(env, font, 0, 0);
    const int32_t lineHeight = GetFontMetricHeight(env);
    const std::string_view whole(text);
    const Point size = VecMeasureRun(*env, font, whole.substr(0, std::min(whole.size(), kLongestRun)));
    w = size.x;
    h = lineBased ? std::max(size.y, lineHeight) : size.y;
    const uint16_t frame = font ? font->fancyBox.style : uint16_t{KX_FRAME_NONE};
    const int32_t margin = font ? frameMargin(*font, h) : 0;
    const bool stacked = font && font->orientation == KX_TEXT_STACKED;
    const int64_t limit = saturate<int32_t>(widthLimit);
    // The limit is for the box with its frame: of 100 with a margin of 12, the text gets 88, and
    // the margin is added back at the end. The subtraction is in 64 bits, so it cannot overflow.
    const int32_t within = saturate<int32_t>(frame ? limit - margin : limit);
    const bool breaks = whole.find('\n') != std::string_view::npos ||
                        (wrap && font && !VecRunFits(*env, *font, text, within));
    if (breaks && !stacked) {
      const Vector<TextLine> lines = VecWrapLines(*env, font, whole, within, wrap);
      const int32_t count = static_cast<int32_t>(lines.size());
      w = 0;
      for (const TextLine& line : lines) w = std::max(w, line.size.x);
      const int32_t first = lines.empty() ? 0 : lines.front().size.y;
      // With three lines, a line height of 15 and a measured height of 12, the line-based answer
      // is 3 * 15 = 45; the other is two steps of 15 plus the first line's own 12, so 42.
      h = lineBased ? count * h : (count - 1) * std::max(lineHeight, h) + first;
    }
    // A box of the width answered holds the text on the lines it has here on every device.
    if (wrap && limit > 0 && font && !stacked) w = std::max(w, nominalWrappedWidth(env, *font, text, within));
    if (frame) {
      w += margin;
      h += margin;
    }
    return Result{E00_OK};
  });
}

// This and the two getters below repeat what the last DevVec_SetFont stored, and answer 0 where
// env has no vector device.
uint16_t DevVec_GetFontMetricHeight(DrawEnv* env) {
  const VectorDevice* device = vectorOf(env);
  return device ? wrap<uint16_t>(device->fontHeight) : 0;
}

uint16_t DevVec_GetFontMetricAscender(DrawEnv* env) {
  const VectorDevice* device = vectorOf(env);
  return device ? wrap<uint16_t>(device->fontAscender) : 0;
}

uint16_t DevVec_GetFontMetricDescender(DrawEnv* env) {
  const VectorDevice* device = vectorOf(env);
  return device ? wrap<uint16_t>(device->fontDescender) : 0;
}

// Accepts the call without drawing; the arguments other than env go unread.
KxResult DevVec_DrawCharacter(DrawEnv* env, uint16_t, uint16_t, uint8_t) {
  return withVector(env, [](VectorDevice&) { return Result{E00_OK}; });
}

KxResult DevVec_DrawExtText(DrawEnv* env, uint16_t, uint16_t, uint16_t, const Rect*, const char*, uint16_t,
                            const void*) {
  return withVector(env, [](VectorDevice&) { return Result{E00_OK}; });
}
