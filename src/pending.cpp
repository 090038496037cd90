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
namespace kx {}  // namespace kx

// ---- legend/ ----

// ---- charts/category/ ----
KX_PENDING int16_t SetIMShear(GraphPtr, int16_t) { return 0; }

// ---- charts/series/ ----
KX_PENDING AreaInst* GetQDRColor(GraphPtr, int16_t, int16_t) { return {}; }
KX_PENDING LineInst* GetQDRBorder(GraphPtr, int16_t, int16_t) { return {}; }
KX_PENDING LineInst* GetAugSerLine(GraphPtr, uint16_t) { return {}; }
KX_PENDING KxResult DrawMarker(DrawEnv*, GraphPtr, void*, uint16_t, AreaInst*, LineInst*, const Box*,
                               uint16_t, int16_t, int16_t, const void*, uint16_t) {
  return E00_NOT_IMPLEMENTED;
}

// ---- charts/pie/, charts/radial/ ----

// ---- charts/special/, charts/gauge/ ----
KX_PENDING int16_t IsWaterFallChart(GraphPtr) { return 0; }
KX_PENDING int16_t FoundSplitValue(GraphPtr, int16_t, int16_t) { return 0; }

// ---- charts3d/ ----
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
KX_PENDING void RecalcLegend(DrawEnv*, GraphPtr) {}
KX_PENDING KxResult DrawFancyBox(DrawEnv*, GraphPtr, AreaInst*, LineInst*, const Box*, uint16_t, int16_t,
                                 int16_t, int16_t, int16_t) {
  return E00_NOT_IMPLEMENTED;
}
KX_PENDING KxResult InsetForFancyBox(const DrawEnv*, const Box*, Box*, const FancyBoxInfo*) {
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
