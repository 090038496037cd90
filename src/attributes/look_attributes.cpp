// The exported handlers of one area, line or font, which put an element's highlight in the place of the look.
#include "attributes/instance_codes.h"
#include "graph/highlights/highlights.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// Ties each look type to the member of a highlight record that holds it, so the templates below
// are written once for areas, lines and fonts. The result is null when the record has no look of
// that type, and the callers then fall back to the look they were given.
template <class Inst>
Inst* lookOf(HiLiteItem& record);
template <>
AreaInst* lookOf(HiLiteItem& record) {
  return record.pArea.get();
}
template <>
LineInst* lookOf(HiLiteItem& record) {
  return record.pLine.get();
}
template <>
FontInst* lookOf(HiLiteItem& record) {
  return record.pFont.get();
}

template <class Inst>
constexpr uint16_t kMaskOf = std::is_same_v<Inst, AreaInst>   ? KX_HILITE_AREA
                             : std::is_same_v<Inst, LineInst> ? KX_HILITE_LINE
                                                              : KX_HILITE_FONT;

constexpr ElementId elementOf(const Target& target) {
  return {static_cast<int16_t>(target.object), target.series, target.group};
}

// A get reads the override in force, of any object when the caller names none.
template <class Inst>
Inst* chosenForGet(Graph* graph, Inst* look, const Target& target) {
  // The highlight is searched for even when the look passed in is null, so an element without a
  // look of its own can still answer through its highlight. Without a graph there are no records
  // to search, and the caller's look stands.
  if (!graph) return look;
  HiLiteItem* record = findHighlightInForce(*graph, elementOf(target), kMaskOf<Inst>);
  Inst* own = record ? lookOf<Inst>(*record) : nullptr;
  return own ? own : look;
}

// A set writes the record of exactly this element, in force or not.
template <class Inst>
Inst* chosenForSet(Graph* graph, Inst* look, const Target& target) {
  if (!graph) return look;
  HiLiteItem* record = findHighlight(*graph, elementOf(target), kMaskOf<Inst>);
  Inst* own = record ? lookOf<Inst>(*record) : nullptr;
  return own ? own : look;
}

// Runs after a successful set. The bits are only added to nMode, so earlier overrides of the same
// record stay on. An element without a record needs no mark, since the set then went to its own
// look.
template <class Inst>
void markOverride(Graph* graph, const Target& target, uint16_t extra = 0) {
  if (!graph) return;
  if (HiLiteItem* record = findHighlight(*graph, elementOf(target), kMaskOf<Inst>))
    record->nMode |= kMaskOf<Inst> | extra;
}

LookCall callFor(GraphPtr graph, int16_t series, int16_t group, uint16_t object) {
  return {.graph = graph, .target = {series, group, object}};
}

}  // namespace
}  // namespace kx

using namespace kx;

int16_t GetAreaAttribute(GraphPtr graph, AreaInst* area, uint16_t code, void* value, int16_t series,
                         int16_t group, uint16_t objectId) {
  const LookCall call = callFor(graph, series, group, objectId);
  area = chosenForGet(graph, area, call.target);
  if (!area || !value) return kNotHandled;
  return getAreaCode(*area, code, value, call);
}

int16_t SetAreaAttribute(GraphPtr graph, AreaInst* area, uint16_t code, void* value, int16_t series,
                         int16_t group, uint16_t objectId) {
  const LookCall call = callFor(graph, series, group, objectId);
  area = chosenForSet(graph, area, call.target);
  // Only the effect takes a null value, which clears it.
  if (!area || (!value && code != KX_ATTR_AREA_EFFECT)) return kNotHandled;
  const int16_t answer = setAreaCode(*area, code, value, call);
  // Only a finished set turns the override on; a refused or unhandled code leaves the mode as it
  // was. Opacity adds a bit of its own beside the area's.
  if (answer == kDone)
    markOverride<AreaInst>(graph, call.target, code == KX_ATTR_AREA_OPACITY ? KX_HILITE_OPACITY : 0);
  return answer;
}

