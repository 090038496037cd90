// Pie slices and the faces, crusts and rings of thick pies.
#include "draw/cairo/slices.h"

#include <cmath>
#include <optional>

#include "draw/cairo/device.h"
#include "draw/dispatch.h"
#include "draw/generic/slice_sides.h"
#include "kxsdk/slices.h"
#include "runtime/geometry/shapes.h"
#include "runtime/geometry/slice_holes.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// In radians, for cairo's arcs, whereas kFullTurn is compared with sweeps in degrees.
constexpr double kTurn = 2 * kPi;

double radiansOfDegrees(double degrees) { return degrees / kDegreesPerRadian; }

// The slice of the virtual box between the points, in device pixels, and its rim's ellipse; none for a box or
// an ellipse that is flat.
std::optional<ScaledEllipse> deviceSlice(const DrawEnv& env, const Rect& box, const Point& start,
                                         const Point& end, int16_t fillPercent, fSliceInfo& slice) {
  // The flat-box return leaves `slice` unset, so a caller may read it only once the optional holds
  // a value. The slice is worked out in virtual units first and then taken to device pixels, and
  // the ellipse comes from the converted rim.
  if (box.left == box.right || box.top == box.bottom) return std::nullopt;
  SliceInfo whole;
  CalcSliceInfo(&whole, &box, &start, &end, fillPercent);
  ifSlice(&slice, &whole);
  vdfSlice(&env, &slice);
  return scaledEllipse(slice.outer);
}

// The angle goes through a 16-bit whole number of degrees, so two angles within the same degree
// can give one point. The offset's y points up, which is why callers subtract it from a centre
// whose y points down.
fPoint2D pointAt(double degrees, double rx, double ry) {
  fPoint2D offset{};
  FindfPtFromAngle(wrap16(saturate<int64_t>(degrees)), rx, ry, &offset);
  return offset;
}

// Works in plain device pixels, with cy rather than scaledY(), so it does not depend on the scale
// set on the context.
void addOutlinePoint(DrawnBounds& bounds, const ScaledEllipse& e, double degrees, double rx, double ry) {
  const fPoint2D p = pointAt(degrees, rx, ry);
  BoundsAddPoint(bounds, e.cx + p.x + kPixelCentre, e.cy - p.y + kPixelCentre);
}

// Traces in a space where the rim is a circle of radius rx. With rx 100 and ry 50 the ratio is 2:
// a centre at device y 60 goes in as 120, and the scale of 1/2 brings it back to 60. Angles are
// counter-clockwise in degrees but cairo's grow clockwise on the page, hence the minus signs.
void traceSlice(CairoDevice& device, const fSliceInfo& slice, const ScaledEllipse& e) {
  cairo_t* cr = device.cr();
  const double start = slice.startAngle, end = slice.endAngle;
  const double sweep = end - start;
  const double x = e.cx + kPixelCentre, y = e.scaledY() + kPixelCentre;
  BoundsReset(device.bounds);
  cairo_new_path(cr);
  cairo_scale(cr, 1, 1 / e.ratio);
  if (!hasHoleWithinRing(slice.innerPercent)) {
    // A partial slice starts at the centre, so that the arc call and the closing line make its two
    // straight sides. A whole pie leaves the centre out, or its outline would show a spoke.
    if (sweep < kFullTurn) {
      cairo_move_to(cr, x, y);
      BoundsAddPoint(device.bounds, x, e.cy + kPixelCentre);
    }
  } else {
    const double holeRx = slice.inner.radiusX, holeRy = slice.inner.radiusY;
    // The hole is drawn from start to end under the rim's scale, so only its horizontal radius
    // shapes the path; holeRy serves the bounds alone.
    cairo_arc_negative(cr, x, y, std::max(holeRx, 0.0), -radiansOfDegrees(start), -radiansOfDegrees(end));
    addOutlinePoint(device.bounds, e, start, holeRx, holeRy);
    addOutlinePoint(device.bounds, e, end, holeRx, holeRy);
    // The rim then runs the other way round from the hole, which the winding fill leaves empty. It starts
    // where its arc starts, so that no edge joins it to another point of the rim.
    if (sweep >= kFullTurn) {
      // At a full turn the end falls on the start, as 390 degrees does on 30, so this is also
      // where the rim's arc begins.
      const double a = radiansOfDegrees(start);
      cairo_move_to(cr, x + e.rx * std::cos(a), y - e.rx * std::sin(a));
    }
  }
  // Runs back from end to start. With a current point, cairo_arc first draws a line to the arc's
  // beginning: that is the side at the end angle, and closing the path adds the side at the start
  // angle.
  cairo_arc(cr, x, y, e.rx, -radiansOfDegrees(end), -radiansOfDegrees(start));
  // Cairo has already stored the path in device coordinates, so resetting the matrix keeps the
  // shape and lets the later stroke have one width all round.
  cairo_identity_matrix(cr);
  addOutlinePoint(device.bounds, e, start, e.rx, e.ry);
  addOutlinePoint(device.bounds, e, end, e.rx, e.ry);
  // The end points do not bound the rim by themselves: a slice from 45 to 135 degrees is highest
  // at 90.
  BoundsAddArc(device.bounds, e.cx, e.cy, e.rx, e.ry, start, end);
  cairo_close_path(cr);
}

