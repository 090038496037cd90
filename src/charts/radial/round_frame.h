// The round frame of radar and polar charts: the plot circle, the angle of a position on an angular axis
// (1024 units to the turn) and the points on the circle or on the straight edges between the spokes. The
// angular and radial axes, both chart drawers and all their position callbacks share it.
#pragma once

#include <cstdint>

#include "axes/axis_space.h"
#include "graph/graph.h"
#include "kxsdk/base.h"
#include "kxsdk/geometry.h"

namespace kx {

inline constexpr int32_t kTurn = 1024;     // Units of a position on an angular axis.
inline constexpr int32_t kRadius = 32767;  // Units of a position on the radial axis.

struct RoundFrame {
  Box circle{};  // The plot frame shrunk to a circle, y upwards.
  int32_t cx = 0, cy = 0, rx = 0, ry = 0;
  int16_t start = 0;  // In turn units.
  bool clockwise = false;
  int spokes = 0;  // Of the straight edges; fewer than three means none.
};

// The start angle in turn units.
int16_t StartTurn(int16_t degrees);

// From the circle itself (already square on the device).
RoundFrame FrameOfCircle(const Box& circle, int16_t start, bool clockwise, int spokes);
// From a plot frame, which is first made round on the device, and the graph's start angle and direction.
RoundFrame FrameOfPlot(const DrawEnv* env, const Graph& graph, const Box& plot, int spokes);
// From an axis space that the drawer filled.
RoundFrame FrameOfSpace(const AxisSpace& space);

// The position p (turn units from the start) in one turn, 0..1023, counted counter-clockwise from 3 o'clock.
int32_t TurnOf(const RoundFrame& f, double p);
// In radians, 0..2pi.
double ThetaOf(const RoundFrame& f, double p);
// Whole degrees 0..359 of an angle in radians.
int16_t DegreesOf(double theta);

// The point on the rim at `degrees`, relative to the centre.
Point RimOffset(const RoundFrame& f, int32_t degrees);
// The point at `fraction` of the radii along `degrees`.
Point16 PointAt(const RoundFrame& f, int32_t degrees, double fraction);

// A value's point: `along` on the angular axis and `r` (0..32767) on the radial one. `straight` puts it on
// the straight edge between the spokes.
Point16 PlacePolar(const RoundFrame& f, int32_t along, double r, bool straight);

// The factor that brings a radius at `degreesPastStart` onto the straight edge between two spokes: 1 on the
// spokes and with fewer than three of them.
double StraightEdgeFactor(int spokes, double degreesPastStart);

}  // namespace kx
