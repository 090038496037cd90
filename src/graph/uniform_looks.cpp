// One change made to all the looks of a kind.
#include "graph/graph.h"
#include "graph/walkers.h"

using namespace kx;

namespace {

void removeShadow(AreaInst* area) {
  if (area) area->shadow.offsetX = area->shadow.offsetY = 0;
}

bool isBlank(const GlowInst& glow) {
  return (glow.on | glow.size | glow.stored | glow.red | glow.green | glow.blue) == 0;
}

}  // namespace

void InitAreas(GraphPtr graph) {
  const AreaInst* source = graph ? findAreaSlot(graph->look, AreaSlot::background) : nullptr;
  if (!source) return;
  forEachArea(
      *graph, [source](AreaInst& area) { CopyArea(&area, source); }, Reach::hostWalk);
  for (const AreaPtr& area : graph->look.series.apSeriesArea) removeShadow(area.get());
  removeShadow(findAreaSlot(graph->look, AreaSlot::shadow));
}

void InitLines(GraphPtr graph) {
  const LineInst* source = graph ? findLineSlot(graph->look, LineSlot::background) : nullptr;
  if (!source) return;
  forEachLine(
      *graph, [source](LineInst& line) { CopyLine(&line, source); }, Reach::hostWalk);
  if (LineInst* outline = findLineSlot(graph->look, LineSlot::shadow)) {
    outline->color.colorIndex = KX_COLOR_INDEX_NONE;
  }
}

void InitFonts(GraphPtr graph) {
  if (!graph) return;
  const FontInst* source = &graph->look.fonts.titleFont;
  forEachFont(
      *graph, [source](FontInst& font) { CopyFont(&font, source); }, Reach::hostWalk);
}

int16_t InitGlowInst(GraphPtr, LineInst* line, void*, uint16_t) {
  if (line && isBlank(line->glow)) line->glow = kDefaultGlow;
  return 1;
}

int16_t FreeFaceName(GraphPtr, FontInst* font, void*, uint16_t) {
  if (font) releaseFaceNames(*font);
  return 1;
}

int16_t FreeFontBackColorSFX(GraphPtr, FontInst* font, void*, uint16_t) {
  if (font) releaseLook(font->background);
  return 1;
}
