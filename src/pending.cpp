// Placeholders for functions that are called before they are built, under the folder where each will live.
// They are weak, so the real definition wins as soon as it exists.
#include "axes/axis_labels.h"
#include "axes/category_labels.h"
#include "axes/grid_lines.h"
#include "axes/numeric_labels.h"
#include "axes/numeric_scale.h"
#include "axes/quality_axis.h"
#include "charts/category/shared_passes.h"
#include "charts3d/risers.h"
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

// ---- charts/pie/, charts/radial/ ----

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
KX_PENDING int16_t IsWaterFallChart(GraphPtr) { return 0; }
KX_PENDING int16_t FoundSplitValue(GraphPtr, int16_t, int16_t) { return 0; }

// ---- charts3d/ ----

// ---- layout/ ----

// ---- annotate/ ----

// ---- attributes/ ----

// ---- document/ ----
