// Presets, which set a graph's type block all at once, and the catalogue of named variants above them.
#include "graph/presets.h"
#include "graph/drawing_guard.h"

#include <array>
#include <span>

#include "graph/axis_identity.h"
#include "graph/type_table.h"
#include "kxsdk/accessor.h"
#include "kxsdk/attributes.h"
#include "kxsdk/highlights.h"
#include "kxsdk/objects.h"
#include "kxsdk/presets.h"
#include "kxsdk/series_passes.h"
#include "runtime/text.h"

namespace kx {
namespace {

// Keeps a table of presets, numbered by category and entry, and a catalogue of named variants that
// refer to it by those numbers. A variant is applied as up to three attribute sets: preset, data
// format, orientation. Applying a preset rewrites the graph's type block and brings what depended
// on the old one into line, such as scales, label formats, riser shapes and colours. The way back
// compares the type block with the presets, then the result with the catalogue, and the first
// match wins. All these numbers are positions, so the order of the tables matters.
struct PresetEntry {
  std::string_view name;
  uint16_t layout = KX_LAYOUT_ABSOLUTE;
  uint16_t bipolar = 0;
  // 0 or 1, compared with the KX_DUAL_Y2 bit alone; a graph's other KX_DUAL_ bits play no part in
  // finding its preset.
  uint16_t dual = 0;
};

struct PresetCategory {
  uint16_t engine;
  std::span<const PresetEntry> entries;
};

// Entry e has layout e / 4, bipolar (e / 2) % 2 and dual axes e % 2; the last is percent.
template <size_t N>
constexpr std::array<PresetEntry, 13> riserEntries(const char (&name)[N]) {
  // Entry 7, for example, has layout 7 / 4 = 1, bipolar 7 / 2 % 2 = 1 and dual 7 % 2 = 1.
  std::array<PresetEntry, 13> entries{};
  for (uint16_t e = 0; e < 12; ++e) {
    entries[e] = {name, static_cast<uint16_t>(e / 4), static_cast<uint16_t>(e / 2 % 2),
                  static_cast<uint16_t>(e % 2)};
  }
  entries[12] = {name, KX_LAYOUT_PERCENT};
  return entries;
}

// Catalogue rows of category 0 index this list: {0, 5, ...} means "3D.Pyramid". A name put in the
// middle would shift those numbers.
constexpr PresetEntry k3DEntries[] = {
    {"3D.Bars"},       {"3D.Cube"},        {"3D.CutCorner"},     {"3D.Diamond"},       {"3D.Octagon"},
    {"3D.Pyramid"},    {"3D.Square"},      {"3D.RowArea"},       {"3D.RowLine"},       {"3D.RowStep"},
    {"3D.ColArea"},    {"3D.ColLine"},     {"3D.ColStep"},       {"3D.Honeycomb"},     {"3D.Model"},
    {"3D.Surface"},    {"3D.Scatter"},     {"X3D.FacetedRiser"}, {"X3D.FacetedFloat"}, {"XY.3D.ColLine"},
    {"XY.3D.RowLine"}, {"XYZ.3D.Surface"}, {"XYZ.3D2_CONTOUR"},
};
constexpr auto kAreaEntries = riserEntries("Area");
constexpr auto kBarEntries = riserEntries("Bars");
constexpr auto kLineEntries = riserEntries("Lines");
constexpr PresetEntry kPieEntries[] = {
    {"Pie"},
    {"Pie", KX_LAYOUT_RING},
    {"MultPie"},
    {"MultPie", KX_LAYOUT_PROPORTIONAL},
    {"MultPie", KX_LAYOUT_RING},
    {"MultPie", KX_LAYOUT_PROPORTIONAL_RING},
    {"PieBar"},
    {"PieBar", KX_LAYOUT_RING},
};
constexpr uint16_t kSide = KX_LAYOUT_SIDE_BY_SIDE, kStacked = KX_LAYOUT_STACKED;
// Some entries are alike in every field, such as 11 and 16, both "Polar" with dual axes. A look-up
// stops at the first, so a graph set with entry 16 is found again as entry 11.
constexpr PresetEntry kSpecialEntries[] = {
    {"Histogram"},
    {"SpecMapCell"},
    {"Polar"},
    {"Scatter"},
    {"Scatter", 0, 0, 1},
    {"OHLClose"},
    {"OHLClose"},
    {"ContourPlot", kSide},
    {"BoxPlot", kSide},
    {"BoxPlotTC"},
    {"BoxPlot", kSide, 0, 1},
    {"Polar", 0, 0, 1},
    {"Radar"},
    {"Radar", kStacked},
    {"Radar", 0, 0, 1},
    {"Radar", kStacked, 0, 1},
    {"Polar", 0, 0, 1},
    {"Bubble"},
    {"Bubble", 0, 0, 1},
    {"Gantt", kSide},
    {"URadarArea"},
    {"VJapaneseStock"},
    {"VStemLeaf"},
    {"WMultiBar", kSide},
    {"WWaterFall", kStacked},
    {"WWaterFall_Horz", kStacked},
    {"XBI1_BalanceScor"},
    {"XBI1_ProductPosi"},
    {"XBI1_ResourceRet"},
    {"XBI1_TimeSeries"},
    {"XBI1_YYYY"},
    {"XBI2_CENTROID"},
    {"XRadarAreaStack", kStacked},
    {"XZA_Pareto", kStacked},
    {"XZA_Pareto", kStacked, 0, 1},
    {"XYZ_FUNNEL"},
    {"XYZ_GAUGE"},
    {"URadarArea", 0, 0, 1},
    {"URadarArea", kStacked, 0, 1},
    {"ZZ_H_LIPSTICK_H"},
    {"ZZ_H_LIPSTICK_V"},
    {"ZZ_H_OLBARS_H"},
    {"ZZ_H_OLBARS_V"},
};
constexpr PresetEntry kTableEntries[] = {{"Table"}};
constexpr PresetEntry kTextEntries[] = {{"Text"}, {"Text"}, {"Text"}, {"Text"}};

constexpr PresetCategory kPresets[] = {
    {KX_ENGINE_3D, k3DEntries},    {KX_ENGINE_2D, kAreaEntries}, {KX_ENGINE_2D, kBarEntries},
    {KX_ENGINE_2D, kLineEntries},  {KX_ENGINE_2D, kPieEntries},  {KX_ENGINE_2D, kSpecialEntries},
    {KX_ENGINE_2D, kTableEntries}, {KX_ENGINE_2D, kTextEntries},
};
// Catches a category added or dropped, but not two that changed places.
static_assert(std::size(kPresets) == KX_PRESET_TEXT + 1);

// Takes any numbers and gives null for those outside the tables.
const PresetEntry* findPreset(int category, int entry) {
  if (category < 0 || category >= static_cast<int>(std::size(kPresets))) return nullptr;
  const auto entries = kPresets[category].entries;
  return entry >= 0 && entry < static_cast<int>(entries.size()) ? &entries[entry] : nullptr;
}

// The horizontal types are found under the upright preset: "HBars" under "Bars".
bool presetMatches(const PresetEntry& entry, const GraphTypeBlock& type) {
  const std::string_view name = fieldText(type.name);
  // The test for an empty name keeps substr(1) from throwing. It drops the first letter whatever
  // it is.
  return (entry.name == name || (!name.empty() && entry.name == name.substr(1))) &&
         entry.layout == type.nRiserLayout && entry.bipolar == type.bipolar &&
         entry.dual == (type.bDualAxes & KX_DUAL_Y2);
}

// A row's numbers are category, entry, data format and orientation: {2, 9, 0, 1} is the bar preset
// with layout 2 and dual axes, in format 0 with orientation 1.
struct Variant {
  std::string_view name;
  GraphTypeVariant change;
};

constexpr int16_t kKeep = -1;  // The orientation stays as it is.
// A catalogue change addresses the graph as a whole.
constexpr int16_t kWholeSeries = -1;

// The index of a row is the variant number that hosts pass in and get back. In rows that name a
// direction the last number is 1 for vertical and 0 for horizontal.
constexpr Variant kCatalogue[] = {
    {"Vertical Area - Absolute", {1, 0, 0, 1}},
    {"Vertical Area - Stacked", {1, 4, 0, 1}},
    {"Vertical Area - BiPolar Absolute", {1, 3, 0, 1}},
    {"Vertical Area - BiPolar Stacked", {1, 7, 0, 1}},
    {"Vertical Area - DualAxis Absolute", {1, 1, 0, 1}},
    {"Vertical Area - DualAxis Stacked", {1, 5, 0, 1}},
    {"Vertical Area - Percent", {1, 12, 0, 1}},
    {"Horizontal Area - Absolute", {1, 0, 0, 0}},
    {"Horizontal Area - Stacked", {1, 4, 0, 0}},
    {"Horizontal Area - BiPolar Absolute", {1, 3, 0, 0}},
    {"Horizontal Area - BiPolar Stacked", {1, 7, 0, 0}},
    {"Horizontal Area - DualAxis Absolute", {1, 1, 0, 0}},
    {"Horizontal Area - DualAxis Stacked", {1, 5, 0, 0}},
    {"Horizontal Area - Percent", {1, 12, 0, 0}},
    {"Vertical Bar - Side by Side", {2, 8, 0, 1}},
    {"Vertical Bar - Stacked", {2, 4, 0, 1}},
    {"Vertical Bar - DualAxis Side by Side", {2, 9, 0, 1}},
    {"Vertical Bar - DualAxis Stacked", {2, 5, 0, 1}},
    {"Vertical Bar - BiPolar Side by Side", {2, 11, 0, 1}},
    {"Vertical Bar - BiPolar Stacked", {2, 7, 0, 1}},
    {"Vertical Bar - Percent", {2, 12, 0, 1}},
    {"Horizontal Bar - Side by Side", {2, 8, 0, 0}},
    {"Horizontal Bar - Stacked", {2, 4, 0, 0}},
    {"Horizontal Bar - DualAxis Side by Side", {2, 9, 0, 0}},
    {"Horizontal Bar - DualAxis Stacked", {2, 5, 0, 0}},
    {"Horizontal Bar - BiPolar Side by Side", {2, 11, 0, 0}},
    {"Horizontal Bar - BiPolar Stacked", {2, 7, 0, 0}},
    {"Horizontal Bar - Percent", {2, 12, 0, 0}},
    {"Vertical Line - Absolute", {3, 0, 0, 1}},
    {"Vertical Line - Stacked", {3, 4, 0, 1}},
    {"Vertical Line - BiPolar Absolute", {3, 3, 0, 1}},
    {"Vertical Line - BiPolar Stacked", {3, 7, 0, 1}},
    {"Vertical Line - DualAxis Absolute", {3, 1, 0, 1}},
    {"Vertical Line - DualAxis Stacked", {3, 5, 0, 1}},
    {"Vertical Line - Percent", {3, 12, 0, 1}},
    {"Horizontal Line - Absolute", {3, 0, 0, 0}},
    {"Horizontal Line - Stacked", {3, 4, 0, 0}},
    {"Horizontal Line - BiPolar Absolute", {3, 3, 0, 0}},
    {"Horizontal Line - BiPolar Stacked", {3, 7, 0, 0}},
    {"Horizontal Line - DualAxis Absolute", {3, 1, 0, 0}},
    {"Horizontal Line - DualAxis Stacked", {3, 5, 0, 0}},
    {"Horizontal Line - Percent", {3, 12, 0, 0}},
    {"Pie", {4, 0, 0, kKeep}},
    {"Ring Pie", {4, 1, 0, kKeep}},
    {"Multiple Pies", {4, 2, 0, kKeep}},
    {"Multiple Ring Pies", {4, 4, 0, kKeep}},
    {"Multiple Proportional Pies", {4, 3, 0, kKeep}},
    {"Multiple Proportional Ring Pies", {4, 5, 0, kKeep}},
    {"Pie Bar", {4, 6, 0, kKeep}},
    {"Ring Pie Bar", {4, 7, 0, kKeep}},
    {"X-Y Scatter", {5, 3, 1, kKeep}},
    {"DualAxis X-Y Scatter", {5, 4, 1, kKeep}},
    {"X-Y Scatter with Labels", {5, 3, 2, kKeep}},
    {"DualAxis X-Y Scatter with Labels", {5, 4, 2, kKeep}},
    {"Polar Coordinate Chart", {5, 2, 1, kKeep}},
    {"DualAxis Polar Coordinate Chart", {5, 11, 1, kKeep}},
    {"Radar Line", {5, 12, 0, kKeep}},
    {"Radar Stacked Area", {5, 13, 0, kKeep}},
    {"DualAxis Radar Line", {5, 14, 0, kKeep}},
    {"DualAxis Radar Stacked Area", {5, 15, 0, kKeep}},
    {"Bubble", {5, 17, 2, kKeep}},
    {"Bubble DualAxis", {5, 18, 2, kKeep}},
    {"Gantt Chart", {5, 19, 1, kKeep}},
    {"HiLo Stock Chart", {5, 5, 1, kKeep}},
    {"HiLo DualAxis Stock Chart", {5, 6, 1, kKeep}},
    {"HiLoOpen Stock Chart", {5, 5, 2, kKeep}},
    {"HiLoOpen DualAxis Stock Chart", {5, 6, 2, kKeep}},
    {"HiLoOpenClose Stock Chart", {5, 5, 3, kKeep}},
    {"HiLoOpenClose DualAxis Stock Chart", {5, 6, 3, kKeep}},
    {"Spectral Chart", {5, 1, 0, kKeep}},
    {"Vertical Histogram", {5, 0, 0, 1}},
    {"Horizontal Histogram", {5, 0, 0, 0}},
    {"Table Chart", {6, 0, 0, kKeep}},
    {"3D Riser - Bars", {0, 0, 0, kKeep}},
    {"3D Riser - Pyramids", {0, 5, 0, kKeep}},
    {"3D Riser - Octogans", {0, 4, 0, kKeep}},
    {"3D Riser - Cut-Corner Bars", {0, 2, 0, kKeep}},
    {"3D Floating - Cubes", {0, 1, 0, kKeep}},
    {"3D Floating - Spheres", {0, 3, 0, kKeep}},
    {"3D Connect Group - Areas", {0, 10, 0, kKeep}},
    {"3D Connect Group - Ribbons", {0, 11, 0, kKeep}},
    {"3D Connect Group - Steps", {0, 12, 0, kKeep}},
    {"3D Connect Series - Areas", {0, 7, 0, kKeep}},
    {"3D Connect Series - Ribbons", {0, 8, 0, kKeep}},
    {"3D Connect Series - Steps", {0, 9, 0, kKeep}},
    {"3D Surface", {0, 15, 0, kKeep}},
    {"3D Surface with Sides", {0, 14, 0, kKeep}},
    {"3D Honeycomb Surface", {0, 13, 0, kKeep}},
    {"3D X-Y-Z Scatter Chart", {0, 16, 2, kKeep}},
    {"3D X-Y-Z Scatter with Labels Chart", {0, 16, 3, kKeep}},
    {"Vertical Bar - Absolute", {2, 0, 0, 1}},
    {"Horizontal Bar - Absolute", {2, 0, 0, 0}},
    {"Bubble with Labels", {5, 17, 3, kKeep}},
    {"Bubble DualAxis with Labels", {5, 18, 3, kKeep}},
    {"Gauge", {5, 36, 0, kKeep}},
    {"Funnel", {5, 35, 0, kKeep}},
    {"Pareto", {5, 33, 0, kKeep}},
    {"Pareto Percent", {5, 34, 0, kKeep}},
    {"BoxPlot", {5, 8, 0, kKeep}},
    {"Radar Area Stacked  99", {5, 32, 0, kKeep}},
    {"Radar Area Absolute 100", {5, 20, 0, kKeep}},
    {"Vertical Bar - Biploar Absolute", {2, 2, 0, 1}},
    {"Vertical Bar - DualAxis Absolute", {2, 1, 0, 1}},
    {"Horizontal Bar - Bipolar Absolute", {2, 2, 0, 0}},
    {"Horizontal Bar - DualAxis Absolute", {2, 1, 0, 0}},
    {"Radar DualAxis Area Stacked  105", {5, 37, 0, kKeep}},
    {"Radar DualAxis Area Absolute 106", {5, 38, 0, kKeep}},
};
static_assert(std::size(kCatalogue) == KX_VARIANT_COUNT);

constexpr uint16_t kDataFormatWithErrorBars = 5;
constexpr uint16_t kDataFormatWithMedian = 29;
constexpr uint16_t kPolarStartAngle = 90;
constexpr int16_t kBipolarSplitPercent = 50;

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}
// Goes by parts of the name, so "URadarArea" and "XRadarAreaStack" count as well.
bool isPolarFamily(std::string_view name) { return contains(name, "Polar") || contains(name, "Radar"); }

int seriesCountOf(Graph& graph) {
  int16_t series = 0, groups = 0;
  GetSGCount(&graph, 1, &series, &groups);
  return series;
}

void resetValueScales(Graph& graph) {
  for (AxisId axis : kValueAxes) {
    if (AxisDataRecord* data = axisData(graph.dataLook, axis)) data->nScaleMode = ScaleMode::automatic;
  }
}

void setValueLabelPlacements(Graph& graph, DataLabelPlacement placement) {
  for (AxisId axis : kValueAxes) axisRecord(graph.look, axis).dataLabelPlacement = placement;
}

// Percent charts label their scale and their values as shares; leaving them gives the general form back.
void changePercentLayout(Graph& graph, bool intoPercent, uint16_t newLayout) {
  // Only Y1 has its formats changed, for its labels and its data texts; the label placement is set
  // on each value axis.
  AxisDataRecord& y1 = graph.dataLook.dataY1;
  uint16_t& shown = graph.look.dataLabels.wDataTextShow;
  for (AdvFormatStruct* format : {&y1.labelFormat, &y1.fmtDataText}) {
    format->category = intoPercent ? KX_FORMAT_PERCENT : KX_FORMAT_GENERAL;
    if (intoPercent) format->decimals = 0;
  }
  if (intoPercent) {
    // Leaving percent does not bring back the old scale mode, the logarithm or the decimals.
    y1.nScaleMode = ScaleMode::automatic;
    y1.bLogScale = 0;
    // Graphs that show values get shares as well and lose the totals. Without values these
    // switches stay as they are, in both directions.
    if (shown & kDataTextValue) shown = (shown | kDataTextShare) & ~kDataTextTotals;
    setValueLabelPlacements(graph, DataLabelPlacement::centered);
  } else {
    if (shown & kDataTextValue) shown &= ~kDataTextShare;
    setValueLabelPlacements(
        graph, newLayout == KX_LAYOUT_STACKED ? DataLabelPlacement::centered : DataLabelPlacement::beyondEnd);
  }
}

// Works in two halves, split where nGraphType is set: before it the old type is compared with the
// entry, after it the helpers read the new type from the graph. Refusals belong in
// SetGraphPresetType, as nothing here is rolled back.
void applyPreset(Graph& graph, uint16_t category, const PresetEntry& entry, int seriesCount) {
  GraphTypeBlock& type = graph.look.type;
  // A copy, not a reference: oldName views its characters and is still needed after type.name is
  // overwritten.
  const GraphTypeBlock old = type;
  const std::string_view oldName = fieldText(old.name);
  const uint16_t oldIndex = graphTypeIndexOf(oldName);
  // Drops the lowest bit, which the preset sets itself, and keeps the next seven. An old value of
  // 3 gives 2; a dual preset then stores 1 | 2 = 3, one without dual axes stores 0.
  const uint16_t keptAxes = old.bDualAxes & 0xFE;

  if (contains(oldName, "Histogram") != contains(entry.name, "Histogram")) {
    graph.dataLook.dataY1.nScaleMode = ScaleMode::automatic;
  }
  // Set only on entry from outside the family, so a start angle chosen by the host survives a
  // change between polar and radar types.
  if (!isPolarFamily(oldName) && isPolarFamily(entry.name)) graph.look.polar.nStartAngle = kPolarStartAngle;
  if (oldName != entry.name) {
    // Shapes are cleared before GetColorByMode runs below, since a series with a shape of its own
    // would make it answer "by series". Going from "HBars" to "Bars" is a change of name too.
    for (DataSerDepLook& series : graph.dataLook.series) series.riserType = 0;
    graph.look.view3D.wRiserKindMode = RiserKindMode::graphType;
  }

  type.engineClass = kPresets[category].engine;
  // The zeros come first because the copy writes no terminator: "Pie" over "Bars" would leave
  // "Pies". A name may fill the field, as "XBI1_BalanceScor" does with its 16 characters, but must
  // not exceed it.
  std::ranges::fill(type.name, '\0');
  std::ranges::copy(entry.name, type.name);

  const bool wasPercent = old.nRiserLayout == KX_LAYOUT_PERCENT;
  const bool isPercent = entry.layout == KX_LAYOUT_PERCENT;
  // Runs only when percent is entered or left, so a change from one percent type to another keeps
  // the formats that the host set.
  if (wasPercent != isPercent) changePercentLayout(graph, isPercent, entry.layout);
  // Leaving the split axes puts Y1 at 50 to 100 and Y2 at 0 to 50. Entering them keeps the bands
  // as they are.
  if (old.bipolar && !entry.bipolar) setSplitPoint(graph, kBipolarSplitPercent);
  if (old.bDualAxes != entry.dual || old.bipolar != entry.bipolar) resetValueScales(graph);

  type.nRiserLayout = entry.layout;
  type.bipolar = entry.bipolar;
  type.bDualAxes = entry.dual ? entry.dual | keptAxes : 0;
  type.nGraphType = graphTypeIndexOf(entry.name);

  // The entry is told by its address, so the caller must pass the table's own element; a copy
  // would not match.
  if (seriesCount == 16 && category == KX_PRESET_SPECIAL &&
      &entry == &kSpecialEntries[KX_ENTRY_PARETO_DUAL]) {
    CreateRisers(&graph, 16);
  }
  for (DataSerDepLook& series : graph.dataLook.series) series.wRiserKind = type.nGraphType;
  graph.look.view3D.wRiserKindMode = RiserKindMode::graphType;

  uint16_t& shown = graph.look.dataLabels.wDataTextShow;
  // Tests the old index, as the block already holds the new type. Labels of a bubble chart, or
  // sizes shown without values on a product position chart, carry on as plain values.
  const bool bubbleLabels = Is2DBubbleGraph(oldIndex) && shown != 0;
  const bool productLabels =
      oldIndex == KX_TYPE_PRODUCT_POSITION && (shown & kDataTextSizeValue) && !(shown & kDataTextValue);
  if (bubbleLabels || productLabels) shown = (shown | kDataTextValue) & ~kDataTextSizeValue;

  // Only bars carry error bars from their data.
  if (!Is2DBarGraph(type.nGraphType)) {
    // Saved and put back, so that switching the error bars off leaves the data format as it was,
    // whatever the call does to it.
    const uint16_t format = graph.dataLook.wDataFormat;
    ShowDataDrivenErrorBarsOnYAxis(&graph, 0, 0);
    graph.dataLook.wDataFormat = format;
  }
  if (type.engineClass == KX_ENGINE_2D) {
    // Where the new type needs colours by series the answer is "series", and the stored mode is
    // left alone. The stored mode is replaced only when it comes through and is neither series nor
    // group. 3D types keep theirs.
    const uint16_t colorBy = GetColorByMode(graph.look, graph.dataLook, seriesCount);
    if (colorBy != static_cast<uint16_t>(ColorBy::series) &&
        colorBy != static_cast<uint16_t>(ColorBy::group)) {
      graph.look.colorBy.wColorByMode = ColorBy::series;
    }
  }
  // Both kinds of label are cleared whatever the engine, so none is left over when the preset
  // changes it.
  ClearHighLight(&graph, KX_OBJ_DATA_LABEL, KX_HILITE_ANY, KX_HILITE_ANY);
  ClearHighLight(&graph, KX_OBJ_DATA3D_LABEL, KX_HILITE_ANY, KX_HILITE_ANY);
}

}  // namespace

