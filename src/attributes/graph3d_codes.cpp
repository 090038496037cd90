// The 3D class: a code goes to the addressed object first, then to the graph-wide 3D codes.
#include "attributes/codes.h"
#include "graph/detection/det_list.h"
#include "graph/riser_effects.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/highlights.h"
#include "kxsdk/selection.h"

namespace kx {
namespace {

static_assert(sizeof(RiserEffectRequest) == 18);

using SelListHandle = CHandle<SelList, Select_FreeList>;

// In a 3D column chart only the risers' own faces are risers.
bool isRiserNode(const Graph& graph, const DetNode& node) {
  return !Is3DColumnChart(&graph) || node.objectID == KX_OBJ_RISER3D_FACE;
}

bool sameSeries(const DetNode& a, const DetNode& b) { return a.seriesID == b.seriesID; }
bool sameGroup(const DetNode& a, const DetNode& b) { return a.groupID == b.groupID; }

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
  SelListHandle list{Select_AllocList()};
  DetList* nodes = layerList(&graph, KX_LAYER_GRAPH);
  if (!list || !nodes) return {};
  const DetNode* first = nullptr;
  for (const DetNode& node : *nodes)
    if (isRiserNode(graph, node) && named(node, request)) {
      first = &node;
      break;
    }
  if (!first) return {};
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
  for (const DetNode& node : *nodes)
    if (isRiserNode(graph, node) && same(node, *first) &&
        !(glow && request.scope == kWholeGroup && node.seriesID == KX_ALL))
      add(node);
  return list;
}

// Puts an effect on the named risers through highlights of their own; nothing is recorded.
void applyRiserEffect(Graph& graph, const RiserEffectRequest& request) {
  SelListHandle list = selectRisers(graph, request);
  if (!list) return;
  FreeUnusedHiLites(&graph);
  CreateHighLightsFromSelList(&graph, list.get());
  auto set = [&](uint16_t code, auto value) { SetGraphAttrSL(&graph, list.get(), code, &value); };
  switch (request.kind) {
    case KX_RISER_TRANSPARENCY:
      set(KX_ATTR_AREA_OPACITY, static_cast<uint16_t>(request.percent * 255 / 100));
      break;
    case KX_RISER_SUPPRESSION: set(KX_ATTR_ITEM_SUPPRESSED, uint16_t{1}); break;
    case KX_RISER_GLOW:
      set(KX_ATTR_LINE_GLOW_COLOR, RGB16{request.red, request.green, request.blue});
      set(KX_ATTR_LINE_GLOW_SIZE, uint16_t{8});
      set(KX_ATTR_LINE_GLOW, uint16_t{1});
      set(KX_ATTR_STORED_871, uint16_t{2});
      break;
    default: break;
  }
}

int16_t getIgnoresSuppressed(Graph&, const Target&, void* value) {
  writeValue(value, ignoresSuppressedRisers());
  return kDone;
}

int16_t setIgnoresSuppressed(Graph&, const Target&, const void* value) {
  setIgnoresSuppressedRisers(readValue<uint16_t>(value));
  return kDone;
}

// The request's kind becomes the code's own on both sides.
template <uint16_t kind>
struct RiserEffectCode {
  static int16_t get(Graph& graph, const Target&, void* value) {
    auto request = readValue<RiserEffectRequest>(value);
    request.kind = kind;
    GetVisualizeRiser(&graph, &request);
    writeValue(value, request);
    return kDone;
  }
  static int16_t set(Graph& graph, const Target&, const void* value) {
    auto request = readValue<RiserEffectRequest>(value);
    request.kind = kind;
    applyRiserEffect(graph, request);
    return kDone;
  }
};

template <uint16_t kind>
constexpr CodeRow riserEffectCode(int16_t code) {
  return ownCode<RiserEffectRequest, RiserEffectCode<kind>::get, RiserEffectCode<kind>::set>(code);
}

// The graph-wide 3D codes that have a row so far: the riser effects and the switch of the scatter limits.
constexpr CodeRow kGraph3DCodes[] = {
    riserEffectCode<KX_RISER_GLOW>(KX_ATTR_RISER_GLOW),
    ownCode<uint16_t, getIgnoresSuppressed, setIgnoresSuppressed>(KX_ATTR_LIMITS_IGNORE_SUPPRESSED),
    riserEffectCode<KX_RISER_SUPPRESSION>(KX_ATTR_RISER_SUPPRESSION),
    riserEffectCode<KX_RISER_TRANSPARENCY>(KX_ATTR_RISER_TRANSPARENCY),
};
static_assert(isCodeTable(kGraph3DCodes));

// The ids of an item's node; without one, the graph as a whole.
Target nodeTarget(const SelItem* item) {
  DetNodeRef ref{};
  Item2DetRef(item, &ref);
  const DetNode* node = LockDetNodeRef(&ref);
  return node ? Target{node->seriesID, node->groupID, node->objectID} : kWholeGraph;
}

}  // namespace

std::span<const CodeRow> graph3DCodes() { return kGraph3DCodes; }

}  // namespace kx

using namespace kx;

int16_t GetAttr3D(GraphPtr graph, const SelItem* item, uint16_t code, void* value) {
  if (!graph || !value) return kNotHandled;
  int16_t answer = kNotHandled;
  if (item) {
    const Target t = nodeTarget(item);
    answer = Get3DAttr(graph, t.series, t.group, static_cast<int16_t>(t.object), code, value);
  }
  return answer ? answer : getByTable(kGraph3DCodes, *graph, kWholeGraph, wrap16(code), value);
}

int16_t SetAttr3D(GraphPtr graph, const SelItem* item, uint16_t code, void* value) try {
  if (!graph || !value) return kNotHandled;
  const Target t = nodeTarget(item);
  const int16_t answer = Set3DAttr(graph, t.series, t.group, static_cast<int16_t>(t.object), code, value);
  return answer ? answer : setByTable(kGraph3DCodes, *graph, kWholeGraph, wrap16(code), value);
} catch (const std::bad_alloc&) {
  return kRefused;
}
