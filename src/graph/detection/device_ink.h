// How a device fills what it draws, for hit tests that answer for the pixels it shows; the device defines it.
#pragma once

#include <cmath>
#include <optional>
#include <span>

#include "kxsdk/base.h"
#include "kxsdk/geometry.h"
#include "kxsdk/instances.h"
#include "kxsdk/slices.h"
#include "runtime/geometry/stroke_dashes.h"
#include "runtime/geometry/viewport.h"

namespace kx {

enum class DeviceInk {
  exact,   // the shapes as recorded, their edges smoothed
  pixels,  // the bitmap device's whole pixels, each corner of a polygon on its pixel
  smooth,  // the bitmap device with smooth edges
};

DeviceInk inkOf(const DrawEnv* env);

// How many pixels wide the bitmap device draws a line of `width` virtual units (a line of 0 a pixel wide).
int bitmapLinePixels(const DrawEnv* env, int32_t width);

// How many whole pixels across, and as many up, the bitmap device takes an oblique depth of `pixels`.
int bitmapObliqueStep(int pixels);

// Where the device shows the middle of a pixel, in pixels on from the point that its rounding puts on that
// pixel, when it fills a shape drawn with `line` as outline: the vector device puts a shape where the point
// lies exactly, and a pixel covers from its point to the next, so its middle lies half a pixel on, unless
// the outline shows an odd number of pixels wide, which the device strokes on pixel centres and so puts
// the shape's corners there. 0 on the devices that fill on pixel centres.
double pixelMiddleOffset(const DrawEnv* env, const LineInst* line);

// The pixels, edges included, within which the device shows what it draws under a clip rectangle given in
// virtual units, or under none: the bitmap device draws within its canvas and the clip's pixels on it, the
// cairo device within the clip's pixels, and the vector device's picture shows a pixel whose middle lies
// within the clip's exact rectangle; without a clip those two are not bounded.
Rect pixelsDrawnWithin(const DrawEnv* env, const Rect* clip);

// Whether the bitmap device inks the pixel when it fills the polygon of these corners (virtual units), each
// put on its pixel, in the area: row by row, from each crossing of the row with the polygon's edges to the
// next, by the scan rule of its canvas, which is as many rows high as the device, for a fill that mixes a
// see-through area in or for an opaque one.
bool bitmapPolygonInks(const DrawEnv* env, std::span<const Point> corners, const AreaInst* area, Point pixel);
// The same for the outline of a slice or of its wall, whose corners the device has already put on pixels.
bool bitmapOutlineInks(const DrawEnv* env, std::span<const Point> outline, const AreaInst* area, Point pixel);
// Whether the bitmap device mixes the area into what lies under a polygon, rather than filling it opaque.
bool bitmapBlendsArea(const AreaInst* area);

// Whether the bitmap device inks the pixel when it strokes a line `thickness` pixels wide between the pixels
// of its ends in a plain colour: it steps along the major axis and inks at each step a cross-section along
// the minor one.
bool canvasLineInks(Point from, Point to, int thickness, Point pixel);
// As the device of `env` inks a solid segment between the pixels of its ends, drawing within the pixels
// `within`, with no ends of its own (a segment of a polyline, or a line between the ends that its cap sets):
// it cuts the segment at their edges first, which may take its ends off the exact line, and the smoothing
// device in true colour fills a segment two pixels wide or more as the band between the edges of those
// cross-sections.
bool bitmapSegmentInks(const DrawEnv* env, Point from, Point to, int thickness, const Rect& within,
                       Point pixel);

// As the bitmap device inks it with a dashed line look of dash style `dash`, drawn through the points
// (virtual units) one segment after another within the pixels `within`: it steps the dash pattern, scaled by
// the thickness, along the pixels of each segment as cut at their edges, running on from one to the next,
// and smooths no dashed line.
bool bitmapDashedLineInks(const DrawEnv* env, std::span<const Point> points, int thickness, uint16_t dash,
                          const Rect& within, Point pixel);

// As the bitmap device inks it when it goes round the rim of an ellipse drawn in `bounds` (virtual units)
// without smoothing, with a line look `thickness` pixels wide of dash style `dash` (0 for a solid one): with
// lines of that width along the corners of the ellipse's outline, from the first to the last and then from
// each to the next, the pattern of a dashed one running on from one segment to the next as along a polyline.
// The pixels `within` that it is drawn within cut a dashed rim's segments, whose pattern runs on from what
// each cut leaves; a solid rim is judged without them, the hit test having refused a pixel outside the node's
// clip already.
bool bitmapRimInks(const DrawEnv* env, const Rect& bounds, int thickness, uint16_t dash, const Rect& within,
                   Point pixel);

// As the smoothing bitmap device inks it when it goes round the rim of an ellipse drawn in `bounds` (virtual
// units) with a dashed line look of dash style `dash`, `thickness` pixels wide, within the pixels `within`:
// it paints the band a pixel wide just inside the ellipse that it fills, row by row from the top, and each
// pixel that the band covers at all takes the pattern's next entry.
bool smoothDashedRimInks(const DrawEnv* env, const Rect& bounds, int thickness, uint16_t dash,
                         const Rect& within, Point pixel);

// Whether the smoothing bitmap device inks the pixel when it draws a slice's flat side from the slice record
// of its rim point at the depth (virtual units), within the pixels `within`: it takes the depth up and to the
// right, fills every pixel that the side covers at all, and goes round it with the line look where that
// shows, leaving out the end columns of a side that runs nearer the horizontal or the end rows of a steeper
// one.
bool smoothFaceInks(const DrawEnv* env, const SliceInfo& face, int16_t depth, const LineInst* line,
                    const Rect& within, Point pixel);

// As the device of `env` inks a line between the pixels of its ends, drawn on its own with a line look whose
// ends have the cap (KX_CAP_...) and of dash style `dash`, within the pixels `within`: a line two pixels wide
// or more with round ends gets a disc about each end, and one with square ends runs on by half its width. A
// dashed one steps its pattern over the discs first, pixel by pixel as the canvas fills them, then on along
// the line between its ends as cut at the edges of those pixels.
bool bitmapLineInks(const DrawEnv* env, Point from, Point to, int thickness, int cap, uint16_t dash,
                    const Rect& within, Point pixel);

// Whether the joins that the bitmap device fills between the segments of a solid polyline `thickness` pixels
// wide, its corners in pixels, ink the pixel, which lies within the pixels `within`.
bool bitmapJoinsInk(std::span<const Point> corners, int thickness, int join, const Rect& within, Point pixel);

// How the cairo and vector devices end and join the strokes of a line look (KX_CAP_... and KX_JOIN_...):
// the cairo device as its end style says, the vector device with flat ends and round corners, which its
// document sets for every shape. A mitred corner is bevelled where its tip would reach farther from the
// corner than `mitreLimit` half-widths of the line.
struct StrokeEnds {
  int cap, join;
  double mitreLimit;
};
StrokeEnds strokedEnds(const DrawEnv* env, const LineInst* line);
// Whether the device joins the corners of a polyline as the look's end style says, so that it may mitre
// them: the cairo and bitmap devices.
bool mitresCorners(const DrawEnv* env);
// How far from a corner, in half-widths of the line, the tip of a mitred corner may reach before the device
// bevels the corner instead: cairo's own fixed limit, the one device that mitres.
double mitreLimitOf(const DrawEnv* env);

// How wide, in pixels, the cairo and vector devices stroke a line of `width` virtual units; none on the
// other devices.
std::optional<double> strokedPixels(const DrawEnv* env, int32_t width);

// The dashes, in pixels along the path from its start, of the stroke that the cairo and vector devices give a
// line of dash style `dash`, `pixels` wide; solid on the other devices.
StrokeDashes strokedDashes(const DrawEnv* env, uint16_t dash, double pixels);

// Where the cairo and vector devices put the middle line of a stroke `pixels` wide through a point, in
// pixels, the middle of each pixel at its own coordinates (those of the pixel that a point is put on):
// through the point's pixel, a stroke of an even number of pixels along its corner. None on the other
// devices.
std::optional<fPoint2D> strokedPoint(const DrawEnv* env, Point point, double pixels);
// As strokedPoint for a point of a polyline or a polygon, which the cairo device puts through the middle of
// its pixel whatever the stroke's width.
std::optional<fPoint2D> strokedVertex(const DrawEnv* env, Point point, double pixels);
// Where the device puts the corners of a polygon that it fills with `outline` as outline, in pixels as
// strokedPoint gives them: the cairo device on the middle of each corner's pixel, the vector device where the
// corner lies exactly, or on the grid of the outline's stroke where that shows. Take it once for a polygon.
struct FilledCorners {
  enum class On { pixelMiddles, exactly, strokeGrid };
  const DrawEnv* env;
  Mapping toDevice;
  On on;
  double strokePixels;