// The type is asked first, then the shapes, and only then the stored mode. The result can
// therefore differ from wColorByMode, and can be a value other than series or group.
uint16_t GetColorByMode(const Look& look, const DLObj& dataLook, int seriesCount) {
  const uint16_t type = look.type.nGraphType;
  if (Is2DLineGraph(type) || Is2DAreaGraph(type) || Is2DHistogram(type) || IsRadarChart(type) ||
      IsPolarChart(type)) {
    return static_cast<uint16_t>(ColorBy::series);
  }
  // Asked about 5 series with looks for 3, the loop checks 3.
  const int count = std::min(seriesCount, dataLook.series.count());
  for (int s = 0; s < count; ++s) {
    if (dataLook.series[s].riserType != 0) return static_cast<uint16_t>(ColorBy::series);
  }
  return static_cast<uint16_t>(look.colorBy.wColorByMode);
}

// The two bands meet at the split: 30 gives Y1 30 to 100 and Y2 0 to 30.
void setSplitPoint(Graph& graph, int16_t split) {
  constexpr int16_t kWhole = 100;
  graph.look.axisY1.bandStart = split;
  graph.look.axisY1.bandEnd = kWhole;
  graph.look.axisY2.bandStart = 0;
  graph.look.axisY2.bandEnd = split;
}

