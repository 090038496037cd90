// A graph's highlight records: adding, finding, clearing and the hooks that drawers ask.
#include "graph/highlights/highlights.h"

#include <cstdlib>

#include "graph/detection/det_list.h"
#include "graph/device_binding.h"
#include "graph/graph.h"
#include "graph/selection/sel_list.h"
#include "kxsdk/accessor.h"
#include "kxsdk/drawing.h"
#include "kxsdk/errors.h"
#include "kxsdk/geometry.h"
#include "kxsdk/objects.h"
#include "runtime/debug_log.h"

namespace kx {
namespace {

constexpr int kNotFound = -1;
constexpr int16_t kLegendMarker = KX_OBJ_DATA_ITEM;
constexpr int16_t kSeriesLineItem = KX_OBJ_BAR;  // Whose per-bar colours may all agree.
constexpr int kLeastLabelMove = 40;              // Virtual units; a smaller drag on every edge is a click.

HighlightList& listOf(Graph& graph) { return graph.dataLook.vaHighLight; }

// The record of the lowest index among those that match. Records of one series and group are few.
template <class Match>
int lowestMatch(Graph& graph, int16_t series, int16_t group, Match match) {
  int found = kNotFound;
  HighlightList& list = listOf(graph);
  list.forEachOf(series, group, [&](HiLiteItem& record) {
    // Visits run from the newest record down, so the last match written is the lowest index:
    // matches at 9, 5 and 2 leave 2.
    if (match(record)) found = list.indexOf(record);
  });
  return found;
}

// Drawers ask in drawing order, so the record after the last one found is tried first.
template <class Match>
int lookUp(Graph& graph, int16_t series, int16_t group, Match match) {
  HighlightList& list = listOf(graph);
  if (list.empty()) return kNotFound;
  uint16_t& cursor = graph.look.nHighlightCursor;
  // The cursor may lie past the end or on another element's record after removals, so the record
  // is looked up and its ids are compared before it is used.
  if (HiLiteItem* next = list.find(cursor);
      next && next->ser == series && next->grp == group && match(*next)) {
    // Answers the old cursor and moves it on: a hit at 4 returns 4 and leaves 5. Where several
    // records match, the one at the cursor wins over a lower one.
    return cursor++;
  }
  const int found = lowestMatch(graph, series, group, match);
  // A search leaves the cursor on the record it found, not behind it, so the same question asked
  // again hits at once. A failed search leaves the cursor alone.
  if (found != kNotFound) cursor = static_cast<uint16_t>(found);
  return found;
}

// Whether the record holds every look and format that the mask names.
bool holdsSlots(const HiLiteItem& record, uint16_t mask) {
  // A slot matters only when the mask names it, so mask 0 accepts every record.
  return !((mask & KX_HILITE_FONT) && !record.pFont) && !((mask & KX_HILITE_AREA) && !record.pArea) &&
         !((mask & KX_HILITE_LINE) && !record.pLine) &&
         !((mask & KX_HILITE_FORMAT) && !record.pDataTextFormat);
}

int findIndex(Graph& graph, ElementId element) {
  // The mode plays no part here, so a record with mode 0 is found too.
  return lookUp(graph, element.series, element.group,
                [&](const HiLiteItem& record) { return record.obj == element.object; });
}

HiLiteItem* recordAt(Graph& graph, int index) {
  return index == kNotFound ? nullptr : listOf(graph).find(index);
}

template <class Inst>
void takeLook(Cloned<Owning<Inst>>& slot, const Inst* given, const Inst* ownPartOfFont) {
  // Null leaves the slot alone, the slot's own look needs no copy, and a part of the font being
  // stored comes along with the clone of that font.
  if (!given || given == slot.get() || given == ownPartOfFont) return;
  slot = cloneLook(*given);
}

void giveDataTextFormat(Graph& graph, HiLiteItem& record) {
  // Starts from the graph's Y1 format and code; where the series has a data text format of its
  // own, the call below replaces both. The record gets a copy of the outcome.
  uint16_t code = graph.dataLook.dataY1.nDataTextFormat;
  const AdvFormatStruct* format = FixupIfDataTextIsSeriesDependent(&graph, record.obj, record.ser, record.grp,
                                                                   &graph.dataLook.dataY1.fmtDataText, &code);
  record.pDataTextFormat = makeOwned<AdvFormatStruct>(*format);
  record.nDataTextPlace = code;
}

int16_t indexResult(const Graph& graph, const HiLiteItem* record) {
  return record ? graph.dataLook.vaHighLight.indexOf(*record) : int16_t{-1};
}

void forgetMove(HiLiteItem& record) {
  // Other mode bits stay. A record whose only bit was the move ends at mode 0, so a following
  // FreeUnusedHiLites removes it.
  record.nMode &= ~KX_HILITE_MOVED;
  record.nDX = record.nDY = 0;
  record.nLabelWidth = 0;
}

// Only the data label id widens the match, to 401 through 407. For another wanted id the object
// must be equal.
bool isDataLabelFamily(int16_t object, int16_t wanted) {
  constexpr int16_t kFirstStackLabel = 401, kLastStackLabel = 407;
  return object == wanted ||
         (wanted == KX_OBJ_DATA_LABEL && object >= kFirstStackLabel && object <= kLastStackLabel);
}

// Marks the matching records unused and removes every unused record. Answers whether one matched.
template <class Match>
uint16_t clearMatching(Graph* graph, Match match) {
  if (!graph) return 0;
  bool matched = false;
  // Marking comes first and removal after the loop, because removing a record shifts those behind
  // it. Unmatched records that already had mode 0 go too, without affecting the answer.
  for (HiLiteItem& record : listOf(*graph)) {
    if (match(record)) {
      record.nMode = 0;
      matched = true;
    }
  }
  FreeUnusedHiLites(graph);
  return matched;
}

}  // namespace

// Judges by the looks the record holds and not by its mode bits, which sets it apart from
// findHighlightInForce.
HiLiteItem* findHighlight(Graph& graph, ElementId element, uint16_t mask) {
  HiLiteItem* record = recordAt(graph, findIndex(graph, element));
  return record && holdsSlots(*record, mask) ? record : nullptr;
}

HiLiteItem* findHighlightInForce(Graph& graph, ElementId element, uint16_t mask) {
  // One mode bit out of the mask is enough to match, so mask 0 finds nothing.
  const int index = lookUp(graph, element.series, element.group, [&](const HiLiteItem& record) {
    return (element.object == KX_HILITE_ANY || record.obj == element.object) && (record.nMode & mask);
  });
  HiLiteItem* record = recordAt(graph, index);
  // Every slot the mask names must be filled. This is tested after the search, so when the chosen
  // record lacks one the answer is null, even if another record would do.
  return record && holdsSlots(*record, mask) ? record : nullptr;
}

// Tests mode and object but no slot, so the caller has to allow for a record whose look is empty.
HiLiteItem* findItemOverride(Graph& graph, int16_t series, int16_t group, uint16_t bit,
                             bool (*objectTest)(int16_t object)) {
  return recordAt(graph, lookUp(graph, series, group, [&](const HiLiteItem& record) {
                    return (record.nMode & bit) && objectTest(record.obj);
                  }));
}

// Reuses the element's record or appends one, then stores clones of the looks given; a null look
// leaves its slot as it was. An existing record keeps its mode, so callers that want a bit in
// force set it on the answer. Null comes back for an object that cannot be highlighted, a full
// list or lack of memory.
HiLiteItem* addHighlight(Graph& graph, ElementId element, const AreaInst* area, const LineInst* line,
                         const FontInst* font) noexcept try {
  if (!IsObjectHiLiteable(element.object)) return nullptr;
  HiLiteItem* record = recordAt(graph, findIndex(graph, element));
  if (record) {
    // Looks about to be replaced go first. This also matters when the area is the font's own
    // background: takeLook then stores nothing, and without this step an older separate area would
    // stay in the record.
    if (area && area != record->pArea.get()) record->pArea = nullptr;
    if (line && line != record->pLine.get()) record->pLine = nullptr;
    if (font && font != record->pFont.get()) record->pFont = nullptr;
  } else {
    record = listOf(graph).append({.ser = element.series, .grp = element.group, .obj = element.object});
    if (!record) return nullptr;
  }
  takeLook(record->pArea, area, font ? &font->background : nullptr);
  takeLook(record->pLine, line, font ? &font->border : nullptr);
  takeLook<FontInst>(record->pFont, font, nullptr);
  // Runs only while the record has no format, so one that was set earlier is kept.
  if (IsDataTextObject(element.object) && !record->pDataTextFormat) giveDataTextFormat(graph, *record);
  return record;
} catch (const std::bad_alloc&) {
  // The function is noexcept, so lack of memory is reported here and answered with null instead of
  // being passed on.
  _FailNIL(nullptr, "G->DLObj.vaHighLight", "c2d_hl", __LINE__);
  return nullptr;
}

bool IsDataTextObject(int objectId) {
  return objectId == KX_OBJ_DATA_LABEL || objectId == KX_OBJ_PIE_TITLE || objectId == KX_OBJ_PIE_TOTAL ||
         (objectId >= KX_OBJ_STACK_TOTAL && objectId <= KX_OBJ_WATERFALL_SPLIT_LABEL_LAST) ||
         objectId == KX_OBJ_PIE_VALUE_LABEL || objectId == KX_OBJ_DATA3D_LABEL;
}

}  // namespace kx

