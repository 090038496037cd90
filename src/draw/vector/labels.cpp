// Labels and paragraphs: each line of a label goes out as one drawString at its anchor.
#include <cmath>
#include <cstdlib>
#include <optional>
#include <span>

#include "draw/generic/label_box.h"
#include "draw/generic/paragraph.h"
#include "draw/generic/scratch_array.h"
#include "draw/generic/visibility.h"
#include "draw/ids.h"
#include "draw/label_placement.h"
#include "draw/vector/paint.h"
#include "draw/vector/text.h"
#include "kxsdk/drawing.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph_settings.h"
#include "runtime/geometry/shapes.h"
#include "runtime/numeric.h"
#include "runtime/text.h"

namespace kx {
namespace {

using P = VectorDrawPrimitives;

// drawTextBox's alignment codes, by FontInst::hAlign.
constexpr int32_t kTextBoxAlignment[] = {0, 2, 1};

// One line of text from its anchor; its first kLongestRun bytes. drawString's code, or 0 without it.
Result VecEmitString(const DrawEnv& env, const VectorDevice& device, std::string_view line, fPoint2D at,
                     double size, double angle, const VectorColor& color) {
  std::array<char, kLongestRun + 1> buffer;
  copyText(buffer, line);
  return device.call<&P::drawString>(PrimitiveText(env, buffer.data()).get(), at.x, at.y, size, angle,
                                     nullptr, &color.red);
}

// Lines of text at their anchors, their shadow first; stops at the first failure.
Result emitLines(DrawEnv& env, VectorDevice& device, const FontInst& font,
                 std::span<const std::string_view> lines, std::span<const fPoint2D> anchors, double angle) {
  Result answer = E00_OK;
  const DropShadowInst& shadow = font.shadow;
  if (shadow.offsetX != 0 || shadow.offsetY != 0) {
    // Text shadows are opaque: the transparent section paints nothing of its own.
    BeginTransparentPolyEx(&env, nullptr, wrap<uint16_t>(KX_OPAQUE_ALPHA - shadow.opacity), shadow.effectWord,
                           shadow.effectSize, 0, 0);
    const VectorColor color = fromChannels(shadow.red, shadow.green, shadow.blue, KX_OPAQUE_ALPHA);
    const fPoint2D offset{vdfScaleWidth(&env, shadow.offsetX), vdfScaleHeight(&env, shadow.offsetY)};
    for (size_t i = 0; i < lines.size() && answer == E00_OK; ++i) {
      answer = VecEmitString(env, device, lines[i], {anchors[i].x + offset.x, anchors[i].y + offset.y},
                             device.fontSize, angle, color);
    }
    constexpr int kToByte = 257;
    EndTransparentPolyEx(&env, shadow.red / kToByte, shadow.green / kToByte, shadow.blue / kToByte);
    DevVec_SetFontColours(&env, &font);
  }
  for (size_t i = 0; i < lines.size() && answer == E00_OK; ++i) {
    answer = VecEmitString(env, device, lines[i], anchors[i], device.fontSize, angle, device.textColor);
  }
  return answer;
}

struct TextBox {
  fPoint2D anchor;
  Rect box;
  bool wrap;
};

// The lines of a label and where each starts, turned with the text about the anchor.
Result VecEmitLabelText(DrawEnv& env, VectorDevice& device, const FontInst& font, const Rect& placed,
                        std::string_view text, const std::optional<LabelPlacement>& placement) {
  const TextBox box = placement ? TextBox{{double(placement->anchor.x), double(placement->anchor.y)},
                                          placement->box,
                                          placement->wrap != 0}
                                : TextBox{centerOf(toRealRect(placed)), placed, false};
  const Rect& r = box.box;
  const int32_t width = widthOf(r);
  const Vector<TextLine> lines = !box.wrap && text.find('\n') == std::string_view::npos
                                     ? Vector<TextLine>{{0, text.size(), {width, 0}}}
                                     : VecWrapLines(env, &font, text, width, box.wrap ? 1 : 0);
  const int32_t lineHeight = device.fontHeight;
  const int32_t step = lineStep(placement ? &*placement : nullptr, lineHeight);
  const int32_t count = static_cast<int32_t>(lines.size());
  ScratchArray<fPoint2D> anchors(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    const int32_t lineWidth = lines[i].size.x;
    int64_t x = r.left;
    if (font.hAlign == KX_TEXT_CENTER) x = r.left + (int64_t{width} - lineWidth) / 2;
    if (font.hAlign == KX_TEXT_RIGHT) x = int64_t{r.right} - lineWidth;
    int64_t y = font.vAlign == KX_TEXT_BOTTOM ? r.bottom - linesHeight(count, step, lineHeight) : r.top;
    y = y - (lineHeight - device.fontAscender) + int64_t{step} * static_cast<int64_t>(i);
    anchors[i] = {double(x), double(y)};
  }
  RotatefPointsAroundCenter(anchors.data(), &box.anchor, GetFontAngle(&font), wrap<uint16_t>(anchors.size()));
  ScratchArray<std::string_view> texts(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) texts[i] = text.substr(lines[i].offset, lines[i].length);
  return emitLines(env, device, font, texts, anchors, device.fontAngle);
}

// Where the text goes in the label's box, and what the box becomes for a stacked font.
struct LabelGeometry {
  Rect box;     // The label's box, frame included.
  Rect placed;  // The text's.
};

LabelGeometry layOut(const FontInst& font, Rect box, Point size, int32_t margin) {
  Rect inner = box;
  inner.left += margin / 2;
  inner.right -= margin / 2;
  inner.top += margin / 2;
  inner.bottom -= margin / 2;
  Rect placed = inner;
  if (size.x < inner.right - inner.left) {
    placed.left = alignedStart(font.hAlign, inner.left, inner.right, size.x);
    placed.right = placed.left + size.x;
  }
  if (size.y < inner.bottom - inner.top) {
    placed.top = alignedStart(font.vAlign, inner.top, inner.bottom, size.y);
    placed.bottom = placed.top + size.y;
  } else if (font.orientation == KX_TEXT_STACKED) {
    placed.top = inner.top;
    placed.bottom = inner.top + size.y;
    placed.left -= margin / 2;
    placed.right += margin / 2;
    box = placed;
  }
  return {box, placed};
}

// A paragraph as every device lays it out: level lines whose baselines stand a line apart, the first one
// line below the box's top.
void emitParagraph(DrawEnv& env, VectorDevice& device, const FontInst& font, const Rect& box,
                   const char* text) {
  DevVec_SetFont(&env, &font, 0, 0);
  DevVec_SetFontColours(&env, &font);
  const Vector<ParagraphLine> lines = layOutParagraph(env, font, text, box.right - box.left);
  ScratchArray<fPoint2D> anchors(lines.size());
  ScratchArray<std::string_view> texts(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    const Point baseline = paragraphLineStart(font, box, lines[i], i, device.fontHeight);
    // drawString sets its baseline a line below its anchor.
    anchors[i] = {double(baseline.x), double(baseline.y - device.fontHeight)};
    texts[i] = lines[i].text;
  }
  emitLines(env, device, font, texts, anchors, 0);
}

// A table without drawString may still take the paragraph whole, in the font's colour. drawTextBox's code;
// E00_FATAL_ERROR for an alignment that it has no code for or a table without it.
Result VecEmitTextBox(const VectorDevice& device, const FontInst& font, const Rect& rect, const char* text) {
  if (font.hAlign >= std::size(kTextBoxAlignment) || !device.has<&P::drawTextBox>()) return E00_FATAL_ERROR;
  VectorColor color;
  VecColorToRGBA(&font.color, color);
  const double lift = device.fontHeight - device.fontAscender;
  return device.call<&P::drawTextBox>(text, rect.left - lift, rect.top - lift, double(rect.right - rect.left),
                                      double(rect.top - rect.bottom), kTextBoxAlignment[font.hAlign],
                                      device.fontSize, nullptr, &color.red);
}

}  // namespace
}  // namespace kx