int16_t setOrientation(Graph& graph, uint16_t orientation) {
  if (orientation != KX_HORIZONTAL && orientation != KX_VERTICAL) return -1;
  // 1 also means that there was nothing to do, so a catalogue change that ends with the
  // orientation still succeeds on a chart that cannot turn or already lies that way.
  if (!ChartCanChangeOrientation(&graph) || GetGraphOrientation(&graph) == orientation) return 1;
  const GraphTypeInfo* type = findGraphTypeIgnoringCase(graphTypeName(graph));
  // Counts on the test above, that a chart which can turn has a twin. Only the name and the index
  // change; layout, dual axes and bipolar stay, which lets presetMatches find the turned chart.
  const GraphTypeInfo* twin = findGraphType(type->turned);
  GraphTypeBlock& block = graph.look.type;
  std::ranges::fill(block.name, '\0');
  std::ranges::copy(twin->name, block.name);
  block.nGraphType = type->turned;
  return 1;
}

}  // namespace kx

using namespace kx;

// A 2D "HBars" with layout 1 and the Y2 bit, for example, is category 2, entry 5. Without a match
// or a graph both numbers are KX_PRESET_NONE and the answer is 0. Either pointer may be null.
uint16_t GetGraphPresetType(const Graph* graph, uint16_t* category, uint16_t* entry) {
  uint16_t foundCategory = KX_PRESET_NONE, foundEntry = KX_PRESET_NONE;
  if (graph) {
    const GraphTypeBlock& type = graph->look.type;
    for (uint16_t c = 0; c < std::size(kPresets) && foundCategory == KX_PRESET_NONE; ++c) {
      if (kPresets[c].engine != type.engineClass) continue;
      const auto entries = kPresets[c].entries;
      for (size_t e = 0; e < entries.size(); ++e) {
        if (presetMatches(entries[e], type)) {
          foundCategory = c;
          foundEntry = static_cast<uint16_t>(e);
          break;
        }
      }
    }
  }
  if (category) *category = foundCategory;
  if (entry) *entry = foundEntry;
  return foundCategory != KX_PRESET_NONE;
}

