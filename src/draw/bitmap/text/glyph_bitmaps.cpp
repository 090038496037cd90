// Rendering a glyph, and blending its bitmap into a canvas or a host's RGBA pixels.
#include <cmath>

#include "draw/bitmap/canvas/pixels.h"
#include "draw/bitmap/text/glyph_run.h"

namespace kx {
namespace {

// Coverage 0 to 1 of a pixel of the bitmap, or -1 for a pixel mode that is not drawn.
double coverage(const FT_Bitmap& bitmap, int row, int column) {
  // The offset is formed in ptrdiff_t because the pitch is signed and may step backwards through
  // memory.
  const uint8_t* line = bitmap.buffer + ptrdiff_t{row} * bitmap.pitch;
  // One bit per pixel, the leftmost in the high bit: column 10 reads byte 1 with the mask 0x20.
  if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) return (line[column / 8] & (0x80 >> (column % 8))) ? 1 : 0;
  if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) return line[column] / double(bitmap.num_grays - 1);
  return -1;
}

// Counts coverage in eighths, 0 to 8, so that a text colour over one background needs at most
// seven mixed palette colours.
int paletteLevel(const FT_Bitmap& bitmap, int row, int column) {
  const uint8_t* line = bitmap.buffer + ptrdiff_t{row} * bitmap.pitch;
  if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) return (line[column / 8] & (0x80 >> (column % 8))) ? 8 : 0;
  const int grays = bitmap.num_grays - 1;
  const int v = line[column];
  if (v == grays) return 8;
  if (v == 0) return 0;
  // Rounds to the nearest eighth: with 256 grays, 128 gives (1024 + 128) / 255 = 4, while 15 still
  // gives 0 and 16 is the first to give 1.
  return (v * 8 + bitmap.num_grays / 2) / grays;
}

}  // namespace

// The resolved index stays out of the comparison, since a key being looked up does not have it
// yet.
bool pxftTweenColorTest(const TweenColor& entry, const TweenColor& key) {
  return key.level == entry.level && key.background == entry.background && key.color == entry.color &&
         key.canvas == entry.canvas;
}

// A negative colour is the negated index itself.
std::optional<TweenColor> pxftTweenColorFetch(const TweenColor& key) {
  TweenColor entry = key;
  if (key.color < 0) {
    entry.resolved = -key.color;
    return entry;
  }
  const int level = key.level;
  const Rgba text = key.canvas->paletteEntry(key.color), under = key.canvas->paletteEntry(key.background);
  // Weights in eighths: at level 2 a text component of 200 over 40 gives (2 * 200 + 6 * 40) / 8 =
  // 80.
  const auto mix = [level](int own, int old) { return (level * own + (8 - level) * old) / 8; };
  entry.resolved = obtainMixedColor(
      *key.canvas,
      makeRgba(mix(text.red, under.red), mix(text.green, under.green), mix(text.blue, under.blue)));
  return entry;
}

void pxftTweenColorRelease(TweenColor& entry) { entry = {}; }

pxColor TweenColors::get(pxImage& canvas, int level, pxColor background, pxColor color) {
  // A resolved index holds for one state of one palette, so another canvas, a changed colour count
  // or a reassignment empties the cache. The first call comes through here too, as canvas_ starts
  // null.
  if (&canvas != canvas_ || canvas.colorsTotal != colorsTotal_ || canvas.reassignments != reassignments_) {
    pxCacheDelete(mixes_);
    canvas_ = &canvas;
  }
  const TweenColor key{.level = wrap<uint8_t>(level),
                       .background = wrap<uint8_t>(background),
                       .color = color,
                       .canvas = &canvas};
  const TweenColor* mixed = pxCacheGet(mixes_, key);
  // Noted after the lookup, so that a palette entry added while resolving this mix does not count
  // as a change and empty the cache at the next call.
  colorsTotal_ = canvas.colorsTotal;
  reassignments_ = canvas.reassignments;
  return mixed->resolved;
}

void pxftDrawBitmap(pxImage& canvas, pxColor color, const FT_Bitmap& bitmap, int column, int row,
                    TweenColors& tweens) {
  for (int r = 0; r < int(bitmap.rows); ++r) {
    const int y = row + r;
    if (y < canvas.cy1 || y > canvas.cy2) continue;
    for (int c = 0; c < int(bitmap.width); ++c) {
      const int x = column + c;
      if (x < canvas.cx1 || x > canvas.cx2) continue;
      if (canvas.isTrueColor()) {
        const double cover = coverage(bitmap, r, c);
        // The pixel mode is the same for the whole bitmap, so one undrawable pixel ends the
        // drawing.
        if (cover < 0) return;
        if (cover >= 1) {
          canvas.setColorAt(x, y, color);
        } else if (cover > 0) {
          // The last argument falls as coverage rises: a quarter covered gives 255 - 63 = 192.
          pxImageSetAAPixel(canvas, x, y, color, 255 - int(std::trunc(cover * 255)));
        }
      } else {
        const int level = paletteLevel(bitmap, r, c);
        if (level == 8) {
          canvas.setColorAt(x, y, color);
        } else if (level > 0) {
          // The background is whatever the pixel holds now, so where glyphs overlap the later one
          // mixes with the earlier one's ink.
          canvas.setColorAt(x, y, tweens.get(canvas, level, canvas.colorAt(x, y), color));
        }
      }
    }
  }
}

