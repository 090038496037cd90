// Drawing a run of glyphs with FreeType: kerning, rotation, blending into the canvas or a host's RGBA pixels,
// underline and strike-out, and the run's bounding polygon.
#include <cmath>

#include "draw/bitmap/canvas/lines.h"
#include "draw/bitmap/canvas/pixels.h"
#include "draw/bitmap/canvas/spans.h"
#include "draw/bitmap/text/freetype.h"
#include "draw/bitmap/text/glyph_run.h"
#include "kxsdk/utf8.h"

#include FT_OUTLINE_H
#include FT_BBOX_H

namespace kx {

Rotation pxftRotationMatrix(double angle) {
  Rotation r;
  if (angle == 0) return r;
  r.sine = std::sin(angle);
  r.cosine = std::cos(angle);
  r.matrix.xx = FT_Fixed(std::trunc(r.cosine * 65536));
  r.matrix.yx = FT_Fixed(std::trunc(r.sine * 65536));
  r.matrix.xy = -r.matrix.yx;
  r.matrix.yy = r.matrix.xx;
  return r;
}

namespace {

FT_Vector pxftKerning(FT_Face face, FT_UInt left, FT_UInt right, const Rotation& r, bool hinted) {
  FT_Vector k{0, 0};
  if (!FT_HAS_KERNING(face) || !left || !right) return k;
  FT_Get_Kerning(face, left, right, hinted ? FT_KERNING_DEFAULT : FT_KERNING_UNFITTED, &k);
  if (k.x != 0 && r.sine != 0) k = {FT_Pos(std::trunc(r.cosine * k.x)), FT_Pos(std::trunc(r.sine * k.x))};
  return k;
}

}  // namespace

const char* pxftGlyphMetrics(GlyphBox* box, FT_Vector* advance, FT_Glyph glyph) {
  if (box) {
    FT_BBox b;
    if (glyph->format != FT_GLYPH_FORMAT_OUTLINE ||
        FT_Outline_Get_BBox(&reinterpret_cast<FT_OutlineGlyph>(glyph)->outline, &b))
      return "Error FT_Outline_Get_BBox";
    *box = {int32_t(b.xMin >> 6), int32_t(b.yMin >> 6), int32_t(b.xMax >> 6), int32_t(b.yMax >> 6)};
  }
  if (advance) *advance = {glyph->advance.x >> 10, glyph->advance.y >> 10};
  return nullptr;
}

const char* pxftTransformGlyph(FT_Glyph* copy, FT_Glyph glyph, double angle, Rotation& r, FT_Vector pen) {
  if (FT_Glyph_Copy(glyph, copy)) return "Error FT_Glyph_Copy";
  if (FT_Glyph_Transform(*copy, angle != 0 ? &r.matrix : nullptr, &pen)) {
    FT_Done_Glyph(*copy);
    return "Error FT_Glyph_Transform";
  }
  if ((*copy)->format != FT_GLYPH_FORMAT_OUTLINE) {
    FT_Done_Glyph(*copy);
    return "WRONG GLYPH FOMAT";
  }
  return nullptr;
}

namespace {

// Coverage 0 to 1 of a pixel of the bitmap, or -1 for a pixel mode that is not drawn.
double coverage(const FT_Bitmap& bitmap, int row, int column) {
  const uint8_t* line = bitmap.buffer + row * bitmap.pitch;
  if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) return (line[column / 8] & (0x80 >> (column % 8))) ? 1 : 0;
  if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) return line[column] / double(bitmap.num_grays - 1);
  return -1;
}

int paletteLevel(const FT_Bitmap& bitmap, int row, int column) {
  const uint8_t* line = bitmap.buffer + row * bitmap.pitch;
  if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) return (line[column / 8] & (0x80 >> (column % 8))) ? 8 : 0;
  const int grays = bitmap.num_grays - 1;
  const int v = line[column];
  if (v == grays) return 8;
  if (v == 0) return 0;
  return (v * 8 + bitmap.num_grays / 2) / grays;
}

}  // namespace