using namespace kx;

// The object id follows the series and group here but comes first in ElementId and in functions
// such as ClearHighLight; all three are integers, so a swapped order still compiles.
void AddHighLight(GraphPtr graph, int16_t series, int16_t group, int16_t objectId, const AreaInst* area,
                  const LineInst* line, const FontInst* font) {
  if (graph) addHighlight(*graph, {objectId, series, group}, area, line, font);
}

void DeleteHighLight(GraphPtr graph, int16_t series, int16_t group, int16_t objectId) {
  if (!graph) return;
  // Searches without lookUp, so the cursor stays where it is. Of several records for the element,
  // the one with the lowest index goes.
  const int found =
      lowestMatch(*graph, series, group, [&](const HiLiteItem& r) { return r.obj == objectId; });
  if (found != kNotFound) DeleteUnusedHiLite(graph, static_cast<int16_t>(found));
}

// Removes the record at the index whatever its mode. Records behind it move down one place, so
// indexes and pointers held to them no longer fit.
void DeleteUnusedHiLite(GraphPtr graph, int16_t index) {
  if (!graph || !listOf(*graph).find(index)) return;
  HighlightList& list = listOf(*graph);
  // Comparing places works because removeIf asks about a record while it is still at its old
  // index.
  list.removeIf([&](const HiLiteItem& record) { return list.indexOf(record) == index; });
}

