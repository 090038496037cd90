// The type block of a graph's look, and the questions asked about a graph's type.
#include <algorithm>

#include "graph/anode.h"
#include "graph/graph.h"
#include "graph/type_table.h"
#include "kxsdk/presets.h"
#include "runtime/text.h"

namespace kx {
namespace {

using namespace trait;

const GraphTypeBlock* typeOf(const Graph* graph) { return graph ? &graph->look.type : nullptr; }

// One of the given traits is enough. This goes by the type's index alone, while the orientation
// questions prefer the name, so the two can disagree when index and name do not match.
bool graphHasTrait(const Graph* graph, uint32_t traits) {
  return graph && typeHasAnyTrait(graph->look.type.nGraphType, traits);
}

std::string_view nameOf(const GraphTypeBlock& type) { return fieldText(type.name); }

// The type the graph's name gives; a graph given its type by index alone, with no name, is of the type its
// index gives, the one it is drawn as.
const GraphTypeInfo* namedOrIndexedType(const Graph* graph) {
  // The index is asked only when the name is empty. A name that finds no type is not replaced by
  // the index's type, so callers must allow for null.
  if (!graph) return nullptr;
  const std::string_view name = nameOf(graph->look.type);
  return name.empty() ? findGraphType(graph->look.type.nGraphType) : findGraphTypeIgnoringCase(name);
}

}  // namespace

std::string_view graphTypeName(const Graph& graph) { return nameOf(graph.look.type); }

}  // namespace kx

using namespace kx;
using namespace kx::trait;

// The name buffer must hold KX_TYPE_NAME_LENGTH + 1 characters, the size that copyText is given.
// Either output may be null.
void GetGraphType(const Graph* graph, uint16_t* index, char* name) {
  if (!graph) return;
  if (index) *index = graph->look.type.nGraphType;
  if (name) copyText({name, KX_TYPE_NAME_LENGTH + 1}, graphTypeName(*graph));
}

// Changes only the index and the name, and does not compare them. The rest of the block, such as
// the engine class, riser layout and dual axes, keeps its values. A null name leaves the name
// empty, so that the orientation then follows the index.
void SetGraphType(Graph* graph, uint16_t index, const char* name) {
  if (!graph) return;
  GraphTypeBlock& type = graph->look.type;
  type.nGraphType = index;
  // Clearing the whole field first keeps the tail of a longer name from surviving: "xy" over
  // "abcdef" would otherwise read "xycdef". The copy itself adds no ending zero.
  std::ranges::fill(type.name, '\0');
  if (name) std::ranges::copy(fieldText({name, KX_TYPE_NAME_LENGTH}), type.name);
}

uint16_t GetGraphTypeIndex(const Graph* graph) { return graph ? graph->look.type.nGraphType : 0; }
// Points into the graph, so a later SetGraphType changes the text under the caller.
const char* GetGraphTypeName(const Graph* graph) { return graph ? graph->look.type.name : nullptr; }
uint16_t GetGraphSubType(const Graph* graph) { return graph ? graph->look.type.nRiserLayout : 0; }
uint16_t IsBipolar(const Graph* graph) { return graph ? graph->look.type.bipolar : 0; }
uint16_t IsDualYAxes(const Graph* graph) { return graph ? graph->look.type.bDualAxes : 0; }
// Answers with the bits themselves, either or both, so test it against zero and not against 1.
uint16_t IsGraph4Y(const Graph* graph) {
  return graph ? graph->look.type.bDualAxes & (KX_DUAL_Y3 | KX_DUAL_Y4) : 0;
}
uint16_t IsGraphPercent(const Graph* graph) {
  return graph && graph->look.type.nRiserLayout == KX_LAYOUT_PERCENT;
}

// The order of the tests matters. A text box is text even on the annotation layer, and the graph's
// type counts only outside that layer. A missing graph is classed as 3D, like every engine but the
// 2D one, so a pie is recognised only under the 2D engine.
uint16_t GetGraphEngineClass(const Graph* graph, uint16_t layer, const anode* annotation) {
  if (annotation && IsObjectATextBox(anodeObjectId(annotation->nodeType))) return KX_CLASS_TEXT;
  if (layer == KX_LAYER_ANNOTATIONS) return KX_CLASS_ANNOTATION;
  const GraphTypeBlock* type = typeOf(graph);
  if (!type || type->engineClass != KX_ENGINE_2D) return KX_CLASS_3D;
  if (Is2DPie(type->nGraphType)) return KX_CLASS_PIE;
  if (type->nGraphType == KX_TYPE_TEXT) return KX_CLASS_TEXT;
  return KX_CLASS_2D;
}

// Both go by the name, whatever its case, so that a name set by hand counts. "HBoxPlotTC" stands upright.
uint16_t GetGraphOrientation(const Graph* graph) {
  const GraphTypeInfo* type = namedOrIndexedType(graph);
  // Upright is also the answer when there is no graph or no type is found.
  return type && (type->traits & kHorizontal) ? KX_HORIZONTAL : KX_VERTICAL;
}

uint16_t ChartCanChangeOrientation(const Graph* graph) {
  const GraphTypeInfo* type = namedOrIndexedType(graph);
  return type && type->turned != KX_TYPE_UNKNOWN;
}

uint16_t Is3DColumnChart(const Graph* graph) { return graphHasTrait(graph, kColumn3D); }
uint16_t IsABLGraph(const Graph* graph) { return graphHasTrait(graph, kAreaBarLine); }
uint16_t GraphCanDoFake3D(const Graph* graph) { return graphHasTrait(graph, kDepthLook); }
uint16_t IsGanttChart(const Graph* graph) { return graph && graph->look.type.nGraphType == KX_TYPE_GANTT; }
uint16_t IsGaugeGraph(const Graph* graph) { return graphHasTrait(graph, kGauge); }
uint16_t IsLipStickGraph(const Graph* graph) { return graphHasTrait(graph, kLipstick); }
uint16_t IsOverlappingBarsGraph(const Graph* graph) { return graphHasTrait(graph, kOverlappingBars); }
uint16_t IsGraphATextChart(const Graph* graph) {
  return graph && graph->look.type.engineClass == KX_ENGINE_2D && graph->look.type.nGraphType == KX_TYPE_TEXT;
}

// The category is read only after GetGraphPresetType succeeds, so a graph without a preset type is
// neither 3D here nor a pie below.
uint16_t IsGraph3D(const Graph* graph) {
  uint16_t category = 0, entry = 0;
  return GetGraphPresetType(graph, &category, &entry) && category == KX_PRESET_3D;
}

uint16_t IsGraphPie(const Graph* graph) {
  uint16_t category = 0, entry = 0;
  return GetGraphPresetType(graph, &category, &entry) && category == KX_PRESET_PIE;
}
