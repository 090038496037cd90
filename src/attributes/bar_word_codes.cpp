// The 2D codes of the graph-wide words of the Look and the data look, and of its few records.
#include "attributes/codes.h"
#include "graph/axis_identity.h"
#include "graph/presets.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph_types.h"
#include "runtime/text.h"

namespace kx {
namespace {

// Types whose marker size code reaches the bubbles.
constexpr uint16_t kBubbleType = KX_TYPE_BUBBLE;

// A legend box that moves by more than this is measured afresh.
constexpr int32_t kLegendKeepWidth = 16, kLegendKeepHeight = 32;

// Label records keep one byte for the terminator.
constexpr size_t kPaneNameBytes = sizeof(StockPane::name);

// Runs as the hook behind the sets of depth angle, depth percent and depth look, so that the shear
// is worked out again from the new values. A further field that the shear depends on needs this
// hook on its row too.
constexpr auto kRecomputeShear = [](Graph& g) { SetIMShear(&g, 0); };

// Values of the quadrant cuts outside these are ignored, and the set is done.
constexpr auto kAtLeastOne = [](Graph&, int16_t value) -> int16_t { return value < 1 ? kDone : 0; };
// Both ends are allowed: 0 and 100 give 0, which lets the set go on, while -1 and 101 give kDone,
// which ends it with the old cut still in place. The host sees the same answer either way.
constexpr auto kPercent = [](Graph&, int16_t value) -> int16_t {
  return value < 0 || value > 100 ? kDone : 0;
};

// One value goes to the label fit of every axis that axisIdentities lists, to the first legend
// margin record and to the pie titles. The row has no get, since these switches can differ from
// each other afterwards. The data labels' own switch, bFitTextToBox, is left as it was.
int16_t setAutofitAll(Graph& graph, const Target&, const void* value) {
  const auto autofit = readValue<int16_t>(value);
  for (const AxisIdentity& axis : axisIdentities())
    axisRecord(graph.look, axis.id).labelFit.autofit = autofit;
  // This is the same word that KX_ATTR_STORED_3 reads and writes, so the later of the two sets
  // wins.
  graph.look.legend.storedMargins[0].autofit = autofit;
  graph.look.pie.rcTitleMargins.autofit = autofit;
  return kDone;
}

// The overlap keeps its half beside it.
constexpr auto kStoreHalfOverlap = [](Graph& g) {
  // Has to run after the new overlap is stored, because it reads the field and not the host's
  // value. The division drops the remainder: an overlap of 45 gives a half of 22. Code that writes
  // overlapPercent directly must refresh the half itself.
  g.look.risers.storedHalfOverlap = static_cast<int16_t>(g.look.risers.overlapPercent / 2);
};

// Stores a new legend box and decides whether the legend's layout can be kept. `old` is a
// reference to the stored box, so the sizes must be compared before the assignment at the end;
// after it both boxes would be equal and the layout would never be dropped.
int16_t setLegendBox(Graph& graph, const Target&, const void* value) {
  const auto box = readValue<Box>(value);
  Box& old = graph.look.legend.boxLegend;
  // The limits themselves still count as small changes. From a width of 100, a new width of 116
  // keeps the layout and 117 clears laidOut; for the height, 32 more or less is kept and 33 is
  // not. Position plays no part in this test, only the two sizes.
  if (std::abs(xWidthOfBox(&old) - xWidthOfBox(&box)) > kLegendKeepWidth ||
      std::abs(xHeightOfBox(&old) - xHeightOfBox(&box)) > kLegendKeepHeight)
    graph.legend.laidOut = 0;
  // These two steps happen for every new box, however little it differs: a box given by the host
  // ends the automatic placement on a side and drops the lines already placed.
  graph.legend.nLegendLayout = LegendSide::none;
  graph.legend.clearPlacedLines();
  old = box;
  return kDone;
}

// Bubble charts size their bubbles with the marker size code.
int16_t getMarkerSize(Graph& graph, const Target&, void* value) {
  // The chart type at the time of the call picks the field, so the same code can answer
  // differently after the type changes. Bubbles report their largest half size; the smallest one
  // is not reported.
  const bool bubbles = graph.look.type.nGraphType == kBubbleType;
  writeValue(value, bubbles ? graph.look.bubble.maxHalfSize : graph.look.risers.nMarkerSize);
  return kDone;
}

// Writes to the field that getMarkerSize would read for the current type and leaves the other
// type's size alone, so bubble and marker sizes are kept side by side.
int16_t setMarkerSize(Graph& graph, const Target&, const void* value) {
  const auto size = readValue<int16_t>(value);
  if (graph.look.type.nGraphType == kBubbleType) {
    graph.look.bubble.maxHalfSize = size;
    // The smallest bubble follows at a fifth of the largest, in whole numbers: a size of 50 gives
    // 10, a size of 4 gives 0. It must be set together with the largest, or the two would drift
    // apart.
    graph.look.bubble.minHalfSize = static_cast<int16_t>(size / 5);
  } else {
    graph.look.risers.nMarkerSize = size;
  }
  return kDone;
}

// The orientation is asked for through GetGraphOrientation and set through setOrientation, so this
// code has its own pair of functions and no plain field row.
int16_t getOrientation(Graph& graph, const Target&, void* value) {
  writeValue(value, GetGraphOrientation(&graph));
  return kDone;
}

// A value that is neither orientation changes nothing.
int16_t setOrientationCode(Graph& graph, const Target&, const void* value) {
  setOrientation(graph, readValue<uint16_t>(value));
  return kDone;
}

// Packs the shadow's offset and its two stored words into the one record that the host sees. The
// initializer follows the member order of ShadowOffsetValue, so a change of that order must be
// matched here.
int16_t getShadowOffset(Graph& graph, const Target&, void* value) {
  const SeriesShadowLook& shadow = graph.look.shadow;
  writeValue(value,
             ShadowOffsetValue{
                 shadow.ptShadowOffset.x, shadow.ptShadowOffset.y, {shadow.stored[0], shadow.stored[1]}});
  return kDone;
}

// Replaces the offset and both stored words together. A host that wants to change just the offset
// should first get the record and pass its stored words back, otherwise they are overwritten.
int16_t setShadowOffset(Graph& graph, const Target&, const void* value) {
  const auto offset = readValue<ShadowOffsetValue>(value);
  SeriesShadowLook& shadow = graph.look.shadow;
  shadow.ptShadowOffset = {offset.x, offset.y};
  shadow.stored[0] = offset.stored[0];
  shadow.stored[1] = offset.stored[1];
  return kDone;
}

// 0 and 1 switch the legend; any other value is the whole word.
int16_t setLegendFlags(Graph& graph, const Target&, const void* value) {
  // With 0 or 1 the other bits of the word survive: if the word holds kLegendShown and one more
  // bit, 0 leaves that other bit set. It follows that the whole word cannot be replaced by 0 or 1
  // through this code.
  const auto flags = readValue<uint16_t>(value);
  uint16_t& word = graph.look.legend.wLegendFlags;
  if (flags == 0)
    word = static_cast<uint16_t>(word & ~kLegendShown);
  else if (flags == 1)
    word = static_cast<uint16_t>(word | kLegendShown);
  else
    word = flags;
  return kDone;
}

// The pane is a template argument because a code row holds plain function pointers and the call's
// target is not used here. Index 0 serves the code of pane 2, index 1 that of pane 3 and index 2
// that of pane 4.
template <int pane>
struct StockPaneCode {
  static int16_t get(Graph& graph, const Target&, void* value) {
    const StockPane& stored = graph.look.stock.panes[pane];
    // The name starts out zeroed, so the bytes behind a short name reach the host as zeros and not
    // as leftovers of the stack.
    StockPaneValue record{stored.shown, static_cast<uint16_t>(stored.style), {}};
    copyText(record.name, fieldText(stored.name));
    writeValue(value, record);
    return kDone;
  }
  // The host's name is read no further than its field and cut at a whole character.
  static int16_t set(Graph& graph, const Target&, const void* value) {
    // Works on a copy of the host's record, so the host's memory is not touched after this line.
    const auto record = readValue<StockPaneValue>(value);
    StockPane& stored = graph.look.stock.panes[pane];
    stored.shown = record.shown;
    stored.style = static_cast<StockPaneStyle>(record.style);
    // Clearing comes first so that a short name leaves nothing of a longer old one behind it. From
    // "Volume" to "RSI", for example, the tail of the old name is gone and not just hidden behind
    // the terminator.
    std::ranges::fill(stored.name, '\0');
    copyText(std::span(stored.name, kPaneNameBytes), fieldText(record.name));
    return kDone;
  }
};

// Y1 runs from the split to the top, Y2 from the bottom to the split.
int16_t getSplit(Graph& graph, const Target&, void* value) {
  // The split is not held as a value of its own here: the start of Y1's band stands for it.
  writeValue(value, graph.look.axisY1.bandStart);
  return kDone;
}

// Goes through setSplitPoint and does not write bandStart directly, because the split bounds the
// bands of two axes and a change to Y1 alone would leave Y2 ending at the old place.
int16_t setSplit(Graph& graph, const Target&, const void* value) {
  setSplitPoint(graph, readValue<int16_t>(value));
  return kDone;
}

// The order Y2, Y3, Y4 is relied on by index: both the get and the set below pair entry 0 with y2,
// entry 1 with y3 and entry 2 with y4.
constexpr uint16_t kPaneAxisBits[] = {KX_DUAL_Y2, KX_DUAL_Y3, KX_DUAL_Y4};

// Gathers the band of each value axis and the three switches for the further axes. Pane i belongs
// to kValueAxes[i], in the set as in the get, so the order of that list is part of what the host
// sees.
int16_t getAxisPanes(Graph& graph, const Target&, void* value) {
  AxisPanesValue panes{};
  for (size_t i = 0; i < std::size(kValueAxes); ++i) {
    const AxisRecord& record = axisRecord(graph.look, kValueAxes[i]);
    panes.pane[i] = {record.bandStart, record.bandEnd};
  }
  const uint16_t dual = graph.look.type.bDualAxes;
  // A flag leaves as the masked bit, so a host should test it for nonzero and not for 1. The set
  // takes any nonzero value as on, so what was read can be passed back unchanged.
  panes.y2 = dual & kPaneAxisBits[0];
  panes.y3 = dual & kPaneAxisBits[1];
  panes.y4 = dual & kPaneAxisBits[2];
  writeValue(value, panes);
  return kDone;
}

// Writes the bands, then the axis bits, then the bipolar word that depends on those bits. Every
// band is overwritten, also that of an axis whose switch is off.
int16_t setAxisPanes(Graph& graph, const Target&, const void* value) {
  const auto panes = readValue<AxisPanesValue>(value);
  for (size_t i = 0; i < std::size(kValueAxes); ++i) {
    AxisRecord& record = axisRecord(graph.look, kValueAxes[i]);
    record.bandStart = panes.pane[i].start;
    record.bandEnd = panes.pane[i].end;
  }
  uint16_t& dual = graph.look.type.bDualAxes;
  const uint16_t given[] = {panes.y2, panes.y3, panes.y4};
  // Each switch touches its own bit and leaves the rest of bDualAxes alone. If the word holds the
  // Y3 bit and the host gives y2 = 1, y3 = 0, y4 = 0, it ends with the Y2 bit on and the Y3 bit
  // off.
  for (size_t i = 0; i < std::size(given); ++i)
    dual = static_cast<uint16_t>(given[i] ? dual | kPaneAxisBits[i] : dual & ~kPaneAxisBits[i]);
  const uint16_t all = kPaneAxisBits[0] | kPaneAxisBits[1] | kPaneAxisBits[2];
  // Must follow the loop, as it is derived from the finished bits: 1 as soon as one of the three
  // axes is on, 0 when none is. A bit outside the three does not count.
  graph.look.type.bipolar = (dual & all) ? 1 : 0;
  return kDone;
}

// Lets a host use the code without an error: the get leaves the host's buffer as it was, and the
// set drops the value.
int16_t accept(Graph&, const Target&, void*) { return kDone; }
int16_t acceptSet(Graph&, const Target&, const void*) { return kDone; }

// Builds the usual field row and takes its get away. GetBarAttr then still finds the row but
// answers kNotHandled, while SetBarAttr works as for other fields.
template <auto field>
constexpr CodeRow setOnly(int16_t code) {
  CodeRow row = fieldCode<field>(code);
  row.get = nullptr;
  return row;
}

// clang-format off
constexpr CodeRow kWordCodes[] = {
    {KX_ATTR_AUTOFIT_ALL, sizeof(int16_t), nullptr, setAutofitAll},
    fieldCode<[](Graph& g) -> auto& { return g.look.dataLabels.bFitTextToBox; }>(KX_ATTR_DATA_LABEL_AUTOFIT),
    fieldCode<[](Graph& g) -> auto& { return g.look.legend.storedMargins[0].autofit; }>(KX_ATTR_STORED_3),
    fieldCode<[](Graph& g) -> auto& { return g.dataLook.seriesInColumns; }>(KX_ATTR_DATA_SERIES_IN_COLUMNS),
    fieldCode<[](Graph& g) -> auto& { return g.look.risers.overlapPercent; }, NoHook{}, kStoreHalfOverlap>(KX_ATTR_BAR_OVERLAP),
    fieldCode<[](Graph& g) -> auto& { return g.look.risers.groupGapPercent; }>(KX_ATTR_GROUP_GAP),
    fieldCode<[](Graph& g) -> auto& { return g.look.legend.listsSeries; }>(KX_ATTR_LEGEND_BY_SERIES),
    fieldCode<[](Graph& g) -> auto& { return g.look.trend.followSeriesColor; }>(KX_ATTR_TREND_USES_SERIES_COLOR),
    fieldCode<[](Graph& g) -> auto& { return g.look.trend.nMovAvgPeriod; }>(KX_ATTR_MOVING_AVERAGE_PERIOD),
    fieldCode<[](Graph& g) -> auto& { return g.look.trend.sampleCount; }>(KX_ATTR_TREND_SAMPLE_COUNT),
    // Any value is kept; where it is used, one outside the formats counts as format 0.
    fieldCode<[](Graph& g) -> auto& { return g.dataLook.wDataFormat; }>(KX_ATTR_DATA_FORMAT),
    fieldCode<[](Graph& g) -> auto& { return g.dataLook.valuesInRows; }>(KX_ATTR_DATA_VALUES_IN_ROWS),
    fieldCode<[](Graph& g) -> auto& { return g.look.depth.angle; }, NoHook{}, kRecomputeShear>(KX_ATTR_DEPTH_ANGLE),
    fieldCode<[](Graph& g) -> auto& { return g.look.depth.percent; }, NoHook{}, kRecomputeShear>(KX_ATTR_DEPTH_PERCENT),
    fieldCode<[](Graph& g) -> auto& { return g.look.depth.bDepthLook; }, NoHook{}, kRecomputeShear>(KX_ATTR_DEPTH_LOOK),
    marginBoxCode<[](Graph& g) -> auto& { return g.look.legend.storedMargins[1]; }>(KX_ATTR_STORED_46),
    marginBoxCode<[](Graph& g) -> auto& { return g.look.legend.storedMargins[0]; }>(KX_ATTR_STORED_47),
    {KX_ATTR_LEGEND_BOX, sizeof(Box), FieldCode<[](Graph& g) -> auto& { return g.look.legend.boxLegend; }>::get, setLegendBox},
    ownCode<int16_t, getMarkerSize, setMarkerSize>(KX_ATTR_MARKER_SIZE),
    ownCode<uint16_t, getOrientation, setOrientationCode>(KX_ATTR_ORIENTATION),
    fieldCode<[](Graph& g) -> auto& { return g.look.risers.bRisersFromMin; }>(KX_ATTR_RISERS_FROM_MINIMUM),
    fieldCode<[](Graph& g) -> auto& { return g.look.trend.movAvgAtMean; }>(KX_ATTR_MOVING_AVERAGE_CENTERED),
    ownCode<ShadowOffsetValue, getShadowOffset, setShadowOffset>(KX_ATTR_SHADOW_OFFSET),
    fieldCode<[](Graph& g) -> auto& { return g.look.dataLabels.wDataTextShow; }>(KX_ATTR_DATA_LABEL_FLAGS),
    fieldCode<[](Graph& g) -> auto& { return g.look.splitLine.show; }>(KX_ATTR_SPLIT_DIVIDER_SHOWN),
    {KX_ATTR_LEGEND_FLAGS, sizeof(uint16_t), FieldCode<[](Graph& g) -> auto& { return g.look.legend.wLegendFlags; }>::get, setLegendFlags},
    fieldCode<[](Graph& g) -> auto& { return g.look.bubble.showQuadrantLines; }>(KX_ATTR_QUADRANT_LINES_SHOWN),
    fieldCode<[](Graph& g) -> auto& { return g.look.shadow.bDropShadow; }>(KX_ATTR_SHADOW_SHOWN),
    fieldCode<[](Graph& g) -> auto& { return g.look.dataLabels.stored; }>(KX_ATTR_STORED_138),
    fieldCode<[](Graph& g) -> auto& { return g.look.legend.storedMargins[1].autofit; }>(KX_ATTR_STORED_141),
    fieldCode<[](Graph& g) -> auto& { return g.look.risers.oneBorder; }>(KX_ATTR_UNIFORM_BORDERS),
    fieldCode<[](Graph& g) -> auto& { return g.look.risers.bOneMarkerShape; }>(KX_ATTR_UNIFORM_SHAPES),
    fieldCode<[](Graph& g) -> auto& { return g.look.risers.segmentedBars; }>(KX_ATTR_BARS_SEGMENTED),
    fieldCode<[](Graph& g) -> auto& { return g.look.boxPlot.showStatsTable; }>(KX_ATTR_BOX_PLOT_TABLE_SHOWN),
    fieldCode<[](Graph& g) -> auto& { return g.look.boxPlot.stored[5]; }>(KX_ATTR_STORED_153),
    fieldCode<[](Graph& g) -> auto& { return g.look.boxPlot.tableFarPercent; }>(KX_ATTR_BOX_PLOT_TABLE_FAR_EDGE),
    fieldCode<[](Graph& g) -> auto& { return g.look.boxPlot.tableNearPercent; }>(KX_ATTR_BOX_PLOT_TABLE_NEAR_EDGE),
    fieldCode<[](Graph& g) -> auto& { return g.look.boxPlot.tickGapPercent; }>(KX_ATTR_BOX_PLOT_TICK_GAP),
    fieldCode<[](Graph& g) -> auto& { return g.look.boxPlot.summaryHasStatsRows; }>(KX_ATTR_BOX_PLOT_SUMMARY_ROWS),
    fieldCode<[](Graph& g) -> auto& { return g.look.boxPlot.stored[2]; }>(KX_ATTR_STORED_160),
    fieldCode<[](Graph& g) -> auto& { return g.look.boxPlot.stored[3]; }>(KX_ATTR_STORED_161),
    fieldCode<[](Graph& g) -> auto& { return g.look.boxPlot.stored[0]; }>(KX_ATTR_STORED_162),
    fieldCode<[](Graph& g) -> auto& { return g.look.boxPlot.stored[1]; }>(KX_ATTR_STORED_163),
    // The polar words can only be set.
    setOnly<[](Graph& g) -> auto& { return g.look.polar.stored[1]; }>(KX_ATTR_STORED_214),
    setOnly<[](Graph& g) -> auto& { return g.look.polar.stored[0]; }>(KX_ATTR_STORED_215),
    setOnly<[](Graph& g) -> auto& { return g.look.polar.ringCount; }>(KX_ATTR_POLAR_GRID_RINGS),
    setOnly<[](Graph& g) -> auto& { return g.look.polar.spokeStepDegrees; }>(KX_ATTR_POLAR_GRID_ANGLE_STEP),
    setOnly<[](Graph& g) -> auto& { return g.look.polar.stored[2]; }>(KX_ATTR_STORED_218),
    setOnly<[](Graph& g) -> auto& { return g.look.polar.stored[4]; }>(KX_ATTR_STORED_219),
    setOnly<[](Graph& g) -> auto& { return g.look.polar.stored[3]; }>(KX_ATTR_STORED_220),
    fieldCode<[](Graph& g) -> auto& { return g.look.stock.barWidth; }>(KX_ATTR_STOCK_BAR_WIDTH),
    fieldCode<[](Graph& g) -> auto& { return g.look.stock.labelItem; }>(KX_ATTR_STOCK_LABEL_VALUE),
    fieldCode<[](Graph& g) -> auto& { return g.look.stock.positionItem; }>(KX_ATTR_STOCK_LINE_VALUE),
    fieldCode<[](Graph& g) -> auto& { return g.look.stock.tickThickness; }>(KX_ATTR_STOCK_TICK_THICKNESS),
    fieldCode<[](Graph& g) -> auto& { return g.look.stock.tickLength; }>(KX_ATTR_STOCK_TICK_LENGTH),
    fieldCode<[](Graph& g) -> auto& { return g.look.stock.showClose; }>(KX_ATTR_STOCK_SHOW_CLOSE),
    fieldCode<[](Graph& g) -> auto& { return g.look.stock.showOpen; }>(KX_ATTR_STOCK_SHOW_OPEN),
    fieldCode<[](Graph& g) -> auto& { return g.look.bubble.quadrantColumns; }, kAtLeastOne>(KX_ATTR_QUADRANT_COLUMNS),
    fieldCode<[](Graph& g) -> auto& { return g.look.bubble.quadrantRows; }, kAtLeastOne>(KX_ATTR_QUADRANT_ROWS),
    fieldCode<[](Graph& g) -> auto& { return g.look.bubble.columnSplitPercent; }, kPercent>(KX_ATTR_QUADRANT_COLUMN_SPLIT),
    fieldCode<[](Graph& g) -> auto& { return g.look.bubble.rowSplitPercent; }, kPercent>(KX_ATTR_QUADRANT_ROW_SPLIT),
    fieldCode<[](Graph& g) -> auto& { return g.look.bubble.showQuadrantLines; }>(KX_ATTR_QUADRANT_LINES_SHOWN_ALT),
    fieldCode<[](Graph& g) -> auto& { return g.look.legend.showTitle; }>(KX_ATTR_LEGEND_TITLE_SHOWN),
    fieldCode<[](Graph& g) -> auto& { return g.look.errorBars.showY; }>(KX_ATTR_Y_ERROR_BARS_SHOWN),
    fieldCode<[](Graph& g) -> auto& { return g.look.errorBars.showX; }>(KX_ATTR_X_ERROR_BARS_SHOWN),
    ownCode<int16_t, getSplit, setSplit>(KX_ATTR_Y_SPLIT_POSITION),
    ownCode<StockPaneValue, StockPaneCode<0>::get, StockPaneCode<0>::set>(KX_ATTR_STOCK_PANE2),
    ownCode<StockPaneValue, StockPaneCode<1>::get, StockPaneCode<1>::set>(KX_ATTR_STOCK_PANE3),
    fieldCode<[](Graph& g) -> auto& { return g.look.stock.subType; }>(KX_ATTR_STOCK_STYLE),
    ownCode<AxisPanesValue, getAxisPanes, setAxisPanes>(KX_ATTR_Y_AXIS_PANES),
    fieldCode<[](Graph& g) -> auto& { return g.look.polar.bPolyGrid; }>(KX_ATTR_POLAR_POLYGON_GRID),
    fieldCode<[](Graph& g) -> auto& { return g.look.polar.nStartAngle; }>(KX_ATTR_POLAR_START_ANGLE),
    ownCode<StockPaneValue, StockPaneCode<2>::get, StockPaneCode<2>::set>(KX_ATTR_STOCK_PANE4),
    fieldCode<[](Graph& g) -> auto& { return g.dataLook.xyy; }>(KX_ATTR_DATA_SHARED_X),
    fieldCode<[](Graph& g) -> auto& { return g.look.polar.bCurvedRadarLines; }>(KX_ATTR_RADAR_CURVED_LINES),
    fieldCode<[](Graph& g) -> auto& { return g.look.polar.bClockwise; }>(KX_ATTR_POLAR_CLOCKWISE),
    fieldCode<[](Graph& g) -> auto& { return g.look.polar.bRadialLabelColumn; }>(KX_ATTR_POLAR_LABELS_IN_COLUMN),
    // Taken and done, with nothing read or written.
    {KX_ATTR_IGNORED_790, 0, accept, acceptSet},
};
// clang-format on
static_assert(isCodeTable(kWordCodes));

}  // namespace

// The span refers to a constant table with static storage, so it stays valid for the whole run.
// findBarCode looks here before the other tables.
std::span<const CodeRow> barWordCodes() { return kWordCodes; }

}  // namespace kx
