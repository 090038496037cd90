// Widths and heights converted between virtual units, device units and points.
#include <cmath>
#include <cstdlib>

#include "kxsdk/geometry.h"
#include "runtime/geometry/shapes.h"
#include "runtime/geometry/viewport.h"

using namespace kx;

namespace {

constexpr double kVirtualSpan = 2 * kPageEdge;
constexpr double kPointsPerInch = 72;
constexpr double kDocumentUnitsPerInch = 2540;  // hundredths of a millimetre

// The answer takes its sign from the size alone, whichever way the factor's axis runs. A size of
// 100 by a factor of 0.5, which is 32768 in 16.16, makes 3276800 and rounds to 50. The factor is
// widened before abs, since the least 32-bit value has no positive counterpart.
int16_t scaled(int16_t size, Fixed factor) { return roundFixed(wrap32(size * std::abs(int64_t{factor}))); }
double scaled(double size, Fixed factor) { return size * std::fabs(factor) / kFixedOne; }

// What a viewport says about one axis. All of it is 0 for a missing environment, and so is every answer.
struct AxisScale {
  Fixed toDeviceFactor = 0;
  Fixed toVirtualFactor = 0;
  int32_t virtualExtent = 0;
  int32_t deviceExtent = 0;
  // The length in points that the whole virtual span stands for.
  uint16_t measurement = 0;

  template <class Size>
  Size toDevice(Size size) const {
    return scaled(size, toDeviceFactor);
  }

  // More than the device's extent would overflow the 16.16 product.
  template <class Size>
  Size toVirtual(Size size) const {
    if (size > deviceExtent) return static_cast<Size>(virtualExtent);
    // An int16_t is negated as an int, so -32768 is caught here as well.
    if (-size > deviceExtent) return static_cast<Size>(wrappingSubtract(0, virtualExtent));
    return scaled(size, toVirtualFactor);
  }

  // With a measurement of 720, 72 points are a tenth of the virtual span. A measurement of 0 must
  // be caught before the division.
  int32_t pointsToVirtual(int16_t points) const {
    return measurement == 0 ? 0 : roundTo<int32_t>(points * (kVirtualSpan / measurement));
  }
  int32_t virtualToPoints(int16_t size) const {
    return measurement == 0 ? 0 : roundTo<int32_t>(size / (kVirtualSpan / measurement));
  }
};

AxisScale horizontal(const DrawEnv* env) {
  if (!env) return {};
  const Viewport& view = *viewportOf(env);
  // In the order of AxisScale's fields: the factor to the device first, then the one back.
  return {view.vdx, view.dvx, widthOf(view.virtualRect), widthOf(view.destRect), view.measurementWidth};
}

AxisScale vertical(const DrawEnv* env) {
  if (!env) return {};
  const Viewport& view = *viewportOf(env);
  return {view.vdy, view.dvy, heightOf(view.virtualRect), heightOf(view.destRect), view.measurementHeight};
}

using Space = Rect Viewport::*;
// As member pointers the two spaces can change places, so that one scaleSize serves both
// directions.
constexpr Space kVirtual = &Viewport::virtualRect;
constexpr Space kDevice = &Viewport::destRect;

// Scales by the ratio of the two extents instead of the viewport's factors, and without the limit
// that toVirtual sets: 320 on a device 640 wide with a virtual width of 32000 gives 16000.
// ScalePoint deals with a null size and answers 0 where an extent is 0.
void scaleSize(const DrawEnv* env, Point* size, Space from, Space to) {
  if (!env) return;
  const Viewport& view = *viewportOf(env);
  const Point numerator{widthOf(view.*to), heightOf(view.*to)};
  const Point denominator{widthOf(view.*from), heightOf(view.*from)};
  ScalePoint(size, &numerator, &denominator);
}

// Without an environment the size comes back unchanged.
void scaleSize(const DrawEnv* env, Point2D* size, Space from, Space to) {
  if (!size) return;
  Point wide = toPoint(*size);
  scaleSize(env, &wide, from, to);
  *size = toPoint16(wide);
}

// Negative when top is the lesser y. The environment must not be null. The edges become doubles
// before the subtraction, which therefore cannot overflow.
double signedVirtualHeight(const DrawEnv* env) {
  const fRect rect = toRealRect(viewportOf(env)->virtualRect);
  return rect.top - rect.bottom;
}

}  // namespace

