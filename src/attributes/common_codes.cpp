// The common class: the looks that a drawn item was drawn with, then the graph-wide common codes.
#include <cmath>

#include "attributes/instance_codes.h"
#include "data/access/accessor.h"
#include "data/access/look_arrays.h"
#include "graph/detection/det_list.h"
#include "graph/presets.h"
#include "kxsdk/arrangement.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/presets.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// ---- The item path ----

// What a drawn item offers, and which per-series entry stands in for it.
struct DrawnItem {
  Graph& graph;
  const DetNode& node;
  // Its area, line and font pointers can each be null, so every path tests the one it needs before
  // using it.
  NodeLooks looks;
  Target target;

  bool isLineNode() const { return node.kind == KX_NODE_LINE || node.kind == KX_NODE_POLYLINE; }

  // An item drawn without an area stays out of the series look, whatever IsSeriesLookItem would
  // answer.
  bool takesSeriesLook() const {
    return looks.area && IsSeriesLookItem(&graph, target.object, target.series, target.group);
  }
  // Unlike takesSeriesLook, this does not ask whether the item has a look of its own; lineCode
  // adds that test for the codes that need it.
  bool takesSeriesLineColor() const { return IsSeriesColoredLine(&graph, target.object, target.series); }

  // The entry of the colour rule: a pie-bar's bar starts after the slices, and colours may go by group.
  int colorEntryIndex() const {
    // With 5 slices in nPieBarSeries, the bar of group 2 takes entry 7.
    if (graph.look.type.nGraphType == KX_TYPE_PIE_BAR && target.object == KX_OBJ_BAR)
      return target.group + graph.look.pie.nPieBarSeries;
    // Only the series count is used, as input to GetColorByMode. A negative group cannot index an
    // entry, so it falls through to the series.
    int16_t series = 0, groups = 0;
    GetSGCount(&graph, 1, &series, &groups);
    if (GetColorByMode(graph.look, graph.dataLook, series) == static_cast<uint16_t>(ColorBy::group) &&
        target.group >= 0)
      return target.group;
    return target.series;
  }

  LookCall call(bool seriesEntry) const {
    return {.graph = &graph, .target = target, .itemPath = true, .seriesEntry = seriesEntry};
  }
};

// These codes reach the entry at the item's series number, even when colours go by group. Together
// with usesColorRule and the pattern background they are all the codes that areaCode accepts, so a
// new area code has to be added to one of the two.
bool usesSeriesRule(int code) {
  switch (code) {
    case KX_ATTR_AREA_COLOR_INDEX:
    case KX_ATTR_AREA_NO_COLOR:
    case KX_ATTR_AREA_SHADOW:
    case KX_ATTR_AREA_PATTERN:
    case KX_ATTR_AREA_EFFECT:
    case KX_ATTR_AREA_EFFECT_BLOCK:
    case KX_ATTR_AREA_SHADOW_FULL: return true;
    default: return false;
  }
}

// These codes follow colorEntryIndex, so that a read or write lands on the entry that colours the
// item.
bool usesColorRule(int code) {
  return code == KX_ATTR_AREA_COLOR || code == KX_ATTR_AREA_OPACITY || code == KX_ATTR_AREA_BEVEL;
}

// The area that an area code reaches, and whether it is a series entry. Null for none.
std::pair<AreaInst*, bool> areaFor(const DrawnItem& item, int code) {
  // The pattern background stays with the item's own area, even where the other codes go to a
  // series entry.
  if (code == KX_ATTR_AREA_PATTERN_BACKGROUND) return {item.looks.area, false};
  if (!item.takesSeriesLook()) return {item.looks.area, false};
  // With colours by group, an item of series 1 and group 3 has its colour in entry 3 but its
  // pattern in entry 1.
  const int index = usesColorRule(code) ? item.colorEntryIndex() : item.target.series;
  // The entry may be null while the flag is true; areaCode tests the pointer before it uses it.
  return {seriesArea(item.graph, index), true};
}

// The line codes that the series' fill may colour.
bool isSeriesLineColorCode(int code) {
  return code == KX_ATTR_LINE_COLOR_INDEX || code == KX_ATTR_LINE_NO_COLOR || code == KX_ATTR_LINE_COLOR ||
         code == KX_ATTR_LINE_OPACITY;
}