int16_t GetLineAttribute(GraphPtr graph, LineInst* line, uint16_t code, void* value, int16_t series,
                         int16_t group, uint16_t objectId) {
  const LookCall call = callFor(graph, series, group, objectId);
  line = chosenForGet(graph, line, call.target);
  if (!line || !value) return kNotHandled;
  return getLineCode(*line, code, value, call);
}

int16_t SetLineAttribute(GraphPtr graph, LineInst* line, uint16_t code, void* value, int16_t series,
                         int16_t group, uint16_t objectId) {
  const LookCall call = callFor(graph, series, group, objectId);
  line = chosenForSet(graph, line, call.target);
  if (!line || !value) return kNotHandled;
  const int16_t answer = setLineCode(*line, code, value, call);
  if (answer == kDone) markOverride<LineInst>(graph, call.target);
  return answer;
}

int16_t GetFontAttribute(GraphPtr graph, FontInst* font, uint16_t code, void* value, int16_t series,
                         int16_t group, uint16_t objectId) {
  if (!font || !value) return kNotHandled;
  const LookCall call = callFor(graph, series, group, objectId);
  // If the font comes from a highlight, the background and border tried below are that font's. The
  // area and line handlers search again for the same element, so an area or line highlight goes
  // before them.
  font = chosenForGet(graph, font, call.target);
  int16_t answer = getFontCode(*font, code, value, call);
  if (answer == kNotHandled)
    answer = GetAreaAttribute(graph, &font->background, code, value, series, group, objectId);
  if (answer == kNotHandled)
    answer = GetLineAttribute(graph, &font->border, code, value, series, group, objectId);
  return answer;
}

int16_t SetFontAttribute(GraphPtr graph, FontInst* font, uint16_t code, void* value, int16_t series,
                         int16_t group, uint16_t objectId) {
  if (!font || !value) return kNotHandled;
  const LookCall call = callFor(graph, series, group, objectId);
  font = chosenForSet(graph, font, call.target);
  int16_t answer = setFontCode(*font, code, value, call);
  if (answer == kNotHandled)
    answer = SetAreaAttribute(graph, &font->background, code, value, series, group, objectId);
  if (answer == kNotHandled)
    answer = SetLineAttribute(graph, &font->border, code, value, series, group, objectId);
  // A code taken by the background or border also counts as a change of the font, so the font's
  // bit is added beside the area's or line's.
  if (answer == kDone) markOverride<FontInst>(graph, call.target);
  return answer;
}

// Swaps a text box's width and height when the text turns between upright and sideways, keeping
// left and top in place. It compares the font's present orientation with the value about to be
// set, so it must run before the font changes. Answers 1 for a swap, else 0.
int16_t CheckSwapBox(uint16_t code, const int16_t* value, const FontInst* font, Box* box) {
  if (code != KX_ATTR_FONT_ORIENTATION || !value || !font || !box) return 0;
  const int16_t turn = *value;
  const uint16_t flags = font->orientation;
  const bool upright = flags == 0 || flags == KX_TEXT_TURNED_180;
  const bool sideways = flags == KX_TEXT_STACKED || flags == KX_TEXT_TURNED_90 || flags == KX_TEXT_TURNED_270;
  const bool turnsSideways = turn == 1 || turn == 2 || turn == 4;
  const bool turnsUpright = turn == 0 || turn == 3;
  if (!(upright && turnsSideways) && !(sideways && turnsUpright)) return 0;
  // Height is top minus bottom, so top is the larger value. A box with left 100, top 500, right
  // 400 and bottom 450 is 300 wide and 50 high; it ends with right 150 and bottom 200, which is 50
  // wide and 300 high.
  const int16_t width = wrap16(box->right - box->left);
  const int16_t height = wrap16(box->top - box->bottom);
  box->right = wrap16(box->left + height);
  box->bottom = wrap16(box->top - width);
  return 1;
}

void ClearColorEffect(ColorInst* color) {
  if (color) clearEffect(*color);
}