// Finds the lowest index with mode 0. `index` may be null, and it is not written when the answer
// is 0.
uint16_t FoundUnusedHiLite(GraphPtr graph, uint16_t* index) {
  if (!graph) return 0;
  for (const HiLiteItem& record : listOf(*graph)) {
    if (record.nMode == 0) {
      if (index) *index = static_cast<uint16_t>(listOf(*graph).indexOf(record));
      return 1;
    }
  }
  return 0;
}

void FreeUnusedHiLites(GraphPtr graph) {
  if (graph) listOf(*graph).removeIf([](const HiLiteItem& record) { return record.nMode == 0; });
}

// Looks at one record, the one findIndex picks; if its mode is not 0, nothing is removed.
uint16_t ClearUnusedHiLite(GraphPtr graph, int16_t objectId, int16_t series, int16_t group) {
  if (!graph) return 0;
  const int index = findIndex(*graph, {objectId, series, group});
  if (index == kNotFound || listOf(*graph).find(index)->nMode != 0) return 0;
  DeleteUnusedHiLite(graph, static_cast<int16_t>(index));
  return 1;
}

void FreeAllHighLights(GraphPtr graph) {
  if (graph) listOf(*graph).clear();
}

// Drops the records whose object addHighlight would refuse.
void CheckHighLightObjects(GraphPtr graph) {
  if (graph)
    listOf(*graph).removeIf([](const HiLiteItem& record) { return !IsObjectHiLiteable(record.obj); });
}

