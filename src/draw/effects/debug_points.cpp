// Dots of two device units' radius, for seeing where a computed point falls.
#include "graph/instances.h"
#include "kxsdk/area_effects.h"
#include "kxsdk/drawing.h"
#include "kxsdk/geometry.h"
#include "kxsdk/objects.h"
#include "kxsdk/results.h"
#include "runtime/numeric.h"

using namespace kx;

namespace {

// Takes the centre in virtual units, as DrawEllipse does, and converts the radius from device
// units, so the dot keeps its size on the device at whatever scale. A dx of 30 around x = 100
// gives a box from 70 to 130.
KxResult drawDot(DrawEnv* env, int16_t x, int16_t y, uint16_t red, uint16_t green, uint16_t blue) {
  if (!env) return E00_INVALID_NULL_ARG;
  constexpr int16_t kRadius = 2;
  const int16_t dx = dvScaleWidth(env, kRadius), dy = dvScaleHeight(env, kRadius);
  const AreaInst dot{.color = solidColor({red, green, blue})};
  return DrawEllipse(env, &dot, nullptr, wrap16(x - dx), wrap16(y - dy), wrap16(x + dx), wrap16(y + dy),
                     KX_OBJ_NONE, KX_ALL, KX_ALL, nullptr, 0);
}

}  // namespace

KxResult DrawSimplePoint16(DrawEnv* env, Point16 point, uint16_t red, uint16_t green, uint16_t blue) {
  return drawDot(env, point.x, point.y, red, green, blue);
}

KxResult DrawSimplePoint(DrawEnv* env, Point point, uint16_t red, uint16_t green, uint16_t blue) {
  return drawDot(env, wrap16(point.x), wrap16(point.y), red, green, blue);
}

// Fractions are cut off, not rounded: 12.9 becomes 12.
KxResult DrawSimplePointF(DrawEnv* env, double x, double y, uint16_t red, uint16_t green, uint16_t blue) {
  return drawDot(env, truncate16(x), truncate16(y), red, green, blue);
}

KxResult DrawSimplePoint16Scale(DrawEnv* env, Point16 point, uint16_t red, uint16_t green, uint16_t blue) {
  // The conversion uses the environment before drawDot gets to check it, so the check is needed
  // here too.
  if (!env) return E00_INVALID_NULL_ARG;
  dvPoint16(env, &point);
  return drawDot(env, point.x, point.y, red, green, blue);
}

KxResult DrawSimplePointFScale(DrawEnv* env, double x, double y, uint16_t red, uint16_t green,
                               uint16_t blue) {
  // Truncates while the point is still in device units, so that up to one device unit is lost
  // before scaling.
  return DrawSimplePoint16Scale(env, {truncate16(x), truncate16(y)}, red, green, blue);
}
