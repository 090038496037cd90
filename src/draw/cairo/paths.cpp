// Paths of moves, lines, elliptical arcs and curves: drawn, clipped to and hit-tested.
#include <cmath>

#include "draw/cairo/device.h"

namespace kx {
namespace {

bool isFinite(const PathArc& arc) {
  return std::isfinite(arc.center.x) && std::isfinite(arc.center.y) && std::isfinite(arc.radiusX) &&
         std::isfinite(arc.radiusY) && std::isfinite(arc.startAngle) && std::isfinite(arc.endAngle);
}

// Angles in degrees; positive ones run clockwise on the page, since device y runs downwards.
void pathArc(CairoDevice& device, const PathArc& arc, bool negative, bool bound) {
  // An arc with a NaN or infinite member is dropped before the bounds or the path take anything
  // from it, and the callers still answer E00_OK.
  if (!isFinite(arc)) return;
  cairo_t* cr = device.cr();
  const double cx = arc.center.x, cy = arc.center.y, rx = arc.radiusX, ry = arc.radiusY;
  // The bounds take the box of the whole ellipse, whatever the angles: centre (100, 50) with radii
  // 30 and 20 gives (70, 30) and (130, 70), each moved by kPixelCentre.
  if (bound) {
    BoundsAddPoint(device.bounds, cx - rx + kPixelCentre, cy - ry + kPixelCentre);
    BoundsAddPoint(device.bounds, cx + rx + kPixelCentre, cy + ry + kPixelCentre);
  }
  // cairo walks every turn of an arc, so sweeps of many turns keep one to two of them, and angles far from
  // zero are brought near it, with the same end points.
  constexpr double kFullTurn = 360;
  double sweep = arc.endAngle - arc.startAngle;
  // A sweep of 1000 becomes 280 + 360 = 640, and -1000 becomes -640. The added turn keeps a sweep
  // of 1080 a full ring, where the remainder alone would be 0.
  if (std::fabs(sweep) > 2 * kFullTurn) sweep = std::fmod(sweep, kFullTurn) + std::copysign(kFullTurn, sweep);
  // Only the start is reduced, and the end follows from it by the sweep. Reducing both would turn
  // 0 to 360 into 0 to 0 and lose the ring.
  const double startDegrees = std::fmod(arc.startAngle, kFullTurn);
  const double start = startDegrees / kDegreesPerRadian, end = (startDegrees + sweep) / kDegreesPerRadian;
  // This also keeps the division by rx below from meeting zero. With centre (100, 50), rx 0, ry 20
  // and an end of 90 degrees, the line runs to (100, 70).
  if (rx == 0 || ry == 0) {
    // A flat ellipse cannot be scaled to; what is left of the arc is the way to its end.
    cairo_line_to(cr, cx + rx * std::cos(end), cy + ry * std::sin(end));
    return;
  }
  // The saved state holds the matrix but not the path, so the arc stays after the restore while a
  // later stroke's pen is not squashed by the scale. cairo also joins the current point, if there
  // is one, to the arc's start by a line.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // With radii 40 and 20 a circle of radius 40 is drawn at a vertical scale of 0.5, which makes it
  // 20 high.
  if (rx != ry) cairo_scale(cr, 1, ry / rx);
  (negative ? cairo_arc_negative : cairo_arc)(cr, 0, 0, std::fabs(rx), start, end);
  cairo_restore(cr);
}

// The curve starts at the current point and stays within the hull of that point and these three,
// so the bounds hold it but may be larger than it. No kPixelCentre is added here.
void pathCurve(CairoDevice& device, const PathCurve& curve, bool bound) {
  if (bound) {
    for (const Point& point : {curve.control1, curve.control2, curve.end}) {
      BoundsAddPoint(device.bounds, point.x, point.y);
    }
  }
  cairo_curve_to(device.cr(), curve.control1.x, curve.control1.y, curve.control2.x, curve.control2.y,
                 curve.end.x, curve.end.y);
}

}  // namespace

// Replaces the context's current path and leaves the new one there for the caller to fill, clip to
// or test.
void buildPath(CairoDevice& device, int32_t count, const PathElement* elements, bool bound) {
  cairo_t* cr = device.cr();
  if (bound) BoundsReset(device.bounds);
  cairo_new_path(cr);
  // A null array or a count of zero or less leaves an empty path, not the previous one.
  for (int32_t i = 0; elements && i < count; ++i) {
    const PathElement& element = elements[i];
    switch (element.kind) {
      case KX_PATH_MOVE_TO:
      case KX_PATH_LINE_TO: {
        const double x = element.data.point.x + kPixelCentre, y = element.data.point.y + kPixelCentre;
        (element.kind == KX_PATH_MOVE_TO ? cairo_move_to : cairo_line_to)(cr, x, y);
        if (bound) BoundsAddPoint(device.bounds, x, y);
        break;
      }
      case KX_PATH_ARC:
      case KX_PATH_ARC_REVERSED:
        pathArc(device, element.data.arc, element.kind == KX_PATH_ARC_REVERSED, bound);
        break;
      case KX_PATH_CURVE_TO: pathCurve(device, element.data.curve, bound); break;
      // Closing returns to the start of the subpath, so the bounds need no new point.
      case KX_PATH_CLOSE: cairo_close_path(cr); break;
      default: break;
    }
  }
}

}  // namespace kx

