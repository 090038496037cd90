// Placeholders for functions that are called before they are built, under the folder where each will live.
// They are weak, so the real definition wins as soon as it exists.
#include "axes/axis_labels.h"
#include "axes/category_labels.h"
#include "axes/grid_lines.h"
#include "axes/numeric_labels.h"
#include "axes/numeric_scale.h"
#include "axes/quality_axis.h"
#include "charts/category/shared_passes.h"
#include "charts3d/scene_stages.h"
#include "draw/generic/font_aliases.h"
#include "draw/generic/wrap.h"
#include "graph/detection/det_list.h"
#include "graph/graph.h"
#include "kxsdk/kxsdk.h"
#include "kxsdk/legend.h"
#include "layout/detection_boxes.h"
#include "layout/driver.h"

#define KX_PENDING __attribute__((weak))

// ---- runtime/ ----

// ---- graph/ ----

// ---- format/ ----

// ---- data/ ----

// ---- charts/special/ ----
KX_PENDING int16_t GetWaterFallRangeObjectValue(GraphPtr, uint16_t, uint16_t, double*, uint16_t) { return 0; }
KX_PENDING int16_t GetWaterFallSplitObjectValue(GraphPtr, uint16_t, uint16_t, double*, uint16_t) { return 0; }
KX_PENDING KxResult GetHistogramDisplayedValues(GraphPtr, DataAccessor*, int16_t, uint16_t, double*) {
  return EAC_NULLITEM;
}
KX_PENDING KxResult GetParetoDisplayedValues(GraphPtr, DataAccessor*, int16_t, uint16_t, double*) {
  return EAC_NULLITEM;
}

// ---- draw/generic/, draw/detect/ ----

// ---- draw/vector/ ----

// ---- draw/cairo/ ----

// ---- draw/bitmap/ ----

// ---- pictures/ ----

// ---- axes/ ----

// ---- legend/ ----

// ---- charts/category/ ----

// ---- charts/series/ ----
namespace kx {
KX_PENDING KxResult DoSeriesLines(Graph*, DrawEnv*, DataAccessor*, ItemPosProc, AxisSpace* const*, uint32_t) {
  return E00_OK;
}
KX_PENDING KxResult DoErrorBars(Graph*, DrawEnv*, DataAccessor*, ItemPosProc, AxisSpace* const*, uint32_t,
                                int16_t) {
  return E00_OK;
}
KX_PENDING KxResult DoLinRLines(Graph*, DrawEnv*, DataAccessor*, ItemValueProc, AxisSpace* const*, uint32_t) {
  return E00_OK;
}
KX_PENDING KxResult DoUserLines(Graph*, DrawEnv*, DataAccessor*, AxisSpace* const*, uint32_t) {
  return E00_OK;
}
KX_PENDING KxResult DoDataLabels(Graph*, DrawEnv*, DataAccessor*, DataTextPosProc, AxisSpace* const*,
                                 uint16_t) {
  return E00_OK;
}
KX_PENDING KxResult DoUserAreas(Graph*, DrawEnv*, AxisSpace*, uint32_t, AxisRecord*, AxisRecord*,
                                AxisDataRecord*) {
  return E00_OK;
}
KX_PENDING void BindDTXTPlace(AxisRecord*, AxisRecord*, AxisSpace*) {}
KX_PENDING KxResult StackConnected(Graph*, DrawEnv*, DataAccessor*, int16_t, uint16_t, ItemPosProc,
                                   AxisSpace*, uint32_t, uint16_t) {
  return E00_NOT_IMPLEMENTED;
}
KX_PENDING KxResult Connected(Graph*, DrawEnv*, DataAccessor*, int16_t, uint16_t, ItemPosProc, AxisSpace*,
                              uint32_t, uint16_t) {
  return E00_NOT_IMPLEMENTED;
}
KX_PENDING KxResult MovAvg(Graph*, DrawEnv*, DataAccessor*, int16_t, uint16_t, ItemValueProc, AxisSpace*,
                           uint32_t, uint16_t) {
  return E00_NOT_IMPLEMENTED;
}
#define KX_PENDING_SERIES_LINE(name)                                                                      \
  KX_PENDING KxResult name(Graph*, DrawEnv*, DataAccessor*, int16_t, uint16_t, ItemValueProc, AxisSpace*, \
                           uint32_t) {                                                                    \
    return E00_NOT_IMPLEMENTED;                                                                           \
  }
KX_PENDING_SERIES_LINE(MeanLine)
KX_PENDING_SERIES_LINE(StandardDeviation)
KX_PENDING_SERIES_LINE(MinLine)
KX_PENDING_SERIES_LINE(MaxLine)
#undef KX_PENDING_SERIES_LINE
}  // namespace kx

// ---- charts/pie/, charts/radial/ ----
KX_PENDING KxResult PieDraw(DrawEnv*, GraphPtr, DataAccessor*, int16_t, int16_t, int16_t, int16_t) {
  return E00_FATAL_ERROR;
}
KX_PENDING KxResult MPieDraw(DrawEnv*, GraphPtr, DataAccessor*, int16_t, int16_t, int16_t, int16_t) {
  return E00_FATAL_ERROR;
}
KX_PENDING KxResult PieBarDraw(DrawEnv*, GraphPtr, DataAccessor*, int16_t, int16_t, int16_t, int16_t) {
  return E00_FATAL_ERROR;
}
KX_PENDING KxResult Polar2D(DrawEnv*, GraphPtr, DataAccessor*, Box*) { return E00_FATAL_ERROR; }
KX_PENDING KxResult Radar2D(DrawEnv*, GraphPtr, DataAccessor*, Box*, uint16_t) { return E00_FATAL_ERROR; }
KX_PENDING uint16_t CheckOrdAxisAngular(DrawEnv*, GraphPtr, DataAccessor*, AxisRecord*, AxisRecord*,
                                        uint32_t) {
  return 0;
}