int16_t GetHighLightCount(GraphPtr graph) {
  // The cast loses nothing, since the list holds at most INT16_MAX records.
  return graph ? static_cast<int16_t>(listOf(*graph).count()) : int16_t{0};
}

void DumpHiLites(GraphPtr graph) {
  DebugPrintf("Dump Hilight list BEGIN ****************\n");
  if (graph) {
    for (const HiLiteItem& record : listOf(*graph)) {
      DebugPrintf(" obj = %d, ser = %d, grp = %d, nMode = %d\n", record.obj, record.ser, record.grp,
                  record.nMode);
    }
  }
  DebugPrintf("Dump Hilight list END ****************\n");
}

// Turns a look-up into the host's form: 1 with the index, or 0 with `index` unwritten.
static uint16_t answerIndex(const Graph& graph, const HiLiteItem* record, uint16_t* index) {
  if (!record) return 0;
  if (index) *index = static_cast<uint16_t>(graph.dataLook.vaHighLight.indexOf(*record));
  return 1;
}

// The unnamed argument is ignored. The look-up runs with mask 0, so a record counts even if it
// holds no look.
uint16_t HighLightExists(GraphPtr graph, int16_t series, int16_t group, int16_t objectId, uint16_t,
                         uint16_t* index) {
  return graph ? answerIndex(*graph, findHighlight(*graph, {objectId, series, group}), index) : 0;
}

uint16_t CheckForHighLightInst(GraphPtr graph, int16_t series, int16_t group, int16_t objectId, uint16_t mask,
                               uint16_t* index) {
  return graph ? answerIndex(*graph, findHighlight(*graph, {objectId, series, group}, mask), index) : 0;
}

uint16_t ValidHighLightExists(GraphPtr graph, int16_t series, int16_t group, int16_t objectId, uint16_t mask,
                              uint16_t* index) {
  return graph ? answerIndex(*graph, findHighlightInForce(*graph, {objectId, series, group}, mask), index)
               : 0;
}

uint16_t kx_ValidHighLightExists(GraphPtr graph, int16_t series, int16_t group, int16_t objectId,
                                 uint16_t mask) {
  return ValidHighLightExists(graph, series, group, objectId, mask, nullptr);
}

// Any record of the series and group, wherever it lies: records are kept in the order they were added.
uint16_t GetHighLight(GraphPtr graph, int16_t series, int16_t group) {
  if (!graph) return 0;
  bool found = false;
  listOf(*graph).forEachOf(series, group, [&](const HiLiteItem&) { found = true; });
  return found;
}

// Answers the record's own area and not a copy, so the pointer lasts only while the record keeps
// that area. The mask ensures a filled slot, so a record never turns the given area into null.
AreaInst* FixupIfAreaWasHilited(GraphPtr graph, int16_t objectId, int16_t series, int16_t group,
                                AreaInst* area) {
  HiLiteItem* record =
      graph ? findHighlightInForce(*graph, {objectId, series, group}, KX_HILITE_AREA) : nullptr;
  return record ? record->pArea.get() : area;
}

LineInst* FixupIfLineWasHilited(GraphPtr graph, int16_t objectId, int16_t series, int16_t group,
                                LineInst* line) {
  HiLiteItem* record =
      graph ? findHighlightInForce(*graph, {objectId, series, group}, KX_HILITE_LINE) : nullptr;
  return record ? record->pLine.get() : line;
}