// Mixed colours of a palette canvas, kept while its palette stays as it is.
pxColor TweenColors::get(pxImage& canvas, int level, pxColor background, pxColor color) {
  if (&canvas != canvas_ || canvas.colorsTotal != colorsTotal_) {
    mixes_.clear();
    canvas_ = &canvas;
  }
  const uint64_t key = uint64_t(level) << 40 | uint64_t(uint8_t(background)) << 32 | uint32_t(color);
  if (auto found = mixes_.find(key); found != mixes_.end()) return found->second;
  pxColor mixed;
  if (color < 0) {
    mixed = -color;
  } else {
    const Rgba text = canvas.paletteEntry(color), under = canvas.paletteEntry(background);
    const auto mix = [level](int own, int old) { return (level * own + (8 - level) * old) / 8; };
    mixed = pxImageColorResolve(canvas, mix(text.red, under.red), mix(text.green, under.green),
                                mix(text.blue, under.blue));
  }
  colorsTotal_ = canvas.colorsTotal;
  mixes_.emplace(key, mixed);
  return mixed;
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
        if (cover < 0) return;
        if (cover >= 1) {
          canvas.setColorAt(x, y, color);
        } else if (cover > 0) {
          pxImageSetAAPixel(canvas, x, y, color, 255 - int(std::trunc(cover * 255)));
        }
      } else {
        const int level = paletteLevel(bitmap, r, c);
        if (level == 8) {
          canvas.setColorAt(x, y, color);
        } else if (level > 0) {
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
      uint8_t* pixel = buffer.data + (size_t(y) * buffer.width + x) * 4;
      if (cover >= 1) {
        storePixel(pixel, ink);
      } else {
        const int through = int(std::trunc(255 - cover * (255 - ink.transparency)));
        storePixel(pixel, pxAlphaOver(loadPixel(pixel), withTransparency(ink, uint8_t(through))));
      }
    }
  }
}

void pxRawRGBAFillRect(RawRGBABuffer& buffer, pxColor color, int x1, int y1, int x2, int y2) {
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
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
  FT_Glyph image = glyph;
  if (FT_Glyph_To_Bitmap(&image, smooth ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO, nullptr, 0))
    return "Error FT_Glyph_To_Bitmap";
  if (image->format != FT_GLYPH_FORMAT_BITMAP) {
    FT_Done_Glyph(image);
    return "invalid glyph format returned!";
  }
  auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(image);
  if (advance) *advance = {image->advance.x >> 10, image->advance.y >> 10};
  int offset = 0;
  if (width) {
    const int bitmapWidth = int(bitmapGlyph->bitmap.width);
    if (alignment == KX_TEXT_CENTER) offset = (width - bitmapWidth) / 2;
    if (alignment == KX_TEXT_RIGHT) offset = width - bitmapWidth;
    offset -= bitmapGlyph->left + 1;
  }
  const int column = x + offset + bitmapGlyph->left + 1;
  const int row = y - bitmapGlyph->top + 1;
  if (target.kind == CanvasKind::raster) {
    pxftDrawBitmap(*static_cast<pxImage*>(target.pointer), color, bitmapGlyph->bitmap, column, row, tweens);
  } else {
    pxRawRGBADrawBitmap(*static_cast<RawRGBABuffer*>(target.pointer), color, bitmapGlyph->bitmap, column,
                        row);
  }
  FT_Done_Glyph(image);
  return nullptr;
}

namespace {

void pxftAccumulateBounds(TextBounds& bounds, const GlyphBox& box, bool first) {
  const int32_t top = box.yMax * 64, bottom = -(box.yMin * 64);
  if (first) {
    bounds.left = box.xMin * 64;
    bounds.ascent = top;
    bounds.descent = bottom;
  } else {
    bounds.ascent = std::max(bounds.ascent, top);
    bounds.descent = std::max(bounds.descent, bottom);
  }
}

}  // namespace

void pxftFinishBounds(int32_t* polygon, FT_Vector pen, const TextBounds& b, double angle, double sine,
                      double cosine, int32_t x, int32_t y) {
  int64_t c[3][2];
  if (angle == 0) {
    c[0][0] = b.left, c[0][1] = -b.descent;
    c[1][0] = pen.x, c[1][1] = -b.descent;
    c[2][0] = pen.x, c[2][1] = b.ascent;
  } else {
    const double ax = b.left * cosine, ay = b.left * sine;
    const double d = b.descent != 0 ? b.descent + 64 : 0, e = b.ascent + 64;
    c[0][0] = int64_t(d * sine + ax), c[0][1] = int64_t(-d * cosine + ay);
    c[1][0] = int64_t(d * sine + pen.x), c[1][1] = int64_t(-d * cosine + pen.y);
    c[2][0] = int64_t(-e * sine + pen.x), c[2][1] = int64_t(e * cosine + pen.y);
  }
  const auto round = [](int64_t v) { return int32_t(v > 0 ? (v + 32) / 64 : (v - 32) / 64); };
  for (int i = 0; i < 3; ++i) {
    polygon[2 * i] = x + round(c[i][0]);
    polygon[2 * i + 1] = y - round(c[i][1]);
  }
  polygon[6] = polygon[4] - polygon[2] + polygon[0];
  polygon[7] = polygon[5] - polygon[3] + polygon[1];
}

