// Choosing the device's font (a FreeType face or a built-in one), its metrics, and measuring text.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>

#include "draw/bitmap/text/builtin_fonts.h"
#include "draw/bitmap/text/face_family.h"
#include "draw/bitmap/text/glyph_run.h"
#include "draw/bitmap/text/wrap_record.h"
#include "draw/generic/label_box.h"
#include "kxsdk/bitmap_device.h"
#include "kxsdk/drawing.h"
#include "kxsdk/geometry.h"
#include "kxsdk/settings.h"
#include "kxsdk/utf8.h"

namespace kx {
namespace {

// The angle of the look in radians. Only KX_TEXT_TURNED_BY_ANGLE reads font.angle, which is in
// degrees, so 30 gives pi / 6; an orientation not listed here, such as plain stacked text, counts
// as level.
double textAngleOf(const FontInst& font) {
  switch (font.orientation) {
    case KX_TEXT_TURNED_90: return std::numbers::pi / 2;
    case KX_TEXT_TURNED_180: return std::numbers::pi;
    case KX_TEXT_TURNED_270: return 4.71238898038469;
    case KX_TEXT_TURNED_45: return std::numbers::pi / 4;
    case KX_TEXT_TURNED_315: return -std::numbers::pi / 4;
    case KX_TEXT_TURNED_BY_ANGLE: return font.angle * std::numbers::pi / 180;
    default: return 0;
  }
}

// What SetFont reads, so that a repeated call can be recognised: the font's fields, the scale and the
// resolution, and the file that the aliases, which a host may change at any time, give it.
bool sameSelection(const FontSelection& last, const DrawEnv& env, const FontInst& font, const char* file) {
  // A null file compares as an empty string, the form in which remember stores it. The size is
  // compared in virtual units, so the vertical scale and the resolution have to match as well.
  return last.valid && last.faceName == faceNameOf(font) && last.size == font.size &&
         last.angle == font.angle && last.orientation == font.orientation && last.style == font.style &&
         last.family == font.family && last.charSet == font.charSet &&
         last.frameStyle == font.fancyBox.style && last.vdy == env.vdy && last.dpi == env.dpi &&
         last.trueTypeMode == GloGetTrueTypeMode() && last.file == (file ? file : "");
}

// The values stand in the order of FontSelection's members, and a field added there needs its
// place here and in sameSelection. Copying the strings may throw, which DevBmp_SetFont catches.
void remember(FontSelection& last, const DrawEnv& env, const FontInst& font, const char* file) {
  last = {true,       faceNameOf(font),     font.size,       font.angle,          font.orientation,
          font.style, font.family,          font.charSet,    font.fancyBox.style, env.vdy,
          env.dpi,    GloGetTrueTypeMode(), file ? file : ""};
}

// Tries the face of a font file; answers 8 only when the face list refuses an entry or FreeType lacks memory,
// and otherwise leaves a face that does not open to the built-in fonts.
Result selectFreeType(DrawEnv* env, BitmapDevice& device, const FontInst& font, const char* file) {
  // The style is 0 because fontFileOf has already used bold and italic to choose the file.
  const FaceEntry* face = DevBmp_FindFace(env, file, 0);
  if (!face) return E00_MEM_ERROR;
  BitmapText& t = device.text;
  uint16_t lineHeight, ascender, descender;
  uint32_t styleFlags = 0;
  // The metrics go into locals first, so that a face that does not open leaves the device's text
  // state as it was.
  char family64[sizeof t.familyName];
  const uint16_t metrics = pxftGetFontMetrics(env, face, t.pointSize, font.style, &lineHeight, &ascender,
                                              &descender, family64, sizeof family64, &styleFlags);
  if (metrics == E00_MEM_ERROR) return E00_MEM_ERROR;
  // This is no error: trueTypeActive is still 0, by which DevBmp_SetFont knows to take a built-in
  // font.
  if (metrics != E00_OK) return E00_OK;
  t.trueTypeActive = 1;
  t.faceKey = face;
  t.lineHeight = lineHeight;
  t.ascender = ascender;
  t.descender = descender;
  std::memcpy(t.familyName, family64, sizeof family64);
  t.styleFlags = styleFlags;
  return E00_OK;
}

CellSize currentCell(const BitmapDevice& device) { return bmpBuiltinFontCell(device.text.builtinFont); }

// A metric of the current font in pixels; 2 for another kind of device.
template <uint16_t BitmapText::*field>
uint16_t fontMetric(DrawEnv* env) {
  const BitmapDevice* device = bitmapOf(env);
  return device ? device->text.*field : 2;
}

}  // namespace

BitmapTextState bitmapTextState(const DrawEnv* env) {
  const BitmapDevice* device = bitmapOf(env);
  if (!device) return {};
  return {device->text.trueTypeActive != 0, device->text.faceKey};
}

}  // namespace kx

using namespace kx;

