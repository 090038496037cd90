// The hit tests learn here how a device fills its shapes and strokes its lines.
#include "graph/detection/device_ink.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "draw/bitmap/canvas/arcs/slices.h"
#include "draw/bitmap/canvas/lines.h"
#include "draw/bitmap/canvas/polygon_scanner.h"
#include "draw/bitmap/colours.h"
#include "draw/bitmap/device.h"
#include "draw/bitmap/line_ends.h"
#include "draw/bitmap/paint.h"
#include "draw/bitmap/slices.h"
#include "draw/cairo/device.h"
#include "draw/cairo/slices.h"
#include "draw/env.h"
#include "draw/vector/emit.h"
#include "draw/vector/paint.h"
#include "draw/vector/svg/svg_paint.h"
#include "graph/instances.h"
#include "kxsdk/cairo_device.h"
#include "kxsdk/geometry.h"
#include "runtime/geometry/shapes.h"
#include "runtime/geometry/slice_holes.h"
#include "runtime/geometry/viewport.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// The pixels of the canvas that an export of the bitmap device draws on, from the top left of the page.
Rect canvasOf(const DrawEnv* env) {
  const Rect& page = viewportOf(env)->destRect;
  return {0, 0, page.right, page.bottom};
}

// The rows of that canvas.
int canvasRows(const DrawEnv* env) { return canvasOf(env).bottom + 1; }

// How wide the vector device's SVG strokes a line of `width` virtual units: a width of 0 at the device's own
// width, on whole pixels, and no line thinner than a pixel.
double vectorStrokePixels(const DrawEnv* env, int32_t width) {
  return SvgStrokePixels(vdfScaleHeight(env, wrap16(width)));
}

// The cairo device strokes the ellipse of the box's units about the middle of its pixels.
StrokedEllipse cairoRim(const DrawEnv* env, const Rect& bounds) {
  const BoxEllipse e = cairoEllipseIn(*env, bounds);
  return {{e.cx, e.cy}, e.width / 2, e.height / 2};
}

// The vector device strokes the ellipse where the box lies exactly, through the middles of its edge pixels.
StrokedEllipse vectorRim(const DrawEnv* env, const Rect& bounds) {
  fRect box = toRealRect(bounds);
  vdfRect(env, &box);
  const fRect rim = VecEllipseOnPixels(box, true);
  return {{(rim.left + rim.right) / 2 - kPixelCentre, (rim.top + rim.bottom) / 2 - kPixelCentre},
          (rim.right - rim.left) / 2,
          (rim.bottom - rim.top) / 2};
}

}  // namespace

DeviceInk inkOf(const DrawEnv* env) {
  if (!env || env->kind != DeviceKind::bitmap) return DeviceInk::exact;
  return env->isAntialiasedBitmap() ? DeviceInk::smooth : DeviceInk::pixels;
}

int bitmapLinePixels(const DrawEnv* env, int32_t width) { return bmpLinePixels(*env, width); }

int bitmapObliqueStep(int pixels) { return obliqueDepth(pixels).dx; }

double pixelMiddleOffset(const DrawEnv* env, const LineInst* line) {
  if (!env || env->kind != DeviceKind::vector) return 0;
  if (!isVisible(line)) return kPixelCentre;
  // The outline's points on the grid of its width, as the device strokes it.
  return kPixelCentre - SvgGridOffset(vectorStrokePixels(env, line->width));
}

bool bitmapPolygonInks(const DrawEnv* env, std::span<const Point> corners, const AreaInst* area,
                       Point pixel) {
  const Mapping toDevice = viewportOf(env)->toDevice();
  return pxPolygonInks(
      corners.size(), [&](size_t i) { return toDevice(corners[i]); }, canvasRows(env), pixel.x, pixel.y,
      bmpPolygonScanRules(area));
}

bool bitmapOutlineInks(const DrawEnv* env, std::span<const Point> outline, const AreaInst* area,
                       Point pixel) {
  return pxPolygonInks(outline, canvasRows(env), pixel.x, pixel.y, bmpPolygonScanRules(area));
}

