// Placeholders for functions that are called before they are built, under the folder where each will live.
// They are weak, so the real definition wins as soon as it exists.
#include "axes/axis_labels.h"
#include "axes/category_labels.h"
#include "axes/grid_lines.h"
#include "axes/numeric_labels.h"
#include "axes/numeric_scale.h"
#include "axes/quality_axis.h"
#include "draw/generic/font_aliases.h"
#include "draw/generic/wrap.h"
#include "graph/detection/det_list.h"
#include "graph/graph.h"
#include "kxsdk/kxsdk.h"
#include "kxsdk/legend.h"

#define KX_PENDING __attribute__((weak))

// ---- runtime/ ----

// ---- graph/ ----

// ---- format/ ----

// ---- data/ ----

// ---- charts/special/ ----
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
namespace kx {
KX_PENDING void SetRawRange(AxisRecord*, const AxisDataRecord*, uint16_t) {}
KX_PENDING KxResult InitNumAxis(AxisRecord*, AxisDataRecord*, uint16_t, uint16_t, uint16_t) {
  return E00_NOT_IMPLEMENTED;
}
KX_PENDING KxResult InitOrdAxis(AxisRecord*, int16_t, int16_t, int32_t) { return E00_NOT_IMPLEMENTED; }
KX_PENDING uint16_t* NumAxisLabelList(AxisRecord*, int16_t*) { return nullptr; }
KX_PENDING ScaleLabels* BuildNumScaleLabels(GraphPtr, DataAccessor*, AxisRecord*, double, uint16_t, uint16_t,
                                            const AdvFormatStruct*) {
  return nullptr;
}
KX_PENDING ScaleLabels* BuildOddNumScaleLabels(GraphPtr, DataAccessor*, AxisRecord*, double, uint16_t,
                                               uint16_t, const AdvFormatStruct*) {
  return nullptr;
}
KX_PENDING int16_t SGCheck(int16_t, uint16_t*, uint16_t*) { return -1; }
KX_PENDING KxResult DrawAxisLabels(uint16_t*, DrawEnv*, GraphPtr, FontInst*, AxisRecord*, int16_t, const Box*,
                                   ScaleLabels*, int32_t, int16_t, int16_t) {
  return E00_NOT_IMPLEMENTED;
}
KX_PENDING void SizeAxisLabelCell(DrawEnv*, const FontInst*, int16_t, int16_t, int16_t, double, int32_t,
                                  int16_t* width, int16_t* height) {
  *width = *height = 0;
}
KX_PENDING KxResult ImageFrameLine(GraphPtr, DrawEnv*, LineInst*, int16_t, int16_t, int16_t, int32_t,
                                   uint16_t, int16_t, int16_t) {
  return E00_NOT_IMPLEMENTED;
}
KX_PENDING KxResult DrawNumGridLine(DrawEnv*, GraphPtr, GridLineRecord*, int16_t, int16_t, int16_t, int16_t,
                                    int32_t, int16_t, int16_t) {
  return E00_NOT_IMPLEMENTED;
}
KX_PENDING const char* GetMinorLogStr(const AxisRecord*) { return ""; }
KX_PENDING uint16_t IsMinorGridObject(uint16_t) { return 0; }
KX_PENDING void GetGridTickEnds(const GridLineRecord*, int16_t, int16_t, int16_t low[2], int16_t high[2]) {
  low[0] = low[1] = high[0] = high[1] = 0;
}
KX_PENDING ScaleLabels* BuildOrdScaleLabels(DataAccessor*, uint16_t, double, int32_t, uint32_t) {
  return nullptr;
}
KX_PENDING ScaleLabels* BuildOrdScaleLabelsExact(DrawEnv*, GraphPtr, DataAccessor*, uint16_t, double, int32_t,
                                                 int16_t, int16_t, int16_t, int16_t, int16_t, uint32_t) {
  return nullptr;
}
KX_PENDING ScaleLabels* BuildOrdGeneral(DrawEnv*, AxisRecord*, DataAccessor*, double, int32_t, int32_t) {
  return nullptr;
}
KX_PENDING ScaleLabels* BuildOrdScaleLabelsExactFromStacks(GraphPtr, DataAccessor*) { return nullptr; }
KX_PENDING ScaleLabels* BuildStockLabels(GraphPtr, DataAccessor*, int32_t) { return nullptr; }
KX_PENDING ScaleLabels* BuildContourLabels(GraphPtr) { return nullptr; }
KX_PENDING KxResult GetSkip(DrawEnv*, AxisRecord*, uint16_t, ScaleLabels*, int32_t, uint16_t*, uint16_t*,
                            uint16_t*, int16_t) {
  return E00_OK;
}
KX_PENDING KxResult SizeOrdScaleLabels(DrawEnv*, GraphPtr, DataAccessor*, FontInst*, MarginRecord*, uint16_t*,
                                       int16_t*, uint32_t) {
  return 1;
}
KX_PENDING KxResult DrawQualityAxis(DrawEnv*, GraphPtr, AxisRecord*, int32_t, uint16_t, QualityObject*,
                                    uint16_t, int16_t, int16_t, int16_t, int16_t) {
  return E00_NOT_IMPLEMENTED;
}
}  // namespace kx
KX_PENDING double GetDeviceAspect(const DrawEnv*) { return 1.0; }
KX_PENDING KxResult DoAxisBodyLine(DrawEnv*, GraphPtr, AxisRecord*, Box*, int32_t) {
  return E00_NOT_IMPLEMENTED;
}

