// The vector device's life cycle, its settings and its table of procedures.
#include "draw/vector/device.h"

#include <cstddef>

#include "draw/vector/svg/svg_graph.h"
#include "kxsdk/graph_settings.h"
#include "kxsdk/svg.h"
#include "kxsdk/utf8.h"

namespace kx {
namespace {

// A vector device draws by calling a table of primitives with an opaque context, both held in its
// record, while `kVectorProcs` connects the general drawing calls to this device.
// DevVec_AllocDevice makes the record, the setters change it, DevVec_DrawBegin resets its drawing
// state and DevVec_FreeDevice ends it. The exported calls that take an environment go through
// `withVector`, so another kind of device gets E00_FATAL_ERROR and nothing is changed.
static_assert(sizeof(VectorFill) == 176);
static_assert(offsetof(VectorFill, opacity) == 168);
static_assert(offsetof(VectorFill, payload.hatch.motif) == 72);
// The table is exactly 72 pointers, 576 bytes where a pointer takes 8; adding or removing a slot
// stops the build.
static_assert(sizeof(VectorDrawPrimitives) == 72 * sizeof(void*));

// Slots not named here stay empty, and the callers decide what that means: with no
// `isPointOnPath`, IsPointOnPathDevice answers E00_NOT_IMPLEMENTED for this device.
constexpr DeviceProcs kVectorProcs{
    .drawLine = DevVec_DrawLine,
    .drawRect = DevVec_DrawRect,
    .drawRoundedRect = DevVec_DrawRoundedRect,
    .drawEllipse = DevVec_DrawEllipse,
    .drawSlice = DevVec_DrawSlice,
    .drawSliceFace = DevVec_DrawSliceFace,
    .drawSliceCrust = DevVec_DrawSliceCrust,
    .drawSliceRing = DevVec_DrawSliceRing,
    .drawArc = DevVec_DrawArc,
    .drawPolygon = DevVec_DrawPolygon,
    .drawPolyline = DevVec_DrawPolyline,
    .drawLabel = DevVec_DrawLabel,
    .drawPara = DevVec_DrawPara,
    .drawCharacter = DevVec_DrawCharacter,
    .drawExtText = DevVec_DrawExtText,
    .setFontColors = DevVec_SetFontColours,
    .setAreaColors = DevVec_SetAreaColours,
    .setLineColors = DevVec_SetLineColours,
    .setFont = DevVec_SetFont,
    .isFontScalable = DevVec_IsFontScalable,
    .getStringDimensions = DevVec_GetStringDimensions,
    .get2DTextSize = DevVec_Get2DTextSize,
    .getFontMetricHeight = DevVec_GetFontMetricHeight,
    .getFontMetricAscender = DevVec_GetFontMetricAscender,
    .getFontMetricDescender = DevVec_GetFontMetricDescender,
    .drawBegin = DevVec_DrawBegin,
    .drawEnd = DevVec_DrawEnd,
    .genericFunction = DevVec_GenericFunction,
    .getClipRect = DevVec_GetClipRect,
    .setClipRect = DevVec_SetClipRect,
    .drawPath = DevVec_DrawPath,
};

}  // namespace

VectorDevice* vectorOf(DrawEnv* env) { return recordOf<VectorDevice>(env); }

int32_t documentEncoding(const DrawEnv& env) {
  return env.boundGraph ? wrap32(GetGraphEncodingMode(env.boundGraph)) : KX_ENCODING_DEFAULT;
}

bool textsAreWide(const DrawEnv& env) { return isWideEncoding(documentEncoding(env)); }

void adoptSvgContext(DrawEnv* env) {
  if (VectorDevice* device = vectorOf(env)) device->madeContext = true;
}

// Without wide texts only the caller's pointer is held, so the text must outlive this object.
// `units_` is filled for wide texts only, and holds 384 units. A null text counts as empty.
PrimitiveText::PrimitiveText(const DrawEnv& env, const char* text)
    : bytes_(text ? text : ""), wide_(textsAreWide(env)) {
  if (wide_) Utf8ToUtf16(units_.data(), bytes_, kBufferBytes, 1);
}

}  // namespace kx

using namespace kx;

DrawEnv* DevVec_AllocDevice(const VectorDrawPrimitives* primitives, void* context) try {
  // Owned until `release`, so an exception on the way frees the half-made device. After that the
  // caller owns it and ends it with DevVec_FreeDevice.
  Owned<DrawEnv> env = newDevice<VectorDevice>(kVectorProcs);
  VectorDevice& device = *vectorOf(env.get());
  device.primitives = primitives;
  device.context = context;
  return env.release();
} catch (const std::bad_alloc&) {
  return nullptr;
}

