// The bubble chart: each item a point (X, Y) drawn as a marker whose half-size grows linearly with a third
// value on the size axis, over quadrant lines. Only the upright chart is drawn.

#include "axes/numeric_scale.h"
#include "charts/series/series_passes.h"
#include "charts/special/special_frame.h"
#include "graph/device_binding.h"
#include "kxsdk/attributes.h"
#include "kxsdk/chart_drawers.h"
#include "kxsdk/drawing.h"
#include "kxsdk/markers.h"
#include "kxsdk/objects.h"
#include "runtime/errors.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

constexpr PointCallbacks kBubbleCallbacks{BUBBLE_GetQDRPosVert, BUBBLE_GetQDRPosHorz, BUBBLE_GetDTXTPosVert,
                                          BUBBLE_GetDTXTPosHorz, BUBBLE_GetQDRValueVert};

Result setUpSizeAxis(PointDrawing& d) {
  Graph& g = d.graph;
  g.look.axisZ.bDescending = 0;
  SetRawRange(&g.look.axisZ, &g.dataLook.dataZ, 0);
  return InitNumAxis(&g.look.axisZ, &g.dataLook.dataZ, 0, 0, 0);
}

// Where the i-th of `count` divisions of `extent` from `start` lies; two divisions split at `percent`.
int16_t divisionAt(int32_t start, int32_t extent, int i, int count, int16_t percent) {
  const int32_t offset = count == 2 ? extent * percent / 100 : extent * i / count;
  return saturate<int16_t>(start + offset);
}

Result quadrantLines(PointDrawing& d) {
  Graph& g = d.graph;
  const BubbleLook& look = g.look.bubble;
  if (!look.showQuadrantLines) return E00_OK;
  LineInst& line = lineSlot(g, LineSlot::frame);
  const Box& f = d.plot;
  const int32_t height = int32_t{f.top} - f.bottom, width = int32_t{f.right} - f.left;
  for (int i = 1; i < look.quadrantRows; ++i) {
    const int16_t y = divisionAt(f.bottom, height, i, look.quadrantRows, look.rowSplitPercent);
    KX_TRY(DrawLine(d.env, &line, f.left, y, f.right, y, KX_OBJ_QUADRANT_LINE, static_cast<int16_t>(i),
                    kNoItem, nullptr, 0));
  }
  for (int i = 1; i < look.quadrantColumns; ++i) {
    const int16_t x = divisionAt(f.left, width, i, look.quadrantColumns, look.columnSplitPercent);
    KX_TRY(DrawLine(d.env, &line, x, f.top, x, f.bottom, KX_OBJ_QUADRANT_LINE, kNoItem,
                    static_cast<int16_t>(i), nullptr, 0));
  }
  return E00_OK;
}

Result bubble(PointDrawing& d, int vs, int vg, bool shadow) {
  Graph& g = d.graph;
  DataAccessor& acc = *d.accessor;
  if (AccSetCurSeries(acc, VisibleSeries(vs)) != E00_OK) return E00_OK;
  const int16_t s = static_cast<int16_t>(AccSeriesCon2Abs(acc, VisibleSeries(vs)).value());
  const int16_t group = static_cast<int16_t>(AccGroupsCon2Abs(acc, VisibleGroup(vg)).value());
  AxisSpace* space = d.spaces.ofCurrentSeries(acc);
  // The series' draw kind keeps its marker bit from the first drawing on.
  if (LookSerDepLook* record = g.look.series.records.find(s)) record->nSeriesLineMode |= kSeriesMarkers;
  const uint16_t shape = GetQDRShape(&g, s, static_cast<int16_t>(vg));
  int16_t x = 0, y = 0;
  if (!BUBBLE_GetQDRPosVert(&acc, space, static_cast<uint16_t>(vs), static_cast<uint16_t>(vg), &x, &y))
    return E00_OK;
  double size = 0;
  if (!readItemValue(acc, 2, size)) return E00_OK;
  const int16_t half = BubbleHalfSize(g, size);
  if (half < 0) return E00_OK;
  const Box box = squareMarkerBox(d.env, half);
  const Box at = markerAt(g, box, x, y, shadow);
  if (hiddenBeyondThePlot(at, *space)) return E00_OK;
  if (d.cut) d.cut->follow(*space);
  const uint16_t extra = static_cast<uint16_t>(s);
  // Without looks of its own a marker takes the graph's shadow looks.
  AreaInst* area = shadow ? nullptr : GetQDRColor(&g, s, group);
  LineInst* line = shadow ? nullptr : GetQDRBorder(&g, s, group);
  return DrawMarker(d.env, &g, nullptr, shape, area, line, &at, itemObjectId(g, kDataItemObject), s, group,
                    &extra, sizeof extra);
}

Result bubblePass(PointDrawing& d, bool shadow) {
  DataAccessor& acc = *d.accessor;
  const int seriesCount = AccSeriesCount(acc), groups = AccGroupsCount(acc);
  const bool firstAtBack = d.graph.look.bubble.firstSeriesAtBack != 0;
  for (int vg = 0; vg < groups; ++vg) {
    if (AccSetCurGroups(acc, VisibleGroup(vg)) != E00_OK) continue;
    for (int i = 0; i < seriesCount; ++i)
      KX_TRY(bubble(d, firstAtBack ? i : seriesCount - 1 - i, vg, shadow));
  }
  return E00_OK;
}

constexpr PointChart kBubble{&kBubbleCallbacks, 2, 3, true, true, setUpSizeAxis, quadrantLines, bubblePass};

}  // namespace
}  // namespace kx

using namespace kx;

KxResult Bubble2D(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, int16_t left, int16_t top,
                  int16_t right, int16_t bottom, uint16_t upright) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  // The sideways bubble chart is not drawn, and the host hears why, as for the types without a drawer.
  if (upright == 0) {
    reportError(graph, EAC_NOTIMPLEMENTED, KX_SEVERITY_FATAL);
    return E00_NOT_IMPLEMENTED;
  }
  return DrawPointChartEntry(env, graph, accessor, Box{left, top, right, bottom}, kUpright, kBubble);
}