FontInst* FixupIfLabelWasHilited(GraphPtr graph, int16_t objectId, int16_t series, int16_t group,
                                 FontInst* font) {
  HiLiteItem* record =
      graph ? findHighlightInForce(*graph, {objectId, series, group}, KX_HILITE_FONT) : nullptr;
  return record ? record->pFont.get() : font;
}

FontInst* FixupIfLabelWasHilitedM4(GraphPtr graph, int16_t objectId, int16_t series, int16_t group,
                                   FontInst* font) {
  // Tries the item's own font, then the series-wide one, then the font given. Null as the first
  // fallback lets a null answer mean that the item has no font of its own.
  FontInst* own = FixupIfLabelWasHilited(graph, objectId, series, group, nullptr);
  return own ? own : FixupIfLabelWasHilited(graph, objectId, series, KX_HILITE_SERIES_WIDE, font);
}

AdvFormatStruct* FixupIfDataTextFormatWasHilited(GraphPtr graph, int16_t objectId, int16_t series,
                                                 int16_t group, AdvFormatStruct* format, uint16_t* code) {
  HiLiteItem* record =
      graph ? findHighlightInForce(*graph, {objectId, series, group}, KX_HILITE_FORMAT) : nullptr;
  if (!record) return format;
  // Written only when a record supplies the format, so the format and its code stay a pair.
  if (code) *code = record->nDataTextPlace;
  return record->pDataTextFormat.get();
}

// The unnamed group plays no part. Stack totals keep the given format even when data text is set
// per series, and so does a series without an entry of its own.
AdvFormatStruct* FixupIfDataTextIsSeriesDependent(GraphPtr graph, int16_t objectId, int16_t series, int16_t,
                                                  AdvFormatStruct* format, uint16_t* code) {
  if (!graph || objectId == KX_OBJ_STACK_TOTAL ||
      !(graph->look.dataLabels.wDataTextShow & kDataTextPerSeries)) {
    return format;
  }
  DataSerDepLook* own = graph->dataLook.series.find(series);
  if (!own) return format;
  if (code) *code = own->nDataTextFormat;
  return &own->fmtDataText;
}

uint16_t FixupIfLabelWasMoved(GraphPtr graph, int16_t objectId, int16_t series, int16_t group, Box* box,
                              FontInst* font, DrawEnv* env, const char* text) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  HiLiteItem* record = graph && box ? findHighlight(*graph, {objectId, series, group}) : nullptr;
  if (!record || !(record->nMode & KX_HILITE_MOVED)) return 0;
  // Edges are 16-bit: left 32000 moved by 1000 stops at 32767 instead of wrapping to a negative
  // place.
  const auto moved = [](int16_t edge, int32_t by) { return saturate<int16_t>(int32_t{edge} + by); };
  const int32_t dx = record->nDX, dy = record->nDY;
  const int16_t width = record->nLabelWidth;
  // Left and top go first, since the measured branch derives the right and bottom edges from them.
  box->left = moved(box->left, dx);
  box->top = moved(box->top, dy);
  if (width != 0 && font && env && text) {
    uint16_t measuredWidth = 0, measuredHeight = 0;
    // Measures with the highlighted font where one is in force, so that the box fits that text.
    FontInst* shown = FixupIfLabelWasHilited(graph, objectId, series, group, font);
    Get2DTextSizeVirtual(env, shown, text, static_cast<uint16_t>(width), 1, &measuredWidth, &measuredHeight);
    // The stored width is a minimum: left 100, width 300 and a measured width of 340 give right
    // 440. Bottom lies below top by subtraction, so top 500 and height 60 give 440.
    box->right = moved(box->left, std::max<int32_t>(width, measuredWidth));
    box->bottom = moved(box->top, -int32_t{measuredHeight});
  } else {
    // Without a stored width, or without the means to measure, the box keeps its size and only
    // shifts.
    box->right = moved(box->right, dx);
    box->bottom = moved(box->bottom, dy);
  }
  return 1;
}

