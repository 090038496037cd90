// One drawing of a graph: the device is readied, then the background, graph and annotation layers run.
#include <new>

#include "draw/env.h"
#include "draw/text_sizes.h"
#include "graph/device_binding.h"
#include "graph/drawing_guard.h"
#include "kxsdk/annotations.h"
#include "kxsdk/detect_device.h"
#include "kxsdk/detection.h"
#include "kxsdk/drawing.h"
#include "kxsdk/font_sizes.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/layout.h"
#include "kxsdk/objects.h"
#include "kxsdk/settings.h"
#include "layout/driver.h"
#include "layout/legend_placement.h"
#include "runtime/geometry/shapes.h"
#include "runtime/refusals.h"

namespace kx {
namespace {

// Fonts are chosen by resolution, so a graph that names none is drawn for a common screen.
constexpr uint16_t kDefaultDpi = 96;

DetList** layerSlot(Graph& graph, int layer) { return &graph.editing.detLists[layer]; }

// A layer that records starts its list afresh; every layer that draws points the device at its own list.
void startLayerList(DrawEnv* env, Graph& graph, int layer, bool alwaysPoint) {
  const bool detecting = DEIsDetecting(env) != 0;
  if (detecting) FreeDetListHandle(layerSlot(graph, layer));
  if (detecting || alwaysPoint) DESetDetList(env, layerSlot(graph, layer));
}

void prepareDevice(DrawEnv* env, Graph& graph) {
  const DocumentSettings& document = graph.document;
  env->orientationSwap = document.gradientsFollowOrientation != 0 &&
                         document.gradientOrientation != static_cast<int32_t>(GetGraphOrientation(&graph));
  env->dpi = document.dpi != 0 ? document.dpi : kDefaultDpi;
  if (document.sizesInPoints)
    ConvertPointSizesToVirtual(&graph, env);
  else
    ConvertVirtualSizesToPoint(&graph, env);
  GloResetDetNodeStats();
  env->colorScheme = graph.aColorScheme.data();
  env->graph = &graph;
  DEClearFontSlot(env);
}

// Either word makes a detecting drawing that leaves the graph layer out empty that layer's list.
bool resetsGraphList(const Graph& graph) {
  return graph.equalizer.storedWords[0] != 0 || graph.gauge.storedWords[2] != 0;
}

Result drawLayers(DrawEnv* env, Graph& graph, bool drawGraph, bool drawBackground, bool drawAnnotations) {
  prepareDevice(env, graph);
  if (DEIsDrawing(env)) graph.work.lastPaintedSmooth = env->isAntialiasedBitmap();
  // A text that the drawing measures again the same way, as the axes and the layout do, is measured once.
  const TextSizeScope textSizes(env);
  Result result = E00_OK;
  if (drawBackground) result = DrawBackgroundLayer(env, &graph);
  if (drawGraph && result == E00_OK) {
    recoverLegendLines(env, graph);
    result = DrawGraphLayer(env, &graph);
  }
  if (drawAnnotations && result == E00_OK) result = DrawAnnotationLayer(env, &graph);
  if (!drawGraph && DEIsDetecting(env) && resetsGraphList(graph)) {
    FreeDetListHandle(layerSlot(graph, KX_LAYER_GRAPH));
    DESetDetList(env, layerSlot(graph, KX_LAYER_GRAPH));
  }
  graph.look.nHighlightCursor = 0;
  return result;
}

}  // namespace

Result DrawBackgroundLayer(DrawEnv* env, Graph* graph) {
  startLayerList(env, *graph, KX_LAYER_BACKGROUND, true);
  return DrawRect(env, &areaSlot(*graph, AreaSlot::background), &lineSlot(*graph, LineSlot::background),
                  -kPageEdge, kPageEdge, kPageEdge, -kPageEdge, KX_OBJ_BACKGROUND, -3, -3, nullptr, 0);
}

// An annotation that fails does not stop the drawing.
Result DrawAnnotationLayer(DrawEnv* env, Graph* graph) {
  startLayerList(env, *graph, KX_LAYER_ANNOTATIONS, false);
  DrawAnodeList(env, graph);
  return E00_OK;
}

}  // namespace kx

KxResult DrawTheGraph(DrawEnv* env, GraphPtr graph, uint16_t drawGraph, uint16_t drawBackground,
                      uint16_t drawAnnotations) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph) return E00_INVALID_NULL_ARG;
  // Lists recorded with every text taking no room would answer clicks that the picture does not show, and
  // they would take the place of the lists that the graph keeps from its last drawing.
  if (!env->measuresTexts()) return E00_FATAL_ERROR;
  if (kx::refusedWhileDrawn(graph)) return kx::kBusyGraph;
  const kx::DrawingScope drawing(graph);
  const kx::RefusalWatch memory;
  return memory.answer(
      kx::drawLayers(env, *graph, drawGraph != 0, drawBackground != 0, drawAnnotations != 0));
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

KxResult DryRunTheGraph(DrawEnv* env, GraphPtr graph, uint16_t drawGraph, uint16_t drawBackground,
                        uint16_t drawAnnotations) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph) return E00_INVALID_NULL_ARG;
  uint16_t mode = KX_MODE_DRAW_AND_DETECT;
  DEGetDrawMode(env, &mode);
  DESetDrawMode(env, KX_MODE_DETECT);
  const KxResult result = DrawTheGraph(env, graph, drawGraph, drawBackground, drawAnnotations);
  DESetDrawMode(env, mode);
  return result;
}

uint16_t IsGraphBackgroundVisible(GraphPtr graph) {
  // A slot that was never filled would get a look without a colour, which leaves no mark either.
  const AreaInst* page = graph ? kx::findAreaSlot(graph->look, kx::AreaSlot::background) : nullptr;
  return kx::isVisible(page);
}

DetList* SwapDetListHandle(GraphPtr graph, int16_t layer, DetList* handle) {
  // A negative layer names no slot.
  if (!graph || layer < 0) return nullptr;
  DetList*& slot = graph->editing.detLists[layer % kx::kLayerCount];
  DetList* previous = slot;
  slot = handle;
  return previous;
}
