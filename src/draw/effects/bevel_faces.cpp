// The lit and shaded faces of a bevel, and the bevels of rectangles and triangles.
#include <algorithm>
#include <array>
#include <cmath>

#include "draw/effects/bevel.h"
#include "draw/generic/scratch_array.h"
#include "graph/instances.h"
#include "kxsdk/area_effects.h"
#include "kxsdk/drawing.h"
#include "kxsdk/geometry.h"
#include "kxsdk/objects.h"
#include "runtime/geometry/shapes.h"

using namespace kx;

namespace {

constexpr RGB16 kBevelShade{8738, 8738, 8738};

// What is laid over the bevelled shape to light or darken one face: white for the light, a dark
// grey for the shade, with the opacity as the strength of the effect.
struct FaceTone {
  RGB16 color;
  uint16_t opacity;
};

// How a face looks whose normal makes the angle `turn` (0 facing the light, 1 facing away, in half turns).
FaceTone toneOf(double turn, double strength) {
  // With a strength of 1, a face towards the light (turn 0) gets fully opaque white and one
  // side-on (turn 0.5) white at half opacity. Past that the shade takes over and deepens: 125 at
  // turn 0.75 and 180 at turn 1.
  const double facing = 1 - turn;
  if (facing >= 0.5) return {kWhite, saturate<uint16_t>(double{KX_OPAQUE_ALPHA} * facing * strength)};
  constexpr double kShadeBase = 180;
  constexpr double kShadeFall = 220;
  return {kBevelShade, saturate<uint16_t>((kShadeBase - kShadeFall * facing) * strength)};
}

// A flat face, or one that fades in from its inner edge.
AreaInst faceLook(const BevelInst& bevel, const FaceTone& tone, EffectBlock& block, fPoint2D inner,
                  fPoint2D outer) {
  AreaInst look{.color = {.colorIndex = KX_COLOR_INDEX_NONE}};
  if (bevel.kind != KX_BEVEL_GRADIENT_FACES) {
    look.color = solidColor(tone.color, tone.opacity);
    return look;
  }
  // Both stops have the tone's colour, and just the opacity climbs, from 0 at `inner` to the
  // tone's own at `outer`. The points stay in device units, as the gradient's units say.
  GradientRecord fade{.kind = KX_GRADIENT_BETWEEN_POINTS, .units = KX_GRADIENT_DEVICE_UNITS, .stopCount = 2};
  const RGB16 c = tone.color;
  AddStopToGradient(&fade, 0, 0, c.red, c.green, c.blue, 0);
  AddStopToGradient(&fade, 1, KX_GRADIENT_END_POSITION, c.red, c.green, c.blue, tone.opacity);
  fade.geometry.linear = {inner, outer};
  // The tone's opacity is in the stops already, so the look itself is opaque.
  look.color.opacity = KX_OPAQUE_ALPHA;
  // The look keeps a pointer to the caller's block, which must therefore outlive it. It is set
  // before SetAreaGradient, which needs a block to put the gradient in.
  look.color.effect = &block;
  SetAreaGradient(&look, &fade);
  return look;
}

Point16 cornerOf(fPoint2D point) { return {truncate16(point.x), truncate16(point.y)}; }

}  // namespace

Result kx::DrawBevelFace(DrawEnv* env, const BevelInst* bevel, uint16_t count, const Point16* face,
                         fPoint2D inner, fPoint2D outer) {
  if (!env || !bevel || !face) return E00_INVALID_NULL_ARG;
  const fPoint2D normal{outer.x - inner.x, outer.y - inner.y};
  const double length = std::hypot(normal.x, normal.y);
  // Coinciding points give a length of 0, by which the cosine below could not be divided. The
  // negated test stops a NaN as well.
  if (!(length > 0) || !std::isfinite(length)) return E00_OK;
  // Device units run downwards, so the light comes from the angle's side of the shape.
  const double angle = radiansOf(bevel->lightAngle);
  // An angle of 0 gives the light (-1, 0): a face whose normal points left has a cosine of 1 and
  // is brightest, one pointing right has -1 and is darkest, and those pointing up or down lie
  // halfway.
  const fPoint2D light{-std::cos(angle), std::sin(angle)};
  // Rounding can carry the quotient slightly past 1, where acos answers NaN, hence the clamp.
  const double cosine = std::clamp((light.x * normal.x + light.y * normal.y) / length, -1.0, 1.0);
  const FaceTone tone = toneOf(std::acos(cosine) / kPi, bevel->intensity / 100.0);

  EffectBlock block;
  const AreaInst look = faceLook(*bevel, tone, block, inner, outer);
  // DrawPolygon takes virtual units, so the corners are converted on the way into the scratch
  // array; the caller's face is left alone.
  ScratchArray<Point16, 8> corners(std::span(face, count), [env](Point16 corner) {
    dvPoint16(env, &corner);
    return corner;
  });
  return DrawPolygon(env, &look, nullptr, nullptr, wrap16(count), corners.data(), KX_OBJ_NONE, KX_ALL, KX_ALL,
                     nullptr, 0, 1);
}

