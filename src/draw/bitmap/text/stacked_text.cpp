// Stacked text: each character upright, one under the other, aligned within the widest; and the host hook
// that may supply its glyphs.
#include <cmath>

#include "draw/bitmap/text/glyph_run.h"
#include "kxsdk/bitmap_device.h"
#include "kxsdk/geometry.h"

namespace kx {
namespace {

// A glyph of the stack, copied out of the cache, which may reuse its own at the next lookup.
struct StackGlyph {
  FT_Glyph glyph;
  GlyphBox box;
};

void pxftAccumulateStackBounds(TextBounds& b, const GlyphBox& box, int32_t lineHeight, bool first,
                               uint16_t alignment, int32_t width) {
  int32_t o = 0;
  if (width != 0) {
    if (alignment == KX_TEXT_CENTER) o = int16_t(((width - box.xMax - box.xMin + 1) / 2) * 64);
    if (alignment == KX_TEXT_RIGHT) o = int16_t((width - box.xMax - box.xMin + 1) * 64);
  }
  if (first || o + b.left >= box.xMin * 64) b.left = box.xMin * 64 + o - 64;
  if (first || o + b.right <= box.xMax * 64) b.right = box.xMax * 64 + o;
  if (first) {
    b.ascent = box.yMax * 64;
    b.descent = 0;
  } else {
    b.descent += lineHeight;
  }
}

// A copy of a glyph of the column to ink: of the cache's glyph of the ink type stretched onto the hinted
// one's box, which the lookup may push out of the cache, or of the hinted glyph itself where the ink type
// is the hinted one or the cache has no glyph of the ink type, as a run inks it. Null, or what failed.
const char* inkCopy(const DrawEnv* env, TextMachinery& machinery, const FTC_ImageTypeRec& type,
                    FT_Glyph hinted, uint32_t index, FT_Glyph& kept) {
  const FT_BBox box = pxftOutlineBox(hinted);
  FTC_ImageTypeRec ink = pxftInkType(type);
  const FT_Glyph outline = ink.flags == type.flags ? hinted : cachedGlyph(env, machinery, ink, index);
  return pxftFitGlyph(&kept, outline ? outline : hinted, box);
}

}  // namespace

uint16_t pxftStyleFromFace(const BitmapDevice& device, const FontInst* font) {
  uint16_t style = font ? font->style : 0;
  style &= uint16_t(~(KX_FONT_BOLD | KX_FONT_ITALIC));
  if (device.text.styleFlags & FT_STYLE_FLAG_ITALIC) style |= KX_FONT_ITALIC;
  if (device.text.styleFlags & FT_STYLE_FLAG_BOLD) style |= KX_FONT_BOLD;
  return style;
}

const char* pxftDrawStackedText(DrawEnv* env, DrawTarget target, int32_t* polygon, int32_t color,
                                const void* face, double points, double angle, int32_t x, int32_t y,
                                const FontInst* font, const char* text) {
  BitmapDevice* device = bitmapOf(env);
  if (!device) return "Error initializing FT library";
  const uint16_t style = font ? font->style : 0;
  const uint16_t alignment = font && font->hAlign <= KX_TEXT_RIGHT ? font->hAlign : uint16_t{KX_TEXT_LEFT};
  const bool draws = runDraws(target, color);
  const FreeTypeWatch watch;
  TextMachinery* ready = readyMachinery(env);
  if (!ready) return watch.answer("Error initializing FT library");
  TextMachinery& m = *ready;
  int32_t own[kRunPolygonValues];
  if ((style & (KX_FONT_UNDERLINE | KX_FONT_STRIKE_OUT)) && draws && !polygon) polygon = own;

  FTC_ImageTypeRec type;
  pxftSetImageType(type, face, points, deviceDpi(env), -1);
  FT_Size size = lookupSize(env, m, type);
  if (!size) return watch.answer("Error FTC_Manager_Lookup_Size");
  Rotation rotation = pxftRotationMatrix(angle);
  const int32_t lineHeight = int32_t(size->metrics.ascender - size->metrics.descender);

  uint32_t glyphs[kMaxGlyphs] = {}, flags[kMaxGlyphs] = {};
  uint32_t count = kMaxGlyphs;
  if (device->text.textCallback) {
    auto hook = reinterpret_cast<DevBmpTextCallback>(device->text.textCallback);
    const double pixels =
        std::abs(vdScaleHeight(env, saturate<int16_t>(std::abs(int{font ? font->size : 0}))));
    hook(device->text.textCallbackContext, device->text.familyName, pixels, pxftStyleFromFace(*device, font),
         text, &count, 0.0, glyphs, flags);
    count = std::min(count, kMaxGlyphs);
  } else {
    CmapDesc descriptor;
    pxftSetCmapDesc(descriptor, face);
    count = pxftTextToGlyphs(env, m, glyphs, flags, nullptr, text, descriptor);
    if (watch.refused()) return kFreeTypeOutOfMemory;
  }

  Vector<StackGlyph> stack;
  struct Release {
    Vector<StackGlyph>& glyphs;
    ~Release() {
      for (StackGlyph& g : glyphs) FT_Done_Glyph(g.glyph);
    }
  } release{stack};
  int32_t widest = 0;
  for (uint32_t i = 0; i < count; ++i) {
    if (flags[i] & kGlyphLineFeed) continue;
    const FT_Glyph glyph = cachedGlyph(env, m, type, glyphs[i]);
    // A face that FreeType was refused memory for is read no further.
    if (watch.refused()) return kFreeTypeOutOfMemory;
    if (!glyph) continue;
    GlyphBox box;
    if (const char* error = pxftGlyphMetrics(&box, nullptr, glyph)) return watch.answer(error);
    // The column keeps the hinted boxes; the glyph that it inks may come from the unhinted outline.
    reserveFor(stack, 1);
    FT_Glyph kept = nullptr;
    const char* error = inkCopy(env, m, type, glyph, glyphs[i], kept);
    if (kept) stack.push_back({kept, box});
    if (error || watch.refused()) return watch.answer(error);
    widest = std::max(widest, box.xMax - box.xMin);
  }

  FT_Vector pen{0, 0};
  bool first = true;
  TextBounds bounds{};
  TweenColors tweens;
  for (const StackGlyph& g : stack) {
    FT_Glyph copy = nullptr;
    if (const char* error = pxftTransformGlyph(&copy, g.glyph, angle, rotation, pen))
      return watch.answer(error);
    if (draws) {
      if (const char* error =
              pxftRenderGlyph(nullptr, copy, true, target, color, x, y, alignment, widest, tweens)) {
        FT_Done_Glyph(copy);
        return watch.answer(error);
      }
    }
    if (polygon) pxftAccumulateStackBounds(bounds, g.box, lineHeight, first, alignment, widest);
    first = false;
    pen.y -= lineHeight;
    FT_Done_Glyph(copy);
  }
  if (polygon) {
    if (first) {
      placeCornersAt(polygon, x, y);
    } else {
      pen.x = bounds.right;
      pxftFinishBounds(polygon, pen, bounds, angle, rotation.sine, rotation.cosine, x, y);
    }
  }
  if (!first && draws) {
    // The stack's descent is the advance from its first character to its last, so that its underline runs
    // along the lower corners, under the last character, as a line's underline runs under its baseline.
    TextBounds lastLine = bounds;
    lastLine.descent = 0;
    finishLines(target, polygon, bounds, size, angle, style & KX_FONT_STRIKE_OUT, color);
    finishLines(target, polygon, lastLine, size, angle, style & KX_FONT_UNDERLINE, color);
  }
  return watch.answer(nullptr);
}

}  // namespace kx

using namespace kx;

KxResult DevBmp_InitFTCallbacks(DrawEnv* env, DevBmpTextCallback hook, void* context) {
  BitmapDevice* device = bitmapOf(env);
  if (!device) return E00_FATAL_ERROR;
  device->text.textCallback = hook ? reinterpret_cast<void*>(hook) : nullptr;
  device->text.textCallbackContext = hook ? context : nullptr;
  return E00_OK;
}