// A line code answered by the series' fill: the colour index, no colour, the channels, the opacity.
int16_t seriesLineColor(ColorInst& color, int code, void* value, const void* given) {
  // A null `given` means a read into `value`; otherwise `given` is the word to store and `value`
  // is not touched.
  switch (code) {
    case KX_ATTR_LINE_COLOR_INDEX:
      if (given)
        color.colorIndex = readValue<uint16_t>(given);
      else
        writeValue(value, color.colorIndex);
      return kDone;
    case KX_ATTR_LINE_NO_COLOR:
      // Turning "no colour" off does not bring back an earlier index: index 12, then a write of 1
      // and a write of 0, ends as KX_COLOR_INDEX_DIRECT.
      if (given)
        color.colorIndex = readValue<uint16_t>(given) ? KX_COLOR_INDEX_NONE : KX_COLOR_INDEX_DIRECT;
      else
        writeValue<uint16_t>(value, color.colorIndex == KX_COLOR_INDEX_NONE);
      return kDone;
    case KX_ATTR_LINE_COLOR:
      if (given)
        setRgb(color, readValue<RGB16>(given));
      else
        writeValue(value, rgbOf(color));
      return kDone;
    case KX_ATTR_LINE_OPACITY:
      if (given)
        color.opacity = readValue<uint16_t>(given);
      else
        writeValue(value, color.opacity);
      return kDone;
    default: return kNotHandled;
  }
}

int16_t lineCode(const DrawnItem& item, int code, void* value, const void* given) {
  // Colour and opacity go to the series' fill only if the item also has a line look; without one
  // they end as kNotHandled below. The index and no-colour codes need no line look.
  const bool needsLineFirst = code == KX_ATTR_LINE_COLOR || code == KX_ATTR_LINE_OPACITY;
  if (isSeriesLineColorCode(code) && item.takesSeriesLineColor() && (!needsLineFirst || item.looks.line)) {
    AreaInst* entry = seriesArea(item.graph, item.target.series);
    return entry ? seriesLineColor(entry->color, code, value, given) : kNotHandled;
  }
  LineInst* line = item.looks.line;
  if (!line) return kNotHandled;
  if (!given) return getLineCode(*line, code, value, item.call(false));
  // This must come before setLineCode, while line->width still holds the old width. The larger
  // width counts: going from 20 to 50, or from 50 to 20, both inset by -50, which grows the bounds
  // by 50 on each side.
  if (code == KX_ATTR_LINE_WIDTH) {
    // The region that the old or the new line covers is to be painted again.
    const int16_t width = std::max(static_cast<int16_t>(line->width), readValue<int16_t>(given));
    Rect bounds = item.node.bounds;
    xInsetRect(&bounds, wrap16(-width), wrap16(-width));
    Update_AddRect2List(&item.graph, item.target.object, item.target.series, item.target.group, &bounds);
  }
  return setLineCode(*line, code, given, item.call(false));
}

// The whole effect block, as the host gives it. The stored copy is cut to what the engine may read.
int16_t setEffectBlock(ColorInst& color, const void* given) {
  const auto& block = *static_cast<const EffectBlock*>(given);
  // For a removal nothing but the header kind is read from the host's block, and nothing is
  // copied.
  if (block.headerKind == KX_EFFECT_REMOVE) return ClearColorEffect(&color), kDone;
  EffectBlock& own = ensureEffect(color);
  std::memcpy(&own, &block, sizeof own);
  // The count comes from the host, so it is capped before anything walks the entries by it.
  own.entryCount = std::min<uint16_t>(own.entryCount, KX_EFFECT_MAX_ENTRIES);
  // The loop covers the whole array and not just the first entryCount entries, so a name past the
  // count is terminated too. Writing a zero into the last byte bounds a name that the host left
  // unterminated; a name that fits keeps its text.
  for (EffectEntry& entry : own.entries) {
    if (entry.kind == KX_EFFECT_PICTURE) {
      char* name = entry.settings.picture.name;
      name[sizeof entry.settings.picture.name - 1] = '\0';
    } else if (entry.kind == KX_EFFECT_LONG_NAME_PICTURE) {
      char* name = entry.settings.longNamePicture.name;
      name[sizeof entry.settings.longNamePicture.name - 1] = '\0';
    }
  }
  // The kind is switched after the block is complete, so a throw from ensureEffect leaves it as it
  // was.
  color.kind = KX_COLOR_EFFECT;
  return kDone;
}