int16_t SetMoveableLabelPosition(GraphPtr graph, int16_t objectId, int16_t series, int16_t group,
                                 const Rect* from, const Rect* to) {
  if (!graph || !from || !to || xCompareRects(from, to)) return -1;
  // Widening to 64 bits keeps the difference of two distant 32-bit edges from overflowing.
  const auto small = [](int32_t a, int32_t b) { return std::abs(int64_t{a} - b) < kLeastLabelMove; };
  // All four edges must stay under the limit to be ignored: 39 on each is a click, while a single
  // edge moved by 40 is stored, which lets a plain resize through.
  if (small(from->left, to->left) && small(from->right, to->right) && small(from->top, to->top) &&
      small(from->bottom, to->bottom)) {
    return -1;
  }
  HiLiteItem* record = addHighlight(*graph, {objectId, series, group});
  if (!record) return -1;
  record->nMode |= KX_HILITE_MOVED;
  // Adds to the move already stored, so `from` has to be the label's present place: drags of 100
  // and then 50 leave 150. SetHighlightLabelPosition overwrites instead.
  record->nDX += to->left - from->left;
  record->nDY += to->top - from->top;
  record->nLabelWidth = saturate<int16_t>(xWidthOfRect(to));
  return indexResult(*graph, record);
}

int16_t SetHighlightLabelPosition(GraphPtr graph, int16_t objectId, int16_t series, int16_t group, int32_t dx,
                                  int32_t dy, uint16_t width) {
  HiLiteItem* record = graph ? addHighlight(*graph, {objectId, series, group}) : nullptr;
  if (!record) return -1;
  record->nMode |= KX_HILITE_MOVED;
  record->nDX = dx;
  record->nDY = dy;
  // A width of 0 makes FixupIfLabelWasMoved shift the box without measuring the text.
  record->nLabelWidth = static_cast<int16_t>(width);
  return indexResult(*graph, record);
}

int16_t GetHighlightLabelPosition(GraphPtr graph, int16_t objectId, int16_t series, int16_t group,
                                  int32_t* dx, int32_t* dy, int16_t* width) {
  HiLiteItem* record = graph ? findHighlight(*graph, {objectId, series, group}) : nullptr;
  // Without a record both offsets are set to 0, while `width` is left unwritten. The mode is not
  // checked, so a record that was never moved still answers its index.
  if (dx) *dx = record ? record->nDX : 0;
  if (dy) *dy = record ? record->nDY : 0;
  if (!record) return -1;
  if (width) *width = record->nLabelWidth;
  return indexResult(*graph, record);
}

uint16_t ClearHighLight(GraphPtr graph, int16_t objectId, int16_t series, int16_t group) {
  return clearMatching(graph, [&](const HiLiteItem& record) {
    // The object must match exactly; KX_HILITE_ANY widens only the series and the group.
    return record.obj == objectId && (series == KX_HILITE_ANY || record.ser == series) &&
           (group == KX_HILITE_ANY || record.grp == group);
  });
}

uint16_t ClearQdrHighLight(GraphPtr graph) {
  return clearMatching(graph, [](const HiLiteItem& record) { return IsQDRObjectID(record.obj) != 0; });
}

void ClearMovableHighLights(GraphPtr graph) {
  if (!graph) return;
  // Only the move is forgotten, so a record with another mode bit, such as one for its font,
  // survives the sweep below.
  for (HiLiteItem& record : listOf(*graph)) forgetMove(record);
  FreeUnusedHiLites(graph);
}

void ClearMovableHighLightsByObjID(GraphPtr graph, int16_t objectId) {
  if (!graph) return;
  for (HiLiteItem& record : listOf(*graph)) {
    if (isDataLabelFamily(record.obj, objectId)) forgetMove(record);
  }
  FreeUnusedHiLites(graph);
}