// The band below a rim's visible arc, in the scaled space of the ellipse. False when it has no area.
bool traceBand(CairoDevice& device, const fCrustInfo& crust, const ScaledEllipse& e) {
  // The scale stays set on return, whether true or false, and the caller must reset it after
  // painting. The path is left open for the caller to close.
  cairo_t* cr = device.cr();
  const double start = crust.startAngle, end = crust.endAngle;
  const fPoint2D shift = bandShift(crust, e);
  const double x = e.cx + kPixelCentre, y = e.scaledY() + kPixelCentre;
  const double yc = e.scaledY();
  BoundsReset(device.bounds);
  cairo_new_path(cr);
  cairo_scale(cr, 1, 1 / e.ratio);
  if (end - start >= kFullTurn) {
    cairo_arc(cr, x, y, e.rx, 0, kTurn);
    return true;
  }
  // The rim's points in the scaled space, where the ellipse is a circle of radius rx.
  const fPoint2D p1 = pointAt(start, e.rx, e.rx), p2 = pointAt(end, e.rx, e.rx);
  // Both points come from whole degrees, so a range such as 30.2 to 30.4 collapses to one point
  // and leaves the path empty.
  if (p1.x == p2.x && p1.y == p2.y) return false;
  cairo_arc_negative(cr, x, y, e.rx, kTurn - radiansOfDegrees(start), kTurn - radiansOfDegrees(end));
  const auto addEdge = [&](double dx, double dy) {
    BoundsAddPoint(device.bounds, e.cx + p1.x + dx, yc - p1.y + dy);
    BoundsAddPoint(device.bounds, e.cx + p2.x + dx, yc - p2.y + dy);
    BoundsAddArc(device.bounds, e.cx + dx, yc + dy, e.rx, e.rx, start, end);
  };
  addEdge(0, 0);
  const double dx = shift.x, dy = shift.y;
  // An oblique band gets its side at the end angle here. For a straight depth the next arc call
  // draws that side itself, from the current point.
  if (crust.depthDirection == KX_DEPTH_OBLIQUE) cairo_line_to(cr, x + p2.x + dx, y - p2.y + dy);
  cairo_arc(cr, x + dx, y + dy, e.rx, kTurn - radiansOfDegrees(end), kTurn - radiansOfDegrees(start));
  addEdge(dx, dy);
  return true;
}

}  // namespace

std::optional<ScaledEllipse> scaledEllipse(const fEllipseInfo& ellipse) {
  const double rx = ellipse.radiusX, ry = ellipse.radiusY;
  // Written as negations so that a NaN radius is refused too.
  if (!(rx > 0) || !(ry > 0) || !std::isfinite(rx) || !std::isfinite(ry)) return std::nullopt;
  const double cx = wrap16(saturate<int64_t>(ellipse.centerX + kPixelCentre));
  const double cy = wrap16(saturate<int64_t>(ellipse.centerY + kPixelCentre));
  return ScaledEllipse{cx, cy, rx, ry, rx / ry};
}

