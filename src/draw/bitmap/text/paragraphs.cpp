// Paragraphs on the bitmap device: greedy lines of whole characters, at most four.
#include <cstdlib>
#include <string_view>

#include "draw/bitmap/colours.h"
#include "draw/bitmap/text/glyph_run.h"
#include "draw/bitmap/text/labels.h"
#include "draw/generic/wrap.h"
#include "kxsdk/bitmap_device.h"
#include "kxsdk/drawing.h"
#include "kxsdk/geometry.h"
#include "kxsdk/utf8.h"

namespace kx {
namespace {

constexpr int kMostParagraphLines = 4;

void drawParaLine(DrawEnv& env, BitmapDevice& device, const FontInst& font, int x, int y, const String& line,
                  pxColor color) {
  const BitmapText& t = device.text;
  if (!t.trueTypeActive) return drawCells(device, t.builtinFont, x, y, line.c_str(), color, false);
  int32_t polygon[kRunPolygonValues];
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
    const Point offset = shadowOffsetOf(env, font);
    const Rect moved{r.left + offset.x, r.top + offset.y, r.right + offset.x, r.bottom + offset.y};
    DrawBmpParaLines(env, device, font, moved, text, kMostParagraphLines, lines, shadowColorOf(device, font));
  }
  DevBmp_SetFontColours(&env, &font);
  DrawBmpParaLines(env, device, font, r, text, kMostParagraphLines, lines, device.fontColor);
}

}  // namespace
}  // namespace kx

using namespace kx;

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