bool bitmapBlendsArea(const AreaInst* area) { return area && bmpBlendsArea(*area); }

bool canvasLineInks(Point from, Point to, int thickness, Point pixel) {
  return pxImageLineInks(from.x, from.y, to.x, to.y, thickness, pixel.x, pixel.y);
}

Rect pixelsDrawnWithin(const DrawEnv* env, const Rect* clip) {
  constexpr int32_t kFar = std::numeric_limits<int32_t>::max();
  const bool bitmap = env && env->kind == DeviceKind::bitmap;
  Rect within = bitmap ? canvasOf(env) : Rect{-kFar, -kFar, kFar, kFar};
  if (!env || !clip) return within;
  if (env->kind == DeviceKind::vector) {
    fRect box = toRealRect(*clip);
    vdfRect(env, &box);
    // The clip's rectangle runs from its left edge to a pixel beyond its right one.
    return {saturate<int32_t>(std::ceil(std::min(box.left, box.right) - kPixelCentre)),
            saturate<int32_t>(std::ceil(std::min(box.top, box.bottom) - kPixelCentre)),
            saturate<int32_t>(std::floor(std::max(box.left, box.right) + kPixelCentre)),
            saturate<int32_t>(std::floor(std::max(box.top, box.bottom) + kPixelCentre))};
  }
  Rect box = *clip;
  vdRect(env, &box);
  return {std::max(std::min(box.left, box.right), within.left),
          std::max(std::min(box.top, box.bottom), within.top),
          std::min(std::max(box.left, box.right), within.right),
          std::min(std::max(box.top, box.bottom), within.bottom)};
}

namespace {

bool holdsPixel(const Rect& within, Point pixel) {
  return within.left <= pixel.x && pixel.x <= within.right && within.top <= pixel.y &&
         pixel.y <= within.bottom;
}

// The ends of a segment as the canvas cuts it to the pixels `within` before it draws it, and whether anything
// of it is left.
struct CutSegment {
  bool kept;
  Point from, to;
};
CutSegment cutTo(const Rect& within, Point from, Point to) {
  const bool kept = pxClipLine(within, from.x, from.y, to.x, to.y);
  return {kept, from, to};
}

}  // namespace

bool bitmapSegmentInks(const DrawEnv* env, Point from, Point to, int thickness, const Rect& within,
                       Point pixel) {
  const CutSegment cut = cutTo(within, from, to);
  if (!cut.kept || !holdsPixel(within, pixel)) return false;
  const BitmapDevice* device = bitmapOf(env);
  if (device && device->antialias && device->exportsTrueColor())
    return pxImageAALineInks(cut.from.x, cut.from.y, cut.to.x, cut.to.y, thickness, pixel.x, pixel.y);
  return canvasLineInks(cut.from, cut.to, thickness, pixel);
}

namespace {

// Whether the canvas inks the pixel when it draws, in the dash style `style` (scaled by the thickness) and
// `thickness` pixels wide within the pixels `within`, the segments (pixels) that `segmentAt` gives for 0 to
// count - 1, one after another: each cut at the edges of `within`, the pattern running on from one to the
// next from the entry `entry` on.
template <class SegmentAt>
bool dashedSegmentsInk(const pxStyleRuns& style, uint64_t entry, int thickness, size_t count,
                       SegmentAt segmentAt, const Rect& within, Point pixel) {
  const bool inside = holdsPixel(within, pixel);
  for (size_t i = 0; i < count; ++i) {
    const std::array<Point, 2> ends = segmentAt(i);
    // A segment that the cut leaves nothing of takes no entries.
    const CutSegment cut = cutTo(within, ends[0], ends[1]);
    if (!cut.kept) continue;
    const Point from = cut.from, to = cut.to;
    if (inside &&
        pxImageStyledLineInks(from.x, from.y, to.x, to.y, thickness, style, entry, pixel.x, pixel.y))
      return true;
    entry += pxImageLineStyleEntries(from.x, from.y, to.x, to.y);  // at the first step of the next
  }
  return false;
}

}  // namespace