int16_t areaCode(const DrawnItem& item, int code, void* value, const void* given) {
  // An area code outside both rules stops here, before any look is chosen.
  if (code != KX_ATTR_AREA_PATTERN_BACKGROUND && !usesSeriesRule(code) && !usesColorRule(code))
    return kNotHandled;
  const auto [area, seriesEntry] = areaFor(item, code);
  // A line or polyline node has its colour in its line look, so the area colour code reads and
  // writes that. A series entry takes precedence over this.
  if (code == KX_ATTR_AREA_COLOR && !seriesEntry && item.isLineNode() && item.looks.line) {
    LineInst& line = *item.looks.line;
    if (!given) return writeValue(value, rgbOf(line.color)), kDone;
    const RGB16 rgb = readValue<RGB16>(given);
    const uint16_t channels[3] = {rgb.red, rgb.green, rgb.blue};
    SetDNColor(&line.color, channels);
    return kDone;
  }
  // Writing the effect to an item without an area stores nothing yet answers kDone, which also
  // keeps SetAttrCommon from trying the graph-wide table. Any other code answers kNotHandled here.
  if (!area) return given && code == KX_ATTR_AREA_EFFECT ? kDone : kNotHandled;
  // The block can be written but not read.
  if (code == KX_ATTR_AREA_EFFECT_BLOCK) return given ? setEffectBlock(area->color, given) : kNotHandled;
  const LookCall call = item.call(seriesEntry);
  return given ? setAreaCode(*area, code, given, call) : getAreaCode(*area, code, value, call);
}

// The callers pass exactly one of `value` and `given`: `value` for a get, `given` for a set. A
// missing item or node answers kNotHandled, which lets GetAttrCommon and SetAttrCommon go on to
// the graph-wide codes.
int16_t itemCode(Graph& graph, const SelItem* item, int code, void* value, const void* given) {
  if (!item) return kNotHandled;
  const DetNode* node = LockDetNodeRef(&item->ref);
  if (!node) return kNotHandled;
  // Looks that the graph dropped since the drawing count as none.
  const DrawnItem drawn{
      graph, *node, liveLooksOf(item->ref), {node->seriesID, node->groupID, node->objectID}};
  if (code == KX_ATTR_ITEM_SUPPRESSED) {
    if (!given) return kDone;
    if (!Select_IsSeriesRelatedObject(item->objectID)) return kNotHandled;
    SetSupressFlag(&graph, drawn.target.series, drawn.target.group, readValue<uint16_t>(given));
    return kDone;
  }
  // Storing a look may need memory. A failed allocation becomes kRefused here, so the exception
  // does not reach the host; what was stored before the throw is not undone.
  try {
    if (isAreaCode(code) || code == KX_ATTR_AREA_EFFECT_BLOCK) return areaCode(drawn, code, value, given);
    if (isLineCode(code)) return lineCode(drawn, code, value, given);
    if (isFontCode(code) && drawn.looks.font) {
      const LookCall call = drawn.call(false);
      return given ? setFontCode(*drawn.looks.font, code, given, call)
                   : getFontCode(*drawn.looks.font, code, value, call);
    }
  } catch (const std::bad_alloc&) {
    return kRefused;
  }
  return kNotHandled;
}

// ---- The graph-wide codes ----

// An entry of the per-series colours, for a series that the graph has.
AreaInst* validSeriesArea(Graph& graph, int series) {
  // The series number comes straight from the host, so it is checked before it is used as an
  // index.
  return IsMemoryArrayIndexValid(graph, series) ? seriesArea(graph, series) : nullptr;
}

// The value goes both ways: the host fills in `series`, and the answer fills in the three channels
// beside it.
int16_t getSeriesColor(Graph& graph, const Target&, void* value) {
  auto color = readValue<SeriesColorValue>(value);
  AreaInst* entry = validSeriesArea(graph, color.series);
  if (!entry) return E00_RANGE_ERROR;
  // This must precede the copying of the channels, so that the answer carries what it leaves in
  // the entry.
  resolveSchemeColor(graph, entry->color);
  color.red = entry->color.red, color.green = entry->color.green, color.blue = entry->color.blue;
  writeValue(value, color);
  return kDone;
}

