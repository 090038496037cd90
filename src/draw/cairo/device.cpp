// The cairo device's life cycle, its settings and its table of procedures.
#include "draw/cairo/device.h"

#include <cmath>

#include "runtime/memory.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// Creates, sizes, begins, ends and frees the cairo device, and keeps the bounds that its shapes
// grow. The host reaches the drawing procedures through this one constant table, which new devices
// are given. DrawBegin makes an image surface and a context for the page, and until DrawEnd drops
// them the context marks the device as drawing. Size, format and transparency may be set with or
// without a drawing, since those setters ask just for a device of this kind.
constexpr DeviceProcs kCairoProcs{
    .drawLine = DevBmc_DrawLine,
    .drawRect = DevBmc_DrawRect,
    .drawRoundedRect = DevBmc_DrawRoundedRect,
    .drawEllipse = DevBmc_DrawEllipse,
    .drawSlice = DevBmc_DrawSlice,
    .drawSliceFace = DevBmc_DrawSliceFace,
    .drawSliceCrust = DevBmc_DrawSliceCrust,
    .drawSliceRing = DevBmc_DrawSliceRing,
    .drawArc = DevBmc_DrawArc,
    .drawPolygon = DevBmc_DrawPolygon,
    .drawPolyline = DevBmc_DrawPolyline,
    .drawLabel = DevBmc_DrawLabel,
    .drawPara = DevBmc_DrawPara,
    .setAreaColors = DevBmc_SetAreaColours,
    .setLineColors = DevBmc_SetLineColours,
    .setFont = DevBmc_SetFont,
    .isFontScalable = DevBmc_IsFontScalable,
    .getStringDimensions = DevBmc_GetStringDimensions,
    .get2DTextSize = DevBmc_Get2DTextSize,
    .getFontMetricHeight = DevBmc_GetFontMetricHeight,
    .getFontMetricAscender = DevBmc_GetFontMetricAscent,
    .getFontMetricDescender = DevBmc_GetFontMetricDescent,
    .drawBegin = DevBmc_DrawBegin,
    .drawEnd = DevBmc_DrawEnd,
    .genericFunction = DevBmc_GenericFunction,
    .setClipRect = DevBmc_SetClipRect,
    .drawPath = DevBmc_DrawPath,
    .setClipPath = DevBmc_SetClipPath,
    .isPointOnPath = DevBmc_IsPointOnPath,
};

// Saturating first keeps the conversion to an integer defined for huge values; the wrap then takes
// the low 16 bits, so 40000.2 gives -25536.
int32_t wrappedFloor(double value) { return wrap16(saturate<int64_t>(std::floor(value))); }
int32_t wrappedCeil(double value) { return wrap16(saturate<int64_t>(std::ceil(value))); }

// Runs `body` on a cairo device, drawing or not.
template <class Body>
Result withDevice(DrawEnv* env, Body body) {
  // Unlike withCairo, this needs no begun drawing and catches no exception.
  CairoDevice* device = cairoOf(env);
  return device ? body(*device) : Result{E00_FATAL_ERROR};
}

}  // namespace

void BoundsReset(DrawnBounds& bounds) { bounds = DrawnBounds{}; }

void BoundsAddPoint(DrawnBounds& bounds, double x, double y) {
  // The four tests are independent, because the first point after a reset must set both sides: x =
  // 10.3 gives left 10 and right 11.
  if (x < bounds.left) bounds.left = wrappedFloor(x);
  if (x > bounds.right) bounds.right = wrappedCeil(x);
  if (y < bounds.top) bounds.top = wrappedFloor(y);
  if (y > bounds.bottom) bounds.bottom = wrappedCeil(y);
}

void BoundsSetRect(DrawnBounds& bounds, double l, double t, double r, double b) {
  bounds.left = wrappedFloor(l);
  bounds.top = wrappedFloor(t);
  bounds.right = wrappedCeil(r);
  bounds.bottom = wrappedCeil(b);
}

