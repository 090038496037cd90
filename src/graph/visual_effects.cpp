// Whether a graph uses any effect beyond plain colours: translucency, shadows or glow.
#include "graph/graph.h"
#include "kxsdk/walkers.h"

namespace kx {
namespace {

constexpr uint16_t kOpaque = 255;

bool isTranslucent(const ColorInst& color) { return color.opacity >= 1 && color.opacity < kOpaque; }

// A shadow counts when it is offset and has either an effect of its own or an opacity.
bool castsShadow(const DropShadowInst& shadow) {
  return hasShadow(shadow) && ((shadow.effectWord != 0 && shadow.effectSize != 0) || shadow.opacity != 0);
}

int16_t report(bool effect, void* found) {
  if (!effect) return 1;
  *static_cast<uint16_t*>(found) = 1;
  return 0;
}

}  // namespace
}  // namespace kx

using namespace kx;

int16_t TestAreaTransparency(GraphPtr, AreaInst* area, void* found, uint16_t) {
  return report(area && (isTranslucent(area->color) || castsShadow(area->shadow)), found);
}

int16_t TestFontTransparency(GraphPtr, FontInst* font, void* found, uint16_t) {
  return report(font && (isTranslucent(font->color) || castsShadow(font->shadow)), found);
}

int16_t TestGlow(GraphPtr, LineInst* line, void* found, uint16_t) {
  return report(line && line->glow.on != 0, found);
}

uint16_t AreVisualizeEffectUsed(GraphPtr graph, uint32_t) {
  if (!graph) return 0;
  uint16_t translucent = 0, glowing = 0;
  WalkAreas(graph, TestAreaTransparency, &translucent);
  if (!translucent) WalkFonts(graph, TestFontTransparency, &translucent);
  WalkLines(graph, TestGlow, &glowing);
  return translucent || glowing || castsShadow(graph->riserOptions.seriesShadow);
}
