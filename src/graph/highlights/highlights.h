// The highlight records for code that changes them. Drawers use the Fixup functions of the public header.
#pragma once

#include "graph/element_id.h"
#include "graph/highlight_item.h"
#include "kxsdk/highlights.h"

namespace kx {

// The look-ups move the graph's highlight cursor. A record keeps its address until one is added or removed.

// The element's record, as HighLightExists finds it, or null. With a mask, as CheckForHighLightInst does.
HiLiteItem* findHighlight(Graph& graph, ElementId element, uint16_t mask = 0);

// The record that ValidHighLightExists finds, or null.
HiLiteItem* findHighlightInForce(Graph& graph, ElementId element, uint16_t mask);

// As AddHighLight; answers the record, or null where that does nothing.
HiLiteItem* addHighlight(Graph& graph, ElementId element, const AreaInst* area = nullptr,
                         const LineInst* line = nullptr, const FontInst* font = nullptr) noexcept;

// The record of the series and group whose mode holds `bit` and whose object passes `objectTest`: the one at
// the cursor when it matches, else the lowest that does. The look-ups of an item's fill, border and shape.
HiLiteItem* findItemOverride(Graph& graph, int16_t series, int16_t group, uint16_t bit,
                             bool (*objectTest)(int16_t object));

// Whether the object is a label that shows a data value.
bool IsDataTextObject(int objectId);

}  // namespace kx