// ---- legend/ ----

// ---- charts/category/ ----
KX_PENDING int16_t SetIMShear(GraphPtr, int16_t) { return 0; }

// ---- charts/series/ ----
KX_PENDING AreaInst* GetQDRColor(GraphPtr, int16_t, int16_t) { return {}; }
KX_PENDING LineInst* GetQDRBorder(GraphPtr, int16_t, int16_t) { return {}; }
KX_PENDING LineInst* GetAugSerLine(GraphPtr, uint16_t) { return {}; }
KX_PENDING uint16_t GetQDRShape(GraphPtr, int16_t, int16_t) { return 0; }
KX_PENDING LineInst* GetDataSerLine(GraphPtr, int16_t, int16_t) { return {}; }
KX_PENDING KxResult DrawMarker(DrawEnv*, GraphPtr, void*, uint16_t, AreaInst*, LineInst*, const Box*,
                               uint16_t, int16_t, int16_t, const void*, uint16_t) {
  return E00_NOT_IMPLEMENTED;
}

// ---- charts/pie/, charts/radial/ ----

// ---- charts/special/, charts/gauge/ ----
KX_PENDING int16_t IsWaterFallChart(GraphPtr) { return 0; }
KX_PENDING int16_t FoundSplitValue(GraphPtr, int16_t, int16_t) { return 0; }

// ---- charts3d/ ----
KX_PENDING uint16_t IsStacked3DGraph(GraphPtr) { return 0; }
KX_PENDING int16_t GetAttr3D(GraphPtr, const SelItem*, uint16_t, void*) { return 0; }
KX_PENDING int16_t SetAttr3D(GraphPtr, const SelItem*, uint16_t, void*) { return 0; }
KX_PENDING int16_t Get3DAttr(GraphPtr, int16_t, int16_t, int16_t, uint16_t, void*) { return 0; }
KX_PENDING int16_t Set3DAttr(GraphPtr, int16_t, int16_t, int16_t, uint16_t, void*) { return 0; }
KX_PENDING uint16_t GetObjectMobility3D(GraphPtr, uint16_t) { return 0; }
KX_PENDING KxResult InitRotation() { return E00_OK; }
KX_PENDING KxResult FreeRotation() { return E00_OK; }

// ---- layout/ ----
KX_PENDING KxResult DrawTheGraph(DrawEnv*, GraphPtr, uint16_t, uint16_t, uint16_t) {
  return E00_NOT_IMPLEMENTED;
}
KX_PENDING uint16_t IsGraphBackgroundVisible(GraphPtr graph) {
  const AreaInst* page = graph ? kx::findAreaSlot(graph->look, kx::AreaSlot::background) : nullptr;
  return kx::isVisible(page);
}
KX_PENDING KxResult DryRunTheGraph(DrawEnv*, GraphPtr, uint16_t, uint16_t, uint16_t) {
  return E00_NOT_IMPLEMENTED;
}
KX_PENDING KxResult PlaceDefaultElements(DrawEnv*, GraphPtr, uint32_t, int16_t) {
  return E00_NOT_IMPLEMENTED;
}

// ---- annotate/ ----
KX_PENDING uint16_t GetObjectMobilityCommon(GraphPtr, uint16_t) { return 0; }
KX_PENDING uint16_t GetObjectMobility2D(GraphPtr, uint16_t) { return 0; }
KX_PENDING int16_t SetBoundsCommon(GraphPtr, uint16_t, const Box*) { return 0; }
KX_PENDING int16_t Select_AddSeriesRelatedObjects(GraphPtr, SelList*, int16_t, int16_t, uint16_t) {
  return {};
}
KX_PENDING uint16_t Select_IsSeriesRelatedObject(int16_t) { return {}; }
KX_PENDING geode* GetGeodeHdlFromDetNodeRef(GraphPtr, const DetNodeRef*) { return {}; }

// ---- attributes/ ----

// ---- document/ ----
