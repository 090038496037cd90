// The looks that a data item or a whole series is drawn with: its own highlight's, the graph-wide first
// entry's, or its entry of the bound arrays. The getters themselves are in kxsdk/attributes.h.
#pragma once

#include <span>
#include <utility>

#include "graph/graph.h"

namespace kx {

// Works out for the time of one drawing what the getters would work out for each item: the colour-by mode
// over all series. Scopes nest; the outermost one computes.
class [[nodiscard]] ItemLookScope {
 public:
  explicit ItemLookScope(Graph& graph) noexcept;
  ~ItemLookScope();
  ItemLookScope(const ItemLookScope&) = delete;
  ItemLookScope& operator=(const ItemLookScope&) = delete;

 private:
  Graph& graph_;
};

// The colour-by mode that the getters use (GetColorByMode over every series, hidden ones too).
uint16_t itemColorBy(const Graph& graph);

// The entry of the colour array that GetQDRColor reads for an item, which may lie outside the array.
int itemColorSlot(const Graph& graph, int16_t series, int16_t group);

// The fill that a drawer paints an item with: GetQDRColor's, or where that has none the colour entry at the
// slot modulo the colours' count (entry 0 for a negative slot). Null only while there is no colour at all.
AreaInst* drawnItemFill(Graph& graph, int16_t series, int16_t group);

// The fill of a whole series (a ribbon, a slab, a trend line): its colour entry by series, or null.
AreaInst* drawnSeriesFill(Graph& graph, int series);

// Whether a font inks its text in plain opaque black, as data text starts: a host's black cannot be told from
// it.
bool inkedBlack(const FontInst& font);

// A text in the stock black that no one has coloured stands out from the solid fill behind it: it turns white
// on a fill dark enough that white contrasts with it more than black does. A colour that the host gave the
// text, and a text on a fill that is translucent, an effect or none, keep their colours.
void ContrastWithFill(FontInst& font, const AreaInst* fill);

// Whether a text in plain opaque white, or in black, reads on the fill behind it: on a solid fill where the
// two contrast by 4.5 to 1 at least, by their relative luminances, as ContrastWithFill's choice always does;
// on a fill that is translucent, an effect or none, black alone, as a text in the stock black keeps its
// colour there.
bool ReadsOnFill(bool white, const AreaInst* fill);

// Which of white and black reads (ReadsOnFill) on every one of `fills`, each the fill under so many points of
// a text, null where the page shows: the one that a text in the stock black of `font` takes on `first`
// (ContrastWithFill) is tried first. Where neither reads on all, the one that reads under more points, and
// `everywhere` false.
struct ColourThatReads {
  bool white = false, everywhere = true;
};
ColourThatReads colourThatReads(std::span<const std::pair<const AreaInst*, int>> fills, const FontInst& font,
                                const AreaInst* first);

}  // namespace kx
