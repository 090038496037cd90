// What the arc rasterisers are asked to draw. Sizes are canvas pixels; angles are whole degrees,
// counter-clockwise from three o'clock.
#pragma once

#include "kxsdk/base.h"
#include "runtime/geometry/shapes.h"

namespace kx {

// Twice what 16-bit radii give. Nothing larger is drawn, which keeps every sum of coordinates within an int.
inline constexpr int kMaxArcSize = 1 << 17;
inline constexpr int kMaxArcCentre = 1 << 30;

// The same direction in 0..359.
constexpr int normalAngle(int angle) { return (angle % kFullTurn + kFullTurn) % kFullTurn; }

// An odd size is drawn as the next even one.
constexpr int evenSize(int size) { return size < kMaxArcSize ? size + (size & 1) : size; }

constexpr bool isWithin(int value, int limit) { return -limit <= value && value <= limit; }

struct pxEllipse {
  int cx = 0, cy = 0;
  int width = 0, height = 0;

  constexpr pxEllipse resized(int newWidth, int newHeight) const { return {cx, cy, newWidth, newHeight}; }
  constexpr pxEllipse evened() const { return resized(evenSize(width), evenSize(height)); }
  constexpr bool isDrawable() const {
    return width > 0 && width <= kMaxArcSize && height > 0 && height <= kMaxArcSize &&
           isWithin(cx, kMaxArcCentre) && isWithin(cy, kMaxArcCentre);
  }
};

// An ellipse with a concentric hole. The hole counts when it is at least 2 by 2 and smaller than the ellipse.
struct pxRing {
  pxEllipse outer;
  int innerWidth = 0, innerHeight = 0;

  constexpr pxEllipse hole() const { return outer.resized(innerWidth, innerHeight); }
  constexpr pxRing evened() const { return {outer.evened(), evenSize(innerWidth), evenSize(innerHeight)}; }
  constexpr bool hasHole() const {
    return innerWidth > 1 && innerWidth < outer.width && innerHeight > 1 && innerHeight < outer.height;
  }
};

// Counter-clockwise from start to end.
struct pxAngles {
  int start = 0, end = kFullTurn;

  constexpr int64_t sweep() const { return int64_t{end} - start; }
  constexpr bool isEmpty() const { return sweep() == 0 || sweep() == -kFullTurn; }
  constexpr bool isWholeTurn() const { return sweep() >= kFullTurn; }
  constexpr pxAngles normalised() const { return {normalAngle(start), normalAngle(end)}; }
};

// How far the far copy of a shape lies to the right of the near one, and how far below it.
struct pxDepth {
  int dx = 0, dy = 0;

  constexpr int up() const { return -dy; }
  constexpr bool isDrawable() const {
    return (dx != 0 || dy != 0) && isWithin(dx, kMaxArcSize) && isWithin(dy, kMaxArcSize);
  }
};

// Where the ray at the angle meets the ellipse, from its centre and with y upwards.
fPoint2D pxEllipsePointAt(int width, int height, int angle);

// The same with y downwards, and on an ellipse one pixel smaller once both sizes exceed 10.
fPoint2D pxEllipseRayPoint(int width, int height, int angle);

// The canvas pixels that a slice can touch, edges included.
Rect pxArcBounds(const pxEllipse& ellipse, pxAngles angles);
// Those of a slice of the ring: the arc of its rim and, when it has a hole, the arc of the hole's rim in
// place of the centre, which the slice then does not reach.
Rect pxSliceBounds(const pxRing& ring, pxAngles angles);

// The canvas pixels that an arc of the rim and its far copy can touch, edges included.
Rect pxArcBoundsDepth(const pxEllipse& ellipse, pxAngles angles, pxDepth depth);

}  // namespace kx
