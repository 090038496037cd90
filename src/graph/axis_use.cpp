// Which axes a graph has, and other small questions about the whole graph.
#include <algorithm>

#include "graph/graph.h"
#include "graph/presets.h"
#include "kxsdk/objects.h"
#include "kxsdk/presets.h"

namespace kx {
namespace {

// Both codes start as KX_PRESET_NONE, so they hold a defined value even where GetGraphPresetType
// writes nothing.
struct Preset {
  uint16_t category = KX_PRESET_NONE, entry = KX_PRESET_NONE;

  explicit Preset(const Graph* graph) { GetGraphPresetType(graph, &category, &entry); }
  bool is(uint16_t c, uint16_t e) const { return category == c && entry == e; }
};

// Charts that plot X against Y rather than values by category.
bool plotsOnX(const Preset& preset) {
  // Entry numbers count only within KX_PRESET_SPECIAL, so the 3D scatter is tested below as its
  // own pair of category and entry.
  constexpr uint16_t kSpecialEntries[] = {KX_ENTRY_HISTOGRAM,    KX_ENTRY_SCATTER,
                                          KX_ENTRY_SCATTER_DUAL, KX_ENTRY_RADAR_STACKED,
                                          KX_ENTRY_RADAR_DUAL,   KX_ENTRY_RADAR_STACKED_DUAL,
                                          KX_ENTRY_BUBBLE,       KX_ENTRY_BUBBLE_DUAL};
  return (preset.category == KX_PRESET_SPECIAL && std::ranges::count(kSpecialEntries, preset.entry) > 0) ||
         preset.is(KX_PRESET_3D, KX_ENTRY_3D_SCATTER);
}

// A null graph is of no type, which spares the callers a check.
bool typeIs(const Graph* graph, uint16_t type) { return graph && graph->look.type.nGraphType == type; }

}  // namespace
}  // namespace kx

using namespace kx;

// A graph that plots on X still has a category axis if it is one of two types or has four Y axes.
uint16_t IsO1AxisUsed(const Graph* graph) {
  if (!plotsOnX(Preset(graph))) return 1;
  return typeIs(graph, KX_TYPE_TIME_SERIES) || typeIs(graph, KX_TYPE_BALANCED_SCORECARD) || IsGraph4Y(graph);
}

// Not the opposite of IsO1AxisUsed: a KX_TYPE_PRODUCT_POSITION graph whose preset plotsOnX does
// not list answers 1 to both.
uint16_t IsXAxisUsed(const Graph* graph) {
  return plotsOnX(Preset(graph)) || typeIs(graph, KX_TYPE_PRODUCT_POSITION) ||
         typeIs(graph, KX_TYPE_RESOURCE_RETURN);
}

uint16_t IsO2AxisUsed(const Graph* graph) {
  const Preset preset(graph);
  return preset.category == KX_PRESET_3D && preset.entry != KX_ENTRY_3D_SCATTER;
}

uint16_t IsY1AxisUsed(const Graph* graph) {
  const Preset preset(graph);
  return !(preset.category == KX_PRESET_PIE || preset.is(KX_PRESET_SPECIAL, KX_ENTRY_SPECTRAL_MAP) ||
           preset.is(KX_PRESET_SPECIAL, KX_ENTRY_BOX_PLOT_TABLE));
}

uint16_t IsY2AxisUsed(const Graph* graph) { return IsDualYAxes(graph); }
// Y3 and Y4 come only as a pair, so both ask the same question.
uint16_t IsY3AxisUsed(const Graph* graph) { return IsGraph4Y(graph); }
uint16_t IsY4AxisUsed(const Graph* graph) { return IsGraph4Y(graph); }

// Answers the first nonzero switch itself, not 1: switches of 0, 2 and 1 give 2.
uint16_t IsAnySeriesDependentDataTextVisible(const Graph* graph) {
  if (!graph) return 0;
  for (const DataSerDepLook& series : graph->dataLook.series) {
    if (series.bSeriesDataText) return series.bSeriesDataText;
  }
  return 0;
}

// Tests two inclusive ranges, so it depends on the numeric order of the KX_OBJ_ ids; a new id
// placed between the ends of a range becomes a text box too.
uint16_t IsObjectATextBox(int16_t objectId) {
  return (objectId >= KX_OBJ_FOOTNOTE && objectId <= KX_OBJ_TITLE) ||
         (objectId >= KX_OBJ_TEXT_CHART_BOX && objectId <= KX_OBJ_TEXT_CHART_ANNOTATION);
}
