// A run's bounding polygon, and the underline and strike-out drawn along it.
#include <cmath>

#include "draw/bitmap/canvas/lines.h"
#include "draw/bitmap/canvas/spans.h"
#include "draw/bitmap/text/glyph_run.h"

namespace kx {

// Grows a run's bounds by one glyph, turning pixels into 64ths. Descent counts downwards from the
// baseline: a yMin of -3 gives 192, and a glyph wholly above the baseline gives a negative value.
// Only the first glyph sets the left edge; the right edge comes from the pen at the end.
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

// Fills eight values, four corners as x, y pairs: lower left, lower right, upper right, upper left
// along the run. Corners are worked out in 64ths with y upwards, then flipped to the page's
// downward y. At (10, 50) with left 0, pen 640, descent 128 and ascent 640 they are (10, 52), (20,
// 52), (20, 40) and (10, 40).
void pxftFinishBounds(int32_t* polygon, FT_Vector pen, const TextBounds& b, double angle, double sine,
                      double cosine, int32_t x, int32_t y) {
  int64_t c[3][2];
  if (angle == 0) {
    c[0][0] = b.left, c[0][1] = -b.descent;
    c[1][0] = pen.x, c[1][1] = -b.descent;
    c[2][0] = pen.x, c[2][1] = b.ascent;
  } else {
    const double ax = b.left * cosine, ay = b.left * sine;
    // A turned run gets one more pixel, 64 units, above it, and one below it only if it has a
    // descent. The underline allows for that pixel.
    const double d = b.descent != 0 ? b.descent + 64 : 0, e = b.ascent + 64;
    c[0][0] = int64_t(d * sine + ax), c[0][1] = int64_t(-d * cosine + ay);
    c[1][0] = int64_t(d * sine + pen.x), c[1][1] = int64_t(-d * cosine + pen.y);
    c[2][0] = int64_t(-e * sine + pen.x), c[2][1] = int64_t(e * cosine + pen.y);
  }
  // Division drops the fraction towards zero, so half a pixel is added away from zero first: 96
  // gives 2 and -96 gives -2.
  const auto round = [](int64_t v) { return int32_t(v > 0 ? (v + 32) / 64 : (v - 32) / 64); };
  for (size_t i = 0; i < 3; ++i) {
    polygon[2 * i] = x + round(c[i][0]);
    polygon[2 * i + 1] = y - round(c[i][1]);
  }
  // The fourth corner follows from the three rounded ones, so the polygon stays an exact
  // parallelogram.
  polygon[6] = polygon[4] - polygon[2] + polygon[0];
  polygon[7] = polygon[5] - polygon[3] + polygon[1];
}

namespace {

// A line of the text colour across the run, T pixels thick, on a canvas.
void strokeOnCanvas(pxImage& canvas, int32_t color, int thickness, int x1, int y1, int x2, int y2) {
  // The canvas's brush and thickness are put back at the end. The brush matters most: the canvas
  // would otherwise keep a pointer to an image that is freed on return.
  const pxImage* previousBrush = canvas.brush;
  const int previousThickness = canvas.thick;
  Owned<pxImage> brush;
  if (thickness > 1)
    brush = pxImageCreate(thickness, thickness, canvas.isTrueColor() ? kTrueColorMode : kPaletteMode);
  // The brush already has the line's full thickness, so the canvas's own is set to 1.
  pxImageSetThickness(canvas, 1);
  if (brush) {
    pxImageFilledRectangle(*brush, 0, 0, thickness - 1, thickness - 1,
                           pxImageMapColor(*brush, canvas, nullptr, color));
    pxImageSetBrush(canvas, brush.get());
    pxImageLine(canvas, x1, y1, x2, y2, pxBrushed);
    pxImageSetBrush(canvas, previousBrush);
  } else {
    // Also taken when the brush could not be created: the line is then drawn one pixel thick.
    pxImageLine(canvas, x1, y1, x2, y2, color);
  }
  pxImageSetThickness(canvas, previousThickness);
}

// Underline thickness (t) and distance below the baseline (p) in pixels, with T and P as their
// rounded values.
struct LineMetrics {
  double t, p;
  int T, P;
};

LineMetrics lineMetrics(FT_Size size) {
  const FT_Face face = size->face;
  // Turns font units into pixels: with 2048 units per em at 20 pixels, a thickness of 100 is 0.98
  // and T is 1, and a position of -200 gives p = 1.95 and P = 2. A face without units per em gets
  // 0 throughout, and its lines come out one pixel thick.
  const double scale = face->units_per_EM ? double(size->metrics.y_ppem) / face->units_per_EM : 0;
  LineMetrics m;
  m.t = face->underline_thickness * scale;
  m.T = int(std::trunc(m.t + 0.5));
  m.p = -face->underline_position * scale;
  m.P = int(std::trunc(m.p + 0.5));
  return m;
}

// A line along the run: level at `levelRow`, on a host's RGBA pixels at `rawRow` and at least a pixel thick;
// turned, between the corners 0 and 1 moved by (dx, dy). Turned runs get none on RGBA pixels.
void drawRunLine(DrawTarget target, const int32_t* poly, const Rotation& r, const LineMetrics& m,
                 int32_t color, int rawRow, int levelRow, int dx, int dy) {
  const bool level = r.sine == 0 && r.cosine == 1;
  if (target.kind == CanvasKind::rawRgba) {
    if (level)
      pxRawRGBAFillRect(*static_cast<RawRGBABuffer*>(target.pointer), color, poly[0], rawRow, poly[2],
                        rawRow + std::max(m.T, 1) - 1);
    return;
  }
  pxImage& canvas = *static_cast<pxImage*>(target.pointer);
  if (level) {
    strokeOnCanvas(canvas, color, m.T, poly[0], levelRow, poly[2], levelRow);
  } else {
    strokeOnCanvas(canvas, color, m.T, poly[0] + dx, poly[1] + dy, poly[2] + dx, poly[3] + dy);
  }
}

void pxftDrawUnderline(DrawTarget target, const int32_t* poly, const TextBounds& b, FT_Size size,
                       const Rotation& r, int32_t color) {
  const LineMetrics m = lineMetrics(size);
  const int D = b.descent / 64;
  // Measured from the polygon's lower edge, since a turned line is moved from corners 0 and 1.
  // That edge lies the descent below the baseline, plus the added pixel if there is a descent, so
  // both are taken off.
  const double q = m.p + m.t / 2 - D - (b.descent != 0 ? 1 : 0);
  // For a level run poly[1] - D is the baseline's row. With poly[1] = 52, D = 2, P = 2 and T = 1
  // the underline takes row 53 on RGBA pixels and row 52 on a canvas.
  drawRunLine(target, poly, r, m, color, poly[1] - D + m.P + 1, poly[1] - D + m.P + m.T / 2,
              int(std::trunc(q * r.sine)), int(std::trunc(q * r.cosine)));
}

void pxftDrawStrikeout(DrawTarget target, const int32_t* poly, const TextBounds& b, FT_Size size,
                       const Rotation& r, int32_t color) {
  const LineMetrics m = lineMetrics(size);
  const int D = b.descent / 64, A = b.ascent / 64;
  // A turned strike-out rises from the lower edge by the descent and half the font's ascender,
  // hence the negated offsets below. A level one uses half the run's own ascent instead.
  const double q = D + (size->metrics.ascender / 64.0) / 2;
  drawRunLine(target, poly, r, m, color, poly[1] - D - A / 2 + 1,
              int(std::trunc(poly[1] - D - (A - m.t) / 2)), -int(std::trunc(q * r.sine)),
              -int(std::trunc(q * r.cosine)));
}

}  // namespace

// Needs the finished polygon and bounds of the run, because both lines are placed from its lower
// corners. The two style bits are independent, so a run may get both lines.
void finishLines(DrawTarget target, const int32_t* polygon, const TextBounds& bounds, FT_Size size,
                 double angle, uint16_t style, int32_t color) {
  const Rotation r = pxftRotationMatrix(angle);
  if (style & KX_FONT_STRIKE_OUT) pxftDrawStrikeout(target, polygon, bounds, size, r, color);
  if (style & KX_FONT_UNDERLINE) pxftDrawUnderline(target, polygon, bounds, size, r, color);
}

// Tells whether a run can be painted at all. A palette canvas takes colours from -255 to 255, so
// 256 is refused there, while a true-colour canvas takes any value; a null canvas draws nothing.
bool runDraws(DrawTarget target, int32_t color) {
  if (target.kind != CanvasKind::raster) return true;
  const auto* canvas = static_cast<const pxImage*>(target.pointer);
  if (!canvas) return false;
  return canvas->isTrueColor() || (color >= -255 && color <= 255);
}

}  // namespace kx
