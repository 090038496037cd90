/*
 * Both tests read the background slot of the graph's look, and both are false when the graph is
 * null or has no such slot.
 */
#include "draw/generic/page.h"

#include "kxsdk/drawing.h"
#include "kxsdk/effect_block.h"
#include "kxsdk/layout.h"

namespace kx {

bool pageLetsCanvasThrough(const Graph* graph) {
  const AreaInst* page = graph ? findAreaSlot(graph->look, AreaSlot::background) : nullptr;
  if (!page) return false;
  if (page->pattern < 0) return true;
  const EffectEntry* entry = effectOf(page->color);
  return entry && (entry->kind == KX_EFFECT_PICTURE || entry->kind == KX_EFFECT_LINKED_PICTURE);
}

bool isPageOpaque(Graph* graph) {
  const AreaInst* page = graph ? findAreaSlot(graph->look, AreaSlot::background) : nullptr;
  // Only opacity counts here, so a fully opaque picture page passes this test and
  // pageLetsCanvasThrough alike.
  return IsGraphBackgroundVisible(graph) && page && page->color.opacity >= KX_OPAQUE_ALPHA;
}

}  // namespace kx
