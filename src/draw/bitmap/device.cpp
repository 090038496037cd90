// Making and releasing a bitmap device, its options, and the begin and end of a drawing.
#include "draw/bitmap/device.h"

#include "draw/bitmap/paths.h"

#include "kxsdk/bitmap_device.h"
#include "kxsdk/draw_env.h"

namespace kx {
namespace {

// Designated initialisers must follow the order in which DeviceProcs declares its slots, so a new
// entry goes at its declared place; a slot not named here keeps its default.
constexpr DeviceProcs kBitmapProcs{
    .drawLine = DevBmp_DrawLine,
    .drawRect = DevBmp_DrawRect,
    .drawRoundedRect = DevBmp_DrawRoundedRect,
    .drawEllipse = DevBmp_DrawEllipse,
    .drawSlice = DevBmp_DrawSlice,
    .drawSliceFace = DevBmp_DrawSliceFace,
    .drawSliceCrust = DevBmp_DrawSliceCrust,
    .drawSliceRing = DevBmp_DrawSliceRing,
    .drawArc = DevBmp_DrawArc,
    .drawPolygon = DevBmp_DrawPolygon,
    .drawPolyline = DevBmp_DrawPolyline,
    .drawLabel = DevBmp_DrawLabel,
    .drawPara = DevBmp_DrawPara,
    .drawCharacter = DevBmp_DrawCharacter,
    .drawExtText = DevBmp_DrawExtText,
    .setFontColors = DevBmp_SetFontColours,
    .setAreaColors = DevBmp_SetAreaColours,
    .setLineColors = DevBmp_SetLineColours,
    .setFont = DevBmp_SetFont,
    .isFontScalable = DevBmp_IsFontScalable,
    .getStringDimensions = DevBmp_GetStringDimensions,
    .get2DTextSize = DevBmp_Get2DTextSize,
    .getFontMetricHeight = DevBmp_GetFontMetricHeight,
    .getFontMetricAscender = DevBmp_GetFontMetricAscender,
    .getFontMetricDescender = DevBmp_GetFontMetricDescender,
    .drawBegin = DevBmp_DrawBegin,
    .drawEnd = DevBmp_DrawEnd,
    .genericFunction = DevBmp_GenericFunction,
    .getClipRect = DevBmp_GetClipRect,
    .setClipRect = DevBmp_SetClipRect,
    .drawPath = bmpDrawPath,
    .setClipPath = bmpSetClipPath,
    .isPointOnPath = bmpIsPointOnPath,
};

// The member pointer picks the field at compile time, so one body serves every option. Values are
// stored unchecked and take effect when an export reads them.
template <auto field, class Value>
Result setOption(DrawEnv* env, Value value) {
  BitmapDevice* device = bitmapOf(env);
  if (!device) return E00_FATAL_ERROR;
  device->*field = value;
  return E00_OK;
}

}  // namespace
}  // namespace kx

using namespace kx;

// Ownership passes to the caller, who gives it back through DevBmp_FreeDevice. A failed allocation
// becomes null instead of an exception leaving the function.
DrawEnv* DevBmp_AllocDevice() try {
  return newDevice<BitmapDevice>(kBitmapProcs).release();
} catch (const std::bad_alloc&) {
  return nullptr;
}

KxResult DevBmp_FreeDevice(DrawEnv* env) {
  // The kind is checked before anything is freed, so on failure the caller still owns `env`.
  if (!bitmapOf(env)) return E00_FATAL_ERROR;
  return DevGen_FreeDevice(env);
}

