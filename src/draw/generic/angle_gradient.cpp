/*
 * Works out the end points of a gradient line across a box. The shorter overload takes the extent
 * from the box's edges and calls the longer one, which returns an edge of the box for an axis
 * angle and otherwise projects from the corner that the angle's quadrant picks.
 */
#include "draw/generic/angle_gradient.h"

#include <cmath>

namespace kx {
namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

}  // namespace

GradientLine angleGradientLine(double angle, const fRect& box) {
  return angleGradientLine(angle, box, box.right - box.left, box.bottom - box.top);
}

GradientLine angleGradientLine(double angle, const fRect& box, double width, double height) {
  // The four axis angles are exact; 360 is not one of them.
  if (angle == 0) return {{box.left, box.bottom}, {box.right, box.bottom}};
  if (angle == 90) return {{box.left, box.bottom}, {box.left, box.top}};
  if (angle == 180) return {{box.right, box.bottom}, {box.left, box.bottom}};
  if (angle == 270) return {{box.left, box.top}, {box.left, box.bottom}};
  const double t = std::fabs(std::tan(std::fmod(angle, 180.0) / kDegreesPerRadian));
  // At 45 degrees over 100 by 50, t is 1 and d and e are both 75, so the line ends 25 above the
  // box.
  const double d = (height * t + width) / (t * t + 1);
  const double e = t * d;
  if (angle < 90) return {{box.left, box.bottom}, {box.left + d, box.bottom - e}};
  if (angle < 180) return {{box.right, box.bottom}, {box.right - d, box.bottom - e}};
  if (angle < 270) return {{box.right, box.top}, {box.right - d, box.top + e}};
  return {{box.left, box.top}, {box.left + d, box.top + e}};
}

}  // namespace kx
