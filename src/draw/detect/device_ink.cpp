// The hit tests learn here how a device fills its shapes and strokes its lines.
#include "graph/detection/device_ink.h"

#include "draw/env.h"

namespace kx {

DeviceInk inkOf(const DrawEnv* env) {
  if (!env || env->kind != DeviceKind::bitmap) return DeviceInk::exact;
  return env->isAntialiasedBitmap() ? DeviceInk::smooth : DeviceInk::pixels;
}

int32_t strokedLineWidth(const DrawEnv* env, int32_t width) {
  return width == 0 && env && env->kind == DeviceKind::vector ? kVectorZeroLineWidth : width;
}

}  // namespace kx
