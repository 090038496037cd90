// The gradients that make a shape look like a ring or a ball. Each fills the effect block of a look that the
// front-end lays over the shape.
#include <algorithm>
#include <cmath>

#include "graph/instances.h"
#include "kxsdk/area_effects.h"
#include "kxsdk/results.h"
#include "runtime/numeric.h"

using namespace kx;

namespace {

constexpr RGB16 kSphereDark{16384, 16384, 16384};
constexpr double kOpaque = KX_OPAQUE_ALPHA;
constexpr double kEnd = KX_GRADIENT_END_POSITION;

// Hosts' areas carry 65535 as their opacity, which counts as opaque.
double opacityOf(const AreaInst& area) { return std::min<uint16_t>(area.color.opacity, KX_OPAQUE_ALPHA); }

// Takes the next free index and raises the count itself, so a gradient must start with a stopCount
// of 0 and get its stops in rising order of position. Opacity and position may be fractional or
// too large; they are saturated to 16 bits.
void addStop(GradientRecord& gradient, RGB16 color, double opacity, double position) {
  const int16_t index = gradient.stopCount++;
  AddStopToGradient(&gradient, index, saturate<uint16_t>(position), color.red, color.green, color.blue,
                    saturate<uint16_t>(opacity));
}

// An ellipse filling a box whose top and bottom may come in either order.
void setEllipse(GradientRecord& gradient, const Rect& box) {
  // The edges count as inside the box, hence the + 1: left 0 and right 99 give a radius of 50
  // around 50. Swapping top and bottom keeps the centre, but the vertical radius may turn
  // negative: top 0 and bottom 99 give -49, again around 50.
  const double radiusX = (double(box.right) - box.left + 1) / 2;
  const double radiusY = (double(box.top) - box.bottom + 1) / 2;
  const fPoint2D center{box.left + radiusX, box.bottom + radiusY};
  gradient.geometry.radial = {center, center, radiusX, radiusY};
}

}  // namespace

KxResult GetDonutBevelArea(AreaInst* layer, const BevelInst* bevel, const Rect* box, uint16_t ringPercent,
                           int32_t mode) {
  if (!layer || !bevel || !box) return E00_INVALID_NULL_ARG;
  if (bevel->kind != KX_BEVEL_DONUT) return E00_INVALID_PARAMETER;
  if (mode != KX_GRADIENT_BETWEEN_POINTS && mode != KX_GRADIENT_RADIAL) return E00_NOT_IMPLEMENTED;
  // The gradient goes into the layer's effect block, which the caller must have attached.
  if (!layer->color.effect) return E00_INVALID_NULL_ARG;
  const double opacity = std::trunc(kOpaque * (bevel->intensity / 100.0) * (opacityOf(*layer) / kOpaque));
  const double spread = 1 - bevel->depth / 100.0;
  // Where the ring begins, in hundredths of a percent of the way out: a ring of 40 percent starts
  // at 6000.
  const double hole = (100.0 - ringPercent) * 100;

  GradientRecord gradient{.kind = mode, .units = KX_GRADIENT_DEVICE_UNITS};
  if (mode == KX_GRADIENT_RADIAL) {
    setEllipse(gradient, *box);
  } else if (bevel->lightAngle != 0) {
    // The angle shares the first double's bytes; the box's centre takes the next two.
    gradient.kind = KX_GRADIENT_AT_ANGLE;
    gradient.geometry.linear.from.y = (double(box->left) + box->right) / 2;
    gradient.geometry.linear.to.x = (double(box->top) + box->bottom) / 2;
    gradient.geometry.angle = bevel->lightAngle;
  } else {
    gradient.geometry.linear = {{double(box->left), double(box->top)},
                                {double(box->right), double(box->top)}};
  }
  const double ring = kEnd - hole;
  addStop(gradient, kBlack, opacity, 0);
  // Positions are shares of the ring beyond the hole. At a bevel depth of 50 the dark holds for
  // the first 15 percent of the ring, white peaks at half and black returns at the end. A deeper
  // bevel draws the highlight towards the hole.
  addStop(gradient, kBlack, opacity, hole + ring * 0.3 * spread);
  addStop(gradient, kWhite, opacity, hole + ring * spread);
  addStop(gradient, kBlack, opacity, kEnd);
  return SetAreaGradient(layer, &gradient);
}

// Fills one layer a call and keeps its place in `state`: first the shading, then the colour. It
// answers 1 for a filled layer and 0 once both are done or the input does not fit, so a caller can
// repeat it until it answers 0.
uint16_t AddSphereBevel(SphereState* state, AreaInst* layer, const Rect* box) {
  constexpr uint16_t kLayers = 2;
  if (!state || !layer || !layer->color.effect) return 0;
  if (layer->bevel.kind != KX_BEVEL_SPHERE || state->layerCount >= kLayers) return 0;
  const double opacity = opacityOf(*layer);
  const double strength = layer->bevel.intensity / 100.0;
  const RGB16 color = rgbOf(layer->color);

  GradientRecord gradient{};
  if (state->layerCount == 0) {
    // Light falling across the ball, darkening at its far side.
    addStop(gradient, kWhite, opacity, 0);
    // Strength widens the white start from 0 to 1500 and pushes the full dark from 9700 back to
    // 10000.
    addStop(gradient, kWhite, opacity, std::trunc(1500 * strength));
    addStop(gradient, color, opacity, 6000);
    addStop(gradient, kSphereDark, opacity, std::trunc(10000 * (0.97 + 0.03 * strength)));
    addStop(gradient, kSphereDark, opacity, kEnd);
    // With a box the light falls straight from its top edge to its bottom one and the bevel's
    // angle is not used.
    if (box) {
      gradient.kind = KX_GRADIENT_BETWEEN_POINTS;
      gradient.units = KX_GRADIENT_VIRTUAL_UNITS;
      gradient.geometry.linear = {{double(box->left), double(box->top)},
                                  {double(box->left), double(box->bottom)}};
    } else {
      gradient.kind = KX_GRADIENT_AT_ANGLE;
      gradient.units = KX_GRADIENT_BOX_FRACTIONS;
      gradient.geometry.angle = layer->bevel.lightAngle;
    }
  } else {
    // The ball's own colour, fading out towards its rim.
    const double weakness = 1 - strength;
    addStop(gradient, color, opacity, 0);
    // At full strength the colour is down to a quarter of its opacity by 4000; at strength 0 it
    // still has half at 6000. A stronger bevel thus leaves more of what lies beneath to show.
    addStop(gradient, color, std::trunc(opacity * (0.25 + 0.25 * weakness)),
            std::trunc(10000 * (0.4 + 0.2 * weakness)));
    addStop(gradient, color, 0, kEnd);
    gradient.kind = KX_GRADIENT_RADIAL;
    if (box) {
      gradient.units = KX_GRADIENT_VIRTUAL_UNITS;
      setEllipse(gradient, *box);
    } else {
      gradient.units = KX_GRADIENT_BOX_FRACTIONS;
      // The ellipse reaches past the box, whose sides lie 0.5 from the middle, so the colour has
      // not quite faded out there.
      constexpr double kMiddle = 0.5, kReach = 0.9;
      gradient.geometry.radial = {{kMiddle, kMiddle}, {kMiddle, kMiddle}, kReach, kReach};
    }
  }
  SetAreaGradient(layer, &gradient);
  // Counted after the layer is filled, so a refused call uses up no layer.
  ++state->layerCount;
  return 1;
}
