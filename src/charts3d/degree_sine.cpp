// Sines and cosines of degrees. Whole degrees come from a table, so that sin 90 is exactly 1 and cos 90
// exactly 0, and a quarter turn of the view leaves no crumbs in the matrix.
#include <array>
#include <cmath>
#include <cstdint>

#include "charts3d/transform.h"
#include "kxsdk/library.h"

namespace kx {
namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;

// Built when the library is loaded, before any thread can draw, and never written again.
const std::array<double, 91> gSines = [] {
  std::array<double, 91> sines{};
  for (int i = 0; i <= 90; ++i) sines[i] = std::sin(i * kRadiansPerDegree);
  return sines;
}();

bool wholeDegree(double angle) {
  if (!(std::fabs(angle) < 32768)) return false;
  return static_cast<double>(static_cast<int16_t>(static_cast<int32_t>(angle))) == angle;
}

int normalised(double angle) {
  int a = static_cast<int16_t>(static_cast<int32_t>(angle));
  while (a < 0) a += 360;
  while (a > 360) a -= 360;
  return a;
}

}  // namespace

double SinDegrees(double angle) {
  if (!wholeDegree(angle)) return std::sin(angle * kRadiansPerDegree);
  const int a = normalised(angle);
  switch (a / 90) {
    case 0: return gSines[a];
    case 1: return gSines[180 - a];
    case 2: return -gSines[a - 180];
    default: return -gSines[360 - a];
  }
}

double CosDegrees(double angle) {
  if (!wholeDegree(angle)) return std::cos(angle * kRadiansPerDegree);
  const int a = normalised(angle);
  switch (a / 90) {
    case 0: return gSines[90 - a];
    case 1: return -gSines[90 - (180 - a)];
    case 2: return -gSines[90 - (a - 180)];
    default: return gSines[90 - (360 - a)];
  }
}

}  // namespace kx

// The table is a constant of the library; start-up and shut-down have nothing left to build or free.
KxResult InitRotation() { return E00_OK; }
KxResult FreeRotation() { return E00_OK; }