bool bitmapDashedLineInks(const DrawEnv* env, std::span<const Point> points, int thickness, uint16_t dash,
                          const Rect& within, Point pixel) {
  const Mapping toDevice = viewportOf(env)->toDevice();
  const auto segmentAt = [&](size_t i) {
    return std::array<Point, 2>{toDevice(points[i]), toDevice(points[i + 1])};
  };
  return dashedSegmentsInk(bmpLineStyleRuns(dash, thickness), 0, thickness,
                           points.empty() ? 0 : points.size() - 1, segmentAt, within, pixel);
}

namespace {

// The ellipse drawn in `bounds` (virtual units) as a whole slice in pixels, as the bitmap device draws it.
std::optional<fSliceInfo> bitmapEllipseOf(const DrawEnv* env, const Rect& bounds) {
  SliceInfo record;
  if (!env || CalcSliceInfoEllipse(&record, &bounds) != E00_OK) return std::nullopt;
  fSliceInfo ellipse;
  ifSlice(&ellipse, &record);
  vdfSlice(env, &ellipse);
  return ellipse;
}

}  // namespace

bool smoothFaceInks(const DrawEnv* env, const SliceInfo& face, int16_t depth, const LineInst* line,
                    const Rect& within, Point pixel) {
  if (!env) return false;
  const pxSliceFace drawn = smoothFaceOf(*env, face, depth);
  if (pxSliceFaceFillPaints(within, drawn, pixel)) return true;
  const std::optional<pxSliceFaceOutline> outline = pxSliceFaceOutlineOf(drawn);
  if (!isVisible(line) || !outline) return false;
  const Rect& clip = outline->clip;
  const Rect edges{std::max(within.left, clip.left), std::max(within.top, clip.top),
                   std::min(within.right, clip.right), std::min(within.bottom, clip.bottom)};
  const int thickness = bmpLinePixels(*env, line->width);
  const auto& corners = outline->corners;
  for (size_t i = 0; i < corners.size(); ++i)
    if (bitmapSegmentInks(env, corners[i], corners[(i + 1) % corners.size()], thickness, edges, pixel))
      return true;
  return false;
}

bool smoothDashedRimInks(const DrawEnv* env, const Rect& bounds, int thickness, uint16_t dash,
                         const Rect& within, Point pixel) {
  const std::optional<fSliceInfo> ellipse = bitmapEllipseOf(env, bounds);
  if (!ellipse) return false;
  const std::optional<uint64_t> entry =
      pxEllipseOutlineAAStyleEntry(within, smoothSliceOf(*ellipse).ring.outer, thickness, pixel.x, pixel.y);
  return entry && bmpLineStyleRuns(dash, thickness).isOnAt(*entry);
}

namespace {

// Whether the lines between the corners of an ellipse's outline (pixels) that stand near the direction of the
// pixel from the centre, `thickness` pixels wide, ink the pixel: the corners of the whole degrees of that
// direction and either side of it, as far as a line a pixel wide can hold the pixel and a wide line's
// cross-sections reach past its ends, which is as far as the line is wide.
bool nearCornersInk(const fSliceInfo& ellipse, int thickness, Point pixel) {
  const fEllipseInfo& e = ellipse.outer;
  if (e.radiusX <= 0 || e.radiusY <= 0) return false;
  const fPoint2D centre = centerOf(e.rect);
  const double direction =
      degreesOf(std::atan2((centre.y - pixel.y) / e.radiusY, (pixel.x - centre.x) / e.radiusX));
  const int nearest = static_cast<int>(std::floor(direction));
  constexpr int kThinReach = 3;
  const int reach =
      kThinReach + static_cast<int>(std::ceil(kFullTurn * std::max(thickness, 1) /
                                              (2 * std::numbers::pi * std::min(e.radiusX, e.radiusY))));
  for (int degrees = nearest - reach; degrees <= nearest + reach; ++degrees)
    if (canvasLineInks(bmpEllipseCornerAt(ellipse, degrees), bmpEllipseCornerAt(ellipse, degrees + 1),
                       thickness, pixel))
      return true;
  return false;
}

}  // namespace

