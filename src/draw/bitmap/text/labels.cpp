// Labels on the bitmap device: their layout in pixels and their lines in either kind of font.
#include "draw/bitmap/text/labels.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "draw/bitmap/colours.h"
#include "draw/bitmap/text/builtin_fonts.h"
#include "draw/bitmap/text/freetype.h"
#include "draw/bitmap/text/glyph_run.h"
#include "draw/bitmap/text/wrap_record.h"
#include "draw/cancellation.h"
#include "draw/generic/label_box.h"
#include "draw/generic/wrap.h"
#include "draw/label_placement.h"
#include "kxsdk/bitmap_device.h"
#include "kxsdk/drawing.h"
#include "kxsdk/fancy_box.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph_settings.h"
#include "kxsdk/utf8.h"
#include "runtime/memory.h"
#include "runtime/numeric.h"

namespace kx {

void drawCells(BitmapDevice& device, const void* font, int x, int y, const char* text, pxColor color,
               bool upwards) {
  const pxFont& cells = builtinFontOf(font);
  const auto draw = [&](pxImage& canvas) {
    (upwards ? pxImageStringUp : pxImageString)(canvas, cells, x, y, text, color);
  };
  if (pxImage* canvas = device.raster()) return draw(*canvas);
  if (device.canvasKind != CanvasKind::rawRgba || !device.canvas) return;
  // A host's RGBA pixels have the layout of a true-colour canvas's rows, which clips the cells to them.
  const auto& pixels = *static_cast<const RawRGBABuffer*>(device.canvas);
  if (const BorrowedCanvas view =
          pxImageCreateFromRows(pixels.width, pixels.height, kTrueColorMode, pixels.data))
    draw(*view);
}

pxColor shadowColorOf(const BitmapDevice& device, const FontInst& font) {
  const auto& shadow = font.shadow;
  if (pxImage* canvas = device.raster())
    return bmpObtainColor(*canvas, shadow.red, shadow.green, shadow.blue);
  return packColor16(shadow.red, shadow.green, shadow.blue);
}

Point shadowOffsetOf(DrawEnv& env, const FontInst& font) {
  return {vdScaleWidth(&env, font.shadow.offsetX), vdScaleHeight(&env, font.shadow.offsetY)};
}

namespace {

// Draws one line of a wrapped label; answers 0, 2 for a failure of the font rasteriser, 8 when it lacked
// memory, or 11 on a cancel.
Result DevBmp_DrawTextLine(DrawEnv& env, BitmapDevice& device, const FontInst& font, const WrapInfo& info,
                           uint32_t line, pxColor color, int32_t x, int32_t y) {
  if (checkCancelled(env) != E00_OK) return E00_USER_BREAK;
  const BitmapText& t = device.text;
  const bool stacked = isStacked(font);
  String bytes;
  if (!t.trueTypeActive || stacked) {
    if (info.textMode != kWrapUtf8Text) return E00_OK;
    bytes = wrapLineText(info, line);
  }
  if (!t.trueTypeActive) {
    drawCells(device, t.builtinFont, x, y, bytes.c_str(), color, font.orientation == KX_TEXT_TURNED_90);
    return E00_OK;
  }
  const char* failure = stacked ? pxftDrawStackedText(&env, targetOf(device), nullptr, color, t.faceKey,
                                                      t.pointSize, 0, x, y, &font, bytes.c_str())
                                : pxftDrawWrappedLine(&env, targetOf(device), nullptr, color, t.faceKey,
                                                      t.pointSize, t.textAngle, x, y, &font, info, line);
  return textResult(failure);
}

Vector<Point> bmpLinePositions(DrawEnv& env, const BitmapDevice& device, const FontInst& font,
                               const WrapInfo& info, const Rect& rect, Point anchor, int32_t step) {
  const BitmapText& t = device.text;
  const int32_t n = int32_t(info.lineCount);
  const auto block = static_cast<int32_t>(linesHeight(n, step, t.lineHeight));
  const int32_t W = std::abs(rect.right - rect.left), H = std::abs(rect.bottom - rect.top);
  Vector<Point> positions(size_t(std::max(n, 0)));
  for (int32_t i = 0; i < n; ++i) {
    // A single line fills its box unless the box is wider than the line, as a box that holds the line's
    // nominal measure may be: then it stands in the box by the alignment, as the other lines do.
    const int32_t lw = n > 1 || info.lineSizes[i].width < W ? info.lineSizes[i].width : W;
    Point& p = positions[size_t(i)];
    p.x = font.hAlign == KX_TEXT_CENTER  ? rect.left + (W - lw) / 2
          : font.hAlign == KX_TEXT_RIGHT ? rect.right - lw
                                         : rect.left;
    p.y = font.vAlign == KX_TEXT_MIDDLE   ? rect.top + (H - block) / 2
          : font.vAlign == KX_TEXT_BOTTOM ? rect.bottom - block
                                          : rect.top;
    if (t.trueTypeActive) {
      p.y += t.ascender;
      if (font.vAlign == KX_TEXT_BOTTOM) p.y += t.lineHeight - t.ascender - t.descender;
      p.y -= 1;
    }
    p.y += int32_t(std::trunc(double(step) * i * env.textScalePercent / 100));
  }
  int16_t degrees = GetFontAngle(&font);
  if (isStacked(font) || (!t.trueTypeActive && degrees != 90)) degrees = 0;
  if (!degrees || n <= 0) return positions;
  RotatePointsAroundCenter(positions.data(), anchor, degrees, uint16_t(n));
  if (t.trueTypeActive) {
    // The glyph renderer sets a glyph's origin a pixel right of and below the point it is given, on the page:
    // a level line's baseline thus stands a pixel lower in its box, and a turned line's is set as far into
    // its box, across the line, as the other devices set it. Turned by 270 degrees the page's step ran
    // against the line's and the baseline stood 2 pixels higher, a turned date label 3 pixels off the SVG's.
    const double radians = radiansOf(degrees);
    const double across = std::sin(radians), down = std::cos(radians);
    const double lift = 1 - (across + down);
    const Point shift{int32_t(std::lround(across * lift)), int32_t(std::lround(down * lift))};
    for (Point& p : positions) p = {p.x + shift.x, p.y + shift.y};
  }
  return positions;
}

Point centreOf(const Rect& r) { return {r.left + (r.right - r.left) / 2, r.top + (r.bottom - r.top) / 2}; }

}  // namespace

Result bmpDrawLabelText(DrawEnv& env, BitmapDevice& device, const FontInst& font, const Rect& given,
                        const char* text, const LabelPlacement* placement) {
  WrapRecord wrap{&env};
  KX_TRY(InitWrapInfo(&env, &wrap.info, 64, 1));
  WrapInfo& info = wrap.info;
  const Rect rect = placement ? placement->box : given;
  const Point anchor = placement ? placement->anchor : centreOf(given);
  const uint16_t wrapWord = placement ? placement->wrap : 0;
  if (!isStacked(font)) {
    // The box holds its right edge's pixels, as cairo counts it: a line as wide as the box stays whole.
    KX_TRY(WrapLabelText(&env, text, &font, std::abs(rect.right - rect.left) + 1, wrapWord, kWrapGlyphIndices,
                         &info));
  } else {
    // One line of the whole text, as UTF-8; the record's text block may be shorter than the text.
    const uint32_t characters = CountUtf8Chars(text);
    char* copy = AllocCloneStr(text);
    if (!copy) return E00_MEM_ERROR;
    freeBlock(info.text);
    info.text = copy;
    info.textMode = kWrapUtf8Text;
    info.charCount = characters;
    info.lineCount = 1;
    info.lineSizes[0] = {std::abs(rect.right - rect.left), device.text.lineHeight};
    if (info.lineStarts) info.lineStarts[0] = 0;
    if (info.lineLengths) info.lineLengths[0] = characters;
  }
  const Vector<Point> positions =
      bmpLinePositions(env, device, font, info, rect, anchor, lineStep(placement, device.text.lineHeight));
  Result code = E00_OK;
  if (font.shadow.offsetX || font.shadow.offsetY) {
    const pxColor shadow = shadowColorOf(device, font);
    const Point offset = shadowOffsetOf(env, font);
    for (uint32_t i = 0; i < info.lineCount && code == E00_OK; ++i)
      code = DevBmp_DrawTextLine(env, device, font, info, i, shadow, positions[i].x + offset.x,
                                 positions[i].y + offset.y);
    DevBmp_SetFontColours(&env, &font);
    if (code != E00_OK) return code;
  }
  for (uint32_t i = 0; i < info.lineCount && code == E00_OK; ++i)
    code = DevBmp_DrawTextLine(env, device, font, info, i, device.fontColor, positions[i].x, positions[i].y);
  return code;
}

}  // namespace kx