KxResult DevVec_FreeDevice(DrawEnv* env) {
  return withVector(env, [&](VectorDevice& device) {
    // The context goes first, since its pointer and callback lie in the record that
    // DevGen_FreeDevice ends. `device` must not be used after that call. Without a callback the
    // context is left to its owner.
    if (device.freeContext) device.freeContext(device.context);
    return DevGen_FreeDevice(env);
  });
}

KxResult DevVec_SetDrawPrimitives(DrawEnv* env, const VectorDrawPrimitives* primitives, void* context) {
  return withVector(env, [&](VectorDevice& device) {
    // Setting the same context again frees nothing, so the table can be changed while the context
    // stays in use.
    if (device.madeContext && context != device.context) {
      // The host's table replaces the writer's: the writer's context goes, and the host's is never freed.
      svg_freeContext(device.context);
      // Cleared so that a later replacement does not pass the host's context to `svg_freeContext`.
      device.madeContext = false;
      // Left in place, the callback would receive the host's context when the device is freed. One
      // that the host set itself stays.
      if (device.freeContext == svg_freeContext && primitives != getSvgVectorDrawPrimitives()) {
        device.freeContext = nullptr;
      }
    }
    device.primitives = primitives;
    device.context = context;
    return Result{E00_OK};
  });
}

KxResult DevVec_SetPrimitives(DrawEnv* env, VectorDocumentCallback begin, VectorDocumentCallback end) {
  return withVector(env, [&](VectorDevice& device) {
    device.beginDocument = begin;
    device.endDocument = end;
    return Result{E00_OK};
  });
}

// Only stores the callback; DevVec_FreeDevice calls it with whatever context the device holds by
// then. Null turns the release off.
KxResult DevVec_SetFreeContextCB(DrawEnv* env, FreeContextCallback callback) {
  return withVector(env, [&](VectorDevice& device) {
    device.freeContext = callback;
    return Result{E00_OK};
  });
}

KxResult DevVec_SetBackgroundTransparency(DrawEnv* env, uint16_t transparency) {
  return withVector(env, [&](VectorDevice& device) {
    device.backgroundTransparency = transparency;
    return Result{E00_OK};
  });
}

KxResult DevVec_SetOutputFormat(DrawEnv* env, uint32_t format) {
  return withVector(env, [&](VectorDevice& device) {
    device.outputFormat = format;
    return Result{E00_OK};
  });
}

KxResult DevVec_SetSize(DrawEnv* env, int32_t width, int32_t height) {
  return withVector(env, [&](VectorDevice&) { return setDeviceSize(*env, width, height); });
}

KxResult DevVec_SetDrawRectangle(DrawEnv* env, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return withVector(env, [&](VectorDevice&) {
    // Widened before subtracting, since 2147483647 minus -1 does not fit 32 bits. Empty and
    // reversed rectangles are refused below, while a side of exactly KX_DEVICE_MAX_SIZE passes.
    const int64_t width = int64_t{right} - left;
    const int64_t height = int64_t{bottom} - top;
    // The 16.16 factors and the document's 16-bit size hold no larger one.
    if (width <= 0 || height <= 0 || width > KX_DEVICE_MAX_SIZE || height > KX_DEVICE_MAX_SIZE) {
      return Result{E00_FATAL_ERROR};
    }
    const Rect rect{left, top, right, bottom};
    DESetDestRect(env, &rect);
    return Result{E00_OK};
  });
}

KxResult DevVec_DrawBegin(DrawEnv* env) {
  return withVector(env, [&](VectorDevice& device) {
    // Forces the first font of the new drawing to be handed to the primitives, even when it equals
    // the last one of the previous drawing.
    device.sentFont.valid = false;
    device.lineColor = {0, 0, 0, 1};
    // The whole fill is replaced before its colour is set, so no hatch or opacity from the
    // previous drawing remains.
    device.fill = VectorFill{};
    device.fill.payload.solid = {1, 1, 1, 0};
    device.fill.opacity = 0;
    return Result{E00_OK};
  });
}

// Does not call `endDocument`; it only checks that the device is a vector one.
KxResult DevVec_DrawEnd(DrawEnv* env) {
  return withVector(env, [](VectorDevice&) { return Result{E00_OK}; });
}

KxResult DevVec_GenericFunction(DrawEnv* env, uint16_t, void*, void*, void*, void*) {
  return withVector(env, [](VectorDevice&) { return Result{E00_OK}; });
}
