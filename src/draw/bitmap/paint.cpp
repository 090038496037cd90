/*
 * Takes a drawing slot of the bitmap device from its looks to the canvas. A slot first gets its
 * device and canvas from bmpBeginPrimitive, then hands a ShapeOps to paintShape, which applies
 * both looks, fills by one of three ways and outlines last. The shape classes differ only in the
 * rasterisers they call and in whether they can mix a translucent colour. The remaining functions
 * turn slices and ellipses in device units into the whole pixels and whole degrees that those
 * rasterisers take.
 */
#include "draw/bitmap/paint.h"

#include <algorithm>
#include <cmath>

#include "draw/bitmap/canvas/arcs/slices.h"
#include "draw/bitmap/canvas/fills.h"
#include "draw/bitmap/canvas/lines.h"
#include "draw/bitmap/colours.h"
#include "draw/generic/visibility.h"
#include "draw/ids.h"
#include "kxsdk/bitmap_device.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

int roundedPixel(double value) { return static_cast<int>(std::trunc(value + 0.5)); }
// Doubling before rounding keeps odd sizes: a radius of 10.3 gives 20.6 and so 21 pixels, where
// twice the rounded radius would give 20.
int roundedSize(double radius) { return roundedPixel(2 * radius); }

// Paints through corner points worked out beforehand; the slice serves only for the bounds. The
// points are borrowed, so they must outlive the shape.
class OutlineShape final : public ShapeOps {
 public:
  OutlineShape(const CanvasSlice& slice, std::span<const pxPoint> points) : slice_(slice), points_(points) {}

  Rect bounds() const override { return pxSliceBounds(slice_.ring, slice_.angles); }
  void fill(pxImage& canvas, pxColor color) const override { pxImageFilledPolygon(canvas, points_, color); }
  void blend(pxImage& canvas, pxColor color, int opacity) const override {
    pxImageFilledPolygonBlend(canvas, points_, color, opacity);
  }
  void outline(pxImage& canvas, pxColor color) const override { pxImagePolygon(canvas, points_, color); }

 private:
  CanvasSlice slice_;
  std::span<const pxPoint> points_;
};

// Opacity does not reach the anti-aliased rasterisers.
class SliceAAShape final : public ShapeOps {
 public:
  explicit SliceAAShape(const CanvasSlice& slice) : slice_(slice) {}

  Rect bounds() const override { return pxSliceBounds(slice_.ring, slice_.angles); }
  void fill(pxImage& canvas, pxColor color) const override {
    pxImageFilledSliceAA(canvas, slice_.ring, slice_.angles, color);
  }
  void outline(pxImage& canvas, pxColor color) const override {
    pxImageSliceOutlineAA(canvas, slice_.ring, slice_.angles, color, slice_.angles.isWholeTurn());
  }
  bool blends() const override { return false; }

 private:
  CanvasSlice slice_;
};

// A whole ellipse and its rim, which takes the line's width in the canvas's thickness as the other devices'
// lines do.
class EllipseAAShape final : public ShapeOps {
 public:
  explicit EllipseAAShape(const pxRing& ring) : ring_(ring) {}

  Rect bounds() const override { return pxSliceBounds(ring_, kWhole); }
  void fill(pxImage& canvas, pxColor color) const override {
    pxImageFilledSliceAA(canvas, ring_, kWhole, color);
  }
  void outline(pxImage& canvas, pxColor color) const override {
    // The rim follows the outer ellipse alone; the ring's inner sizes play no part in it.
    pxImageEllipseRimAA(canvas, ring_.outer, canvas.thick, color);
  }
  bool blends() const override { return false; }

 private:
  static constexpr pxAngles kWhole{};
  pxRing ring_;
};

// A whole ellipse filled without an outline, smoothed over the pixels of its box, edge rows and columns
// included, at its own size, odd or even, as the plain fill and the other devices cover them.
class FilledEllipseAAShape final : public ShapeOps {
 public:
  explicit FilledEllipseAAShape(const pxRing& ring) : ring_(ring) {}

