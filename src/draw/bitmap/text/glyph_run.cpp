// Drawing a run of glyphs with FreeType: kerning, rotation, and the lines of a wrapped label or a text.
#include <cmath>

#include "draw/bitmap/text/freetype.h"
#include "draw/bitmap/text/glyph_run.h"
#include "kxsdk/utf8.h"

#include FT_OUTLINE_H
#include FT_BBOX_H

namespace kx {

// The matrix is in 16.16 fixed point, so a cosine of 0.866025 becomes 56755. Angle 0 returns early
// with the exact identity, which pxftKerning recognises by its zero sine.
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

// The kerning between two glyphs in 26.6, turned to the run's direction so that it can be added to
// the pen. Glyph index 0 stands for a missing character and is not kerned.
FT_Vector pxftKerning(FT_Face face, FT_UInt left, FT_UInt right, const Rotation& r, bool hinted) {
  FT_Vector k{0, 0};
  if (!FT_HAS_KERNING(face) || !left || !right) return k;
  FT_Get_Kerning(face, left, right, hinted ? FT_KERNING_DEFAULT : FT_KERNING_UNFITTED, &k);
  // Horizontal kerning runs along the baseline: -64 with cosine 0.6 and sine 0.8 becomes (-38,
  // -51).
  if (k.x != 0 && r.sine != 0)
    k = {FT_Pos(std::trunc(r.cosine * double(k.x))), FT_Pos(std::trunc(r.sine * double(k.x)))};
  return k;
}

}  // namespace

const char* pxftGlyphMetrics(GlyphBox* box, FT_Vector* advance, FT_Glyph glyph) {
  if (box) {
    // The shift rounds towards minus infinity, also below zero: an xMin of -10 becomes pixel -1,
    // an xMax of 650 pixel 10.
    FT_BBox b;
    if (glyph->format != FT_GLYPH_FORMAT_OUTLINE ||
        FT_Outline_Get_BBox(&reinterpret_cast<FT_OutlineGlyph>(glyph)->outline, &b))
      return "Error FT_Outline_Get_BBox";
    *box = {int32_t(b.xMin >> 6), int32_t(b.yMin >> 6), int32_t(b.xMax >> 6), int32_t(b.yMax >> 6)};
  }
  // A glyph's advance is 16.16, and dropping ten bits makes it 26.6: 12.5 pixels go from 819200 to
  // 800.
  if (advance) *advance = {glyph->advance.x >> 10, glyph->advance.y >> 10};
  return nullptr;
}

