// Labels and paragraphs on the bitmap device: their layout in pixels and their lines in either kind of font.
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
#include "draw/generic/wrap.h"
#include "kxsdk/bitmap_device.h"
#include "kxsdk/drawing.h"
#include "kxsdk/fancy_box.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph_settings.h"
#include "kxsdk/utf8.h"

namespace kx {
namespace {

bool isStacked(const FontInst& font) { return (font.orientation & KX_TEXT_STACKED) != 0; }

DrawTarget targetOf(const BitmapDevice& device) { return {device.canvasKind, device.canvas}; }

void drawCells(BitmapDevice& device, const pxFont& font, int x, int y, const char* text, pxColor color,
               bool upwards) {
  const auto draw = [&](pxImage& canvas) {
    (upwards ? pxImageStringUp : pxImageString)(canvas, font, x, y, text, color);
  };
  if (pxImage* canvas = device.raster()) return draw(*canvas);
  if (device.canvasKind != CanvasKind::rawRgba || !device.canvas) return;
  // A host's RGBA pixels have the layout of a true-colour canvas's rows, which clips the cells to them.
  const auto& pixels = *static_cast<const RawRGBABuffer*>(device.canvas);
  if (const Owned<pxImage> view =
          pxImageCreateFromRows(pixels.width, pixels.height, kTrueColorMode, pixels.data))
    draw(*view);
}

// Draws one line of a wrapped label; answers 0, 2 for a failure of the font rasteriser, or 11 on a cancel.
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
    drawCells(device, builtinFontOf(t.builtinFont), x, y, bytes.c_str(), color,
              font.orientation == KX_TEXT_TURNED_90);
    return E00_OK;
  }
  const char* failure = stacked ? pxftDrawStackedText(&env, targetOf(device), nullptr, color, t.faceKey,
                                                      t.pointSize, 0, x, y, &font, bytes.c_str())
                                : pxftDrawWrappedLine(&env, targetOf(device), nullptr, color, t.faceKey,
                                                      t.pointSize, t.textAngle, x, y, &font, info, line);
  return failure ? E00_FATAL_ERROR : E00_OK;
}