// The refusals come before applyPreset, so an answer of 0 means that the type was not changed.
uint16_t SetGraphPresetType(Graph* graph, int16_t category, int16_t entry) {
  const PresetEntry* preset = graph ? findPreset(category, entry) : nullptr;
  if (!preset || refusedWhileDrawn(graph)) return 0;
  const int seriesCount = seriesCountOf(*graph);
  // In data format 0 a dual-axis preset also depends on CheckDualYStatus. Special presets, and
  // graphs in another format, pass without regard to it.
  if (preset->dual && CheckDualYStatus(graph) != 0 && graph->dataLook.wDataFormat == 0 &&
      category != KX_PRESET_SPECIAL) {
    return 0;
  }
  applyPreset(*graph, category, *preset, seriesCount);
  return 1;
}

int16_t ChangeGraphType(Graph* graph, int16_t variant) {
  if (variant < 0 || variant >= KX_VARIANT_COUNT) return 0;
  return DoGraphTypeChange(graph, &kCatalogue[variant].change, 0);
}

// Three sets through the attribute road, each only after the one before it was done; the last one made
// answers. A preset that was applied stays when a later set fails.
int16_t DoGraphTypeChange(Graph* graph, const GraphTypeVariant* variants, uint16_t position) {
  if (refusedWhileDrawn(graph)) return 0;
  if (!graph || !variants) return 0;
  const GraphTypeVariant& change = variants[position];
  const auto set = [graph](uint16_t code, void* value) {
    return SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, kWholeSeries, kWholeSeries, code, value);
  };
  // The preset goes first because it writes the upright name, which would undo an orientation set
  // earlier. The values travel by address as void*, so each local must have the type that its
  // attribute expects.
  PresetValue preset{static_cast<uint16_t>(change.category), static_cast<uint16_t>(change.entry)};
  int16_t result = set(KX_ATTR_GRAPH_PRESET, &preset);
  uint16_t format = static_cast<uint16_t>(change.dataFormat);
  if (result == 1) result = set(KX_ATTR_DATA_FORMAT, &format);
  uint16_t orientation = static_cast<uint16_t>(change.orientation);
  // The test reads the signed field: kKeep has become 65535 in the copy above and must not be
  // sent.
  if (result == 1 && change.orientation != kKeep) result = set(KX_ATTR_ORIENTATION, &orientation);
  return result;
}