void pxRawRGBADrawBitmap(RawRGBABuffer& buffer, pxColor color, const FT_Bitmap& bitmap, int column, int row) {
  const Rgba ink = unpackColor(color);
  for (int r = 0; r < int(bitmap.rows); ++r) {
    const int y = row + r;
    if (y < 0 || y >= buffer.height) continue;
    for (int c = 0; c < int(bitmap.width); ++c) {
      const int x = column + c;
      if (x < 0 || x >= buffer.width) continue;
      const double cover = coverage(bitmap, r, c);
      if (cover < 0) return;
      if (cover <= 0) continue;
      // Rows are packed at four bytes a pixel: in a buffer 10 wide, (3, 2) is at byte (20 + 3) * 4
      // = 92.
      uint8_t* pixel = buffer.data + (size_t(y) * buffer.width + x) * 4;
      if (cover >= 1) {
        storePixel(pixel, ink);
      } else {
        // Coverage scales the ink's opacity, not its transparency: half coverage of ink with
        // transparency 155 gives 255 - 0.5 * 100 = 205.
        const int through = int(std::trunc(255 - cover * (255 - ink.transparency)));
        storePixel(pixel, pxAlphaOver(loadPixel(pixel), withTransparency(ink, uint8_t(through))));
      }
    }
  }
}

void pxRawRGBAFillRect(RawRGBABuffer& buffer, pxColor color, int x1, int y1, int x2, int y2) {
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  // The corners are inclusive, hence the - 1. A rectangle wholly outside ends up with its start
  // past its end, and the loops write nothing.
  x2 = std::min(x2, buffer.width - 1);
  y2 = std::min(y2, buffer.height - 1);
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      storePixel(buffer.data + (size_t(y) * buffer.width + x) * 4, unpackColor(color));
}

const char* pxftRenderGlyph(FT_Vector* advance, FT_Glyph glyph, bool smooth, DrawTarget target, int32_t color,
                            int32_t x, int32_t y, uint16_t alignment, int32_t width, TweenColors& tweens) {
  if ((target.kind != CanvasKind::raster && target.kind != CanvasKind::rawRgba) || !target.pointer)
    return "invalid parameter";
  // FT_Glyph_To_Bitmap replaces the pointer it is given; the local variable and the zero destroy
  // argument leave the caller's outline glyph alive.
  FT_Glyph image = glyph;
  if (FT_Glyph_To_Bitmap(&image, smooth ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO, nullptr, 0))
    return "Error FT_Glyph_To_Bitmap";
  // The copy goes on every way out, also when the palette's mixed colours run out of memory.
  const CHandle<FT_GlyphRec_, FT_Done_Glyph> copy(image);
  if (image->format != FT_GLYPH_FORMAT_BITMAP) return "invalid glyph format returned!";
  auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(image);
  if (advance) *advance = {image->advance.x >> 10, image->advance.y >> 10};
  int offset = 0;
  if (width) {
    const int bitmapWidth = int(bitmapGlyph->bitmap.width);
    if (alignment == KX_TEXT_CENTER) offset = (width - bitmapWidth) / 2;
    if (alignment == KX_TEXT_RIGHT) offset = width - bitmapWidth;
    // Cancels the bearing added to the column below, so that alignment goes by the inked bitmap:
    // at x 20, a bitmap 10 wide centred in 30 starts at column 30.
    offset -= bitmapGlyph->left + 1;
  }
  const int column = x + offset + bitmapGlyph->left + 1;
  // FreeType's top counts upwards from the baseline while canvas rows count downwards, so it is
  // subtracted: y 50 and top 12 give row 39.
  const int row = y - bitmapGlyph->top + 1;
  if (target.kind == CanvasKind::raster) {
    pxftDrawBitmap(*static_cast<pxImage*>(target.pointer), color, bitmapGlyph->bitmap, column, row, tweens);
  } else {
    pxRawRGBADrawBitmap(*static_cast<RawRGBABuffer*>(target.pointer), color, bitmapGlyph->bitmap, column,
                        row);
  }
  return nullptr;
}

}  // namespace kx
