// One change made to all the looks of a kind.
#include "graph/graph.h"
#include "graph/walkers.h"

using namespace kx;

namespace {

// Only the offsets go to zero; the shadow's other fields keep what was copied into them. A missing
// area is passed over.
void removeShadow(AreaInst* area) {
  if (area) area->shadow.offsetX = area->shadow.offsetY = 0;
}

// The fields are combined bit by bit, so one non-zero field is enough to make a glow count as set,
// even when it is switched off.
bool isBlank(const GlowInst& glow) {
  return (glow.on | glow.size | glow.stored | glow.red | glow.green | glow.blue) == 0;
}

// Walk callbacks whose data is the look to copy onto the one visited; a copy onto itself changes nothing.
int16_t CopyAreaToInst(GraphPtr, AreaInst* area, void* source, uint16_t) {
  CopyArea(area, static_cast<const AreaInst*>(source));
  return 1;
}
int16_t CopyLineToInst(GraphPtr, LineInst* line, void* source, uint16_t) {
  CopyLine(line, static_cast<const LineInst*>(source));
  return 1;
}
int16_t CopyFontToInst(GraphPtr, FontInst* font, void* source, uint16_t) {
  CopyFont(font, static_cast<const FontInst*>(source));
  return 1;
}

}  // namespace

// The source is one of the looks visited, and the fonts' backgrounds are overwritten too. The
// shadows must be removed after the walk, which would otherwise copy the background's shadow
// offsets back onto the series areas and the shadow slot.
void InitAreas(GraphPtr graph) {
  AreaInst* source = graph ? findAreaSlot(graph->look, AreaSlot::background) : nullptr;
  if (!source) return;
  WalkAreas(graph, CopyAreaToInst, source);
  for (const AreaPtr& area : graph->look.series.apSeriesArea) removeShadow(area.get());
  removeShadow(findAreaSlot(graph->look, AreaSlot::shadow));
}

// As with the areas, the shadow slot's colour is cleared last, because the walk has just given it
// the background line's colour.
void InitLines(GraphPtr graph) {
  LineInst* source = graph ? findLineSlot(graph->look, LineSlot::background) : nullptr;
  if (!source) return;
  WalkLines(graph, CopyLineToInst, source);
  if (LineInst* outline = findLineSlot(graph->look, LineSlot::shadow)) {
    outline->color.colorIndex = KX_COLOR_INDEX_NONE;
  }
}

void InitFonts(GraphPtr graph) {
  if (graph) WalkFonts(graph, CopyFontToInst, &graph->look.fonts.titleFont);
}

// A glow that is off but still has a size or colour is kept. Answering 1 lets the walk go on.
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
