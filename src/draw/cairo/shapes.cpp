// Lines, rectangles, ellipses, polygons and the clip rectangle, and the fill and stroke that all shapes
// share.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "draw/cairo/device.h"
#include "draw/cairo/slices.h"
#include "draw/generic/visibility.h"
#include "kxsdk/geometry.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {
namespace {

// A visible line's width in device pixels, or 0 for none.
double strokeWidth(DrawEnv& env, const LineInst* line) {
  return isVisible(line) ? DevBmc_DeviceLineWidth(&env, line->width) : 0;
}

Point deviceOf(const DrawEnv& env, int32_t x, int32_t y) {
  Point point{x, y};
  vdPoint(&env, &point);
  return point;
}

// Through the vertices, on pixel centres.
void tracePoints(DrawEnv& env, CairoDevice& device, int16_t count, const Point16* points) {
  BoundsReset(device.bounds);
  cairo_new_path(device.cr());
  for (int16_t i = 0; points && i < count; ++i) {
    const Point point = deviceOf(env, points[i].x, points[i].y);
    const double x = point.x + kPixelCentre, y = point.y + kPixelCentre;
    BoundsAddPoint(device.bounds, x, y);
    cairo_line_to(device.cr(), x, y);
  }
}

}  // namespace

void fillAndStroke(DrawEnv& env, CairoDevice& device, const AreaInst* area, const LineInst* line) {
  bool painted = false;
  if (isVisible(area)) {
    DevBmc_SetAreaColours(&env, area);
    if (isVisible(line)) {
      cairo_fill_preserve(device.cr());
    } else {
      cairo_fill(device.cr());
      painted = true;
    }
  }
  if (isVisible(line)) {
    DevBmc_SetLineColours(&env, line);
    cairo_stroke(device.cr());
    painted = true;
  }
  if (!painted) cairo_new_path(device.cr());
}

}  // namespace kx

using namespace kx;

KxResult DevBmc_SetSourceColour(cairo_t* cr, const ColorInst* color) {
  if (!cr || !color) return E00_INVALID_NULL_ARG;
  constexpr double kChannelMax = 65535;
  cairo_set_source_rgba(cr, color->red / kChannelMax, color->green / kChannelMax, color->blue / kChannelMax,
                        std::min<double>(color->opacity, KX_OPAQUE_ALPHA) / double{KX_OPAQUE_ALPHA});
  return E00_OK;
}

KxResult DevBmc_FillAndStroke(DrawEnv* env, const AreaInst* area, const LineInst* line) {
  return withCairo(env, [&](CairoDevice& device) {
    fillAndStroke(*env, device, area, line);
    return Result{E00_OK};
  });
}

double DevBmc_DeviceLineWidth(DrawEnv* env, uint16_t width) {
  if (!env) return 1;
  return std::max<int16_t>(vdScaleHeight(env, wrap16(width)), 1);
}

KxResult DevBmc_PointInFillOrStroke(DrawEnv* env, const fPoint2D* point, const AreaInst* area,
                                    const LineInst* line) {
  return withCairo(env, [&](CairoDevice& device) {
    if (!point) return Result{E00_INVALID_NULL_ARG};
    if (area) {
      DevBmc_SetAreaColours(env, area);
      if (cairo_in_fill(device.cr(), point->x, point->y)) return Result{E00_OK};
    }
    if (line) {
      DevBmc_SetLineColours(env, line);
      if (cairo_in_stroke(device.cr(), point->x, point->y)) return Result{E00_OK};
    }
    return Result{EDR_ITEM_NOT_FOUND};
  });
}

KxResult DevBmc_DrawLine(DrawEnv* env, const LineInst* line, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                         KX_IGNORED_IDS) {
  if (!line) return E00_INVALID_NULL_ARG;
  return withCairo(env, [&](CairoDevice& device) {
    const Point from = deviceOf(*env, x1, y1), to = deviceOf(*env, x2, y2);
    BoundsReset(device.bounds);
    BoundsAddPoint(device.bounds, from.x, from.y);
    BoundsAddPoint(device.bounds, to.x, to.y);
    const double offset = strokeOffset(strokeWidth(*env, line));
    cairo_new_path(device.cr());
    cairo_move_to(device.cr(), from.x + offset, from.y + offset);
    cairo_line_to(device.cr(), to.x + offset, to.y + offset);
    fillAndStroke(*env, device, nullptr, line);
    return Result{E00_OK};
  });
}

KxResult DevBmc_DrawRect(DrawEnv* env, const AreaInst* area, const LineInst* line, int16_t left, int16_t top,
                         int16_t right, int16_t bottom, KX_IGNORED_IDS) {
  return withCairo(env, [&](CairoDevice& device) {
    BoundsSetRect(device.bounds, left, top, right, bottom);
    const double width = strokeWidth(*env, line);
    const double offset = strokeOffset(width);
    // A borderless rectangle fills its right column and bottom row as on the other devices, so that a band
    // two pixels wide keeps both and the whole device is filled to its edges.
    const int grow = width == 0 ? 1 : 0;
    const int x = std::min(left, right), y = std::min(top, bottom);
    cairo_new_path(device.cr());
    cairo_rectangle(device.cr(), x + offset, y + offset, std::abs(right - left) + grow,
                    std::abs(bottom - top) + grow);
    if (!line) {
      fillAndStroke(*env, device, area, nullptr);
      return Result{E00_OK};
    }
    // Rectangles keep square corners whatever the look asks for.
    LineInst squared = *line;
    squared.endStyle = KX_CAP_BUTT | KX_JOIN_MITER << 8;
    fillAndStroke(*env, device, area, &squared);
    return Result{E00_OK};
  });
}

