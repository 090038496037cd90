// The scatter chart: each item a point (X, Y) on two numeric axes, drawn as a marker or joined into a data
// line, upright or with the axes exchanged.

#include "charts/series/series_passes.h"
#include "charts/special/special_frame.h"
#include "graph/device_binding.h"
#include "kxsdk/attributes.h"
#include "kxsdk/chart_drawers.h"
#include "kxsdk/markers.h"
#include "kxsdk/objects.h"
#include "runtime/numeric.h"

namespace kx {
namespace {

// Walks the visible series and draws each one either as separate markers or as a joined data line,
// according to its line mode. The accessor's current series decides which value axis applies, so
// each series is made current before its axis space is looked up. Positions come from the shared
// scatter callbacks, chosen by whether the chart is upright. DrawPointChart runs the same pass
// once for the drop shadows, when they are on, and once for the data itself.
constexpr PointCallbacks kScatterCallbacks{SCAT_GetQDRPosVert, SCAT_GetQDRPosHorz, SCAT_GetDTXTPosVert,
                                           SCAT_GetDTXTPosHorz, SCAT_GetQDRValueVert};

// The markers of one series.
Result scatterMarkers(PointDrawing& d, VisibleSeries series, AbsoluteSeries abs, AxisSpace& space,
                      bool shadow) {
  Graph& g = d.graph;
  DataAccessor& acc = *d.accessor;
  const int16_t s = static_cast<int16_t>(abs.value());
  const Box marker = squareMarkerBox(d.env, GetQDRMarkerSize(&g, static_cast<uint16_t>(s), &acc));
  const uint16_t extra = static_cast<uint16_t>(s);
  const int groups = AccGroupsCount(acc);
  for (int vg = 0; vg < groups; ++vg) {
    const uint16_t shape = GetQDRShape(&g, s, static_cast<int16_t>(vg));
    int16_t x = 0, y = 0;
    const ItemPosProc position = d.upright ? SCAT_GetQDRPosVert : SCAT_GetQDRPosHorz;
    // A zero return means that a value is missing or off the scale. Only this item is dropped, and
    // the rest of the series goes on.
    if (!position(&acc, &space, static_cast<uint16_t>(series.value()), static_cast<uint16_t>(vg), &x, &y))
      continue;
    // Positions are asked for by visible indices, but colour, border and the drawn object's
    // identity go by absolute ones, so hiding a group does not recolour the others.
    const int16_t group = static_cast<int16_t>(AccGroupsCon2Abs(acc, VisibleGroup(vg)).value());
    const Box at = markerAt(g, marker, x, y, shadow);
    // In the shadow pass the tested box already carries the shadow's offset, so a shadow and its
    // marker are judged separately.
    if (hiddenBeyondThePlot(at, space)) continue;
    AreaInst* area = shadow ? &areaSlot(g, AreaSlot::shadow) : GetQDRColor(&g, s, group);
    LineInst* line = shadow ? &lineSlot(g, LineSlot::shadow) : GetQDRBorder(&g, s, group);
    KX_TRY(DrawMarker(d.env, &g, nullptr, shape, area, line, &at, itemObjectId(g, kDataItemObject), s, group,
                      &extra, sizeof extra));
  }
  return E00_OK;
}

Result scatterPass(PointDrawing& d, bool shadow) {
  DataAccessor& acc = *d.accessor;
  const int count = AccSeriesCount(acc);
  for (int i = 0; i < count; ++i) {
    const VisibleSeries series(i);
    if (AccSetCurSeries(acc, series) != E00_OK) continue;
    const AbsoluteSeries abs = AccSeriesCon2Abs(acc, series);
    AxisSpace* space = d.spaces.ofCurrentSeries(acc);
    // The cut is set only while cutDataPasses runs. It must follow this series' space before
    // anything of the series is drawn.
    if (d.cut) d.cut->follow(*space);
    const uint16_t kind = lookRecordOf(acc, abs).nSeriesLineMode;
    if (kind != kSeriesMarkers) {
      const ItemPosProc position = d.upright ? SCAT_GetQDRPosVert : SCAT_GetQDRPosHorz;
      KX_TRY(DoDataLine(&d.graph, d.env, &acc, static_cast<uint16_t>(i), static_cast<uint16_t>(abs.value()),
                        position, space, d.upright, kind == kSeriesLineAndMarkers ? 1 : 0, shadow ? 1 : 0));
      continue;
    }
    KX_TRY(scatterMarkers(d, series, abs, *space, shadow));
  }
  return E00_OK;
}

// Both optional hooks are null, and both switches are off: the X body line comes after the value
// axes' lines, and a failed axis set-up returns before anything is drawn.
constexpr PointChart kScatter{&kScatterCallbacks, 1, 2, false, false, nullptr, nullptr, scatterPass};

}  // namespace
}  // namespace kx

using namespace kx;

KxResult Scatter2D(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, int16_t left, int16_t top,
                   int16_t right, int16_t bottom, uint16_t upright) {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  return DrawPointChartEntry(env, graph, accessor, Box{left, top, right, bottom}, upright, kScatter);
}