// An unknown format is accepted here; the export draws the graph and only then fails, in
// writeCanvas.
KxResult DevBmp_SetOutputFormat(DrawEnv* env, uint32_t format) {
  return setOption<&BitmapDevice::outputFormat>(env, format);
}
// With 0 the drawing is asked for its background layer; any other value starts from a transparent
// canvas and leaves that layer out.
KxResult DevBmp_SetBackgroundTransparency(DrawEnv* env, uint16_t transparency) {
  return setOption<&BitmapDevice::bgTransparency>(env, transparency);
}
KxResult DevBmp_SetProgressiveFormat(DrawEnv* env, uint16_t progressive) {
  return setOption<&BitmapDevice::progressive>(env, progressive);
}
KxResult DevBmp_SetQuality(DrawEnv* env, uint16_t quality) {
  return setOption<&BitmapDevice::quality>(env, wrap16(quality));
}
// Only the pointer is kept, and each export reads it again, so the array must outlive them. A
// count of 2 takes 1 + 3 * 2 = 7 values; null preloads nothing.
KxResult DevBmp_SetPalette(DrawEnv* env, const uint16_t* palette) {
  return setOption<&BitmapDevice::palette>(env, palette);
}
KxResult DevBmp_SetUseRGBpalette(DrawEnv* env, uint16_t trueColor) {
  return setOption<&BitmapDevice::useRGBPalette>(env, trueColor);
}
KxResult DevBmp_SetAntialiasing(DrawEnv* env, uint16_t antialias) {
  return setOption<&BitmapDevice::antialias>(env, antialias);
}

KxResult DevBmp_SetSize(DrawEnv* env, int32_t width, int32_t height) {
  if (!bitmapOf(env)) return E00_FATAL_ERROR;
  return setDeviceSize(*env, width, height);
}

// The canvases of the previous drawing are gone already: the drawing's end, or the export's, released them.
KxResult DevBmp_DrawBegin(DrawEnv* env) {
  if (BitmapDevice* device = bitmapOf(env)) {
    // Canvas colours of a palette canvas are indexes into that canvas, so looks remembered from an
    // earlier drawing must not match here.
    device->lastArea.reset();
    device->lastLine.reset();
    device->text.forgetFont();
    device->endDrawing();
    device->clipBackdrop = {};
    device->clipMask = {};
  }
  return E00_OK;
}

KxResult DevBmp_DrawEnd(DrawEnv* env) {
  if (BitmapDevice* device = bitmapOf(env)) {
    // The clip is lifted while the canvas is still the device's, since drawAndWrite writes the
    // image right after the drawing ends.
    bmpLiftClipPath(*device);
    // This also detaches a tile from the export canvas before freeing it. drawAndWrite calls it
    // again, which then finds nothing to release.
    device->endDrawing();
  }
  return E00_OK;
}

KxResult DevBmp_DrawCharacter(DrawEnv*, uint16_t, uint16_t, uint8_t) { return E00_OK; }
KxResult DevBmp_DrawExtText(DrawEnv*, uint16_t, uint16_t, uint16_t, const Rect*, const char*, uint16_t,
                            const void*) {
  return E00_OK;
}
KxResult DevBmp_GenericFunction(DrawEnv*, uint16_t, void*, void*, void*, void*) { return E00_OK; }

KxResult DESetPenMode(DrawEnv*, uint16_t) { return E00_OK; }
KxResult DEGetPenMode(DrawEnv*, uint16_t* mode) {
  // The output is set to 65535 whatever DESetPenMode was given, as that call stores nothing.
  if (mode) *mode = UINT16_MAX;
  return E00_OK;
}
KxResult DESetPortInfo(DrawEnv*, uint32_t, uint16_t) { return E00_OK; }
KxResult DEGetPortInfo(DrawEnv*, uint32_t* port, uint16_t* info) {
  if (port) *port = UINT32_MAX;
  if (info) *info = UINT16_MAX;
  return E00_OK;
}
// No region is ever made, and the three calls below ignore their arguments, so a create, push, pop
// and delete sequence succeeds without changing the clipping.
void* CLIP_CreateRect(DrawEnv*, const Rect*) { return nullptr; }
KxResult CLIP_DeleteRgn(void*) { return E00_OK; }
KxResult CLIP_Push(DrawEnv*, void*, uint16_t) { return E00_OK; }
KxResult CLIP_Pop(DrawEnv*) { return E00_OK; }
KxResult ResetEditBins(GraphPtr) { return E00_OK; }
