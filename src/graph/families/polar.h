// The settings of polar and radar charts.
#pragma once

#include <cstdint>

namespace kx {

struct PolarLook {
  uint16_t stored[9] = {1, 1, 1, 1, 0, 2, 4, 3, 2};
  int16_t ringCount = 3;  // this and the next are for DoPolarAxis alone
  int16_t spokeStepDegrees = 45;
  int16_t nStartAngle = 90;  // of the first spoke, counter-clockwise from 3 o'clock
  uint16_t bPolyGrid = 0;    // frame, grid and user lines are polygons, not circles
  uint16_t bClockwise = 1;
  uint16_t bCurvedRadarLines = 0;   // with a circular grid
  uint16_t bRadialLabelColumn = 0;  // radial labels stand in a column at the left, with coarse steps
  uint16_t nAngularMinorInset = 0;  // radial steps by which logarithmic minor spokes stop short of the centre
};

}  // namespace kx
