// Riser effects put on the risers of the last drawing through highlights, and all of them taken off at once.
#include "attributes/riser_apply.h"

#include "attributes/codes.h"
#include "graph/detection/det_list.h"
#include "graph/riser_effects.h"
#include "kxsdk/cells.h"
#include "kxsdk/graph_data.h"
#include "kxsdk/graph_settings.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/highlights.h"
#include "kxsdk/selection.h"
#include "kxsdk/walkers.h"

namespace kx {
namespace {

using SelListHandle = CHandle<SelList, Select_FreeList>;

constexpr uint16_t kOpaque = 255;
constexpr uint16_t kGlowSize = 8;
constexpr uint16_t kGlowStored871 = 2;

// In a 3D column chart only the risers' own faces are risers.
bool isRiserNode(const Graph& graph, const DetNode& node) {
  // In every other chart each node passes here, so the ids tested by `named` decide alone which
  // nodes are taken.
  return !Is3DColumnChart(&graph) || node.objectID == KX_OBJ_RISER3D_FACE;
}

bool sameSeries(const DetNode& a, const DetNode& b) { return a.seriesID == b.seriesID; }
bool sameGroup(const DetNode& a, const DetNode& b) { return a.groupID == b.groupID; }

// A scope outside the three matches no node, so `selectRisers` then hands back an empty handle and
// no highlight is made.
bool named(const DetNode& node, const RiserEffectRequest& request) {
  switch (request.scope) {
    case kOneRiser: return node.seriesID == request.series && node.groupID == request.group;
    case kWholeSeries: return node.seriesID == request.series;
    case kWholeGroup: return node.groupID == request.group;
    default: return false;
  }
}

// The risers of the last drawing that the request names: the newest that it names, and with a whole series or
// group every riser that shares that one's series or group. A glow passes over nodes of every series.
SelListHandle selectRisers(Graph& graph, const RiserEffectRequest& request) {
  // An empty handle comes back when the list can't be allocated, when the layer has no detection
  // list, or when no riser fits the request. The caller tests for it before touching the
  // highlights.
  SelListHandle list{Select_AllocList()};
  DetList* nodes = layerList(&graph, KX_LAYER_GRAPH);
  if (!list || !nodes) return {};
  const DetNode* first = nullptr;
  for (const DetNode& node : *nodes)
    if (isRiserNode(graph, node) && named(node, request)) {
      // The walk stops at the first hit because this node serves as the model for the second walk,
      // and as the only item for a single riser.
      first = &node;
      break;
    }
  if (!first) return {};
  // The list is filled with references to detection nodes rather than bare ids, so each item can
  // be traced back to what was drawn.
  auto add = [&](const DetNode& node) {
    const DetNodeRef ref = nodes->refTo(node, KX_LAYER_GRAPH);
    Select_AddItem(&graph, list.get(), &ref);
  };
  if (request.scope == kOneRiser) {
    add(*first);
    return list;
  }
  const bool glow = request.kind == KX_RISER_GLOW;
  const auto same = request.scope == kWholeSeries ? sameSeries : sameGroup;
  // The walk starts over from the front, and `first` is equal to itself, so it needs no `add` of
  // its own before the loop.
  for (const DetNode& node : *nodes)
    if (isRiserNode(graph, node) && same(node, *first) &&
        !(glow && request.scope == kWholeGroup && node.seriesID == KX_ALL))
      add(node);
  return list;
}

// Puts the request's effect on the named risers through highlights of their own.
void applyRiserEffect(Graph& graph, const RiserEffectRequest& request, uint16_t kind) {
  // The kind is tested before the selection is built, so a request of another kind costs nothing
  // and leaves the highlights as they are.
  if (request.kind != kind) return;
  SelListHandle list = selectRisers(graph, request);
  if (!list) return;
  FreeUnusedHiLites(&graph);
  // Highlights have to exist before the attributes are set, since the effect is meant to land on
  // them and not on the whole series.
  CreateHighLightsFromSelList(&graph, list.get());
  // `value` is taken by copy and its address passed on, so the type of the argument settles how
  // many bytes the handler finds. That is why the calls below spell out `uint16_t`.
  auto set = [&](uint16_t code, auto value) { SetGraphAttrSL(&graph, list.get(), code, &value); };
  // A percentage is scaled to 0 to 255 and its fraction dropped: 50 gives 50 * 255 / 100 = 127,
  // and 100 gives 255, the opacity that `ResetTransparency` puts back.
  switch (kind) {
    case KX_RISER_TRANSPARENCY:
      set(KX_ATTR_AREA_OPACITY, static_cast<uint16_t>(request.percent * kOpaque / 100));
      break;
    case KX_RISER_SUPPRESSION: set(KX_ATTR_ITEM_SUPPRESSED, uint16_t{1}); break;
    default:
      set(KX_ATTR_LINE_GLOW_COLOR, RGB16{request.red, request.green, request.blue});
      set(KX_ATTR_LINE_GLOW_SIZE, kGlowSize);
      set(KX_ATTR_LINE_GLOW, uint16_t{1});
      set(KX_ATTR_STORED_871, kGlowStored871);
      break;
  }
}

}  // namespace

// One request can be handed to all three functions in turn, as the kind test lets at most one of
// them act.
void ApplyTransRiser(Graph& graph, const RiserEffectRequest& request) {
  applyRiserEffect(graph, request, KX_RISER_TRANSPARENCY);
}
void ApplySuppressRiser(Graph& graph, const RiserEffectRequest& request) {
  applyRiserEffect(graph, request, KX_RISER_SUPPRESSION);
}
void ApplyGlowRiser(Graph& graph, const RiserEffectRequest& request) {
  applyRiserEffect(graph, request, KX_RISER_GLOW);
}

}  // namespace kx

using namespace kx;

int16_t ResetTransparency(GraphPtr, AreaInst* area, void*, uint16_t) {
  if (area) area->color.opacity = kOpaque;
  return 1;
}

// Only the switch is cleared. The colour and size of the glow stay in the line, ready for the next
// time it is turned on.
int16_t ResetGlow(GraphPtr, LineInst* line, void*, uint16_t) {
  if (line) line->glow.on = 0;
  return 1;
}

int16_t ClearCellSuppress(uint16_t, uint16_t, VDMCell* cell) {
  if (cell) cell->suppress = 0;
  return 1;
}

// The loop over `vtVisualize` ends only when the array is empty, so `KillRiserVisualizeData` has
// to remove the entry it is given. If memory runs out, the steps already taken stay and the rest
// are skipped without an error.
void RestoreVisualizeGraph(GraphPtr graph) try {
  if (!graph) return;
  uint16_t off = 0;
  SetGraphAttrSL(graph, nullptr, KX_ATTR_LIMITS_IGNORE_SUPPRESSED, &off);
  while (graph->vtVisualize.count() > 0) KillRiserVisualizeData(graph, &graph->vtVisualize.back());
  WalkAreas(graph, ResetTransparency, nullptr);
  int16_t firstRow = 0, firstColumn = 0, lastRow = 0, lastColumn = 0;
  GetDataRange(graph, &firstRow, &firstColumn, &lastRow, &lastColumn);
  // Cells are cleared only for a graph with a page other than 0, and only within the graph's own
  // data range.
  if (const uint16_t page = GetGraphPage(graph))
    DoEachCell(static_cast<int16_t>(page), firstRow, firstColumn, lastRow, lastColumn, ClearCellSuppress);
  WalkLines(graph, ResetGlow, nullptr);
} catch (const std::bad_alloc&) {
}