using namespace kx;

KxResult DevVec_DrawLabel(DrawEnv* env, const FontInst* font, const Box* box, const char* text,
                          KX_LABEL_IDS) {
  return withVector(env, [&](VectorDevice& device) {
    if (!text || !*text) return Result{E00_OK};
    device.beginGroup(object, series, group);
    if (!font || !box) return Result{E00_INVALID_NULL_ARG};
    const std::optional<LabelPlacement> placement = passedPlacement(extra, extraSize);
    const LabelPlacement where = placementOf(*env, *box, extra, extraSize);
    DevVec_SetFont(env, font, 0, 0);
    int32_t width = 0, height = 0;
    Get2DTextSize(env, font, text, wrap<uint32_t>(widthOf(where.box)), where.wrap, &width, &height);
    // Lines set a given pitch apart stand as high as that pitch makes them, and are placed by that height,
    // as the raster devices place them: by the font's own line, a legend name of four lines on a pitch a
    // pixel taller stood 3 pixels lower than on the bitmap and cairo.
    if (placement && placement->linePitch != 0 && font->orientation != KX_TEXT_STACKED) {
      const std::string_view whole(text);
      const size_t count =
          !where.wrap && whole.find('\n') == std::string_view::npos
              ? 1
              : VecWrapLines(*env, font, whole, widthOf(where.box), where.wrap ? 1 : 0).size();
      if (count > 1)
        height = saturate<int32_t>(int64_t{height} +
                                   int64_t(count - 1) * (placement->linePitch - device.fontHeight));
    }
    const uint16_t frame = font->fancyBox.style;
    const int32_t margin = frameMargin(*font, device.fontHeight);
    const LabelGeometry geometry = layOut(*font, where.box, {width - margin, height - margin}, margin);
    reportTextBox(extra, extraSize, geometry.placed);
    if (isHidden(object)) return Result{E00_OK};
    if (frame != KX_FRAME_NONE) {
      DevVec_DrawFancyBox(env, &font->background, &font->border, font, &geometry.box, where.anchor,
                          absoluteObject(object), series, group, wrap16(font->fancyBox.outline),
                          wrap16(frame));
    }
    if (!isVisible(font)) return Result{E00_OK};
    DevVec_SetFontColours(env, font);
    // The placement now holds the text's box, which the lines are laid out in.
    std::optional<LabelPlacement> shown = placement;
    if (shown) shown->box = geometry.placed;
    const bool stacked = font->orientation == KX_TEXT_STACKED;
    return VecEmitLabelText(*env, device, *font, geometry.placed, text, stacked ? std::nullopt : shown);
  });
}

KxResult DevVec_DrawPara(DrawEnv* env, const FontInst* font, const AreaInst*, const LineInst*, const Box* box,
                         const char* text, KX_DRAW_IDS) {
  ignoreExtra(extra, extraSize);
  return withVector(env, [&](VectorDevice& device) {
    device.beginGroup(object, series, group);
    if (!box || isHidden(object) || !isVisible(font)) return Result{E00_OK};
    Rect rect{};
    vSetRect(env, &rect, box->left, box->top, box->right, box->bottom);
    vdRect(env, &rect);
    if (!text || !*text) return Result{E00_OK};
    if (device.has<&P::drawString>()) {
      emitParagraph(*env, device, *font, rect, text);
    } else {
      VecEmitTextBox(device, *font, rect, text);
    }
    return Result{E00_OK};
  });
}