namespace {

// A line of the text colour across the run, T pixels thick, on a canvas.
void strokeOnCanvas(pxImage& canvas, int32_t color, int thickness, int x1, int y1, int x2, int y2) {
  const pxImage* previousBrush = canvas.brush;
  const int previousThickness = canvas.thick;
  Owned<pxImage> brush;
  if (thickness > 1)
    brush = pxImageCreate(thickness, thickness, canvas.isTrueColor() ? kTrueColorMode : kPaletteMode);
  pxImageSetThickness(canvas, 1);
  if (brush) {
    pxImageFilledRectangle(*brush, 0, 0, thickness - 1, thickness - 1,
                           pxImageMapColor(*brush, canvas, nullptr, color));
    pxImageSetBrush(canvas, brush.get());
    pxImageLine(canvas, x1, y1, x2, y2, pxBrushed);
    pxImageSetBrush(canvas, previousBrush);
  } else {
    pxImageLine(canvas, x1, y1, x2, y2, color);
  }
  pxImageSetThickness(canvas, previousThickness);
}

struct LineMetrics {
  double t, p;
  int T, P;
};

LineMetrics lineMetrics(FT_Size size) {
  const FT_Face face = size->face;
  const double scale = face->units_per_EM ? double(size->metrics.y_ppem) / face->units_per_EM : 0;
  LineMetrics m;
  m.t = face->underline_thickness * scale;
  m.T = int(std::trunc(m.t + 0.5));
  m.p = -face->underline_position * scale;
  m.P = int(std::trunc(m.p + 0.5));
  return m;
}

void pxftDrawUnderline(DrawTarget target, const int32_t* poly, const TextBounds& b, FT_Size size,
                       const Rotation& r, int32_t color) {
  const LineMetrics m = lineMetrics(size);
  const int D = b.descent / 64;
  const bool level = r.sine == 0 && r.cosine == 1;
  if (target.kind == CanvasKind::rawRgba) {
    if (!level) return;
    const int Y = poly[1] - D + m.P + 1;
    pxRawRGBAFillRect(*static_cast<RawRGBABuffer*>(target.pointer), color, poly[0], Y, poly[2],
                      Y + std::max(m.T, 1) - 1);
    return;
  }
  pxImage& canvas = *static_cast<pxImage*>(target.pointer);
  if (level) {
    const int Y = poly[1] - D + m.P + m.T / 2;
    strokeOnCanvas(canvas, color, m.T, poly[0], Y, poly[2], Y);
  } else {
    const double q = m.p + m.t / 2 - D - (b.descent != 0 ? 1 : 0);
    const int dx = int(std::trunc(q * r.sine)), dy = int(std::trunc(q * r.cosine));
    strokeOnCanvas(canvas, color, m.T, poly[0] + dx, poly[1] + dy, poly[2] + dx, poly[3] + dy);
  }
}

void pxftDrawStrikeout(DrawTarget target, const int32_t* poly, const TextBounds& b, FT_Size size,
                       const Rotation& r, int32_t color) {
  const LineMetrics m = lineMetrics(size);
  const int D = b.descent / 64, A = b.ascent / 64;
  const bool level = r.sine == 0 && r.cosine == 1;
  if (target.kind == CanvasKind::rawRgba) {
    if (!level) return;
    const int Y = poly[1] - D - A / 2 + 1;
    pxRawRGBAFillRect(*static_cast<RawRGBABuffer*>(target.pointer), color, poly[0], Y, poly[2],
                      Y + std::max(m.T, 1) - 1);
    return;
  }
  pxImage& canvas = *static_cast<pxImage*>(target.pointer);
  if (level) {
    const int Y = int(std::trunc(poly[1] - D - (A - m.t) / 2));
    strokeOnCanvas(canvas, color, m.T, poly[0], Y, poly[2], Y);
  } else {
    const double q = D + (size->metrics.ascender / 64.0) / 2;
    const int dx = -int(std::trunc(q * r.sine)), dy = -int(std::trunc(q * r.cosine));
    strokeOnCanvas(canvas, color, m.T, poly[0] + dx, poly[1] + dy, poly[2] + dx, poly[3] + dy);
  }
}

bool drawsRun(DrawTarget target, int32_t color) {
  if (target.kind != CanvasKind::raster) return true;
  const auto* canvas = static_cast<const pxImage*>(target.pointer);
  if (!canvas) return false;
  return canvas->isTrueColor() || (color >= -255 && color <= 255);
}

}  // namespace