int16_t setSeriesColor(Graph& graph, const Target&, const void* value) {
  const auto color = readValue<SeriesColorValue>(value);
  AreaInst* entry = validSeriesArea(graph, color.series);
  if (!entry) return E00_RANGE_ERROR;
  ClearColorEffect(&entry->color);
  entry->color.colorIndex = KX_COLOR_INDEX_DIRECT;
  setRgb(entry->color, {color.red, color.green, color.blue});
  return kDone;
}

// The write itself is the command and its value is not read. The pointer must still be non-null,
// or SetCommonGraphAttr turns the call away.
int16_t applyColorRamp(Graph& graph, const Target&, const void*) {
  SpreadSeriesColors(&graph);
  return kDone;
}

// The word shares the field of the slices' hidden flag, in the records of the data look.
int16_t getSliceHidden(Graph& graph, const Target&, void* value) {
  auto word = readValue<SeriesWordValue>(value);
  // Two things can fail: the index may be out of range, or the data look may hold no record for
  // it. Both answer E00_RANGE_ERROR.
  const DataSerDepLook* record =
      IsMemoryArrayIndexValid(graph, word.series) ? graph.dataLook.series.find(word.series) : nullptr;
  if (!record) return E00_RANGE_ERROR;
  word.value = record->slice.bHideSlice;
  writeValue(value, word);
  return kDone;
}

int16_t setSliceHidden(Graph& graph, const Target&, const void* value) {
  const auto word = readValue<SeriesWordValue>(value);
  int16_t series = 0, groups = 0;
  GetSGCount(&graph, 1, &series, &groups);
  // A series outside the graph addresses every record. With 4 series, 2 sets one record, while -1
  // or 4 sets them all. The get differs: it answers a range error for an index that is not valid.
  // A series in range without a record changes nothing and still answers kDone.
  if (word.series < 0 || word.series >= series) {
    for (DataSerDepLook& record : graph.dataLook.series) record.slice.bHideSlice = word.value;
  } else if (DataSerDepLook* record = graph.dataLook.series.find(word.series)) {
    record->slice.bHideSlice = word.value;
  }
  return kDone;
}

int16_t getPreset(Graph& graph, const Target&, void* value) {
  PresetValue preset{};
  const uint16_t found = GetGraphPresetType(&graph, &preset.category, &preset.entry);
  // The value is written even when no preset is found, so the host's buffer changes although the
  // answer is kNotHandled.
  writeValue(value, preset);
  return found ? kDone : kNotHandled;
}

int16_t setPreset(Graph& graph, const Target&, const void* value) {
  const auto preset = readValue<PresetValue>(value);
  return SetGraphPresetType(&graph, static_cast<int16_t>(preset.category), static_cast<int16_t>(preset.entry))
             ? kDone
             : kNotHandled;
}

// With the depth look, a 2D chart's frame is read and written at its front plane.
Point16 frameShear(Graph& graph) {
  // Keep this call ahead of the read of ptDepthOffset below. A chart of any other type, or one
  // without the depth look, gets a zero offset, which makes shifted leave the box in place.
  SetIMShear(&graph, 0);
  const uint16_t type = graph.look.type.nGraphType;
  const bool shifts =
      graph.look.depth.bDepthLook && (Is2DLineGraph(type) || Is2DHistogram(type) || Is2DBarGraph(type) ||
                                      Is2DPareto(type) || Is2DAreaGraph(type) || IsWaterFallChart(&graph));
  return shifts ? graph.look.depth.ptDepthOffset : Point16{};
}

// The get passes sign 1 and the set -1, so they undo each other: with an offset of 30 in x, a
// stored left of 100 reads as 130, and writing 130 stores 100.
Box shifted(Box box, Point16 by, int sign) {
  box.left = wrap16(box.left + sign * by.x);
  box.right = wrap16(box.right + sign * by.x);
  box.top = wrap16(box.top + sign * by.y);
  box.bottom = wrap16(box.bottom + sign * by.y);
  return box;
}

int16_t getFrameBox(Graph& graph, const Target&, void* value) {
  writeValue(value, shifted(graph.look.boxPlotFrame, frameShear(graph), 1));
  return kDone;
}

