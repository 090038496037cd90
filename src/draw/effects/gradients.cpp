// Multi-stop gradients and the tints of a colour.
#include <cstring>

#include "graph/instances.h"
#include "kxsdk/area_effects.h"
#include "kxsdk/results.h"
#include "runtime/numeric.h"

using namespace kx;

KxResult AddStopToGradient(GradientRecord* gradient, uint16_t index, uint16_t position, uint16_t red,
                           uint16_t green, uint16_t blue, uint16_t opacity) {
  if (!gradient) return E00_INVALID_NULL_ARG;
  if (index >= KX_GRADIENT_MAX_STOPS) return E00_RANGE_ERROR;
  // Only this stop is written, so a gradient is filled by one call per index and the rest of the
  // record stays as it was.
  gradient->stops[index] = {.color = {red, green, blue},
                            .opacity = std::min<uint16_t>(opacity, KX_OPAQUE_ALPHA),
                            .position = wrap16(position)};
  return E00_OK;
}

KxResult SetAreaGradient(AreaInst* area, const GradientRecord* gradient) {
  if (!area || !area->color.effect || !gradient) return E00_INVALID_NULL_ARG;
  EffectBlock& block = *area->color.effect;
  std::memset(&block, 0, sizeof block);
  block.entryCount = 1;
  block.entries[0].kind = KX_EFFECT_STOP_GRADIENT;
  block.entries[0].settings.gradient = *gradient;
  area->color.colorIndex = KX_COLOR_INDEX_DIRECT;
  area->color.kind = KX_COLOR_EFFECT;
  return E00_OK;
}

// The sign of the factor picks the direction: -0.25 turns a channel of 40000 into 30000, while
// 0.25 closes a quarter of its gap to kFullChannel. Without a source, rgb comes back unwritten.
uint16_t* GetAdjustedColorIntensity(uint16_t rgb[3], const ColorInst* source, double factor) {
  if (!rgb || !source) return rgb;
  // Read before the loop writes, so rgb may overlap the source's own channels.
  const uint16_t channels[] = {source->red, source->green, source->blue};
  for (int i = 0; i < 3; ++i) {
    const double c = channels[i];
    rgb[i] = saturate<uint16_t>(factor < 0 ? c - c * -factor : c + (kFullChannel - c) * factor);
  }
  return rgb;
}

// A factor of -1 gives 0, 0 gives KX_OPAQUE_ALPHA and 1 gives kFullChannel, with a straight line
// on either side of 0.
uint16_t GetAdjustedAlphaIntensity(double factor) {
  constexpr double kOpaque = KX_OPAQUE_ALPHA;
  constexpr double kAboveOpaque = kFullChannel - KX_OPAQUE_ALPHA;
  return saturate<uint16_t>(factor < 0 ? kOpaque - kOpaque * -factor : kOpaque + kAboveOpaque * factor);
}