Vector<Point> bmpLinePositions(DrawEnv& env, const BitmapDevice& device, const FontInst& font,
                               const WrapInfo& info, const Rect& rect, Point anchor) {
  const BitmapText& t = device.text;
  const int32_t n = int32_t(info.lineCount);
  const int32_t W = std::abs(rect.right - rect.left), H = std::abs(rect.bottom - rect.top);
  Vector<Point> positions(size_t(std::max(n, 0)));
  for (int32_t i = 0; i < n; ++i) {
    const int32_t lw = n > 1 ? info.lineSizes[i].width : W;
    Point& p = positions[size_t(i)];
    p.x = font.hAlign == KX_TEXT_CENTER  ? rect.left + (W - lw) / 2
          : font.hAlign == KX_TEXT_RIGHT ? rect.right - lw
                                         : rect.left;
    p.y = font.vAlign == KX_TEXT_MIDDLE   ? rect.top + (H - t.lineHeight * n) / 2
          : font.vAlign == KX_TEXT_BOTTOM ? rect.bottom - t.lineHeight * n
                                          : rect.top;
    if (t.trueTypeActive) {
      p.y += t.ascender;
      if (font.vAlign == KX_TEXT_BOTTOM) p.y += t.lineHeight - t.ascender - t.descender;
      p.y -= 1;
    }
    p.y += int32_t(std::trunc(double(t.lineHeight) * i * env.textScalePercent / 100));
  }
  int16_t degrees = GetFontAngle(&font);
  if (isStacked(font) || (!t.trueTypeActive && degrees != 90)) degrees = 0;
  if (degrees && n > 0) RotatePointsAroundCenter(positions.data(), anchor, degrees, uint16_t(n));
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
    KX_TRY(WrapLabelText(&env, text, &font, std::abs(rect.right - rect.left), wrapWord, kWrapGlyphIndices,
                         &info));
  } else {
    // One line of the whole text, as UTF-8; the record's text block may be shorter than the text.
    const uint32_t characters = CountUtf8Chars(text);
    const size_t bytes = std::strlen(text) + 1;
    void* block = _SDK_AllocPtr(bytes, nullptr, 0);
    if (!block) return E00_MEM_ERROR;
    std::memcpy(block, text, bytes);
    _xFreePtr(info.text, nullptr, 0);
    info.text = block;
    info.textMode = kWrapUtf8Text;
    info.charCount = characters;
    info.lineCount = 1;
    info.lineSizes[0] = {std::abs(rect.right - rect.left), device.text.lineHeight};
    if (info.lineStarts) info.lineStarts[0] = 0;
    if (info.lineLengths) info.lineLengths[0] = characters;
  }
  const Vector<Point> positions = bmpLinePositions(env, device, font, info, rect, anchor);
  Result code = E00_OK;
  if (font.shadow.offsetX || font.shadow.offsetY) {
    const pxImage* canvas = device.raster();
    const pxColor shadow =
        canvas ? bmpObtainColor(*device.raster(), font.shadow.red, font.shadow.green, font.shadow.blue)
               : pxColor(uint32_t(font.shadow.red >> 8) << 16 | uint32_t(font.shadow.green >> 8) << 8 |
                         (font.shadow.blue >> 8));
    const int dx = vdScaleWidth(&env, font.shadow.offsetX), dy = vdScaleHeight(&env, font.shadow.offsetY);
    for (uint32_t i = 0; i < info.lineCount && code == E00_OK; ++i)
      code =
          DevBmp_DrawTextLine(env, device, font, info, i, shadow, positions[i].x + dx, positions[i].y + dy);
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
  Rect R3 = R;
  const uint16_t frame = font->fancyBox.style;
  if (frame) {
    const int m = int(std::trunc(device->text.lineHeight * FancyBoxMarginFactor(frame)));
    xInsetRect(&R3, int16_t(m / 2), int16_t(m / 2));
    w -= m;
    h -= m;
  }
  const Point anchor = placement ? placement->anchor : centreOf(R);
  Rect T;
  const int32_t Rw = R.right - R.left, Rh = R.bottom - R.top;
  if (w < Rw) {
    T.left = font->hAlign == KX_TEXT_CENTER  ? (R3.left + R3.right - w) / 2
             : font->hAlign == KX_TEXT_RIGHT ? R3.right - w
                                             : R3.left;
    T.right = T.left + w;
  } else if (font->hAlign == KX_TEXT_CENTER) {
    T.left = (R.left + R.right - w) / 2;
    T.right = (R.left + R.right + w) / 2;
  } else if (font->hAlign == KX_TEXT_RIGHT) {
    T.left = R.right - w;
    T.right = R.right;
  } else {
    T.left = R.left;
    T.right = R.left + w;
  }
  if (h < Rh) {
    T.top = font->vAlign == KX_TEXT_MIDDLE   ? (R3.top + R3.bottom - h) / 2
            : font->vAlign == KX_TEXT_BOTTOM ? R3.bottom - h
                                             : R3.top;
    T.bottom = T.top + h;
  } else {
    T.top = R.top;
    T.bottom = R.bottom;
  }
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
  return bmpDrawLabelText(*env, *device, *font, R3, text, isStacked(*font) ? nullptr : placement);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

namespace kx {
namespace {

void drawParaLine(DrawEnv& env, BitmapDevice& device, const FontInst& font, int x, int y, const String& line,
                  pxColor color) {
  const BitmapText& t = device.text;
  if (!t.trueTypeActive)
    return drawCells(device, builtinFontOf(t.builtinFont), x, y, line.c_str(), color, false);
  int32_t polygon[8];
  if (isStacked(font)) {
    pxftDrawStackedText(&env, targetOf(device), polygon, color, t.faceKey, t.pointSize, 0, x, y, &font,
                        line.c_str());
  } else {
    pxftDrawText(&env, targetOf(device), polygon, color, t.faceKey, t.pointSize, 0, x, y, &font,
                 line.c_str());
  }
}

int alignedX(const FontInst& font, const Rect& r, int width) {
  if (font.hAlign == KX_TEXT_CENTER) return (r.left + r.right) / 2 - width / 2;
  if (font.hAlign == KX_TEXT_RIGHT) return r.right - width;
  return r.left;
}

void measure(DrawEnv& env, const FontInst& font, const String& text, int& width, int& height) {
  uint16_t w = 10000, h = 10000;
  GetStringDimensions(&env, &font, text.c_str(), &w, &h);
  width = w;
  height = h;
}

// Greedy lines of whole characters; the first line may give its last word to the second.
void DrawBmpParaLines(DrawEnv& env, BitmapDevice& device, const FontInst& font, const Rect& r,
                      const char* text, int maxLines, int& lineCount, pxColor color) {
  const int W = std::abs(r.right - r.left);
  int line = 1;
  const auto put = [&](const String& V) {
    int cw = 0, ch = 0;
    measure(env, font, V, cw, ch);
    // Lines are at least a line of the font apart: measured heights differ from line to line, and stepping
    // by them alone lets a line with descenders run into the next.
    const int step = std::max<int>(ch, device.text.lineHeight);
    drawParaLine(env, device, font, alignedX(font, r, cw), r.top + line * step, V, color);
  };
  int w = 0, h = 0;
  measure(env, font, text, w, h);
  if (w <= W && !ContainsNewLine(text)) {
    put(String(text));
    lineCount = 1;
    return;
  }
  const std::string_view all(text);
  size_t i = 0;
  String U;
  Vector<size_t> starts;  // Byte offset in U of each character.
  const auto endLine = [&](const String& V) {
    put(V);
    ++line;
    U.clear();
    starts.clear();
  };
  while (i < all.size() && line <= maxLines) {
    if (all[i] == '\n') {
      // A line feed ends its line, as on the other devices, and is not drawn.
      endLine(U);
      ++i;
      continue;
    }
    const size_t length = std::max<size_t>(1, GetUtf8CharLength(text + i));
    starts.push_back(U.size());
    U.append(all.substr(i, length));
    int cw = 0, ch = 0;
    measure(env, font, U, cw, ch);
    if (cw > W && starts.size() > 1) {
      // Full: the newest character, at byte k of U, starts the next line.
      const size_t k = starts.back();
      size_t keep = k;
      if (line == 1) {
        // The first line gives its last word to the next when that word fits there with the character that
        // did not fit; a line that is full at a blank keeps its words.
        const size_t space = U.rfind(' ', k);
        if (space != String::npos && space != 0 && space != k) {
          int rw = 0, rh = 0;
          measure(env, font, U.substr(space + 1), rw, rh);
          if (rw <= W) {
            i -= k - (space + 1);
            keep = space + 1;
          }
        }
      }
      endLine(U.substr(0, keep));
      continue;
    }
    i += length;
  }
  if (!U.empty() && line <= maxLines) put(U);
  lineCount = line;
}

void DrawBmpPara(DrawEnv& env, BitmapDevice& device, const FontInst& font, const Rect& r, const char* text) {
  if (!text || !*text) return;
  DevBmp_SetFont(&env, &font, 0, 0);
  int lines = 0;
  if (font.shadow.offsetX || font.shadow.offsetY) {
    const pxColor shadow = device.raster() ? bmpObtainColor(*device.raster(), font.shadow.red,
                                                            font.shadow.green, font.shadow.blue)
                                           : 0;
    Rect moved = r;
    const int dx = vdScaleWidth(&env, font.shadow.offsetX), dy = vdScaleHeight(&env, font.shadow.offsetY);
    moved.left += dx, moved.right += dx, moved.top += dy, moved.bottom += dy;
    DrawBmpParaLines(env, device, font, moved, text, 4, lines, shadow);
  }
  DevBmp_SetFontColours(&env, &font);
  DrawBmpParaLines(env, device, font, r, text, 4, lines, device.fontColor);
}

}  // namespace
}  // namespace kx

KxResult DevBmp_DrawPara(DrawEnv* env, const FontInst* font, const AreaInst*, const LineInst*, const Box* box,
                         const char* text, uint16_t object, int16_t, int16_t, const void*, uint16_t) try {
  BitmapDevice* device = bitmapOf(env);
  if (!device || !font || !box) return E00_OK;
  Rect r;
  vSetRect(env, &r, box->left, box->top, box->right, box->bottom);
  if (int16_t(object) < 0 || !isVisible(font) || !device->canvas) return E00_OK;
  vdRect(env, &r);
  DrawBmpPara(*env, *device, *font, r, text);
  return E00_OK;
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
  if (frame && (frame->style == 2 || frame->style == 4 || frame->style == 5))
    xInsetRect(target, int16_t(inset), int16_t(inset));
  return E00_OK;
}
