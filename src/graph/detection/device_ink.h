// How a device fills what it draws, for hit tests that answer for the pixels it shows; the device defines it.
#pragma once

#include "kxsdk/base.h"

namespace kx {

enum class DeviceInk {
  exact,   // the shapes as recorded, their edges smoothed
  pixels,  // the bitmap device's whole pixels, each corner of a polygon on its pixel
  smooth,  // the bitmap device with smooth edges
};

DeviceInk inkOf(const DrawEnv* env);

// The width in virtual units that the device strokes a line of `width` with.
int32_t strokedLineWidth(const DrawEnv* env, int32_t width);

}  // namespace kx