// On success the caller owns the copy and must release it; the failures after copying release it
// here.
const char* pxftTransformGlyph(FT_Glyph* copy, FT_Glyph glyph, double angle, Rotation& r, FT_Vector pen) {
  if (FT_Glyph_Copy(glyph, copy)) return "Error FT_Glyph_Copy";
  // FreeType applies the matrix before the offset, so the pen must already be in turned
  // coordinates. The matrix also turns the copy's advance, from which the run takes its next pen
  // step.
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

// Unlike pxftGlyphMetrics, this reports no failure: the zero box makes pxftFitGlyph leave the
// outline unstretched.
FT_BBox pxftOutlineBox(FT_Glyph glyph) {
  FT_BBox box{0, 0, 0, 0};
  if (glyph->format != FT_GLYPH_FORMAT_OUTLINE ||
      FT_Outline_Get_BBox(&reinterpret_cast<FT_OutlineGlyph>(glyph)->outline, &box))
    return {0, 0, 0, 0};
  return box;
}

const char* pxftFitGlyph(FT_Glyph* copy, FT_Glyph glyph, const FT_BBox& box) {
  if (FT_Glyph_Copy(glyph, copy)) return "Error FT_Glyph_Copy";
  const FT_BBox own = pxftOutlineBox(*copy);
  // Without an extent on both axes there is no scale factor to divide out, as with a space.
  if (own.xMax <= own.xMin || own.yMax <= own.yMin || box.xMax <= box.xMin || box.yMax <= box.yMin)
    return nullptr;
  FT_Outline& outline = reinterpret_cast<FT_OutlineGlyph>(*copy)->outline;
  // Stretching works about the origin, so the outline is moved there first and to the box last.
  // With own x from 10 to 310 and a box from 64 to 384, x 160 goes to 150, then 160, then 224.
  FT_Outline_Translate(&outline, -own.xMin, -own.yMin);
  const FT_Matrix stretch{FT_DivFix(box.xMax - box.xMin, own.xMax - own.xMin), 0, 0,
                          FT_DivFix(box.yMax - box.yMin, own.yMax - own.yMin)};
  FT_Outline_Transform(&outline, &stretch);
  FT_Outline_Translate(&outline, box.xMin, box.yMin);
  return nullptr;
}

const char* pxftDrawGlyphRun(DrawEnv* env, DrawTarget target, int32_t* polygon, int32_t color,
                             const void* face, double points, double angle, int32_t x, int32_t y,
                             const FontInst* font, const uint32_t* glyphs, uint32_t count,
                             const int32_t* order, const uint32_t* flags) {
  const uint16_t style = font ? font->style : 0;
  const bool draws = runDraws(target, color);
  // Started before the FreeType objects are made, so that memory refused while making them is
  // reported as such.
  const FreeTypeWatch watch;
  TextMachinery* ready = readyMachinery(env);
  if (!ready) return watch.answer("Error initializing FT library");
  TextMachinery& m = *ready;
  int32_t own[kRunPolygonValues];
  // finishLines places its lines by the polygon, so a caller that wants none still needs a local
  // one here.
  if ((style & (KX_FONT_UNDERLINE | KX_FONT_STRIKE_OUT)) && draws && !polygon) polygon = own;

  // The device's smoothing setting counts for a host's RGBA pixels; other targets, canvases among
  // them, are smoothed.
  const int16_t smoothing =
      target.kind == CanvasKind::rawRgba ? int16_t(bitmapOf(env)->text.smoothing) : int16_t{-1};
  FTC_ImageTypeRec type;
  pxftSetImageType(type, face, points, deviceDpi(env), smoothing);
  FT_Size size = lookupSize(env, m, type);
  if (!size) return watch.answer("Error FTC_Manager_Lookup_Size");
  FTC_ImageTypeRec inkType = pxftInkType(type);
  const bool ownInk = inkType.flags != type.flags;

  Rotation r = pxftRotationMatrix(angle);
  FT_Vector pen{0, 0};
  bool first = true;
  TextBounds bounds{};
  TweenColors tweens;
  for (uint32_t i = 0; i < count; ++i) {
    if (flags && (flags[i] & kGlyphLineFeed)) continue;
    // The order maps drawing positions to glyphs: with {2, 0, 1}, glyphs[2] is drawn first. The
    // result belongs to the cache, so what is needed of it is taken before the next lookup.
    const FT_Glyph glyph = cachedGlyph(env, m, type, glyphs[order[i]]);
    // A face that FreeType was refused memory for is read no further.
    if (watch.refused()) return kFreeTypeOutOfMemory;
    if (!glyph) continue;
    if (i > 0) {
      const FT_Vector k = pxftKerning(size->face, glyphs[order[i - 1]], glyphs[order[i]], r, true);
      pen.x += k.x;
      pen.y += k.y;
    }
    GlyphBox box;
    FT_Vector advance;
    if (const char* error = pxftGlyphMetrics(&box, &advance, glyph)) return watch.answer(error);
    // Taken now because looking up the unhinted outline below may drop this glyph from the cache.
    const FT_BBox hintedBox = ownInk ? pxftOutlineBox(glyph) : FT_BBox{};
    FT_Glyph copy = nullptr;
    if (const char* error = pxftTransformGlyph(&copy, glyph, angle, r, pen)) return watch.answer(error);
    // The copy goes on every way out, also when drawing it runs out of memory.
    const CHandle<FT_GlyphRec_, FT_Done_Glyph> owned(copy);
    // The pen moves by the hinted advance, as the run was measured, whatever outline inks the glyph.
    FT_Vector moved{0, 0};
    // Read from the turned copy, so it is a step along the baseline: 10 pixels at a right angle
    // are (0, 640), not (640, 0).
    if (const char* error = pxftGlyphMetrics(nullptr, &moved, copy)) return watch.answer(error);
    if (draws) {
      FT_Glyph ink = copy;
      CHandle<FT_GlyphRec_, FT_Done_Glyph> ownedInk;
      if (ownInk) {
        const FT_Glyph outline = cachedGlyph(env, m, inkType, glyphs[order[i]]);
        if (watch.refused()) return kFreeTypeOutOfMemory;
        FT_Glyph fitted = nullptr;
        // When the cache delivers no unhinted outline, the ink stays the hinted copy.
        if (outline) {
          const char* error = pxftFitGlyph(&fitted, outline, hintedBox);
          const CHandle<FT_GlyphRec_, FT_Done_Glyph> ownedFit(fitted);
          // Fitting comes before turning because the hinted box was measured on the upright glyph.
          if (!error) error = pxftTransformGlyph(&ink, fitted, angle, r, pen);
          if (error) return watch.answer(error);
          ownedInk.reset(ink);
        }
      }
      // The pen is already in the outline and reaches the pixels through the bitmap's bearings, so
      // the origin is passed unchanged for each glyph. Width 0 asks for no alignment.
      if (const char* error = pxftRenderGlyph(nullptr, ink, !(type.flags & FT_LOAD_TARGET_MONO), target,
                                              color, x, y, 0, 0, tweens))
        return watch.answer(error);
    }
    if (polygon) pxftAccumulateBounds(bounds, box, first);
    first = false;
    // Tests the upright advance, since the turned one may have a zero or negative x although the
    // glyph does advance.
    if (advance.x > 0) {
      pen.x += moved.x;
      pen.y += moved.y;
    }
  }
  if (polygon) {
    // Still set when no glyph was measured, as for an empty run; the bounds then hold nothing to
    // build corners from.
    if (first) {
      placeCornersAt(polygon, x, y);
    } else {
      pxftFinishBounds(polygon, pen, bounds, angle, r.sine, r.cosine, x, y);
    }
  }
  // Comes after the polygon is finished, as the lines are placed by it.
  if (!first && draws) finishLines(target, polygon, bounds, size, angle, style, color);
  // A glyph that the cache could not deliver for want of memory is missing from the run.
  return watch.answer(nullptr);
}

const char* pxftDrawText(DrawEnv* env, DrawTarget target, int32_t* polygon, int32_t color, const void* face,
                         double points, double angle, int32_t x, int32_t y, const FontInst* font,
                         const char* text) {
  // Cleared first, so that a failure before the run leaves zeros and not the caller's old values.
  if (polygon) std::fill(polygon, polygon + kRunPolygonValues, 0);
  const FreeTypeWatch watch;
  TextMachinery* m = readyMachinery(env);
  if (!m) return watch.answer("Error initializing FT library");
  uint32_t glyphs[kMaxGlyphs], flags[kMaxGlyphs];
  int32_t order[kMaxGlyphs];
  CmapDesc descriptor;
  pxftSetCmapDesc(descriptor, face);
  const uint32_t count = pxftTextToGlyphs(env, *m, glyphs, flags, order, text, descriptor);
  // Checked here because the run starts a watch of its own, which does not see refusals from
  // before it.
  if (watch.refused()) return kFreeTypeOutOfMemory;
  return pxftDrawGlyphRun(env, target, polygon, color, face, points, angle, x, y, font, glyphs, count, order,
                          nullptr);
}

// Walks the text from its beginning, since characters differ in bytes: in "aéb", start 2 with
// length 1 skips three bytes and gives "b". Without line arrays the whole text is one line, and a
// NUL ends either walk early.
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
    // The order and flags move on to the line's first position, but the glyph array does not,
    // because the order's entries index the whole text's glyphs.
    return pxftDrawGlyphRun(env, target, polygon, color, face, points, angle, x, y, font,
                            static_cast<const uint32_t*>(info.text), count,
                            reinterpret_cast<const int32_t*>(info.charOrder) + first, info.charClass + first);
  }
  if (info.textMode == kWrapUtf8Text)
    return pxftDrawText(env, target, polygon, color, face, points, angle, x, y, font,
                        wrapLineText(info, line).c_str());
  return "Wrong elements_type format";
}