void BoundsAddArc(DrawnBounds& bounds, double cx, double cy, double rx, double ry, double start, double end) {
  if (!std::isfinite(start) || !std::isfinite(end)) return;
  constexpr double kTurn = 360;
  // Lifts the end past the start by whole turns: from 350 to 10 becomes 350 to 370.
  if (start > end) end += kTurn * std::ceil((start - end) / kTurn);
  struct Extreme {
    double angle, x, y;
  };
  // Device y grows downwards, so the top of the ellipse, at 90 degrees, is cy - ry.
  const Extreme extremes[] = {{0, cx + rx, cy}, {90, cx, cy - ry}, {180, cx - rx, cy}, {270, cx, cy + ry}};
  for (const Extreme& extreme : extremes) {
    const double a = extreme.angle;
    // Each extreme is tried at its own angle and one turn later: for 350 to 370, angle 0 matches
    // as 360 and adds the rightmost point.
    if ((start < a && a < end) || (start < a + kTurn && a + kTurn < end))
      BoundsAddPoint(bounds, extreme.x, extreme.y);
  }
}

void CairoDevice::forgetPicture() { pictures.clear(); }

void CairoDevice::endDrawing() {
  // From here cr() is null, so whatever runs through withCairo answers E00_FATAL_ERROR until a new
  // drawing begins.
  context = nullptr;
  surface = nullptr;
  forgetPicture();
}

Result CairoDevice::beginDrawing(const Rect& page) {
  endDrawing();
  // The page's edges are inclusive: 0 to 799 makes 800 pixels. For a size it cannot make, cairo
  // returns a surface in an error state, not null, hence the status check.
  surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, page.right - page.left + 1,
                                           page.bottom - page.top + 1));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return E00_FATAL_ERROR;
  context.reset(cairo_create(surface.get()));
  if (cairo_status(cr()) != CAIRO_STATUS_SUCCESS) {
    endDrawing();
    return E00_FATAL_ERROR;
  }
  return E00_OK;
}

Result CairoDevice::fitToPage(const Rect& page) {
  // Needs a begun drawing, since the surface is read unchecked. A surface that already fits keeps
  // what was drawn on it; a new one starts empty.
  if (cairo_image_surface_get_width(surface.get()) == page.right - page.left + 1 &&
      cairo_image_surface_get_height(surface.get()) == page.bottom - page.top + 1)
    return E00_OK;
  return beginDrawing(page);
}

CairoDevice* cairoOf(const DrawEnv* env) { return recordOf<CairoDevice>(env); }

}  // namespace kx

using namespace kx;

DrawEnv* DevBmc_AllocDevice() try {
  // The caller owns the device from here and gives it back through DevBmc_FreeDevice.
  return newDevice<CairoDevice>(kCairoProcs).release();
} catch (const std::bad_alloc&) {
  return nullptr;
}

KxResult DevBmc_FreeDevice(DrawEnv* env) {
  // The kind is checked first, so an environment of another device is refused and not freed.
  return withDevice(env, [&](CairoDevice&) { return DevGen_FreeDevice(env), Result{E00_OK}; });
}

KxResult DevBmc_SetSize(DrawEnv* env, int32_t width, int32_t height) {
  return withDevice(env, [&](CairoDevice&) { return setDeviceSize(*env, width, height); });
}

KxResult DevBmc_SetOutputFormat(DrawEnv* env, uint32_t format) {
  return withDevice(env, [&](CairoDevice& device) {
    // Stored unchecked; an export answers E00_NOT_IMPLEMENTED if no writer exists for it.
    device.outputFormat = format;
    return Result{E00_OK};
  });
}

KxResult DevBmc_SetBackgroundTransparency(DrawEnv* env, int32_t transparency) {
  return withDevice(env, [&](CairoDevice& device) {
    device.backgroundTransparency = transparency;
    return Result{E00_OK};
  });
}

KxResult DevBmc_DrawBegin(DrawEnv* env) {
  return withDevice(env, [&](CairoDevice& device) { return device.beginDrawing(env->destRect); });
}

KxResult DevBmc_DrawEnd(DrawEnv* env) {
  return withDevice(env, [](CairoDevice& device) {
    device.endDrawing();
    return Result{E00_OK};
  });
}

KxResult DevBmc_GenericFunction(DrawEnv*, uint16_t, void*, void*, void*, void*) { return E00_OK; }

KxResult DevBmc_FreeMemory(void* buffer) {
  freeBlock(buffer);
  return E00_OK;
}

const DeviceProcs* DevBmc_GetProcs() { return &kCairoProcs; }