// Makes a look the device's current font, which the metric and measuring functions below then read
// from device->text. A file from the aliases is tried with FreeType first, and the built-in fonts
// serve when there is no file or its face does not open. The last two arguments are not used.
KxResult DevBmp_SetFont(DrawEnv* env, const FontInst* font, uint16_t, uint16_t) try {
  BitmapDevice* device = bitmapOf(env);
  if (!device) return E00_FATAL_ERROR;
  if (!font) return E00_INVALID_NULL_ARG;
  TextMachinery& m = machineryOf(*device);
  BitmapText& t = device->text;
  const char* file = fontFileOf(*font);
  // The file is looked up before this test, on repeated calls too, since the aliases may have
  // changed. A change of the font settings clears m.selection.valid, which forces a full selection
  // even for an equal look.
  if (t.lastFont && sameSelection(m.selection, *env, *font, file)) return E00_OK;

  // Pixels to points: a height of 20 pixels at 96 dpi gives 20 * 72 / 96 = 15. The sign of the
  // size is dropped, and -32768 becomes 32767 to fit the 16 bits.
  t.pointSize = vdfScaleHeight(env, saturate<int16_t>(std::abs(int{font->size}))) * 72 / deviceDpi(env);
  t.textAngle = textAngleOf(*font);
  t.trueTypeActive = 0;
  if (file) KX_TRY(selectFreeType(env, *device, *font, file));
  if (!t.trueTypeActive) t.builtinFont = builtinFontForSize(font->size);
  env->textScalePercent = 100;
  env->currentFancyStyle = font->fancyBox.style;
  t.lastFont = *font;
  // selectFreeType has set the line height of a face; a built-in font takes the height of its
  // cell.
  if (!t.trueTypeActive) t.lineHeight = uint16_t(currentCell(*device).height);
  try {
    remember(m.selection, *env, *font, file);
  } catch (const std::bad_alloc&) {
    // The font is already set by now, so a lack of memory here only means that the next call
    // selects it again.
    m.selection.valid = false;
  }
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

uint16_t DevBmp_IsFontScalable(DrawEnv* env) {
  const BitmapDevice* device = bitmapOf(env);
  return device ? device->text.trueTypeActive : 2;
}

uint16_t DevBmp_GetFontMetricHeight(DrawEnv* env) { return fontMetric<&BitmapText::lineHeight>(env); }
uint16_t DevBmp_GetFontMetricAscender(DrawEnv* env) { return fontMetric<&BitmapText::ascender>(env); }
uint16_t DevBmp_GetFontMetricDescender(DrawEnv* env) { return fontMetric<&BitmapText::descender>(env); }

// Measures with the font that was set last, so SetFont has to come first. The built-in fonts need
// only a multiplication: ten characters of the 9 x 15 font are 90 by 15 pixels.
KxResult DevBmp_GetStringDimensions(DrawEnv* env, const FontInst* font, const char* text, uint16_t* width,
                                    uint16_t* height) try {
  BitmapDevice* device = bitmapOf(env);
  if (!device) return E00_FATAL_ERROR;
  if (!device->text.trueTypeActive) {
    const CellSize cell = currentCell(*device);
    if (height) *height = uint16_t(cell.height);
    if (width) *width = saturate<uint16_t>(int64_t{cell.width} * CountUtf8Chars(text));
    return E00_OK;
  }
  // Cleared first, so that a failure further down answers zeros.
  if (width) *width = 0;
  if (height) *height = 0;
  WrapRecord wrap{env};
  const WrapInfo& info = wrap.info;
  KX_TRY(InitWrapInfo(env, &wrap.info, 64, 0));
  // A width of 0 is passed here, and the glyphs are measured line by line.
  const Result code = WrapLabelText(env, text ? text : "", font, 0, 0, kWrapGlyphIndices, &wrap.info);
  if (code == E00_OK) {
    int32_t w = 0, h = 0;
    for (uint32_t i = 0; i < info.lineCount; ++i) {
      // The height answered is that of the tallest line, not the sum of the lines;
      // DevBmp_Get2DTextSize does the stacking.
      w = std::max(w, info.lineSizes[i].width);
      h = std::max(h, info.lineSizes[i].height);
    }
    if (width) *width = saturate<uint16_t>(w);
    if (height) *height = saturate<uint16_t>(h);
  }
  return code;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

// NOLINTBEGIN(readability-non-const-parameter): the size is written through outWidth and outHeight.
KxResult DevBmp_Get2DTextSize(DrawEnv* env, const FontInst* font, const char* text, uint32_t widthLimit,
                              uint16_t wrap, uint16_t lineBased, int32_t* width, int32_t* height) try {
  // NOLINTEND(readability-non-const-parameter)
  int32_t w32 = 0, h32 = 0;
  // Either pointer may be null; the locals then take the result, and the code below writes both
  // without a test.
  int32_t& outWidth = width ? *width : w32;
  int32_t& outHeight = height ? *height : h32;
  outWidth = outHeight = 0;
  BitmapDevice* device = bitmapOf(env);
  if (!device) return E00_FATAL_ERROR;
  if (!text || !font) return E00_NO_DATA;
  int32_t limit = wrap ? saturate<int32_t>(int64_t{widthLimit}) : 0;
  const bool newLine = ContainsNewLine(text) != 0;
  TextMachinery& m = machineryOf(*device);
  const int16_t wholeLines = int16_t(lineBased);
  // A hit returns before SetFont, so the device may still have another font current afterwards.
  if (TextLineCacheFind(m.textLineCache, *env, text, *font, limit, wholeLines, &outWidth, &outHeight) ==
      E00_OK)
    return E00_OK;

  KX_TRY(SetFont(env, font, 0, 0));
  uint16_t w16 = 0, h16 = 0;
  GetStringDimensions(env, font, text, &w16, &h16);
  const int32_t lh = GetFontMetricHeight(env);
  int32_t w = w16, h = h16;
  // Line-based heights count whole lines, so a text of low glyphs still takes the full line
  // height.
  if (lineBased && h < lh) h = lh;
  const uint16_t frame = font->fancyBox.style;
  int32_t margin = 0, lineCount = 1;
  Result code = E00_OK;
  if (!(font->orientation & KX_TEXT_STACKED)) {
    margin = frameMargin(*font, h);
    // The frame takes its margin out of the limit, and the margin is added back at the end: a
    // limit of 200 with a margin of 12 leaves 188 for the text.
    const int32_t within = frame ? limit - margin : limit;
    // Text that stays on one line keeps the size measured above and is spared the wrapping.
    if (!newLine && (!wrap || staysOnOneLine(env, *font, text, within))) {
      outWidth = w;
      outHeight = h;
    } else {
      WrapRecord wrapped{env};
      const WrapInfo& info = wrapped.info;
      if (InitWrapInfo(env, &wrapped.info, 64, 0) != E00_OK) return E00_MEM_ERROR;
      code = WrapLabelText(env, text, font, within, 1, kWrapGlyphIndices, &wrapped.info);
      if (code == E00_OK) {
        int32_t widest = 0;
        for (uint32_t i = 0; i < info.lineCount; ++i) widest = std::max(widest, info.lineSizes[i].width);
        lineCount = int32_t(info.lineCount);
        outWidth = widest;
        const int32_t firstHeight = info.lineCount ? info.lineSizes[0].height : 0;
        // With three lines, line-based text of h = 16 is 48 high. Otherwise the first line counts
        // with its own height and each further one with the line pitch: lh = 16, h = 14 and a
        // first line of 12 give 2 * 16 + 12 = 44.
        outHeight = lineBased ? lineCount * h : (lineCount - 1) * std::max(lh, h) + firstHeight;
      }
    }
    // A box of the width answered holds the text on the lines it has here on every device.
    if (wrap && limit > 0) outWidth = std::max(outWidth, nominalWrappedWidth(env, *font, text, within));
  } else {
    // Stacked text is neither wrapped nor held to the limit, and its margin comes from the line
    // height.
    outWidth = w;
    outHeight = h;
    margin = frameMargin(*font, lh);
  }
  // Up to here the size is that of the text alone. The margin goes in before the size is cached,
  // so a hit needs no further sum; a failed measurement is not cached.
  if (code == E00_OK && frame) {
    outWidth += margin;
    outHeight += margin;
  }
  if (code == E00_OK)
    TextLineCacheAdd(m.textLineCache, *env, text, *font, limit, lineCount, wholeLines, outWidth, outHeight);
  return code;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

// Writes one record per character, up to kMaxGlyphs, so metrics must have room for that many. The
// look is not read: the current font decides, and a built-in one gives every character the same
// cell.
KxResult DevBmp_GetCharMetrics(DrawEnv* env, const FontInst*, WrapInfo* info, CharMetrics* metrics) try {
  BitmapDevice* device = bitmapOf(env);
  if (!device || !info || !metrics) return E00_INVALID_NULL_ARG;
  if (device->text.trueTypeActive) return pxftCharMetrics(env, *info, metrics);
  const CellSize cell = currentCell(*device);
  const uint32_t count = std::min<uint32_t>(info->charCount, kMaxGlyphs);
  for (uint32_t i = 0; i < count; ++i) metrics[i] = {double(cell.width), 0, 0, double(cell.height), 0};
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

void GetVirtGIStringSize(DrawEnv* env, const FontInst* font, const char* text, uint16_t* width,
                         uint16_t* height) {
  uint16_t w = 0, h = 0;
  // The result code is dropped, so a failure is seen only as the zeros that w and h start with.
  DevBmp_GetStringDimensions(env, font, text, &w, &h);
  // The scaling takes signed 16-bit pixels, so a width of 40000 is first cut to 32767 instead of
  // turning negative.
  if (width) *width = uint16_t(dvScaleWidth(env, saturate<int16_t>(w)));
  if (height) *height = uint16_t(dvScaleHeight(env, saturate<int16_t>(h)));
}