bool bitmapRimInks(const DrawEnv* env, const Rect& bounds, int thickness, uint16_t dash, const Rect& within,
                   Point pixel) {
  const std::optional<fSliceInfo> ellipse = bitmapEllipseOf(env, bounds);
  // The corners near the pixel stand for the whole rim, whose dashes ink some of the pixels that it does.
  if (!ellipse || !nearCornersInk(*ellipse, thickness, pixel)) return false;
  if (dash == 0) return true;
  size_t count = 0;
  const OwnedBlock<Point> corners = bmpEllipseCorners(*env, *ellipse, count);
  if (!corners || count == 0) return false;
  const Point* c = corners.get();
  // As the canvas goes round a polygon: from its first corner to its last, then from corner to corner.
  const auto segmentAt = [&](size_t i) {
    return i == 0 ? std::array<Point, 2>{c[0], c[count - 1]} : std::array<Point, 2>{c[i - 1], c[i]};
  };
  return dashedSegmentsInk(bmpLineStyleRuns(dash, thickness), 0, thickness, count, segmentAt, within, pixel);
}

bool bitmapJoinsInk(std::span<const Point> corners, int thickness, int join, const Rect& within,
                    Point pixel) {
  return bmpFillsJoins(thickness, join) && holdsPixel(within, pixel) &&
         bmpJoinsInk(corners, thickness, join, pixel);
}

bool bitmapLineInks(const DrawEnv* env, Point from, Point to, int thickness, int cap, uint16_t dash,
                    const Rect& within, Point pixel) {
  const BitmapLineEnds ends = bmpLineEnds(from, to, thickness, cap);
  const int lines = std::numeric_limits<int>::max();  // the discs inside the canvas
  if (dash == 0) {
    if (bitmapSegmentInks(env, ends.from, ends.to, thickness, within, pixel)) return true;
    return ends.discs && holdsPixel(within, pixel) &&
           (bmpEndDiscInks(from, thickness, lines, pixel) || bmpEndDiscInks(to, thickness, lines, pixel));
  }
  const pxStyleRuns style = bmpLineStyleRuns(dash, thickness);
  uint64_t entry = 0;
  if (ends.discs) {
    for (const Point end : {from, to}) {
      const pxStyledFill disc = bmpEndDiscInks(end, thickness, lines, within, style, entry, pixel);
      if (disc.inked) return true;
      entry = disc.next;
    }
  }
  const auto line = [&](size_t) { return std::array<Point, 2>{ends.from, ends.to}; };
  return dashedSegmentsInk(style, entry, thickness, 1, line, within, pixel);
}

StrokeEnds strokedEnds(const DrawEnv* env, const LineInst* line) {
  if (!line || (env && env->kind == DeviceKind::vector))
    return {KX_CAP_BUTT, KX_JOIN_ROUND, mitreLimitOf(env)};
  return {cairoCapOf(*line), cairoJoinOf(*line), mitreLimitOf(env)};
}

bool mitresCorners(const DrawEnv* env) {
  return env && (env->kind == DeviceKind::cairo || env->kind == DeviceKind::bitmap);
}

double mitreLimitOf(const DrawEnv*) { return kMitreLimit; }

std::optional<double> strokedPixels(const DrawEnv* env, int32_t width) {
  if (!env) return std::nullopt;
  if (env->kind == DeviceKind::cairo)
    return DevBmc_DeviceLineWidth(const_cast<DrawEnv*>(env), wrap<uint16_t>(width));
  if (env->kind != DeviceKind::vector) return std::nullopt;
  return vectorStrokePixels(env, width);
}

StrokeDashes strokedDashes(const DrawEnv* env, uint16_t dash, double pixels) {
  if (!env) return {};
  if (env->kind == DeviceKind::cairo) return cairoDashesOf(dash);
  if (env->kind == DeviceKind::vector) return vectorDashesOf(dash, pixels);
  return {};
}