int16_t vdScaleWidth(const DrawEnv* env, int16_t width) { return horizontal(env).toDevice(width); }
int16_t vdScaleHeight(const DrawEnv* env, int16_t height) { return vertical(env).toDevice(height); }
int16_t dvScaleWidth(const DrawEnv* env, int16_t width) { return horizontal(env).toVirtual(width); }
int16_t dvScaleHeight(const DrawEnv* env, int16_t height) { return vertical(env).toVirtual(height); }

// The type is named because the int16_t argument alone would pick the overload that rounds; this
// way the fraction is kept.
double vdfScaleWidth(const DrawEnv* env, int16_t width) { return horizontal(env).toDevice<double>(width); }
double vdfScaleHeight(const DrawEnv* env, int16_t height) { return vertical(env).toDevice<double>(height); }
double dvfScaleWidth(const DrawEnv* env, double width) { return horizontal(env).toVirtual(width); }
double dvfScaleHeight(const DrawEnv* env, double height) { return vertical(env).toVirtual(height); }

void vdScalePoint(const DrawEnv* env, Point* size) { scaleSize(env, size, kVirtual, kDevice); }
void dvScalePoint(const DrawEnv* env, Point* size) { scaleSize(env, size, kDevice, kVirtual); }
void vdScalePoint2D(const DrawEnv* env, Point2D* size) { scaleSize(env, size, kVirtual, kDevice); }
void dvScalePoint2D(const DrawEnv* env, Point2D* size) { scaleSize(env, size, kDevice, kVirtual); }

int32_t pvScaleWidth(const DrawEnv* env, int16_t points) { return horizontal(env).pointsToVirtual(points); }
int32_t pvScaleHeight(const DrawEnv* env, int16_t points) { return vertical(env).pointsToVirtual(points); }
int32_t vpScaleWidth(const DrawEnv* env, int16_t width) { return horizontal(env).virtualToPoints(width); }
int32_t vpScaleHeight(const DrawEnv* env, int16_t height) { return vertical(env).virtualToPoints(height); }

// Turns points into hundredths of a millimetre and takes the same share of the virtual height as
// that is of documentHeight, which is in the same unit. With a documentHeight of 2540 and a
// virtual height of 30000, 12 points give 5000. The sign is dropped, so it does not matter which
// way the virtual y runs.
void ConvertPointSizeToVirtual(const DrawEnv* env, int16_t* size, double documentHeight) {
  if (!env || !size) return;
  const double units =
      kDocumentUnitsPerInch * *size * signedVirtualHeight(env) / (documentHeight * kPointsPerInch);
  *size = truncate16(std::fabs(units));
}

// The same proportion solved for the points: with those heights 5000 gives 12 again.
void ConvertVirtualToPointSize(const DrawEnv* env, int16_t* size, double documentHeight) {
  if (!env || !size) return;
  const double points =
      documentHeight * *size * kPointsPerInch / (signedVirtualHeight(env) * kDocumentUnitsPerInch);
  // Rounds to the nearest whole number, an exact half going down: 12.5 gives 12, 12.6 gives 13.
  const double whole = std::floor(points);
  *size = truncate16(points - whole > 0.5 ? whole + 1 : whole);
}

// Drops the signs and scales nothing; either pointer may be null.
void ConvertSizetoDevice(const DrawEnv*, int32_t* width, int32_t* height) {
  if (width) *width = distanceBetween(*width, 0);
  if (height) *height = distanceBetween(*height, 0);
}