void AddSeriesFontHighLight(GraphPtr graph, int16_t series, int16_t objectId) {
  if (!graph) return;
  // Series -1 asks for removal across all series instead of an addition.
  if (series == -1) {
    ClearHighLight(graph, objectId, KX_HILITE_ANY, KX_HILITE_SERIES_WIDE);
    return;
  }
  const TextFonts& fonts = graph->look.fonts;
  // This is the graph's own font. The record stores a clone, so later changes to the graph's font
  // do not reach it.
  const FontInst& font = objectId == KX_OBJ_PIE_VALUE_LABEL ? fonts.xLabelFont : fonts.fntDataText;
  AddHighLight(graph, series, KX_HILITE_SERIES_WIDE, objectId, nullptr, nullptr, &font);
}

// The area of the last record of one bar's line, or null, also when that record has none.
static const AreaInst* GetLineItemHighLightArea(Graph& graph, int16_t series, int16_t group) {
  const HiLiteItem* last = nullptr;
  listOf(graph).forEachOf(series, group, [&](const HiLiteItem& record) {
    if (record.obj == kSeriesLineItem && !last) last = &record;  // Newest first.
  });
  return last ? last->pArea.get() : nullptr;
}

static void AddLegendMarkerHighLight(Graph& graph, int16_t series, const AreaInst& area) {
  if (HiLiteItem* record = addHighlight(graph, {kLegendMarker, series, KX_HILITE_SERIES_WIDE}, &area)) {
    // Assigned and not or-ed, so other modes the marker's record had are switched off and the area
    // alone is in force.
    record->nMode = KX_HILITE_AREA;
  }
}

static bool sameRGB(const ColorInst& a, const ColorInst& b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// Where all bars of a series have a highlight area of the same RGB, the series line and the legend
// marker take that colour. One bar without an area, or with another colour, leaves the series as
// it was.
void AdjustSeriesLineAndLegendHighLights(GraphPtr graph) {
  if (!graph || listOf(*graph).empty()) return;
  int16_t seriesCount = 0, groupCount = 0;
  GetSGCount(graph, 1, &seriesCount, &groupCount);
  for (int16_t s = 0; s < seriesCount; ++s) {
    const AreaInst* first = GetLineItemHighLightArea(*graph, s, 0);
    // Group 0 sets the colour that the others are compared with, so a series with one group agrees
    // by itself.
    bool uniform = first != nullptr;
    for (int16_t g = 1; g < groupCount && uniform; ++g) {
      const AreaInst* other = GetLineItemHighLightArea(*graph, s, g);
      uniform = other && sameRGB(first->color, other->color);
    }
    if (!uniform) continue;
    const AreaInst colour = *first;  // The record may move when the legend's record is added.
    // Series s has its line at s + 1, so series 0 uses entry 1. Only the three channels are
    // written, which keeps the rest of the line's colour.
    if (LinePtr* line = graph->look.series.lines.find(s + 1); line && *line) {
      (*line)->color.red = colour.color.red;
      (*line)->color.green = colour.color.green;
      (*line)->color.blue = colour.color.blue;
    }
    AddLegendMarkerHighLight(*graph, s, colour);
  }
}

KxResult CreateHighLightsFromSelList(GraphPtr graph, const SelList* list) {
  if (!graph || !list) return E00_INVALID_NULL_ARG;
  for (const SelItem& item : *list) {
    // An item whose reference cannot be locked is skipped, and the rest still get their records.
    if (!LockDetNodeRef(&item.ref)) continue;
    const NodeLooks looks = liveLooksOf(item.ref);
    // The looks are cloned into the record while the reference is still locked; the pointers are
    // not used after the unlock.
    AddHighLight(graph, item.seriesID, item.groupID, static_cast<int16_t>(item.objectID), looks.area,
                 looks.line, looks.font);
    UnlockDetNodeRef(&item.ref);
  }
  return 0;
}
