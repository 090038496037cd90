// Finding the nodes that a drawing recorded, layer by layer from the front, and each layer newest first.
#include "kxsdk/finders.h"

#include "graph/detection/det_list.h"
#include "graph/device_binding.h"
#include "graph/graph.h"
#include "kxsdk/results.h"

namespace kx {
namespace {

// From front to back. The searches by point and FreeAllDetNodes walk this array, while matchFrom
// and FindNextDetNode count layer numbers up from KX_LAYER_ANNOTATIONS, so the two orders agree
// only while the layer constants rise from front to back.
constexpr int kLayers[] = {KX_LAYER_ANNOTATIONS, KX_LAYER_GRAPH, KX_LAYER_BACKGROUND};

// Keeps the node as an offset into its list, with the list's generation at this moment, rather
// than as a pointer. GetNextDetNode resolves it again through LockDetNodeRef. The answer is 1 so
// that callers can return it as their own result.
int16_t refer(DetNodeRef* ref, int layer, DetList* list, const DetNode* node) {
  *ref = {.layer = static_cast<uint16_t>(layer),
          .list = list,
          .offset = MakeDetNodeOffset(list, node),
          .generation = list->generation()};
  return 1;
}

// `skipped` is a layer number to leave out; FindDetNode passes -1, which equals no layer. The
// reference is cleared before the point is tested, so a null point leaves an empty reference
// behind.
int16_t findAt(DrawEnv* env, Graph* graph, const Point* point, DetNodeRef* ref, int skipped) {
  if (!graph || !ref) return 0;
  *ref = {};
  if (!point) return 0;
  for (const int layer : kLayers) {
    DetList* list = graph->editing.detLists[layer];
    if (layer == skipped || !list) continue;
    if (const DetNode* node = ScanDetList(env, list, point)) return refer(ref, layer, list, node);
  }
  return 0;
}

// From the node at `offset` of the layer on, then in the layers behind it.
int16_t matchFrom(Graph* graph, int firstLayer, uint32_t offset, uint16_t objectId, int16_t series,
                  int16_t group, DetNodeRef* ref) {
  // An offset belongs to one list only, so it drops to 0 when the loop moves on. Starting in layer
  // 1 at offset 40, the search runs from node 40 there, then from the newest node of layer 2.
  for (int layer = firstLayer; layer < kLayerCount; ++layer, offset = 0) {
    DetList* list = graph->editing.detLists[layer];
    if (!list) continue;
    const DetNode* node = offset ? MatchNextDetNode(list, offset, objectId, series, group, 0)
                                 : MatchDetNode(list, objectId, series, group, 0);
    if (node) return refer(ref, layer, list, node);
  }
  return 0;
}

}  // namespace
}  // namespace kx

using namespace kx;

int16_t FindDetNode(DrawEnv* env, GraphPtr graph, const Point* point, DetNodeRef* ref) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  return findAt(env, graph, point, ref, -1);
}

int16_t FindDetNodeEx(DrawEnv* env, GraphPtr graph, const Point* point, DetNodeRef* ref,
                      int16_t skippedLayer) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  return findAt(env, graph, point, ref, skippedLayer);
}

int16_t FindNextDetNode(DrawEnv* env, GraphPtr graph, const Point* point, DetNodeRef* ref, int16_t resume) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!graph || !ref) return 0;
  EditingState& state = graph->editing;
  // The place of the search is kept in the graph's editing state, not in `ref`, so a graph has one
  // such search under way at a time. A call with `resume` 0 restarts it, even if the point turns
  // out to be null.
  if (!resume) state.finderLayer = KX_LAYER_ANNOTATIONS, state.finderNode = 0;
  *ref = {};
  if (!point) return 0;
  for (; state.finderLayer < kLayerCount; ++state.finderLayer, state.finderNode = 0) {
    DetList* list = state.detLists[state.finderLayer];
    if (!list) continue;
    const DetNode* last = state.finderNode ? MakeDetNodePtr(list, state.finderNode) : nullptr;
    // A last node that has gone since means the layer was drawn again: it is searched afresh.
    if (const DetNode* node = ScanNextDetList(env, list, point, last)) {
      state.finderNode = MakeDetNodeOffset(list, node);
      return refer(ref, wrap16(state.finderLayer), list, node);
    }
  }
  // The layer now equals kLayerCount, so further resumed calls find nothing until one passes
  // `resume` 0.
  return 0;
}

int16_t GetDetNode(GraphPtr graph, uint16_t objectId, int16_t series, int16_t group, uint16_t,
                   DetNodeRef* ref) {
  if (!ref) return 0;
  *ref = {};
  return graph ? matchFrom(graph, KX_LAYER_ANNOTATIONS, 0, objectId, series, group, ref) : int16_t{0};
}

int16_t GetNextDetNode(GraphPtr graph, uint16_t objectId, int16_t series, int16_t group, uint16_t,
                       DetNodeRef* ref) {
  if (!graph || !ref || ref->offset == 0) return 0;
  // The layer number is tested before it indexes the lists, and the reference must name the list
  // that the graph holds now. Only then is it resolved.
  const DetNode* current = ref->layer < kLayerCount && ref->list == graph->editing.detLists[ref->layer]
                               ? LockDetNodeRef(ref)
                               : nullptr;
  // Read before the reference is cleared, as the search below still needs it.
  const int layer = ref->layer;
  *ref = {};
  if (!current) return 0;
  // The oldest node of a layer is followed by the newest of the next.
  if (current->next == 0) return matchFrom(graph, layer + 1, 0, objectId, series, group, ref);
  // `next` is not 0 here. A 0 would make matchFrom begin the layer again at its newest node, and a
  // caller's loop could go round forever.
  return matchFrom(graph, layer, current->next, objectId, series, group, ref);
}

void FreeAllDetNodes(GraphPtr graph) {
  if (!graph) return;
  for (const int layer : kLayers) FreeDetListHandle(&graph->editing.detLists[layer]);
}

// The second argument is not used. A node without a font gives alignment 0 and still counts as
// success.
KxResult GetDNJustify(uint16_t* alignment, const void*, const DetNode* node) {
  if (!alignment || !node) return E00_INVALID_NULL_ARG;
  // A font that the graph no longer holds counts as none.
  const FontInst* font = liveLooksOf(node).font;
  *alignment = font ? font->hAlign : 0;
  return E00_OK;
}
