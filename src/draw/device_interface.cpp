// The host's interface to all kinds of device.
#include "draw/env.h"
#include "draw/vector/device.h"
#include "graph/device_binding.h"
#include "kxsdk/bitmap_device.h"
#include "kxsdk/cairo_device.h"
#include "kxsdk/device.h"
#include "kxsdk/svg.h"
#include "kxsdk/vector_device.h"

using namespace kx;

namespace {

// What each kind does for one operation.
template <class Operation>
struct ByKind {
  Operation *bitmap, *cairo, *vector;  // Null: the kind lacks it.

  // `device` only selects the operation and is not handed to it. An operation that needs the
  // device gets it again among `args`, which is why most callers below name it twice. A null
  // device gives E00_INVALID_NULL_ARG, a kind without the operation E00_NOT_IMPLEMENTED.
  template <class... Args>
  Result call(const DrawEnv* device, Args... args) const {
    if (!device) return E00_INVALID_NULL_ARG;
    Operation* operation = of(device->kind);
    return operation ? operation(args...) : Result{E00_NOT_IMPLEMENTED};
  }

  Operation* of(DeviceKind kind) const {
    switch (kind) {
      case DeviceKind::bitmap: return bitmap;
      case DeviceKind::cairo: return cairo;
      case DeviceKind::vector: return vector;
      // DeviceKind::none ends here too, so that `call` answers E00_NOT_IMPLEMENTED for it.
      default: return nullptr;
    }
  }
};

// The operation's type is deduced from `bitmap` alone. The other two parameters take no part in
// the deduction, so that nullptr or the template `ignore` can be passed and converts to that type.
template <class Operation>
constexpr ByKind<Operation> byKind(Operation* bitmap, std::type_identity_t<Operation*> cairo,
                                   std::type_identity_t<Operation*> vector) {
  return {bitmap, cairo, vector};
}

template <class... Args>
Result ignore(Args...) {
  return E00_OK;
}

// The cairo and vector kinds accept the option and do nothing, so a host can set it without asking
// for the kind first. A null device is still an error.
Result setBitmapOption(Result (*set)(DrawEnv*, uint16_t), DrawEnv* device, uint16_t value) {
  return byKind(set, ignore, ignore).call(device, device, value);
}

// Gives the cairo procedure the uint16_t parameter of its bitmap counterpart, since byKind needs
// one function type for all three kinds.
Result setCairoTransparency(DrawEnv* device, uint16_t transparency) {
  return DevBmc_SetBackgroundTransparency(device, wrap16(transparency));
}

// The bitmap procedure takes the buffer itself and not the pointer to it, hence the dereference,
// which the null check has to precede.
Result exportBitmapInto(GraphPtr graph, DrawEnv* device, void** buffer, uint32_t* size) {
  return buffer ? DevBmp_ExportToPassedMemory(graph, device, *buffer, size) : Result{E00_INVALID_NULL_ARG};
}

// The handle owns the context until the device can free it: if no device can be made, the early
// return frees the context through the handle. Once the callback is set the device is the owner,
// so the handle must let go before it is destroyed, or the context would be freed twice.
DrawEnv* allocSvgDevice() {
  CHandle<void, svg_freeContext> context(svg_newContext());
  DrawEnv* device = context ? DevVec_AllocDevice(getSvgVectorDrawPrimitives(), context.get()) : nullptr;
  if (!device) return nullptr;
  DevVec_SetFreeContextCB(device, svg_freeContext);
  adoptSvgContext(device);
  static_cast<void>(context.release());
  return device;
}

}  // namespace

DrawEnv* kx_AllocDevice(uint32_t kind) {
  switch (kind) {
    case KX_DEVICE_BITMAP: return DevBmp_AllocDevice();
    case KX_DEVICE_CAIRO: return DevBmc_AllocDevice();
    // Starts without primitives or context; kx_SetDrawPrimitives supplies them later.
    case KX_DEVICE_VECTOR: return DevVec_AllocDevice(nullptr, nullptr);
    case KX_DEVICE_SVG: return allocSvgDevice();
    default: return nullptr;
  }
}

// Formats not named here get the cairo device; the bitmap device is never the default.
uint32_t kx_GetDefaultDeviceType(uint32_t format) {
  if (format == KX_OUTPUT_SVG || format == KX_OUTPUT_SVG_ALTERNATE) return KX_DEVICE_SVG;
  return format == KX_OUTPUT_HOST_VECTOR ? KX_DEVICE_VECTOR : KX_DEVICE_CAIRO;
}

KxResult kx_FreeDevice(DrawEnv* device) {
  return byKind(DevBmp_FreeDevice, DevBmc_FreeDevice, DevVec_FreeDevice).call(device, device);
}