using namespace kx;

KxResult DevBmc_DrawPath(DrawEnv* env, const AreaInst* area, const LineInst* line, uint16_t count,
                         const PathElement* elements, uint16_t, int16_t, int16_t) {
  return withCairo(env, [&](CairoDevice& device) {
    buildPath(device, count, elements, true);
    fillAndStroke(*env, device, area, line);
    return Result{E00_OK};
  });
}

KxResult DevBmc_SetClipPath(DrawEnv* env, uint16_t count, const PathElement* elements) {
  return withCairo(env, [&](CairoDevice& device) {
    // cairo_clip intersects with the clip in force, so without this reset successive clips could
    // only shrink. A count of 0 stops after it and leaves drawing unclipped.
    cairo_reset_clip(device.cr());
    if (count == 0) return Result{E00_OK};
    buildPath(device, count, elements, false);
    // This also consumes the path. A non-zero count with null elements clips to an empty path,
    // which hides all later drawing.
    cairo_clip(device.cr());
    return Result{E00_OK};
  });
}

KxResult DevBmc_IsPointOnPath(DrawEnv* env, const AreaInst* area, const LineInst* line, const fPoint2D* point,
                              uint16_t count, const PathElement* elements, uint16_t, int16_t, int16_t) {
  return withCairo(env, [&](CairoDevice& device) {
    // The path has to be in the context before the test, which is given only the point and the
    // styles. The device's bounds stay as they were.
    buildPath(device, count, elements, false);
    return DevBmc_PointInFillOrStroke(env, point, area, line);
  });
}

KxResult DevBmc_BuildPath(DrawEnv* env, int16_t count, const PathElement* elements, uint16_t bound) {
  return withCairo(env, [&](CairoDevice& device) {
    buildPath(device, count, elements, bound != 0);
    return Result{E00_OK};
  });
}

KxResult DevBmc_PathArc(DrawEnv* env, const PathArc* arc, uint16_t negative, uint16_t bound) {
  return withCairo(env, [&](CairoDevice& device) {
    // Unlike DevBmc_BuildPath, this appends to the current path and neither clears it nor resets
    // the bounds.
    if (!arc) return Result{E00_INVALID_NULL_ARG};
    pathArc(device, *arc, negative != 0, bound != 0);
    return Result{E00_OK};
  });
}

KxResult DevBmc_PathCurve(DrawEnv* env, const PathCurve* curve, uint16_t bound) {
  return withCairo(env, [&](CairoDevice& device) {
    if (!curve) return Result{E00_INVALID_NULL_ARG};
    pathCurve(device, *curve, bound != 0);
    return Result{E00_OK};
  });
}