using namespace kx;

KxResult DevBmp_DrawLabel(DrawEnv* env, const FontInst* font, const Box* box, const char* text,
                          uint16_t object, int16_t series, int16_t group, void* extra,
                          uint16_t extraSize) try {
  if (!text || !*text) return E00_OK;
  BitmapDevice* device = bitmapOf(env);
  if (!device) return E00_FATAL_ERROR;
  if (!font || !box) return E00_INVALID_NULL_ARG;
  auto* placement =
      extra && extraSize == sizeof(LabelPlacement) ? static_cast<LabelPlacement*>(extra) : nullptr;
  Rect R;
  uint16_t wrapWord = 0;
  if (placement) {
    R = placement->box;
    wrapWord = placement->wrap;
  } else {
    vSetRect(env, &R, box->left, box->top, box->right, box->bottom);
    vdRect(env, &R);
  }
  KX_TRY(DevBmp_SetFont(env, font, 0, 0));
  int32_t w = 0, h = 0;
  Get2DTextSize(env, font, text, uint32_t(std::abs(R.right - R.left)), wrapWord, &w, &h);
  // R3 is the box within the frame's margin, T the text's place in it.
  const auto [R3, T] = layOutLabel(*font, R, {w, h}, device->text.lineHeight);
  const uint16_t frame = font->fancyBox.style;
  const Point anchor = placement ? placement->anchor : centreOf(R);
  if (placement) placement->box = T;
  if (int16_t(object) < 0) return E00_OK;
  if (!device->canvas) return E00_OK;  // Measured only: outside an export there is nothing to paint.
  if (frame) {
    AreaInst fill = font->background;
    LineInst border = font->border;
    DevGen_DrawFancyBox(env, &fill, &border, font, &R, anchor, uint16_t(std::abs(int16_t(object))), series,
                        group, int16_t(font->fancyBox.outline), int16_t(frame));
  }
  if (!isVisible(font)) return E00_OK;
  DevBmp_SetFontColours(env, font);
  if (isStacked(*font)) return bmpDrawLabelText(*env, *device, *font, R3, text, nullptr);
  // Lines are aligned within the text box, whose width the alignment placed: a single line starts at its
  // left edge.
  Rect lines = R3;
  lines.left = T.left;
  lines.right = T.right;
  return bmpDrawLabelText(*env, *device, *font, lines, text, placement);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

uint16_t FitBoxHeightToText(DrawEnv* env, const FontInst* font, const char* text, Box* box) {
  if (!box) return 1;
  SetFont(env, font, 0, 0);
  int32_t w = 0, h = 0;
  Get2DTextSize(env, font, text, uint32_t(vdScaleWidth(env, int16_t(box->right - box->left))), 1, &w, &h);
  box->bottom = int16_t(std::max(-16382, box->top - dvScaleHeight(env, saturate<int16_t>(h))));
  return 1;
}

KxResult InsetForFancyRect(DrawEnv*, const Rect* source, Rect* target, const FancyBoxInfo* frame,
                           uint16_t inset) {
  if (!source || !target) return E00_INVALID_NULL_ARG;
  *target = *source;
  if (frame &&
      (frame->style == KX_FRAME_DOUBLE || frame->style == KX_FRAME_RAISED || frame->style == KX_FRAME_SUNKEN))
    xInsetRect(target, int16_t(inset), int16_t(inset));
  return E00_OK;
}