KxResult DrawBevelBox(DrawEnv* env, const AreaInst* area, const LineInst*, int16_t x1, int16_t y1, int16_t x2,
                      int16_t y2, uint16_t, int16_t, int16_t) {
  if (!env || !area) return E00_INVALID_NULL_ARG;
  const Rect outer{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  // Halves the shorter side before taking the percentage, in whole numbers: a shorter side of 41
  // with a depth of 50 gives 20 * 50 / 100 = 10. At 100 the faces meet in the middle. The box is
  // in device units, since its corners reach DrawBevelFace unconverted.
  const int32_t depth = std::min(widthOf(outer), heightOf(outer)) / 2 * area->bevel.depth / 100;
  Rect inner = outer;
  xInsetRect(&inner, wrap16(depth), wrap16(depth));
  const auto corners = [](const Rect& r) {
    return std::array<fPoint2D, 4>{{{double(r.left), double(r.top)},
                                    {double(r.right), double(r.top)},
                                    {double(r.right), double(r.bottom)},
                                    {double(r.left), double(r.bottom)}}};
  };
  const auto out = corners(outer);
  const auto in = corners(inner);
  // Top, right, bottom, left; each face's normal is the outward perpendicular of its side.
  for (int side = 0; side < 4; ++side) {
    const int next = (side + 1) % 4;
    // Neighbouring faces share the slanted edge from an outer corner to its inner one, so they
    // meet without gap or overlap.
    const Point16 face[] = {cornerOf(out[side]), cornerOf(out[next]), cornerOf(in[next]), cornerOf(in[side])};
    const bool upright = side % 2 == 1;
    // Moves from the inner corner along one axis alone. With an outer box from 0 to 100 and an
    // inner from 10 to 90, the top runs from (10,10) to (10,0) and the right from (90,10) to
    // (100,10). At depth 0 both points coincide and DrawBevelFace skips the face.
    const fPoint2D outward = upright ? fPoint2D{out[side].x, in[side].y} : fPoint2D{in[side].x, out[side].y};
    DrawBevelFace(env, &area->bevel, 4, face, in[side], outward);
  }
  return E00_OK;
}

Result kx::DrawBevelTriangle(DrawEnv* env, const AreaInst* area, const Point16* corners) {
  if (!env || !area || !corners) return E00_INVALID_NULL_ARG;
  const fPoint2D middle{(double(corners[0].x) + corners[1].x + corners[2].x) / 3,
                        (double(corners[0].y) + corners[1].y + corners[2].y) / 3};
  const Point16 apex = cornerOf(middle);
  Result result = E00_OK;
  for (int i = 0; i < 3; ++i) {
    const Point16 from = corners[i];
    const Point16 to = corners[(i + 1) % 3];
    fPoint2D foot;
    // Level and upright sides are taken apart because the general formula divides by the slope
    // and, for the slope itself, by the difference in x.
    if (from.y == to.y) {
      foot = {middle.x, double(to.y)};
    } else if (from.x == to.x) {
      foot = {double(to.x), middle.y};
    } else {
      // Where the side meets the perpendicular through the apex.
      const double slope = double(to.y - from.y) / (to.x - from.x);
      // For a side from (0,0) to (10,10) and an apex at (2,6), the slope is 1, x is (6 + 2) / 2 =
      // 4 and the foot (4,4), straight across from the apex.
      const double x = (apex.y - from.y + slope * from.x + apex.x / slope) / (slope + 1 / slope);
      foot = {x, from.y + slope * (x - from.x)};
    }
    const Point16 face[] = {apex, from, to};
    result = DrawBevelFace(env, &area->bevel, 3, face, middle, foot);
  }
  return result;
}
