// Text into a host's RGBA pixels, and measuring it, with the fonts of a bitmap device.
#include <cstring>
#include <utility>

#include "draw/bitmap/text/freetype.h"
#include "draw/bitmap/text/labels.h"
#include "kxsdk/bitmap_device.h"
#include "kxsdk/geometry.h"
#include "kxsdk/memory.h"
#include "runtime/scope.h"

namespace kx {
namespace {

constexpr uint16_t kTextCallDpi = 72;

// Frees the font on every way out of the calls below, early returns and exceptions included.
struct TemporaryFont {
  FontInst* font = AllocFontInst();
  ~TemporaryFont() { FreeFontInst(font); }
};

// The temporary font of a description; false without memory.
bool describe(DrawEnv* env, TemporaryFont& temporary, const KxTextFont* description, uint16_t style,
              int16_t size) {
  FontInst* font = temporary.font;
  if (!font) return false;
  if (description) {
    // The description's name is a fixed field that may be full, with no terminator. The extra
    // zeroed byte ends it in that case.
    char name[sizeof description->faceName + 1] = {};
    std::memcpy(name, description->faceName, sizeof description->faceName);
    char* copy = AllocCloneStr(name);
    if (!copy) return false;
    // The copy is made before the old name is released, so a failed allocation leaves the font
    // with a name it still owns.
    FreeCloneStr(std::exchange(font->faceName, copy));
    font->family = description->bold;
    font->charSet = description->italic;
  }
  font->style = style;
  // The size comes in hundredths and loses its fraction: 1250 becomes 12 before it is scaled to
  // the environment's units.
  font->size = dvScaleHeight(env, int16_t(size / 100));
  return true;
}

// The three calls store 72 where the host left the resolution unset.
void defaultDpi(DrawEnv* env) {
  // The value stays in the environment after the call, unlike the device settings that the drawing
  // call overrides.
  if (env->dpi == 0) env->dpi = kTextCallDpi;
}

}  // namespace
}  // namespace kx

using namespace kx;

// NOLINTNEXTLINE(readability-non-const-parameter): the text is drawn into the pixels.
KxResult kx_drawText_RawRGBA(DrawEnv* env, uint8_t* pixels, int16_t width, int16_t height, int16_t x,
                             int16_t y, const KxTextFont* description, uint16_t style, int16_t alignment,
                             int16_t smoothing, int16_t size, const uint16_t* color, const char* text) try {
  BitmapDevice* device = bitmapOf(env);
  if (!device) return E00_FATAL_ERROR;
  if (!pixels || width <= 0 || height <= 0) return E00_INVALID_NULL_ARG;
  const pxColor ink = color ? packColor16(color[0], color[1], color[2]) : 0;
  defaultDpi(env);
  TemporaryFont temporary;
  if (!describe(env, temporary, description, style, size)) return E00_MEM_ERROR;

  // The host's pixels are the drawing target for this call only.
  RawRGBABuffer buffer{pixels, width, height};
  // The device points at a local buffer from here on. These guards are declared after the buffer
  // and so are undone before it goes, on each return and on an exception.
  const ScopedValue kind(device->canvasKind, CanvasKind::rawRgba);
  const ScopedValue target(device->canvas, static_cast<void*>(&buffer));
  const ScopedValue smooth(device->text.smoothing, uint16_t(smoothing > 0 ? 1 : 0));
  const ScopedValue textColor(device->fontColor, ink);

  KX_TRY(DevBmp_SetFont(env, temporary.font, 0, 0));
  int32_t left = x;
  // For these alignments x is the text's centre or right edge. With x = 100 and a width of 41,
  // centred text starts at 80 and right-aligned text at 59.
  if (alignment == KX_TEXT_CENTER || alignment == KX_TEXT_RIGHT) {
    uint16_t w = 0;
    DevBmp_GetStringDimensions(env, temporary.font, text, &w, nullptr);
    left = alignment == KX_TEXT_CENTER ? x - w / 2 : x - w;
  }
  if (!text || !*text) return E00_OK;
  // The alignment is already worked into the left edge. The rectangle has no width, so a single
  // line starts at that edge whichever alignment the font carries.
  return bmpDrawLabelText(*env, *device, *temporary.font, {left, y, left, y}, text, nullptr);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

// Answers in hundredths of a pixel, and each output may be null. A line height of 16 with an
// ascender of 12 and a descender of 3 gives a leading of 100, an ascent of 1200 and a descent of
// 300.
KxResult kx_getTextMetrics(DrawEnv* env, const KxTextFont* description, uint16_t, int16_t size,
                           uint16_t* leading, uint16_t* ascent, uint16_t* descent) try {
  BitmapDevice* device = bitmapOf(env);
  if (!device) return E00_FATAL_ERROR;
  defaultDpi(env);
  TemporaryFont temporary;
  if (!describe(env, temporary, description, description ? description->style : 0, size))
    return E00_MEM_ERROR;
  KX_TRY(DevBmp_SetFont(env, temporary.font, 0, 0));
  const BitmapText& t = device->text;
  if (ascent) *ascent = uint16_t(t.ascender * 100);
  if (descent) *descent = uint16_t(t.descender * 100);
  if (leading) *leading = uint16_t((t.lineHeight - (t.ascender + t.descender)) * 100);
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

namespace {
// The width is the return value, so there is no room for an error code: a missing device, a lack
// of memory and a font that cannot be set all answer this number.
constexpr uint16_t kFailureWidth = 8;
}

uint16_t kx_getTextWidth(DrawEnv* env, const KxTextFont* description, uint16_t, int16_t size,
                         const char* text) try {
  if (!bitmapOf(env)) return kFailureWidth;
  defaultDpi(env);
  TemporaryFont temporary;
  if (!describe(env, temporary, description, description ? description->style : 0, size))
    return kFailureWidth;
  if (DevBmp_SetFont(env, temporary.font, 0, 0) != E00_OK) return kFailureWidth;
  // Starts at 0, so a measurement that stores nothing answers 0 and not the failure width.
  uint16_t width = 0;
  DevBmp_GetStringDimensions(env, temporary.font, text, &width, nullptr);
  return width;
} catch (const std::bad_alloc&) {
  return kFailureWidth;
}