  fPoint2D operator()(Point corner) const {
    if (on == On::pixelMiddles) {
      const Point at = toDevice(corner);
      return {static_cast<double>(at.x), static_cast<double>(at.y)};
    }
    if (on == On::strokeGrid) return strokedPoint(env, corner, strokePixels).value_or(fPoint2D{});
    const fPoint2D at = toDevice(fPoint2D{static_cast<double>(corner.x), static_cast<double>(corner.y)});
    return {at.x - kPixelCentre, at.y - kPixelCentre};
  }

  // Half a pixel in virtual units, across and down, for corners put where they lie exactly.
  fPoint2D halfPixelInVirtual() const {
    return {kPixelCentre * kFixedOne / std::abs(toDevice.x.factor),
            kPixelCentre * kFixedOne / std::abs(toDevice.y.factor)};
  }
};
// None on the other devices.
std::optional<FilledCorners> filledCornersOf(const DrawEnv* env, const LineInst* outline);

// The ellipse along which the cairo and vector devices stroke the rim of an ellipse drawn in `bounds`, in
// pixels, the middle of each pixel at its own coordinates (those of the pixel that a point is put on); none
// on the other devices.
struct StrokedEllipse {
  fPoint2D centre;
  double radiusX, radiusY;
};
std::optional<StrokedEllipse> strokedEllipse(const DrawEnv* env, const Rect& bounds);

// The rim and the hole between which the cairo device fills a slice, in pixels as `strokedEllipse` gives
// them: both about the rim's centre put on whole pixels, the rim of the slice's radii, and the hole a circle
// of the hole's radius across under the rim's vertical scale, of no size unless the slice is a ring. None on
// the other devices and for a rim that is flat on the device.
struct FilledSlice {
  StrokedEllipse rim, hole;
};
std::optional<FilledSlice> filledSlice(const DrawEnv* env, const SliceInfo& slice);

// The band that the cairo device fills under the rim of a slice, in pixels as `strokedEllipse` gives them:
// the rim's ellipse about its centre put on whole pixels, as the slice's is, and the way that the rim's arc
// sweeps, across and down: down the page, or up and to the right for an oblique depth, by whole pixels of the
// space scaled to the rim's circle. None on the other devices and for a rim that is flat on the device.
struct FilledBand {
  StrokedEllipse rim;
  fPoint2D depth;
};
std::optional<FilledBand> filledBand(const DrawEnv* env, const CrustInfo& crust);

}  // namespace kx
