// The hit tests learn here how a device fills its shapes and strokes its lines.
#include "graph/detection/device_ink.h"

#include <algorithm>
#include <cmath>

#include "draw/env.h"
#include "graph/instances.h"
#include "kxsdk/geometry.h"
#include "runtime/numeric.h"

namespace kx {

DeviceInk inkOf(const DrawEnv* env) {
  if (!env || env->kind != DeviceKind::bitmap) return DeviceInk::exact;
  return env->isAntialiasedBitmap() ? DeviceInk::smooth : DeviceInk::pixels;
}

int32_t strokedLineWidth(const DrawEnv* env, int32_t width) {
  return width == 0 && env && env->kind == DeviceKind::vector ? kVectorZeroLineWidth : width;
}

double pixelMiddleOffset(const DrawEnv* env, const LineInst* line) {
  constexpr double kHalfPixel = 0.5;
  if (!env || env->kind != DeviceKind::vector) return 0;
  if (!isVisible(line)) return kHalfPixel;
  // As the device strokes it: a width of 0 at its own width, no line thinner than a pixel, and the outline
  // to whole pixels.
  const double width = std::max(1.0, vdfScaleHeight(env, wrap16(strokedLineWidth(env, line->width))));
  return std::fmod(std::floor(width + kHalfPixel), 2) == 1 ? 0 : kHalfPixel;
}

}  // namespace kx