// Measures with the device's selected face and size, in the order of the text and without turning.
// The metrics array needs room for every character converted, up to kMaxGlyphs.
KxResult pxftCharMetrics(DrawEnv* env, WrapInfo& info, CharMetrics* metrics) {
  const BitmapDevice* device = bitmapOf(env);
  if (!device || !device->text.faceKey) return E00_INVALID_NULL_ARG;
  const FreeTypeWatch watch;
  TextMachinery* ready = readyMachinery(env);
  if (!ready) return watch.result(E00_FATAL_ERROR);
  TextMachinery& m = *ready;
  FTC_ImageTypeRec type;
  pxftSetImageType(type, device->text.faceKey, device->text.pointSize, deviceDpi(env), -1);
  FT_Size size = lookupSize(env, m, type);
  if (!size) return watch.result(E00_FILE_INVALIDTYPE_ERROR);
  uint32_t converted[kMaxGlyphs];
  const uint32_t* glyphs = converted;
  uint32_t count = 0;
  if (info.textMode == kWrapGlyphIndices) {
    glyphs = static_cast<const uint32_t*>(info.text);
    count = std::min(info.charCount, kMaxGlyphs);
  } else {
    CmapDesc descriptor;
    pxftSetCmapDesc(descriptor, device->text.faceKey);
    count = pxftTextToGlyphs(env, m, converted, nullptr, nullptr, static_cast<const char*>(info.text),
                             descriptor);
    if (watch.refused()) return E00_MEM_ERROR;
  }
  const Rotation level;
  for (uint32_t i = 0; i < count; ++i) {
    // Zeroed first, so that a glyph the cache does not deliver, or one that does not advance,
    // leaves defined values.
    metrics[i] = {};
    const FT_Glyph glyph = cachedGlyph(env, m, type, glyphs[i]);
    if (watch.refused()) return E00_MEM_ERROR;
    if (!glyph) continue;
    const FT_Vector k =
        i > 0 ? pxftKerning(size->face, glyphs[i - 1], glyphs[i], level, true) : FT_Vector{0, 0};
    GlyphBox box;
    FT_Vector advance;
    if (pxftGlyphMetrics(&box, &advance, glyph)) return watch.result(E00_FATAL_ERROR);
    if (advance.x > 0) {
      // Whole pixels of the 26.6 fixed-point advance and kerning.
      const FT_Pos wholeAdvance = advance.x / 64, wholeKerning = k.x / 64;
      // Kerning with the previous character is charged to this one. Division cuts towards zero, so
      // an advance of 630 and kerning of -70 give 9 - 1 = 8.
      metrics[i].advance = double(wholeAdvance) + double(wholeKerning);
      // Positive when ink reaches left of the origin: xMin -2 with kerning -1 gives 2 + 1 = 3.
      metrics[i].leadingBearing = -box.xMin - double(wholeKerning);
      metrics[i].ascent = std::max(box.yMax, 0);
      // Depth below the baseline as a positive number: yMin -3 gives 3, and a glyph wholly above
      // the baseline gives 0.
      metrics[i].descent = std::max(-box.yMin, 0);
    }
  }
  return watch.result(E00_OK);
}

}  // namespace kx