  Rect bounds() const override { return pxSliceBounds(ring_, kWhole); }
  void fill(pxImage& canvas, pxColor color) const override { pxSliceSpansFill(canvas, ring_, kWhole, color); }
  // Nothing to draw: bmpFillEllipseAA picks this shape only when the line is not visible.
  void outline(pxImage&, pxColor) const override {}
  bool blends() const override { return false; }

 private:
  static constexpr pxAngles kWhole{};
  pxRing ring_;
};

// One visible look is enough when both are given. A slot that passes neither goes on, since there
// is no look here to rule it out.
bool hasDrawableLook(const AreaInst* area, const LineInst* line) {
  if (area && line) return isVisible(area) || isVisible(line);
  if (area) return isVisible(area);
  if (line) return isVisible(line);
  return true;
}

}  // namespace

Primitive bmpBeginPrimitive(DrawEnv* env, const AreaInst* area, const LineInst* line, uint16_t object) {
  BitmapDevice* device = bitmapOf(env);
  // The device is checked before the object, so a hidden object on another kind of device still
  // answers the error.
  if (!device) return {.answer = E00_FATAL_ERROR};
  if (isHidden(object) || !hasDrawableLook(area, line)) return {};
  return {.device = device, .canvas = device->raster()};
}

bool bmpBlendsArea(const AreaInst& area) {
  return area.color.opacity < KX_OPAQUE_ALPHA && !bmpMixesOwnColours(area);
}

// Goes by the area alone and does not ask whether the shape can mix. No area gets the opaque
// rules.
ScanRules bmpPolygonScanRules(const AreaInst* area) {
  return area && bmpBlendsArea(*area) ? kBlendedFillScan : kOpaqueFillScan;
}

void paintShape(DrawEnv& env, const Primitive& primitive, const AreaInst* area, const LineInst* line,
                const ShapeOps& shape) {
  BitmapDevice& device = *primitive.device;
  pxImage& canvas = *primitive.canvas;
  // Both looks are applied before anything is painted, and the colours are read back from the
  // device afterwards. Either pointer may be null, so the uses of `area` below rest on an answer
  // of 1 meaning that there is one.
  const bool areaDrawable = DevBmp_SetAreaColours(&env, area) == 1;
  const bool lineDrawable = DevBmp_SetLineColours(&env, line) == 1;
  if (areaDrawable) {
    // A mixed area goes straight to blend, past both the shape's own picture and bmpFillColor. A
    // translucent area on a shape that cannot mix takes the other branch.
    if (shape.blends() && bmpBlendsArea(*area)) {
      shape.blend(canvas, device.areaColor, area->color.opacity);
    } else if (!shape.paintsPicture(env, device, *area)) {
      pxColor color = device.areaColor;
      // The call may change `color`, so the fill must come after it. The bounds are worked out
      // only for an area that fills from its box; others pass an empty rectangle.
      bmpFillColor(env, device, fillsFromBox(*area) ? shape.bounds() : Rect{}, *area, color);
      shape.fill(canvas, color);
    }
  }
  // The outline comes after the fill, so that the line lies on top where the two share pixels.
  if (lineDrawable) shape.outline(canvas, device.lineColor);
}

Rect bmpPolygonBounds(std::span<const pxPoint> points) {
  if (points.empty()) return {};
  // Starting from the first point rather than zeros keeps the origin out of the box. The right and
  // bottom are the largest coordinates themselves: (3,7) and (9,2) give 3, 2, 9, 7.
  Rect bounds{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const pxPoint& point : points) {
    bounds = {std::min(bounds.left, point.x), std::min(bounds.top, point.y), std::max(bounds.right, point.x),
              std::max(bounds.bottom, point.y)};
  }
  return bounds;
}

pxEllipse canvasEllipseOf(const fEllipseInfo& ellipse) {
  return {roundedPixel(ellipse.centerX), roundedPixel(ellipse.centerY), roundedSize(ellipse.radiusX),
          roundedSize(ellipse.radiusY)};
}

