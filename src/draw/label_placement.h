// The placement that goes with a label to the device: where it is turned and the box it may fill.
#pragma once

#include <cstdlib>

#include "kxsdk/device_procs.h"
#include "kxsdk/drawing.h"
#include "runtime/geometry/shapes.h"
#include "runtime/memory.h"
#include "runtime/numeric.h"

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

// Whether two labels' virtual boxes (y upward) cover one another; boxes that only touch do not.
constexpr bool labelsCover(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

// The labels shown so far, among which a label that would cover one gives way. A label is judged by the
// band that the digits and capitals of its line ink about the middle of its box, from its font's height
// alone: three quarters of the height high and six tenths of it wide for each character. So the leading
// above and below a line, which neighbours may share, stays out, and so does each device's own measure of
// the text, which would make one device leave out a label that another shows.
class ShownLabels {
 public:
  // Whether the label of font height `em` (virtual units) in `box` covers none shown so far; when it does
  // not, it is shown from now on.
  bool take(const Box& box, const char* text, int32_t em) {
    int32_t characters = 0;
    for (const char* c = text; c && *c; ++c) characters += (static_cast<unsigned char>(*c) & 0xC0) != 0x80;
    em = std::abs(em);
    const int32_t x = (int32_t{box.left} + box.right) / 2, y = (int32_t{box.top} + box.bottom) / 2;
    const int32_t halfWidth = characters * em * 3 / 10, halfHeight = em * 3 / 8;
    const Box inked{saturate<int16_t>(x - halfWidth), saturate<int16_t>(y + halfHeight),
                    saturate<int16_t>(x + halfWidth), saturate<int16_t>(y - halfHeight)};
    for (const Box& shown : shown_)
      if (labelsCover(inked, shown)) return false;
    shown_.push_back(inked);
    return true;
  }

 private:
  Vector<Box> shown_;
};

}  // namespace kx