KxResult kx_SetSize(DrawEnv* device, uint32_t width, uint32_t height) {
  // The 16.16 factors of the device could not hold a larger one.
  const bool fits = width <= KX_DEVICE_MAX_SIZE && height <= KX_DEVICE_MAX_SIZE;
  // A null device and the kind `none` are let through, so that they get their own errors from
  // `call`: an oversized request on a null device answers E00_INVALID_NULL_ARG, not
  // E00_FATAL_ERROR. A side of exactly KX_DEVICE_MAX_SIZE still fits.
  if (device && device->kind != DeviceKind::none && !fits) return E00_FATAL_ERROR;
  return byKind(DevBmp_SetSize, DevBmc_SetSize, DevVec_SetSize)
      .call(device, device, wrap32(width), wrap32(height));
}

KxResult kx_SetOutputFormat(DrawEnv* device, uint32_t format) {
  return byKind(DevBmp_SetOutputFormat, DevBmc_SetOutputFormat, DevVec_SetOutputFormat)
      .call(device, device, format);
}

KxResult kx_SetBackgroundTransparency(DrawEnv* device, uint32_t transparency) {
  return byKind(DevBmp_SetBackgroundTransparency, setCairoTransparency, DevVec_SetBackgroundTransparency)
      .call(device, device, wrap<uint16_t>(transparency));
}

KxResult kx_SetAntialiasing(DrawEnv* device, uint16_t antialias) {
  return setBitmapOption(DevBmp_SetAntialiasing, device, antialias);
}

KxResult kx_SetQuality(DrawEnv* device, uint16_t quality) {
  return setBitmapOption(DevBmp_SetQuality, device, quality);
}

KxResult kx_SetProgressiveFormat(DrawEnv* device, uint16_t progressive) {
  return setBitmapOption(DevBmp_SetProgressiveFormat, device, progressive);
}

KxResult kx_SetUseRGBpalette(DrawEnv* device, uint16_t trueColor) {
  return setBitmapOption(DevBmp_SetUseRGBpalette, device, trueColor);
}

KxResult kx_SetDrawPrimitives(DrawEnv* device, const VectorDrawPrimitives* primitives, void* context) {
  // The members left out are null, so the bitmap and cairo kinds answer E00_NOT_IMPLEMENTED.
  return ByKind<decltype(DevVec_SetDrawPrimitives)>{.vector = DevVec_SetDrawPrimitives}.call(
      device, device, primitives, context);
}

KxResult kx_BindDC(DrawEnv* device, void*, uint32_t) {
  // The handle and the number are dropped, and the operation takes no arguments at all. Cairo is
  // left null and answers E00_NOT_IMPLEMENTED, while the other two kinds report success.
  return ByKind<Result()>{.bitmap = ignore, .vector = ignore}.call(device);
}

KxResult kx_DrawBegin(DrawEnv* device) {
  return byKind(DevBmp_DrawBegin, DevBmc_DrawBegin, DevVec_DrawBegin).call(device, device);
}

KxResult kx_DrawEnd(DrawEnv* device) {
  return byKind(DevBmp_DrawEnd, DevBmc_DrawEnd, DevVec_DrawEnd).call(device, device);
}

KxResult kx_ExportToFile(GraphPtr graph, DrawEnv* device, const char* path) {
  KX_BIND_DEVICE(device, graph, KX_LAYER_GRAPH);
  return byKind(DevBmp_ExportToFile, DevBmc_ExportToFile, DevVec_ExportToFile)
      .call(device, graph, device, path);
}

KxResult kx_ExportToMemory(GraphPtr graph, DrawEnv* device, void** buffer, uint32_t* size) {
  KX_BIND_DEVICE(device, graph, KX_LAYER_GRAPH);
  return byKind(DevBmp_ExportToMemory, DevBmc_ExportToMemory, DevVec_ExportToMemory)
      .call(device, graph, device, buffer, size);
}

KxResult kx_ExportToPassedMemory(GraphPtr graph, DrawEnv* device, void** buffer, uint32_t* size) {
  KX_BIND_DEVICE(device, graph, KX_LAYER_GRAPH);
  // Only the bitmap kind can write into memory of the host's; the others answer
  // E00_NOT_IMPLEMENTED.
  return byKind(exportBitmapInto, nullptr, nullptr).call(device, graph, device, buffer, size);
}

KxResult kx_FreeMemory(DrawEnv* device, void* buffer) {
  // A one-call export has no device to name: its buffer is a bitmap device's.
  if (!device) return buffer ? DevBmp_FreeMemory(buffer) : Result{E00_INVALID_NULL_ARG};
  // Each kind has its own release procedure, so `device` must be of the kind that made the buffer.
  return byKind(DevBmp_FreeMemory, DevBmc_FreeMemory, DevVec_FreeMemory).call(device, buffer);
}

// Both arguments are ignored: the result is a bitmap device whatever is asked for.
DrawEnv* AllocDrawEnvPtr(uint32_t, uint16_t) { return DevBmp_AllocDevice(); }
// Goes to the bitmap procedure without looking at the kind, so it pairs with AllocDrawEnvPtr;
// devices of other kinds go to kx_FreeDevice.
KxResult FreeDrawEnvPtr(DrawEnv* device) { return DevBmp_FreeDevice(device); }
