// The glyph run of the FreeType text and its pieces, which the stacked text shares.
#pragma once

#include "draw/bitmap/canvas/cache.h"
#include "draw/bitmap/text/freetype.h"
#include "draw/generic/wrap.h"

namespace kx {

// The sine, cosine and FreeType matrix of a text angle in radians; the identity for 0.
struct Rotation {
  double sine = 0, cosine = 1;
  FT_Matrix matrix{0x10000, 0, 0, 0x10000};
};
Rotation pxftRotationMatrix(double angle);

// A glyph's outline box, in whole pixels rounded down.
struct GlyphBox {
  int32_t xMin, yMin, xMax, yMax;
};
// The box and the 26.6 advance of a cached glyph, each when asked for; null, or what failed.
const char* pxftGlyphMetrics(GlyphBox* box, FT_Vector* advance, FT_Glyph glyph);
// A copy of the glyph turned by the angle and moved by the pen; null, or what failed.
const char* pxftTransformGlyph(FT_Glyph* copy, FT_Glyph glyph, double angle, Rotation& r, FT_Vector pen);
// The exact 26.6 box of a glyph's outline, all zero for a glyph with no outline.
FT_BBox pxftOutlineBox(FT_Glyph glyph);
// A copy of the glyph whose outline is stretched onto the box, that of the glyph's hinted outline, so that an
// unhinted glyph inks the pixels that the hinted one was measured by; a glyph or a box with no extent is
// copied as it stands. Null, or what failed.
const char* pxftFitGlyph(FT_Glyph* copy, FT_Glyph glyph, const FT_BBox& box);

// Of one run, in 26.6.
struct TextBounds {
  int32_t ascent = 0, descent = 0, left = 0, right = 0;
};

// A mix of the text colour with a palette entry under it: the key, and in an entry the index it resolves to.
struct TweenColor {
  uint8_t level = 0;  // Eighths of the text colour, 1 to 7.
  uint8_t background = 0;
  pxColor color = 0;
  pxImage* canvas = nullptr;
  pxColor resolved = 0;
};
bool pxftTweenColorTest(const TweenColor& entry, const TweenColor& key);
std::optional<TweenColor> pxftTweenColorFetch(const TweenColor& key);
// Empties an entry that the cache lets go: it names no canvas and matches no key. The palette entry that it
// resolved to stays in use, as the pixels drawn in it do.
void pxftTweenColorRelease(TweenColor& entry);

// Mixes of the text colour with palette entries, kept while the canvas's palette stays as it is.
class TweenColors {
 public:
  pxColor get(pxImage& canvas, int level, pxColor background, pxColor color);

 private:
  static constexpr size_t kEntries = 32;

  const pxImage* canvas_ = nullptr;
  int32_t colorsTotal_ = 0;
  uint32_t reassignments_ = 0;
  pxCache<TweenColor, TweenColor> mixes_ =
      pxCacheCreate(kEntries, pxftTweenColorTest, pxftTweenColorFetch, pxftTweenColorRelease);
};

// Renders a glyph and blends it into the target with its top left pixel at (x, y) moved by its bearings;
// a width aligns it within that many pixels. Null, or what failed.
const char* pxftRenderGlyph(FT_Vector* advance, FT_Glyph glyph, bool smooth, DrawTarget target, int32_t color,
                            int32_t x, int32_t y, uint16_t alignment, int32_t width, TweenColors& tweens);
// Fills the host's pixels from (x1, y1) to (x2, y2), both inclusive, clipped to them.
void pxRawRGBAFillRect(RawRGBABuffer& buffer, pxColor color, int x1, int y1, int x2, int y2);

// A run's bounding polygon: four corners, each as x and y.
inline constexpr int kRunPolygonValues = 8;
// The polygon of a run without glyphs: every corner at the origin.
inline void placeCornersAt(int32_t* polygon, int32_t x, int32_t y) {
  for (int i = 0; i < kRunPolygonValues; i += 2) polygon[i] = x, polygon[i + 1] = y;
}

// Grows the run's bounds by a glyph's box; the first glyph starts them.
void pxftAccumulateBounds(TextBounds& bounds, const GlyphBox& box, bool first);
// The corners of the run as drawn: lower left, lower right, upper right, upper left, in canvas pixels.
void pxftFinishBounds(int32_t* polygon, FT_Vector pen, const TextBounds& bounds, double angle, double sine,
                      double cosine, int32_t x, int32_t y);
// Strike-out, then underline, as the style asks.
void finishLines(DrawTarget target, const int32_t* polygon, const TextBounds& bounds, FT_Size size,
                 double angle, uint16_t style, int32_t color);
// False for a palette canvas and a colour outside it: the run is then only measured.
bool runDraws(DrawTarget target, int32_t color);

// The bytes of a line of the wrap record's UTF-8 text; its start and length count characters.
String wrapLineText(const WrapInfo& info, uint32_t line);
// Draws a line of a wrapped label, whether the record holds glyph indices or UTF-8 text.
const char* pxftDrawWrappedLine(DrawEnv* env, DrawTarget target, int32_t* polygon, int32_t color,
                                const void* face, double points, double angle, int32_t x, int32_t y,
                                const FontInst* font, const WrapInfo& info, uint32_t line);

// The five metrics of each character of the wrap record's text; 0, 2, 7 or 28.
KxResult pxftCharMetrics(DrawEnv* env, WrapInfo& info, CharMetrics* metrics);

}  // namespace kx