// With a depth of 10 and a ratio of 2, the depth is 20 in the scaled space. Straight down that
// gives {0, 20}, which is 10 device pixels; oblique it gives {7, -14}, which is 7 across and 7 up
// on the device.
fPoint2D bandShift(const fCrustInfo& crust, const ScaledEllipse& ellipse) {
  const double depth = wrap16(saturate<int64_t>(crust.depth * ellipse.ratio));
  if (crust.depthDirection != KX_DEPTH_OBLIQUE) return {0, depth};
  // Only y is scaled: across, the depth moves as far as on the device.
  return {std::trunc(crust.depth * std::cos(radiansOf(45))), -std::trunc(depth * std::sin(radiansOf(45)))};
}

BoxEllipse cairoEllipseIn(const DrawEnv& env, const Rect& box) {
  Rect pixels = box;
  vdRect(&env, &pixels);
  // Widened to 64 bits so that the subtraction cannot overflow. A box from 10 to 30 counts |10 -
  // 30 + 1| = 19 units, which are then scaled.
  const double width = vdScaleWidth(&env, wrap16(std::abs(int64_t{box.left} - box.right + 1)));
  const double height = vdScaleHeight(&env, wrap16(std::abs(int64_t{box.top} - box.bottom + 1)));
  // Halves are kept here, unlike the whole-pixel centre of scaledEllipse.
  return {(pixels.left + pixels.right) / 2.0, (pixels.top + pixels.bottom) / 2.0, width, height};
}

}  // namespace kx

using namespace kx;

KxResult DevBmc_DrawSlice(DrawEnv* env, const AreaInst* area, const LineInst* line, const Rect* box,
                          const Point* start, const Point* end, int16_t fillPercent, KX_IGNORED_IDS) {
  return withCairo(env, [&](CairoDevice& device) {
    if (!box || !start || !end) return Result{E00_INVALID_NULL_ARG};
    fSliceInfo slice;
    const std::optional<ScaledEllipse> ellipse = deviceSlice(*env, *box, *start, *end, fillPercent, slice);
    // A flat slice counts as drawn, not as an error.
    if (!ellipse) return Result{E00_OK};
    traceSlice(device, slice, *ellipse);
    fillAndStroke(*env, device, area, line);
    return Result{E00_OK};
  });
}

KxResult DevBmc_DrawSliceFace(DrawEnv* env, const AreaInst* area, const LineInst* line, const Rect* box,
                              const Point* rim, int16_t depth, int16_t fillPercent, uint16_t, int16_t,
                              int16_t, const void* extra, uint16_t extraSize) {
  return withCairo(env, [&](CairoDevice& device) {
    if (!box || !rim) return Result{E00_INVALID_NULL_ARG};
    const bool oblique = hasObliqueDepth(extra, extraSize);
    const auto corners = sliceFaceCorners(*env, *box, *rim, depth, fillPercent, oblique);
    BoundsReset(device.bounds);
    // A path that a point test left behind is not part of the face.
    cairo_new_path(device.cr());
    // On an empty path the first cairo_line_to acts as a move, so no corner needs special
    // treatment.
    for (const fPoint2D& corner : corners) {
      BoundsAddPoint(device.bounds, corner.x + kPixelCentre, corner.y + kPixelCentre);
      cairo_line_to(device.cr(), corner.x + kPixelCentre, corner.y + kPixelCentre);
    }
    cairo_close_path(device.cr());
    fillAndStroke(*env, device, area, line);
    return Result{E00_OK};
  });
}

KxResult DevBmc_DrawSliceCrust(DrawEnv* env, const AreaInst* area, const LineInst* line, const Rect* box,
                               const Point* start, const Point* end, int16_t depth, int16_t fillPercent,
                               KX_DRAW_IDS) {
  return withCairo(env, [&](CairoDevice&) {
    if (!box || !start || !end) return Result{E00_INVALID_NULL_ARG};
    // Only a straight depth is tested for being hidden behind the pie. The null check above must
    // come first, as the points are dereferenced here.
    if (!hasObliqueDepth(extra, extraSize) && isCrustBehindPie(*box, *start, *end)) return Result{E00_OK};
    if (start->x == end->x && start->y == end->y) return Result{E00_OK};
    return DevBmc_DrawSliceBand(env, area, line, box, start, end, depth, fillPercent, KX_RIM_OUTER,
                                KX_PASS_IDS);
  });
}

