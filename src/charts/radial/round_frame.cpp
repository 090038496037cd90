/*
 * Converts positions on the angular and radial axes into points on the plot circle. A frame holds
 * the centre, radii, start and direction; TurnOf applies the last two to a position, DegreesOf
 * rounds the result to whole degrees, and PointAt scales the rim offset at that angle. PlacePolar
 * runs the whole chain and can pull the radius in to a straight edge first. ThetaOf stops before
 * the rounding to degrees, so it keeps the finer step of the turn units.
 */
#include "charts/radial/round_frame.h"

#include <cmath>
#include <numbers>

#include "kxsdk/drawing.h"
#include "kxsdk/slices.h"
#include "runtime/numeric.h"

namespace kx {

namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;

// The remainder takes the sign of the dividend, so a negative one needs a full turn added: -256
// becomes 768.
int32_t wrapTurn(int64_t a) {
  const int64_t r = a % kTurn;
  return static_cast<int32_t>(r < 0 ? r + kTurn : r);
}
}  // namespace

int16_t StartTurn(int16_t degrees) {
  // Reduced to one turn first, so that any start angle lands where its direction points.
  int32_t d = degrees % 360;
  if (d < 0) d += 360;
  // The fraction of a unit is dropped: -90 degrees becomes 270 and then 768, while 100 degrees
  // gives 284.
  return static_cast<int16_t>(std::trunc(d / 360.0 * kTurn));
}

RoundFrame FrameOfCircle(const Box& circle, int16_t start, bool clockwise, int spokes) {
  RoundFrame f;
  f.circle = circle;
  f.cx = (circle.left + circle.right) / 2;
  f.cy = (circle.top + circle.bottom) / 2;
  f.rx = (circle.right - circle.left) / 2;
  // With y upwards top is the larger edge, so this order keeps the radius positive.
  f.ry = (circle.top - circle.bottom) / 2;
  f.start = start;
  f.clockwise = clockwise;
  f.spokes = spokes;
  return f;
}

RoundFrame FrameOfPlot(const DrawEnv* env, const Graph& graph, const Box& plot, int spokes) {
  return FrameOfCircle(PerfectCircle(env, plot), StartTurn(graph.look.polar.nStartAngle),
                       graph.look.polar.bClockwise != 0, spokes);
}

RoundFrame FrameOfSpace(const AxisSpace& space) {
  return FrameOfCircle(space.plotBox, space.startAngle, space.clockwise != 0, space.spokeCount);
}

int32_t TurnOf(const RoundFrame& f, double p) {
  const int64_t pos = static_cast<int64_t>(std::trunc(p));
  // Clockwise positions run against the counter-clockwise count: with start 256, position 300
  // gives -44, which wraps to 980.
  return wrapTurn(f.clockwise ? f.start - pos : pos + f.start);
}

double ThetaOf(const RoundFrame& f, double p) { return TurnOf(f, p) / double(kTurn) * kTwoPi; }

int16_t DegreesOf(double theta) {
  // Rounding can reach a full turn, so the remainder comes after it: 359.65 degrees rounds to 360
  // and becomes 0.
  int32_t d = static_cast<int32_t>(std::trunc(theta * 360.0 / kTwoPi + 0.5)) % 360;
  return static_cast<int16_t>(d < 0 ? d + 360 : d);
}

Point RimOffset(const RoundFrame& f, int32_t degrees) {
  Point e{};
  int32_t d = degrees % 360;
  if (d < 0) d += 360;
  // The radii are narrowed by saturation, so an oversized one stops at the 16-bit limit instead of
  // wrapping.
  FindPtFromAngle(static_cast<int16_t>(d), saturate<int16_t>(f.rx), saturate<int16_t>(f.ry), &e);
  return e;
}

Point16 PointAt(const RoundFrame& f, int32_t degrees, double fraction) {
  const Point e = RimOffset(f, degrees);
  return {saturate<int16_t>(f.cx + std::trunc(fraction * e.x)),
          saturate<int16_t>(f.cy + std::trunc(fraction * e.y))};
}

double StraightEdgeFactor(int spokes, double degreesPastStart) {
  if (spokes < 3) return 1.0;
  const double w = 360.0 / spokes;
  double phi = std::fmod(degreesPastStart, w);
  if (phi < 0) phi += w;
  const double half = w / 2 * std::numbers::pi / 180;
  // The ratio of the distance from the centre to the edge's middle and the cosine of the angle
  // from that middle. With 4 spokes, 45 degrees past a spoke gives cos 45 / cos 0, about 0.707; on
  // the spoke both cosines are equal and the factor is 1.
  return std::cos(half) / std::cos(std::fabs(w / 2 - phi) * std::numbers::pi / 180);
}

Point16 PlacePolar(const RoundFrame& f, int32_t along, double r, bool straight) {
  const int32_t a = TurnOf(f, along);
  const int32_t degrees = DegreesOf(a / double(kTurn) * kTwoPi);
  if (straight) {
    // The spokes stand at whole fractions of the turn from the start, whichever the direction.
    r = std::trunc(r * StraightEdgeFactor(f.spokes, along / double(kTurn) * 360.0));
  }
  return PointAt(f, degrees, r / kRadius);
}

}  // namespace kx
