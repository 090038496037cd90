// The hit tests learn here how a device fills its shapes.
#include "graph/detection/device_ink.h"

#include "draw/env.h"

namespace kx {

DeviceInk inkOf(const DrawEnv* env) {
  if (!env || env->kind != DeviceKind::bitmap) return DeviceInk::exact;
  return env->isAntialiasedBitmap() ? DeviceInk::smooth : DeviceInk::pixels;
}

}  // namespace kx