// ---- charts/special/, charts/gauge/ ----
KX_PENDING KxResult BoxPlot(DrawEnv*, GraphPtr, DataAccessor*, int16_t, int16_t, int16_t, int16_t, uint16_t) {
  return E00_FATAL_ERROR;
}
KX_PENDING KxResult Bubble2D(DrawEnv*, GraphPtr, DataAccessor*, int16_t, int16_t, int16_t, int16_t,
                             uint16_t) {
  return E00_FATAL_ERROR;
}
KX_PENDING KxResult Histogram(DrawEnv*, GraphPtr, DataAccessor*, int16_t, int16_t, int16_t, int16_t,
                              uint16_t) {
  return E00_FATAL_ERROR;
}
KX_PENDING KxResult Scatter2D(DrawEnv*, GraphPtr, DataAccessor*, int16_t, int16_t, int16_t, int16_t,
                              uint16_t) {
  return E00_FATAL_ERROR;
}
KX_PENDING KxResult MultiBars2D(DrawEnv*, GraphPtr, DataAccessor*, int16_t, int16_t, int16_t, int16_t,
                                uint16_t) {
  return E00_FATAL_ERROR;
}
KX_PENDING KxResult WaterFall2D(DrawEnv*, GraphPtr, DataAccessor*, int16_t, int16_t, int16_t, int16_t,
                                uint16_t) {
  return E00_FATAL_ERROR;
}
KX_PENDING KxResult Pareto(DrawEnv*, GraphPtr, DataAccessor*, int16_t, int16_t, int16_t, int16_t, uint16_t) {
  return E00_FATAL_ERROR;
}
KX_PENDING KxResult Gantt2D(DrawEnv*, GraphPtr, DataAccessor*, int16_t, int16_t, int16_t, int16_t) {
  return E00_FATAL_ERROR;
}
KX_PENDING KxResult StockMkt(DrawEnv*, GraphPtr, DataAccessor*, int16_t, int16_t, int16_t, int16_t) {
  return E00_FATAL_ERROR;
}
KX_PENDING KxResult JapaneseStockMkt(DrawEnv*, GraphPtr, DataAccessor*, int16_t, int16_t, int16_t, int16_t) {
  return E00_FATAL_ERROR;
}
KX_PENDING KxResult SpecMap2D(DrawEnv*, GraphPtr, DataAccessor*, int16_t, int16_t, int16_t, int16_t) {
  return E00_FATAL_ERROR;
}
KX_PENDING KxResult BoxPlotTC(DrawEnv*, GraphPtr, DataAccessor*, Box*, uint16_t) { return E00_FATAL_ERROR; }
KX_PENDING KxResult DrawTableChart(DrawEnv*, GraphPtr, DataAccessor*, Box*) { return E00_FATAL_ERROR; }
KX_PENDING int16_t IsWaterFallChart(GraphPtr) { return 0; }
KX_PENDING int16_t FoundSplitValue(GraphPtr, int16_t, int16_t) { return 0; }

// ---- charts3d/ ----
KX_PENDING int16_t Get3DAttr(GraphPtr, int16_t, int16_t, int16_t, uint16_t, void*) { return 0; }
KX_PENDING int16_t Set3DAttr(GraphPtr, int16_t, int16_t, int16_t, uint16_t, void*) { return 0; }
namespace kx {
// Until the frame, the solids and the risers are built, a scene has nothing to set up or paint, and a wall
// cannot be built.
KX_PENDING Result Setup3DCube(Graph&, DataAccessor&, const NumericAxes3D&) { return E00_NOT_IMPLEMENTED; }
KX_PENDING Object3D* Build3DObject(Graph&, uint16_t, Point3D, Point3D, int16_t, int16_t, uint16_t) {
  return nullptr;
}
KX_PENDING Result Free3DObject(Object3D* object) { return object ? E00_OK : 795; }
KX_PENDING Result Draw3DObject(DrawEnv&, Graph&, DataAccessor&, Object3D* object, double) {
  Free3DObject(object);
  return E00_OK;
}
KX_PENDING int32_t Get3DFaceVisibility(Graph&, Object3D*, uint16_t) { return 0; }
KX_PENDING Result Draw3DWallLabels(DrawEnv&, Graph&, DataAccessor&, uint16_t, const NumericAxes3D&) {
  return E00_OK;
}
KX_PENDING Result Draw3DWallTitles(DrawEnv&, Graph&, DataAccessor&) { return E00_OK; }
KX_PENDING Result Draw3DRiserMatrix(DrawEnv&, Graph&, DataAccessor&) { return E00_OK; }
KX_PENDING Result Draw3DScatter(DrawEnv&, Graph&, DataAccessor&) { return E00_OK; }
KX_PENDING Result Draw3DScatterLegend(DrawEnv&, Graph&, DataAccessor&) { return E00_OK; }
KX_PENDING Result Draw3DUserLines(DrawEnv&, Graph&) { return E00_OK; }
}  // namespace kx

// ---- layout/ ----

// ---- annotate/ ----

// ---- attributes/ ----

// ---- document/ ----