void finishLines(DrawTarget target, const int32_t* polygon, const TextBounds& bounds, FT_Size size,
                 double angle, uint16_t style, int32_t color) {
  const Rotation r = pxftRotationMatrix(angle);
  if (style & KX_FONT_STRIKE_OUT) pxftDrawStrikeout(target, polygon, bounds, size, r, color);
  if (style & KX_FONT_UNDERLINE) pxftDrawUnderline(target, polygon, bounds, size, r, color);
}

bool runDraws(DrawTarget target, int32_t color) { return drawsRun(target, color); }

const char* pxftDrawGlyphRun(DrawEnv* env, DrawTarget target, int32_t* polygon, int32_t color,
                             const void* face, double points, double angle, int32_t x, int32_t y,
                             const FontInst* font, const uint32_t* glyphs, uint32_t count,
                             const int32_t* order, const uint32_t* flags) {
  BitmapDevice* device = bitmapOf(env);
  if (!device) return "Error initializing FT library";
  const uint16_t style = font ? font->style : 0;
  const bool draws = drawsRun(target, color);
  TextMachinery& m = machineryOf(*device);
  if (pxftEnsureCaches(env, m)) return "Error initializing FT library";
  int32_t own[8];
  if ((style & (KX_FONT_UNDERLINE | KX_FONT_STRIKE_OUT)) && draws && !polygon) polygon = own;

  const int16_t smoothing = target.kind == CanvasKind::rawRgba ? int16_t(device->text.smoothing) : -1;
  FTC_ImageTypeRec type;
  pxftSetImageType(type, face, points, deviceDpi(env), smoothing);
  FT_Size size = lookupSize(m, type);
  if (!size) return "Error FTC_Manager_Lookup_Size";

  Rotation r = pxftRotationMatrix(angle);
  FT_Vector pen{0, 0};
  bool first = true;
  TextBounds bounds{};
  TweenColors tweens;
  for (uint32_t i = 0; i < count; ++i) {
    if (flags && (flags[i] & kGlyphLineFeed)) continue;
    FT_Glyph glyph = nullptr;
    if (FTC_ImageCache_Lookup(m.imageCache, &type, glyphs[order[i]], &glyph, nullptr)) continue;
    if (i > 0) {
      const FT_Vector k = pxftKerning(size->face, glyphs[order[i - 1]], glyphs[order[i]], r, true);
      pen.x += k.x;
      pen.y += k.y;
    }
    GlyphBox box;
    FT_Vector advance;
    if (const char* error = pxftGlyphMetrics(&box, &advance, glyph)) return error;
    FT_Glyph copy = nullptr;
    if (const char* error = pxftTransformGlyph(&copy, glyph, angle, r, pen)) return error;
    FT_Vector moved{0, 0};
    const char* error = draws ? pxftRenderGlyph(&moved, copy, !(type.flags & FT_LOAD_TARGET_MONO), target,
                                                color, x, y, 0, 0, tweens)
                              : pxftGlyphMetrics(nullptr, &moved, copy);
    if (error) {
      FT_Done_Glyph(copy);
      return error;
    }
    if (polygon) pxftAccumulateBounds(bounds, box, first);
    first = false;
    if (advance.x > 0) {
      pen.x += moved.x;
      pen.y += moved.y;
    }
    FT_Done_Glyph(copy);
  }
  if (polygon) {
    if (first) {
      for (int i = 0; i < 8; i += 2) polygon[i] = x, polygon[i + 1] = y;
    } else {
      pxftFinishBounds(polygon, pen, bounds, angle, r.sine, r.cosine, x, y);
    }
  }
  if (!first && draws) finishLines(target, polygon, bounds, size, angle, style, color);
  return nullptr;
}