std::optional<fPoint2D> strokedPoint(const DrawEnv* env, Point point, double pixels) {
  if (!env) return std::nullopt;
  if (env->kind == DeviceKind::cairo) {
    Point at = point;
    vdPoint(env, &at);
    const double offset = strokeOffset(pixels) - kPixelCentre;
    return fPoint2D{at.x + offset, at.y + offset};
  }
  if (env->kind != DeviceKind::vector) return std::nullopt;
  // The SVG writer puts a stroked path's points on the grid of the stroke's width in whole pixels.
  const fPoint2D at = env->toDevice()(fPoint2D{double(point.x), double(point.y)});
  const double offset = SvgGridOffset(pixels);
  return fPoint2D{SvgOnGrid(at.x, offset) - kPixelCentre, SvgOnGrid(at.y, offset) - kPixelCentre};
}

std::optional<fPoint2D> strokedVertex(const DrawEnv* env, Point point, double pixels) {
  if (!env || env->kind != DeviceKind::cairo) return strokedPoint(env, point, pixels);
  const std::optional<FilledCorners> corners = filledCornersOf(env, nullptr);
  if (!corners) return std::nullopt;
  return (*corners)(point);
}

std::optional<FilledCorners> filledCornersOf(const DrawEnv* env, const LineInst* outline) {
  using On = FilledCorners::On;
  if (!env || (env->kind != DeviceKind::cairo && env->kind != DeviceKind::vector)) return std::nullopt;
  if (env->kind == DeviceKind::cairo) return FilledCorners{env, env->toDevice(), On::pixelMiddles, 0};
  // The SVG writer puts an outlined path's points on the grid of the stroke's width.
  if (isVisible(outline))
    return FilledCorners{env, env->toDevice(), On::strokeGrid, vectorStrokePixels(env, outline->width)};
  return FilledCorners{env, env->toDevice(), On::exactly, 0};
}

std::optional<StrokedEllipse> strokedEllipse(const DrawEnv* env, const Rect& bounds) {
  if (!env) return std::nullopt;
  if (env->kind == DeviceKind::cairo) return cairoRim(env, bounds);
  if (env->kind == DeviceKind::vector) return vectorRim(env, bounds);
  return std::nullopt;
}

namespace {

fSliceInfo inPixels(const DrawEnv* env, const SliceInfo& record) {
  fSliceInfo placed;
  ifSlice(&placed, &record);
  vdfSlice(env, &placed);
  return placed;
}
fCrustInfo inPixels(const DrawEnv* env, const CrustInfo& record) {
  fCrustInfo placed;
  ifCrust(&placed, &record);
  vdfCrust(env, &placed);
  return placed;
}

// The rim of a scaled ellipse in pixels as `strokedEllipse` gives them.
StrokedEllipse rimOf(const ScaledEllipse& e) { return {{e.cx, e.cy}, e.rx, e.ry}; }

}  // namespace

std::optional<FilledSlice> filledSlice(const DrawEnv* env, const SliceInfo& slice) {
  if (!env || env->kind != DeviceKind::cairo) return std::nullopt;
  const fSliceInfo placed = inPixels(env, slice);
  const std::optional<ScaledEllipse> e = scaledEllipse(placed.outer);
  if (!e) return std::nullopt;
  const StrokedEllipse rim = rimOf(*e);
  const double across = hasHoleWithinRing(slice.innerPercent) ? std::max(placed.inner.radiusX, 0.0) : 0;
  return FilledSlice{rim, {rim.centre, across, across * rim.radiusY / rim.radiusX}};
}

std::optional<FilledBand> filledBand(const DrawEnv* env, const CrustInfo& crust) {
  if (!env || env->kind != DeviceKind::cairo) return std::nullopt;
  const fCrustInfo placed = inPixels(env, crust);
  const std::optional<ScaledEllipse> e = scaledEllipse(placed.ellipse);
  if (!e) return std::nullopt;
  // The shift is in the scaled space, whose y the device's is 1 / ratio of.
  const fPoint2D shift = bandShift(placed, *e);
  return FilledBand{rimOf(*e), {shift.x, shift.y / e->ratio}};
}

}  // namespace kx
