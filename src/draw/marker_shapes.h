// The outlines of the marker shapes that are plain polygons, as one table.
//
// A vertex (a, b) stands for the point cx + a hw, cy + b hh of the marker's box, with a and b in sixtieths:
// 60 is a box edge, 30 a half, 20 a third, 15 a quarter, 12 a fifth, and 45, 40, 48 and 36 are a quarter, a
// third, a fifth and two fifths in from an edge. The two decimal stars give hundredths of the half size.
#pragma once

#include <cstdint>
#include <span>

#include "kxsdk/base.h"

namespace kx {

// The box that DrawMarker draws a marker in: the given box moved to where its corner lands on the device,
// its size kept.
Box landedMarkerBox(const DrawEnv* env, const Box& given);

struct MarkerVertex {
  int8_t a, b;
};

struct MarkerOutline {
  std::span<const MarkerVertex> vertices;
  bool hundredths = false;  // a and b are hundredths of the half size, taken from the centre
};

// The outline of a polygon shape, or an empty one for a shape that is drawn otherwise.
MarkerOutline markerOutline(int shape);

}  // namespace kx
