// The mapping between virtual units (y upwards) and the units of a device (y downwards).
#pragma once

#include <cstdint>

#include "kxsdk/base.h"
#include "runtime/geometry/shapes.h"
#include "runtime/numeric.h"

namespace kx {

// To the nearest integer, halves away from zero, wrapping to 16 bits.
constexpr int16_t roundFixed(Fixed value) {
  return wrap16((int64_t{value} + kFixedOne / 2 - (value < 0)) >> 16);
}

// Added to a device coordinate, it names the centre of that pixel: a pixel covers from its point to the
// next, as the cairo device and the SVG picture address them.
inline constexpr double kPixelCentre = 0.5;

// One axis, in one direction. The integer form wraps at 32 bits and rounds; the real form is exact.
struct AxisMapping {
  int32_t fromOrigin;
  Fixed factor;
  int32_t toOrigin;

  constexpr int32_t operator()(int32_t value) const {
    return place(wrap32((int64_t{value} - fromOrigin) * factor));
  }
  constexpr double operator()(double value) const { return fixedOffset(value) / kFixedOne + toOrigin; }
  // The exact inverse of the unrounded conversion: the value that the conversion takes to `place`.
  constexpr double inverse(double place) const {
    return (place - toOrigin) * kFixedOne / factor + fromOrigin;
  }

  // The two halves of the conversion: to a 16.16 offset from the target's origin, and from there on.
  constexpr double fixedOffset(double value) const { return (value - fromOrigin) * factor; }
  constexpr int32_t place(Fixed offset) const { return wrap32(int64_t{roundFixed(offset)} + toOrigin); }
};

// Both axes, in one direction: `env.toDevice()(point)`. Take it once before a loop.
struct Mapping {
  AxisMapping x, y;

  constexpr Point operator()(Point point) const { return {x(point.x), y(point.y)}; }
  constexpr Point16 operator()(Point16 point) const { return {wrap16(x(point.x)), wrap16(y(point.y))}; }
  constexpr fPoint2D operator()(fPoint2D point) const { return {x(point.x), y(point.y)}; }
  constexpr Rect operator()(const Rect& r) const { return {x(r.left), y(r.top), x(r.right), y(r.bottom)}; }
  constexpr fRect operator()(const fRect& r) const { return {x(r.left), y(r.top), x(r.right), y(r.bottom)}; }
  constexpr fPoint2D inverse(fPoint2D place) const { return {x.inverse(place.x), y.inverse(place.y)}; }
};

// The first base of DrawEnv. Extents must stay below 32768 for the factors to mean anything.
struct Viewport {
  Rect virtualRect{-kPageEdge, kPageEdge, kPageEdge, -kPageEdge};
  Rect destRect{0, 0, 16, 16};
  uint16_t measurementWidth = 0;  // the page in points; 0 until the host sets it
  uint16_t measurementHeight = 0;
  Fixed vdx = 0, vdy = 0;  // virtual to device
  Fixed dvx = 0, dvy = 0;  // device to virtual

  constexpr Viewport() { updateScaleFactors(); }

  // Call it after changing either rectangle.
  constexpr void updateScaleFactors() {
    const int64_t virtualWidth = int64_t{virtualRect.right} - virtualRect.left;
    const int64_t virtualHeight = int64_t{virtualRect.bottom} - virtualRect.top;
    const int64_t destWidth = int64_t{destRect.right} - destRect.left;
    const int64_t destHeight = int64_t{destRect.bottom} - destRect.top;
    vdx = ratio(destWidth, virtualWidth);
    vdy = ratio(destHeight, virtualHeight);
    dvx = ratio(virtualWidth, destWidth);
    dvy = ratio(virtualHeight, destHeight);
  }

  constexpr Mapping toDevice() const {
    return {{virtualRect.left, vdx, destRect.left}, {virtualRect.top, vdy, destRect.top}};
  }
  constexpr Mapping toVirtual() const {
    return {{destRect.left, dvx, virtualRect.left}, {destRect.top, dvy, virtualRect.top}};
  }

 private:
  static constexpr Fixed ratio(int64_t to, int64_t from) {
    return from == 0 ? 0 : wrap32(wrap32(to * kFixedOne) / from);
  }
};

// DrawEnv is defined in a row above. It has no virtual functions and Viewport is its first base, so the two
// share an address.
inline const Viewport* viewportOf(const DrawEnv* env) { return reinterpret_cast<const Viewport*>(env); }

}  // namespace kx
