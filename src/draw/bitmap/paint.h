// What every drawing slot of the bitmap device does: decide whether to paint, apply the looks, choose the
// fill, fill, outline.
#pragma once

#include <span>

#include "draw/bitmap/canvas/arcs/ellipse.h"
#include "draw/bitmap/canvas/polygon_scanner.h"
#include "draw/bitmap/device.h"
#include "kxsdk/slices.h"

namespace kx {

// The device and canvas of a slot that goes on to paint. Without them, `answer` is the slot's.
struct Primitive {
  BitmapDevice* device = nullptr;
  pxImage* canvas = nullptr;
  Result answer = E00_OK;

  explicit operator bool() const { return canvas != nullptr; }
};

// Another kind of device answers E00_FATAL_ERROR. A hidden object, looks that would leave no mark, or no
// canvas to paint on end the slot with 0.
Primitive bmpBeginPrimitive(DrawEnv* env, const AreaInst* area, const LineInst* line, uint16_t object);

// A shape as the painter sees it, in canvas pixels.
class ShapeOps {
 public:
  virtual ~ShapeOps() = default;
  // What a pattern or an effect is laid out in.
  virtual Rect bounds() const = 0;
  virtual void fill(pxImage& canvas, pxColor color) const = 0;
  virtual void outline(pxImage& canvas, pxColor color) const = 0;
  // A translucent area is mixed in; a shape that cannot mix is filled opaque.
  virtual bool blends() const { return true; }
  virtual void blend(pxImage&, pxColor, int) const {}
  // For an opaque area: true when the shape painted it with a picture of its own.
  virtual bool paintsPicture(DrawEnv&, BitmapDevice&, const AreaInst&) const { return false; }
};

// Whether the device mixes an area into what lies under a shape that can mix, rather than filling it
// opaque: a see-through area of its plain colour.
bool bmpBlendsArea(const AreaInst& area);
// The rules by which the device scans a polygon that it fills in the area, mixed in or opaque.
ScanRules bmpPolygonScanRules(const AreaInst* area);

// Applies both looks, then fills with a drawable area and outlines with a drawable line.
void paintShape(DrawEnv& env, const Primitive& primitive, const AreaInst* area, const LineInst* line,
                const ShapeOps& shape);

// The smallest rectangle round the points; zeros for none.
Rect bmpPolygonBounds(std::span<const pxPoint> points);

// An ellipse in device units as the rasterisers take it: its centre and its full sizes in whole pixels.
pxEllipse canvasEllipseOf(const fEllipseInfo& ellipse);

// An ellipse or a slice as the rasterisers take it.
struct CanvasSlice {
  pxRing ring;
  pxAngles angles;
};
CanvasSlice canvasSliceOf(const fSliceInfo& slice);

// The slice and crust records name a rim point by its angle on the ellipse stretched to a circle; the smooth
// rasterisers take the direction of the ray from the centre to it. These turn the one into the other in the
// whole degrees that the rasterisers take, keeping the number of whole turns, so that a range stays a range.
int rayAngleOf(int angle, const pxEllipse& ellipse);
pxAngles rayAnglesOf(pxAngles angles, const pxEllipse& ellipse);
// The slice as the smooth rasterisers take it: its angles are rays.
CanvasSlice smoothSliceOf(const fSliceInfo& slice);

// The corners that the device goes round, without smoothing, for an ellipse of the slice (in pixels): the
// outline's points at every whole degree (exact below the stepped radius, from it on the sine table's),
// without the centre, each put on its pixel about the centre and none twice in a row; their number in
// `count`. Null without memory or corners.
OwnedBlock<Point> bmpEllipseCorners(const DrawEnv& env, const fSliceInfo& ellipse, size_t& count);
// The corner of that outline at a whole degree, of any number of turns.
Point bmpEllipseCornerAt(const fSliceInfo& ellipse, int degrees);

// An ellipse or slice through its outline points, or anti-aliased.
void bmpFillOutline(DrawEnv& env, const Primitive& primitive, const AreaInst* area, const LineInst* line,
                    const fSliceInfo& slice, std::span<const pxPoint> points);
void bmpFillSliceAA(DrawEnv& env, const Primitive& primitive, const AreaInst* area, const LineInst* line,
                    const fSliceInfo& slice);
// A whole ellipse, anti-aliased; one without an outline covers the pixels of its box, `pixels`, edges
// included, as the plain fill does.
void bmpFillEllipseAA(DrawEnv& env, const Primitive& primitive, const AreaInst* area, const LineInst* line,
                      const fSliceInfo& ellipse, const Rect& pixels);

}  // namespace kx
