// Paragraphs on the bitmap device: greedy lines of whole characters, at most four.

#include "draw/bitmap/colours.h"
#include "draw/bitmap/text/glyph_run.h"
#include "draw/bitmap/text/labels.h"
#include "draw/generic/paragraph.h"
#include "kxsdk/bitmap_device.h"
#include "kxsdk/drawing.h"
#include "kxsdk/geometry.h"

namespace kx {
namespace {

// Only a lack of memory ends a paragraph; a line or a font that the rasteriser cannot draw is left out.
Result memoryFailure(Result code) { return code == E00_MEM_ERROR ? code : Result{E00_OK}; }

// Both TrueType calls get an angle of 0 and the cells are drawn unturned, so a paragraph's lines
// stay level even if the font asks for a turn.
Result drawParaLine(DrawEnv& env, BitmapDevice& device, const FontInst& font, int x, int y,
                    const String& line, pxColor color) {
  const BitmapText& t = device.text;
  if (!t.trueTypeActive) {
    drawCells(device, t.builtinFont, x, y, line.c_str(), color, false);
    return E00_OK;
  }
  int32_t polygon[kRunPolygonValues];
  const char* failure = isStacked(font)
                            ? pxftDrawStackedText(&env, targetOf(device), polygon, color, t.faceKey,
                                                  t.pointSize, 0, x, y, &font, line.c_str())
                            : pxftDrawText(&env, targetOf(device), polygon, color, t.faceKey, t.pointSize, 0,
                                           x, y, &font, line.c_str());
  // A line the rasteriser refuses counts as drawn, so the loop over the lines goes on to the next
  // one.
  return memoryFailure(textResult(failure));
}

// The lines of the paragraph, laid out as every device lays them, drawn from one line below the top.
Result DrawBmpParaLines(DrawEnv& env, BitmapDevice& device, const FontInst& font, const Rect& r,
                        const char* text, int maxLines, pxColor color) {
  const Vector<ParagraphLine> lines = layOutParagraph(env, font, text, r.right - r.left, maxLines);
  for (size_t i = 0; i < lines.size(); ++i) {
    // The index sets how far down the line stands, so an empty line in the layout must keep its
    // place in the list.
    const Point at = paragraphLineStart(font, r, lines[i], i, device.text.lineHeight);
    KX_TRY(drawParaLine(env, device, font, at.x, at.y, lines[i].text, color));
  }
  return E00_OK;
}

// Runs in up to two passes over the same text: the shadow first, so that the text then covers it,
// and the text itself.
Result DrawBmpPara(DrawEnv& env, BitmapDevice& device, const FontInst& font, const Rect& r,
                   const char* text) {
  if (!text || !*text) return E00_OK;
  // The font comes first because the layout and the drawing read its kind, face and line height
  // from the device's text state.
  KX_TRY(memoryFailure(DevBmp_SetFont(&env, &font, 0, 0)));
  if (font.shadow.offsetX || font.shadow.offsetY) {
    const Point offset = shadowOffsetOf(env, font);
    // Both edges move by the same offset, so the width stays the same and the shadow breaks into
    // the same lines as the text. An offset of (2, 3) turns {10, 20, 110, 80} into {12, 23, 112,
    // 83}, still 100 wide.
    const Rect moved{r.left + offset.x, r.top + offset.y, r.right + offset.x, r.bottom + offset.y};
    KX_TRY(
        DrawBmpParaLines(env, device, font, moved, text, kMostParagraphLines, shadowColorOf(device, font)));
  }
  // This must come before the next line, which reads the device's font colour when it passes it
  // on.
  DevBmp_SetFontColours(&env, &font);
  return DrawBmpParaLines(env, device, font, r, text, kMostParagraphLines, device.fontColor);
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
  // The object number is read as signed, so 65535 counts as -1 and draws nothing. An invisible
  // font or a device without a canvas also ends here with success.
  if (int16_t(object) < 0 || !isVisible(font) || !device->canvas) return E00_OK;
  vdRect(env, &r);
  return DrawBmpPara(*env, *device, *font, r, text);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}