// A horizontal stacked bar in format 0 has category 2, entry 4 and orientation 0, which gives 22.
// No match gives 0, which is also the number of the first row.
int16_t GetGraphTypeIndex2(Graph* graph) {
  uint16_t category = 0, entry = 0;
  if (!GetGraphPresetType(graph, &category, &entry)) return 0;
  uint16_t format = graph->dataLook.wDataFormat;
  const bool errorBarsFromData = graph->look.errorBars.showY != 0;
  // With error bars shown, formats 5 and 29 are looked up as 0, the format of the catalogue's bar
  // rows. Only the local copy changes.
  if (errorBarsFromData && (format == kDataFormatWithErrorBars || format == kDataFormatWithMedian))
    format = 0;
  const int16_t orientation = static_cast<int16_t>(GetGraphOrientation(graph));
  for (int16_t v = 0; v < KX_VARIANT_COUNT; ++v) {
    const GraphTypeVariant& change = kCatalogue[v].change;
    if (change.category == category && change.entry == entry && change.dataFormat == format &&
        (change.orientation == orientation || change.orientation == kKeep)) {
      return v;
    }
  }
  return 0;
}

int16_t GetNbGraphTypeIndexes(void) { return KX_VARIANT_COUNT; }

// Null outside the catalogue. Each name views a whole literal, so data() is terminated, and the
// host must not free it.
const char* kx_GetGraphTypeName(int16_t variant) {
  return variant >= 0 && variant < KX_VARIANT_COUNT ? kCatalogue[variant].name.data() : nullptr;
}