// Only the inner radii are taken over, so the hole shares the outer ellipse's rounded centre.
CanvasSlice canvasSliceOf(const fSliceInfo& slice) {
  return {{canvasEllipseOf(slice.outer), roundedSize(slice.inner.radiusX), roundedSize(slice.inner.radiusY)},
          {slice.startAngle, slice.endAngle}};
}

// On an ellipse 200 wide and 100 high, 45 degrees becomes atan2(100, 200), about 26.6, and so 27.
// A circle needs no change, and an ellipse without width or height keeps its angle too.
int rayAngleOf(int angle, const pxEllipse& ellipse) {
  if (ellipse.width <= 0 || ellipse.height <= 0 || ellipse.width == ellipse.height) return angle;
  // Division rounded down, so that the rest lies from 0 up to a full turn for negative angles too:
  // -315 is turn -1 and rest 45, which comes out as 27 - 360 = -333.
  const int turns = (angle >= 0 ? angle : angle - (kFullTurn - 1)) / kFullTurn;
  const double stretched = radiansOf(angle - turns * kFullTurn);
  double ray =
      degreesOf(std::atan2(ellipse.height * std::sin(stretched), ellipse.width * std::cos(stretched)));
  // atan2 answers negative angles for the lower half turn; raising them keeps the ray in the same
  // turn as the angle it came from.
  if (ray < 0) ray += kFullTurn;
  return static_cast<int>(std::lround(ray)) + turns * kFullTurn;
}

// A range from 0 to 360 stays whole: 360 splits into one turn and rest 0, whose ray is 0, and gets
// its turn back.
pxAngles rayAnglesOf(pxAngles angles, const pxEllipse& ellipse) {
  return {rayAngleOf(angles.start, ellipse), rayAngleOf(angles.end, ellipse)};
}

CanvasSlice smoothSliceOf(const fSliceInfo& slice) {
  const CanvasSlice canvas = canvasSliceOf(slice);
  // Both angles are turned by the outer ellipse's proportions, even where the inner one has
  // others.
  return {canvas.ring, rayAnglesOf(canvas.angles, canvas.ring.outer)};
}

void bmpFillOutline(DrawEnv& env, const Primitive& primitive, const AreaInst* area, const LineInst* line,
                    const fSliceInfo& slice, std::span<const pxPoint> points) {
  paintShape(env, primitive, area, line, OutlineShape(canvasSliceOf(slice), points));
}

void bmpFillSliceAA(DrawEnv& env, const Primitive& primitive, const AreaInst* area, const LineInst* line,
                    const fSliceInfo& slice) {
  paintShape(env, primitive, area, line, SliceAAShape(smoothSliceOf(slice)));
}

void bmpFillEllipseAA(DrawEnv& env, const Primitive& primitive, const AreaInst* area, const LineInst* line,
                      const fSliceInfo& ellipse, const Rect& pixels) {
  if (isVisible(line))
    return paintShape(env, primitive, area, line, EllipseAAShape(smoothSliceOf(ellipse).ring));
  // The rasteriser fills the columns from half the width left of the centre's pixel to one fewer right of
  // it, and the rows from one fewer than half the height above it to half below, since it counts its rows
  // upwards: this centre puts the first and last of each on the box's edges.
  const int left = std::min(pixels.left, pixels.right), top = std::min(pixels.top, pixels.bottom);
  // Both edges belong to the box, hence the one more: 10 to 19 is 10 pixels.
  const int width = std::abs(pixels.right - pixels.left) + 1,
            height = std::abs(pixels.bottom - pixels.top) + 1;
  // For a box from 10 to 19 both ways the centre is 15 across and 14 down: columns 15 - 5 to 15 +
  // 4 and rows 14 - 4 to 14 + 5, each 10 to 19.
  const pxEllipse covered{left + width / 2, top + (height - 1) / 2, width, height};
  paintShape(env, primitive, area, line, FilledEllipseAAShape({covered}));
}

}  // namespace kx
