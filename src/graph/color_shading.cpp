// Shading a colour for one face of an extruded shape or one band of a frame, and putting it back.
#include <algorithm>
#include <cstdlib>

#include "graph/graph.h"
#include "graph/instances.h"
#include "kxsdk/effect_block.h"
#include "runtime/numeric.h"

using namespace kx;

static_assert(sizeof(DarkenSave) == 22);

namespace {

// The gradient whose two colours are shaded with the colour, when the first effect is one.
AngledGradient* shadedGradient(ColorInst& color) {
  EffectBlock* block = color.effect;
  if (!block || block->entryCount < 1 || block->entries[0].kind != KX_EFFECT_ANGLED_GRADIENT) return nullptr;
  return &block->entries[0].settings.angled;
}

// Beyond 100 percent every channel would stop at black or white anyway.
RGB16 shaded(RGB16 rgb, int16_t percent) {
  const double f = std::min(std::abs(percent), 100) / 100.0;
  const auto channel = [&](uint16_t v) {
    const double target = percent > 0 ? 0.0 : double(kFullChannel);
    return saturate<uint16_t>(v + (target - v) * f);
  };
  return {channel(rgb.red), channel(rgb.green), channel(rgb.blue)};
}

}  // namespace

void DarkenColor(GraphPtr graph, ColorInst* color, int16_t percent, DarkenSave* save) {
  if (!color || !save) return;
  *save = {color->red, color->green, color->blue, color->shadeState, color->colorIndex, {}, {}};
  AngledGradient* gradient = shadedGradient(*color);
  if (gradient) {
    save->gradientFrom = gradient->from;
    save->gradientTo = gradient->to;
  }
  if (percent == 0 || color->colorIndex == KX_COLOR_INDEX_NONE) {
    color->shadeState = KX_SHADE_LOCKED;
  } else {
    if (graph) resolveSchemeColor(*graph, *color);
    setRgb(*color, shaded(rgbOf(*color), percent));
    color->shadeState = KX_SHADE_APPLIED;
    color->colorIndex = KX_COLOR_INDEX_COMPUTED;
  }
  if (gradient && percent != 0) {
    gradient->from = shaded(gradient->from, percent);
    gradient->to = shaded(gradient->to, percent);
  }
}

void RestoreDarkenColors(GraphPtr, ColorInst* color, const DarkenSave* save) {
  if (!color || !save) return;
  setRgb(*color, {save->red, save->green, save->blue});
  color->shadeState = save->shadeState;
  color->colorIndex = save->colorIndex;
  if (AngledGradient* gradient = shadedGradient(*color)) {
    gradient->from = save->gradientFrom;
    gradient->to = save->gradientTo;
  }
}