const char* pxftDrawText(DrawEnv* env, DrawTarget target, int32_t* polygon, int32_t color, const void* face,
                         double points, double angle, int32_t x, int32_t y, const FontInst* font,
                         const char* text) {
  if (polygon) std::fill(polygon, polygon + 8, 0);
  BitmapDevice* device = bitmapOf(env);
  if (!device) return "Error initializing FT library";
  TextMachinery& m = machineryOf(*device);
  if (pxftEnsureCaches(env, m)) return "Error initializing FT library";
  uint32_t glyphs[kMaxGlyphs], flags[kMaxGlyphs];
  int32_t order[kMaxGlyphs];
  const uint32_t count = pxftTextToGlyphs(m, face, glyphs, flags, order, text);
  return pxftDrawGlyphRun(env, target, polygon, color, face, points, angle, x, y, font, glyphs, count, order,
                          nullptr);
}

String wrapLineText(const WrapInfo& info, uint32_t line) {
  const uint32_t first = info.lineStarts ? info.lineStarts[line] : 0;
  const uint32_t count = info.lineLengths ? info.lineLengths[line] : info.charCount;
  const char* start = static_cast<const char*>(info.text);
  for (uint32_t i = 0; i < first && *start; ++i) start += GetUtf8CharLength(start);
  const char* end = start;
  for (uint32_t i = 0; i < count && *end; ++i) end += GetUtf8CharLength(end);
  return String(start, end);
}

const char* pxftDrawWrappedLine(DrawEnv* env, DrawTarget target, int32_t* polygon, int32_t color,
                                const void* face, double points, double angle, int32_t x, int32_t y,
                                const FontInst* font, const WrapInfo& info, uint32_t line) {
  if (info.textMode == kWrapGlyphIndices) {
    const uint32_t first = info.lineStarts ? info.lineStarts[line] : 0;
    const uint32_t count = info.lineLengths ? info.lineLengths[line] : info.charCount;
    return pxftDrawGlyphRun(env, target, polygon, color, face, points, angle, x, y, font,
                            static_cast<const uint32_t*>(info.text), count,
                            reinterpret_cast<const int32_t*>(info.charOrder) + first, info.charClass + first);
  }
  if (info.textMode == kWrapUtf8Text)
    return pxftDrawText(env, target, polygon, color, face, points, angle, x, y, font,
                        wrapLineText(info, line).c_str());
  return "Wrong elements_type format";
}

uint16_t pxftCharMetrics(DrawEnv* env, WrapInfo& info, CharMetrics* metrics) {
  BitmapDevice* device = bitmapOf(env);
  if (!device || !device->text.faceKey) return E00_INVALID_NULL_ARG;
  TextMachinery& m = machineryOf(*device);
  if (pxftEnsureCaches(env, m)) return 2;
  FTC_ImageTypeRec type;
  pxftSetImageType(type, device->text.faceKey, device->text.pointSize, deviceDpi(env), -1);
  FT_Size size = lookupSize(m, type);
  if (!size) return E00_FILE_INVALIDTYPE_ERROR;
  uint32_t converted[kMaxGlyphs];
  const uint32_t* glyphs = converted;
  uint32_t count = 0;
  if (info.textMode == kWrapGlyphIndices) {
    glyphs = static_cast<const uint32_t*>(info.text);
    count = std::min(info.charCount, kMaxGlyphs);
  } else {
    count = pxftTextToGlyphs(m, device->text.faceKey, converted, nullptr, nullptr,
                             static_cast<const char*>(info.text));
  }
  const Rotation level;
  for (uint32_t i = 0; i < count; ++i) {
    metrics[i] = {};
    FT_Glyph glyph = nullptr;
    if (FTC_ImageCache_Lookup(m.imageCache, &type, glyphs[i], &glyph, nullptr)) continue;
    const FT_Vector k =
        i > 0 ? pxftKerning(size->face, glyphs[i - 1], glyphs[i], level, true) : FT_Vector{0, 0};
    GlyphBox box;
    FT_Vector advance;
    if (pxftGlyphMetrics(&box, &advance, glyph)) return 2;
    if (advance.x > 0) {
      metrics[i].advance = double(advance.x / 64) + double(k.x / 64);
      metrics[i].leadingBearing = -box.xMin - double(k.x / 64);
      metrics[i].ascent = std::max(box.yMax, 0);
      metrics[i].descent = std::max(-box.yMin, 0);
    }
  }
  return 0;
}

}  // namespace kx