int16_t setFrameBox(Graph& graph, const Target&, const void* value) {
  Box box = readValue<Box>(value);
  // Top is the larger coordinate in a stored box, so a host's top 0 and bottom 500 become 500 and
  // 0. The edges may thus come in either order.
  if (box.top < box.bottom) std::swap(box.top, box.bottom);
  if (box.right < box.left) std::swap(box.left, box.right);
  graph.look.boxPlotFrame = shifted(box, frameShear(graph), -1);
  return kDone;
}

// clang-format off
constexpr CodeRow kCommonCodes[] = {
    fieldCode<[](Graph& g) -> auto& { return g.look.colorBy.nColorLevels; }>(KX_ATTR_COLOR_COUNT),
    fieldCode<[](Graph& g) -> auto& { return g.look.colorBy.wColorByMode; }>(KX_ATTR_COLOR_BY),
    ownCode<SeriesColorValue, getSeriesColor, setSeriesColor>(KX_ATTR_SERIES_COLOR),
    {KX_ATTR_COLOR_RAMP_APPLY, sizeof(uint16_t), nullptr, applyColorRamp},
    fieldCode<[](Graph& g) -> auto& { return g.look.colorBy.rampStart; }>(KX_ATTR_COLOR_RAMP_START),
    fieldCode<[](Graph& g) -> auto& { return g.look.colorBy.rampEnd; }>(KX_ATTR_COLOR_RAMP_END),
    fieldCode<[](Graph& g) -> auto& { return g.look.legend.columns; }>(KX_ATTR_LEGEND_COLUMNS),
    fieldCode<[](Graph& g) -> auto& { return g.look.legend.pieTotalMode; }>(KX_ATTR_LEGEND_PIE_TOTALS),
    ownCode<SeriesColorValue, getSeriesColor, setSeriesColor>(KX_ATTR_SERIES_COLOR_ALT),
    ownCode<SeriesWordValue, getSliceHidden, setSliceHidden>(KX_ATTR_SLICE_HIDDEN_ALT),
    fieldCode<[](Graph& g) -> auto& { return g.dataLook.groupsReversed; }>(KX_ATTR_DATA_GROUPS_REVERSED),
    fieldCode<[](Graph& g) -> auto& { return g.dataLook.seriesReversed; }>(KX_ATTR_DATA_SERIES_REVERSED),
    fieldCode<[](Graph& g) -> auto& { return g.dataLook.seriesInColumns; }>(KX_ATTR_DATA_SERIES_IN_COLUMNS_ALT),
    ownCode<PresetValue, getPreset, setPreset>(KX_ATTR_GRAPH_PRESET),
    fieldCode<[](Graph& g) -> auto& { return g.look.titles.footnote.box; }>(KX_ATTR_FOOTNOTE_BOX),
    ownCode<Box, getFrameBox, setFrameBox>(KX_ATTR_PLOT_FRAME_BOX),
    fieldCode<[](Graph& g) -> auto& { return g.look.titles.subtitle.box; }>(KX_ATTR_SUBTITLE_BOX),
    fieldCode<[](Graph& g) -> auto& { return g.look.titles.title.box; }>(KX_ATTR_TITLE_BOX),
    fieldCode<[](Graph& g) -> auto& { return g.look.titles.footnote.show; }>(KX_ATTR_FOOTNOTE_SHOWN),
    fieldCode<[](Graph& g) -> auto& { return g.look.titles.subtitle.show; }>(KX_ATTR_SUBTITLE_SHOWN),
    fieldCode<[](Graph& g) -> auto& { return g.look.titles.title.show; }>(KX_ATTR_TITLE_SHOWN),
    fieldCode<[](Graph& g) -> auto& { return g.riserOptions.groupColorSwitch; }>(KX_ATTR_GROUP_COLOR_OVERRIDE_ALLOWED),
    fieldCode<[](Graph& g) -> auto& { return g.document.sizesInPoints; }>(KX_ATTR_SIZES_IN_POINTS),
    fieldCode<[](Graph& g) -> auto& { return g.layout.superFrame; }>(KX_ATTR_LAYOUT_BOUNDS),
    fieldCode<[](Graph& g) -> auto& { return g.layout.storedBoxes[0]; }>(KX_ATTR_STORED_876),
    fieldCode<[](Graph& g) -> auto& { return g.layout.storedBoxes[1]; }>(KX_ATTR_STORED_877),
    fieldCode<[](Graph& g) -> auto& { return g.layout.storedBoxes[2]; }>(KX_ATTR_STORED_878),
    wideFieldCode<[](Graph& g) -> auto& { return g.document.textAntialias; }>(KX_ATTR_TEXT_ANTIALIASING),
};
// clang-format on
static_assert(isCodeTable(kCommonCodes));

}  // namespace

