// Look files: documents applied without their data, after which the graph's axes scale themselves again.
#include <algorithm>

#include "data/access/look_arrays.h"
#include "graph/axis_identity.h"
#include "graph/device_binding.h"
#include "graph/graph.h"
#include "kxsdk/accessor.h"
#include "kxsdk/attributes.h"
#include "kxsdk/documents.h"
#include "kxsdk/exports.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/layout.h"
#include "runtime/memory.h"

using namespace kx;

namespace {

// Gives a graph the look of a stored document while its data stays. ApplyLook and ZR_ApplyLook
// take the same path: count the series, load the file under the look mask, reset the settings that
// depend on the data, then place the default elements. The first binds a device, the second takes
// a width and height instead. ApplyLookToMultipleGraphs picks a file by the kind of each graph and
// hands it to ZR_ApplyLook.
constexpr uint32_t kLookMask = KX_LOAD_LOOK;
// A look file keeps the legend on the side where it stands.
constexpr int16_t kLegendSide = PDE_SIDE_KEEP;
// The riser shape of every series of a bubble chart; scatter series count up from the shape after none.
constexpr uint16_t kBubbleShape = 4;

// What a look taken from another chart cannot know about this graph's data. `shapesWrap` makes the
// scatter shapes run 1 to 15 and then 0.
void repairAfterLook(Graph& graph, int seriesCount, bool shapesWrap) {
  // The callers load first, so this is the type that stands after the load.
  const uint16_t type = graph.look.type.nGraphType;
  if (IsGraphPie(&graph)) graph.look.pie.nPiesPerRow = 0;
  auto& shapes = graph.look.series.awSeriesShape;
  if (Is2DBubbleGraph(type)) {
    for (size_t s = 0; s < shapes.size(); ++s) shapes[s] = kBubbleShape;
  }
  if (Is2DScatterGraph(type)) {
    auto& records = graph.look.series.records;
    // The smaller of the two counts bounds the loop, so no series beyond the graph's series
    // objects is visited.
    const int count = std::min(seriesCount, GetSeriesMemoryObjectCount(graph));
    for (int s = 0; s < count; ++s) {
      // With the wrap, series 14 gets shape 15, series 15 gets 0 and series 16 gets 1; without it,
      // series 15 gets 16. Series past the end of the shape array get no shape but still reach the
      // marker step.
      if (static_cast<size_t>(s) < shapes.size())
        shapes[s] = static_cast<uint16_t>(shapesWrap ? (s + 1) % 16 : s + 1);
      if (records.has(s)) records[s].nSeriesLineMode = kSeriesMarkers;
    }
  }
  DLObj& data = graph.dataLook;
  // Manual scales and divisions that came with the look would fit other values, so all six records
  // return to automatic.
  for (AxisDataRecord* axis :
       {&data.dataX, &data.dataY1, &data.dataY2, &data.dataZ, &data.dataY3, &data.dataY4}) {
    axis->nScaleMode = ScaleMode::automatic;
    axis->bManualDivisions = 0;
    axis->manualMinor = 0;
  }
  for (const AxisId ordinal : {AxisId::ord, AxisId::ord2}) {
    AxisRecord& axis = axisRecord(graph.look, ordinal);
    axis.nLabelStep = 1;
    axis.nLabelLayout = LabelLayout::plain;
  }
}

int seriesCountOf(GraphPtr graph) {
  int16_t series = 0, groups = 0;
  GetSGCount(graph, 1, &series, &groups);
  return series;
}

}  // namespace

KxResult ApplyLook(DrawEnv* env, GraphPtr graph, const char* path, uint32_t flags) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!graph || !path) return E00_INVALID_NULL_ARG;
  const int series = seriesCountOf(graph);
  if (const KxResult failure = Load_TIFFGraph(graph, kLookMask, path)) return failure;
  repairAfterLook(*graph, series, false);
  return PlaceDefaultElements(env, graph, flags, kLegendSide);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

KxResult ZR_ApplyLook(GraphPtr graph, const char* path, uint32_t flags, int16_t width, uint16_t height) try {
  if (!graph || !path) return E00_INVALID_NULL_ARG;
  const int series = seriesCountOf(graph);
  uint16_t depthLook = 0;
  const bool depthRead = GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL,
                                      KX_ATTR_DEPTH_LOOK, &depthLook) == 1;
  const KxResult loaded = Load_TIFFGraph(graph, kLookMask, path);
  // Runs before the load result is checked, so the graph gets its earlier depth look back even
  // after a failed load.
  if (depthRead)
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DEPTH_LOOK, &depthLook);
  if (loaded) return loaded;
  repairAfterLook(*graph, series, true);
  return ZR_PlaceDefaultElements(graph, flags, kLegendSide, static_cast<uint16_t>(width), height);
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}

KxResult ApplyLookToMultipleGraphs(GraphPtr* graphs, const int16_t* widths, const uint16_t* heights,
                                   uint16_t count, const char* directory, uint32_t flags) try {
  // Tested before the pointers, so null arrays are accepted when the count is 0.
  if (count == 0) return E00_OK;
  if (!graphs || !widths || !heights || !directory) return E00_INVALID_NULL_ARG;
  String base(directory);
  if (base.empty() || (base.back() != '/' && base.back() != '\\')) base += '/';
  for (uint16_t i = 0; i < count; ++i) {
    // The 3D test comes first: a graph that passes both tests takes the 3D file.
    const char* file = IsGraph3D(graphs[i])    ? "default_3d_tesmar1.ovk"
                       : IsGraphPie(graphs[i]) ? "default_pie_tesmar1.ovk"
                                               : "default_bar_tesmar1.ovk";
    const String path = base + file;
    // The first failure ends the loop; graphs before it keep their new look and later ones are not
    // touched.
    if (const KxResult failure = ZR_ApplyLook(graphs[i], path.c_str(), flags, widths[i], heights[i]))
      return failure;
  }
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}
