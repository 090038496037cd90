// The placement that goes with a label to the device: where it is turned and the box it may fill.
#pragma once

#include "kxsdk/device_procs.h"
#include "kxsdk/drawing.h"
#include "runtime/geometry/shapes.h"

namespace kx {

// Every byte is set, since the record travels to hosts as detection data.
constexpr LabelPlacement labelPlacement(Point anchor, const Rect& deviceBox, uint16_t wrap) {
  return {.anchor = anchor, .box = deviceBox, .wrap = wrap, .unused = 0};
}

// A label in a virtual box, turned about the box's top-left corner.
inline LabelPlacement labelPlacementFor(DrawEnv* env, const Box& virtualBox, uint16_t wrap) {
  Rect deviceBox = toRect(virtualBox);
  vdRect(env, &deviceBox);
  return labelPlacement({deviceBox.left, deviceBox.top}, deviceBox, wrap);
}

}  // namespace kx