// Null arguments are caught in DevBmc_DrawSliceBand. Unlike the crust, equal points are passed on.
KxResult DevBmc_DrawSliceRing(DrawEnv* env, const AreaInst* area, const LineInst* line, const Rect* box,
                              const Point* start, const Point* end, int16_t depth, int16_t fillPercent,
                              KX_DRAW_IDS) {
  return DevBmc_DrawSliceBand(env, area, line, box, start, end, depth, fillPercent, KX_RIM_HOLE, KX_PASS_IDS);
}

KxResult DevBmc_DrawSliceBand(DrawEnv* env, const AreaInst* area, const LineInst* line, const Rect* box,
                              const Point* start, const Point* end, int16_t depth, int16_t fillPercent,
                              int16_t rim, uint16_t, int16_t, int16_t, const void* extra,
                              uint16_t extraSize) {
  return withCairo(env, [&](CairoDevice& device) {
    if (!box || !start || !end) return Result{E00_INVALID_NULL_ARG};
    const bool oblique = hasObliqueDepth(extra, extraSize);
    CrustInfo whole{};
    // CalcCrustInfo has no argument for the direction, so it is put in the record beforehand.
    whole.depthDirection = oblique ? KX_DEPTH_OBLIQUE : KX_DEPTH_DOWN;
    CalcCrustInfo(&whole, rim, box, start, end, fillPercent, depth);
    // A wall that cannot be seen has an empty range, which cairo would draw the long way round.
    if (isCrustRangeEmpty(whole)) return Result{E00_OK};
    fCrustInfo crust;
    ifCrust(&crust, &whole);
    vdfCrust(env, &crust);
    const std::optional<ScaledEllipse> ellipse = scaledEllipse(crust.ellipse);
    if (!ellipse) return Result{E00_OK};
    // When there is no band the path is empty and paints nothing, but control still has to reach
    // the matrix reset below.
    if (traceBand(device, crust, *ellipse)) cairo_close_path(device.cr());
    // The band's fill and pen are scaled with it.
    fillAndStroke(*env, device, area, line);
    // Without this, the next shape on the context would be drawn under the band's scale.
    cairo_identity_matrix(device.cr());
    return Result{E00_OK};
  });
}

KxResult DevBmc_DrawArc(DrawEnv* env, const LineInst* line, const Rect* box, const Point* start,
                        const Point* end, KX_IGNORED_IDS) {
  return withCairo(env, [&](CairoDevice& device) {
    if (!box || !start || !end) return Result{E00_INVALID_NULL_ARG};
    // The rim of the slice that the points bound, counter-clockwise from the start, without its sides.
    fSliceInfo slice;
    const std::optional<ScaledEllipse> ellipse =
        deviceSlice(*env, *box, *start, *end, KX_SLICE_NO_HOLE, slice);
    if (!ellipse) return Result{E00_OK};
    const ScaledEllipse& e = *ellipse;
    cairo_t* cr = device.cr();
    BoundsReset(device.bounds);
    cairo_new_path(cr);
    cairo_scale(cr, 1, 1 / e.ratio);
    // The path is neither joined to the centre nor closed, and no area is passed on, so only the
    // curve is stroked.
    cairo_arc_negative(cr, e.cx + kPixelCentre, e.scaledY() + kPixelCentre, e.rx,
                       -radiansOfDegrees(slice.startAngle), -radiansOfDegrees(slice.endAngle));
    // Reset before the stroke, so that the pen is not squeezed with the ellipse.
    cairo_identity_matrix(cr);
    addOutlinePoint(device.bounds, e, slice.startAngle, e.rx, e.ry);
    addOutlinePoint(device.bounds, e, slice.endAngle, e.rx, e.ry);
    BoundsAddArc(device.bounds, e.cx, e.cy, e.rx, e.ry, slice.startAngle, slice.endAngle);
    fillAndStroke(*env, device, nullptr, line);
    return Result{E00_OK};
  });
}