KxResult DevBmc_DrawEllipse(DrawEnv* env, const AreaInst* area, const LineInst* line, int16_t left,
                            int16_t top, int16_t right, int16_t bottom, KX_IGNORED_IDS) {
  return withCairo(env, [&](CairoDevice& device) {
    // A fill without an outline covers its edge columns and rows as on the other devices, as a rectangle's
    // does, so that a small marker keeps its size; an outline runs through their middles.
    const int grow = strokeWidth(*env, line) == 0 ? 1 : 0;
    const BoxEllipse e = cairoEllipseIn(*env, Rect{left, top, right, bottom});
    Rect box{left, top, right, bottom};
    vdRect(env, &box);
    BoundsSetRect(device.bounds, box.left, box.top, box.right, box.bottom);
    cairo_new_path(device.cr());
    // A radius of 0 would scale the context by 0 or infinity, which cairo never recovers from.
    if (e.width <= 0 || e.height <= 0) return Result{E00_OK};
    const double cx = e.cx + kPixelCentre, cy = e.cy + kPixelCentre;
    const double across = e.width + grow, up = e.height + grow;
    // A circle under a vertical scale, so that the outline keeps one width all round.
    cairo_scale(device.cr(), 1, up / across);
    cairo_arc(device.cr(), cx, cy * across / up, across / 2, 0, 2 * kPi);
    cairo_identity_matrix(device.cr());
    fillAndStroke(*env, device, area, line);
    return Result{E00_OK};
  });
}

KxResult DevBmc_DrawPolygon(DrawEnv* env, const AreaInst* area, const LineInst* line, const FontInst*,
                            int16_t count, const Point16* points, KX_IGNORED_IDS, uint16_t) {
  return withCairo(env, [&](CairoDevice& device) {
    tracePoints(*env, device, count, points);
    cairo_close_path(device.cr());
    fillAndStroke(*env, device, area, line);
    return Result{E00_OK};
  });
}

KxResult DevBmc_DrawPolyline(DrawEnv* env, const AreaInst*, const LineInst* line, const FontInst*,
                             int16_t count, const Point16* points, KX_IGNORED_IDS) {
  return withCairo(env, [&](CairoDevice& device) {
    tracePoints(*env, device, count, points);
    fillAndStroke(*env, device, nullptr, line);
    return Result{E00_OK};
  });
}

KxResult DevBmc_SetClipRect(DrawEnv* env, const Rect* clip) {
  return withCairo(env, [&](CairoDevice& device) {
    cairo_reset_clip(device.cr());
    if (!clip) return Result{E00_OK};
    Rect box = *clip;
    vdRect(env, &box);
    cairo_new_path(device.cr());
    cairo_rectangle(device.cr(), box.left, box.top, box.right - box.left + 1, box.bottom - box.top + 1);
    cairo_clip(device.cr());
    return Result{E00_OK};
  });
}

KxResult DevBmc_DrawRoundedRect(DrawEnv* env, const AreaInst* area, const LineInst* line, const Rect* box,
                                uint16_t cornerWidth, uint16_t cornerHeight, KX_IGNORED_IDS) {
  return withCairo(env, [&](CairoDevice& device) {
    if (!box) return Result{E00_INVALID_NULL_ARG};
    // Drawers give the box in virtual units, as to every other shape, and the corners' radii in pixels.
    Rect pixels{};
    vSetRect(env, &pixels, wrap16(box->left), wrap16(box->top), wrap16(box->right), wrap16(box->bottom));
    vdRect(env, &pixels);
    const double left = std::min(pixels.left, pixels.right), right = std::max(pixels.left, pixels.right);
    const double top = std::min(pixels.top, pixels.bottom), bottom = std::max(pixels.top, pixels.bottom);
    BoundsSetRect(device.bounds, left, top, right, bottom);
    const double offset = strokeOffset(strokeWidth(*env, line));
    const double x = left + offset, y = top + offset, w = right - left, h = bottom - top;
    const double rx = std::min<double>(cornerWidth, w / 2), ry = std::min<double>(cornerHeight, h / 2);
    cairo_t* cr = device.cr();
    cairo_new_path(cr);
    if (rx <= 0 || ry <= 0) {
      cairo_rectangle(cr, x, y, w, h);
    } else {
      // Each corner a quarter of an ellipse, clockwise on the page from the top right.
      const auto corner = [&](double cx, double cy, double from) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, from, from + kPi / 2);
        cairo_restore(cr);
      };
      cairo_new_sub_path(cr);
      corner(x + w - rx, y + ry, -kPi / 2);
      corner(x + w - rx, y + h - ry, 0);
      corner(x + rx, y + h - ry, kPi / 2);
      corner(x + rx, y + ry, kPi);
      cairo_close_path(cr);
    }
    fillAndStroke(*env, device, area, line);
    return Result{E00_OK};
  });
}