// The table has static storage, so the span stays valid for as long as the program runs.
std::span<const CodeRow> commonGraphCodes() { return kCommonCodes; }

}  // namespace kx

using namespace kx;

int16_t GetCommonItemAttr(GraphPtr graph, const SelItem* item, uint16_t code, void* value) {
  return graph && value ? itemCode(*graph, item, code, value, nullptr) : kNotHandled;
}

int16_t SetCommonItemAttr(GraphPtr graph, const SelItem* item, uint16_t code, void* value) {
  return graph && value ? itemCode(*graph, item, code, nullptr, value) : kNotHandled;
}

int16_t GetCommonGraphAttr(GraphPtr graph, uint16_t code, void* value) {
  return graph && value ? getByTable(kCommonCodes, *graph, kWholeGraph, code, value) : kNotHandled;
}

// The setters may allocate, so bad_alloc is turned into kRefused here as it is on the item path.
int16_t SetCommonGraphAttr(GraphPtr graph, uint16_t code, void* value) {
  if (!graph || !value) return kNotHandled;
  try {
    return setByTable(kCommonCodes, *graph, kWholeGraph, code, value);
  } catch (const std::bad_alloc&) {
    return kRefused;
  }
}

// The item is asked first. Only kNotHandled passes the code on to the graph-wide table; any other
// answer, kRefused included, is final. With a null item the table is reached directly.
int16_t GetAttrCommon(GraphPtr graph, const SelItem* item, uint16_t code, void* value) {
  const int16_t answer = GetCommonItemAttr(graph, item, code, value);
  return answer != kNotHandled ? answer : GetCommonGraphAttr(graph, code, value);
}

int16_t SetAttrCommon(GraphPtr graph, const SelItem* item, uint16_t code, void* value) {
  const int16_t answer = SetCommonItemAttr(graph, item, code, value);
  return answer != kNotHandled ? answer : SetCommonGraphAttr(graph, code, value);
}

void SpreadSeriesColors(GraphPtr graph) {
  if (!graph) return;
  const int count = graph->look.colorBy.nColorLevels;
  if (count < 1) return;
  try {
    // A failure here is not reported; the loop below then colours as many entries as there are.
    BindColors(*graph, count);
  } catch (const std::bad_alloc&) {
  }
  const RGB16 start = graph->look.colorBy.rampStart;
  const RGB16 end = graph->look.colorBy.rampEnd;
  // The difference is taken in double, so a falling channel works too: from 1000 to 0 at t = 0.25
  // gives -250 and so 750. Truncation rounds each step toward the start colour.
  auto channel = [](uint16_t from, uint16_t to, double t) {
    return static_cast<uint16_t>(from + static_cast<int32_t>(std::trunc((double(to) - double(from)) * t)));
  };
  // Without memory for all of them the ramp stops at the entries the array holds.
  const int held = std::min(count, graph->look.series.apSeriesArea.count());
  for (int i = 0; i < held; ++i) {
    AreaInst* entry = seriesArea(*graph, i);
    if (!entry) continue;
    // The divisor is the full count, not count - 1, so the end colour itself is not reached: 4
    // levels from 0 to 1000 give 0, 250, 500 and 750. Dividing by count and not by held keeps the
    // steps the same when the array is short.
    const double t = std::clamp(static_cast<double>(i) / count, 0.0, 1.0);
    setRgb(entry->color, {channel(start.red, end.red, t), channel(start.green, end.green, t),
                          channel(start.blue, end.blue, t)});
    entry->color.shadeState = KX_SHADE_APPLIED;
    // This sets a ramp colour apart from one that setSeriesColor stored, which is marked
    // KX_COLOR_INDEX_DIRECT.
    entry->color.colorIndex = KX_COLOR_INDEX_COMPUTED;
  }
}
