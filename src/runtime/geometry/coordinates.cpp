// Positions converted between virtual and device units.
#include <cmath>

#include "kxsdk/geometry.h"
#include "runtime/geometry/poly_block.h"
#include "runtime/geometry/viewport.h"

using namespace kx;

namespace {

template <class Shape>
void convert(Shape& shape, const Mapping& mapping) {
  shape = mapping(shape);
}

// Being no template, this overload wins for a PolyBlock, while the points inside it go to the
// template above. The bounds take the same mapping, so that they stay in step with the points.
void convert(PolyBlock& polygon, const Mapping& mapping) {
  for (Point& point : pointsOf(polygon)) convert(point, mapping);
  convert(polygon.bounds, mapping);
}

template <class Shape>
void convertToDevice(const DrawEnv* env, Shape* shape) {
  // A null environment or shape leaves everything untouched, and the viewport is then not looked
  // up.
  if (env && shape) convert(*shape, viewportOf(env)->toDevice());
}

template <class Shape>
void convertToVirtual(const DrawEnv* env, Shape* shape) {
  if (env && shape) convert(*shape, viewportOf(env)->toVirtual());
}

}  // namespace

int16_t FixedRound(int32_t value) { return roundFixed(value); }

void vdPoint(const DrawEnv* env, Point* point) { convertToDevice(env, point); }
void dvPoint(const DrawEnv* env, Point* point) { convertToVirtual(env, point); }
void vdPoint16(const DrawEnv* env, Point16* point) { convertToDevice(env, point); }
void dvPoint16(const DrawEnv* env, Point16* point) { convertToVirtual(env, point); }
void vdPoint2D(const DrawEnv* env, Point2D* point) { convertToDevice(env, point); }
void dvPoint2D(const DrawEnv* env, Point2D* point) { convertToVirtual(env, point); }
void vdRect(const DrawEnv* env, Rect* rect) { convertToDevice(env, rect); }
void dvRect(const DrawEnv* env, Rect* rect) { convertToVirtual(env, rect); }
void vdPoly(const DrawEnv* env, PolyBlock* polygon) { convertToDevice(env, polygon); }
void dvPoly(const DrawEnv* env, PolyBlock* polygon) { convertToVirtual(env, polygon); }
void vdfPoint(const DrawEnv* env, fPoint2D* point) { convertToDevice(env, point); }
void vdfRect(const DrawEnv* env, fRect* rect) { convertToDevice(env, rect); }

void dvfPoint16(const DrawEnv* env, Point16* out, const fPoint2D* in) {
  if (!env || !out || !in) return;
  const auto nearest = [](const AxisMapping& axis, double value) {
    // The offset is cut toward zero before the axis places it: -2.7 becomes -2 here, where dvfRect
    // makes it -3. The placed value is then wrapped to 16 bits.
    return wrap16(axis.place(truncate32(axis.fixedOffset(value))));
  };
  const auto [x, y] = viewportOf(env)->toVirtual();
  *out = {nearest(x, in->x), nearest(y, in->y)};
}

void dvfRect(const DrawEnv* env, Rect* out, const fRect* in) {
  if (!env || !out || !in) return;
  const auto nearest = [](const AxisMapping& axis, double value) {
    // Adding a half and taking the floor sends halves upward on both sides of zero: 2.5 becomes 3
    // and -2.5 becomes -2. A plain cut would change direction where the offsets change sign.
    return axis.place(truncate32(std::floor(axis.fixedOffset(value) + 0.5)));
  };
  // The mapping splits into one part for each axis. Left and right go through x, top and bottom
  // through y, and a rectangle with swapped edges is not put in order.
  const auto [x, y] = viewportOf(env)->toVirtual();
  *out = {nearest(x, in->left), nearest(y, in->top), nearest(x, in->right), nearest(y, in->bottom)};
}
