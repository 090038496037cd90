// Placeholders for functions that are called before they are built, under the folder where each will live.
// They are weak, so the real definition wins as soon as it exists.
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
KX_PENDING kx::BitmapTextState kx::bitmapTextState(const DrawEnv*) { return {}; }
KX_PENDING KxResult DevBmp_GetCharMetrics(DrawEnv*, const FontInst*, kx::WrapInfo*, kx::CharMetrics*) {
  return E00_NOT_IMPLEMENTED;
}
KX_PENDING KxResult DevBmp_GetGlyphIndices(DrawEnv*, const void*, const char*, uint32_t*, int32_t) {
  return E00_NOT_IMPLEMENTED;
}
KX_PENDING KxResult DevBmp_DrawLabel(DrawEnv*, const FontInst*, const Box*, const char*, uint16_t, int16_t,
                                     int16_t, void*, uint16_t) {
  return E00_OK;
}
KX_PENDING KxResult DevBmp_DrawPara(DrawEnv*, const FontInst*, const AreaInst*, const LineInst*, const Box*,
                                    const char*, uint16_t, int16_t, int16_t, const void*, uint16_t) {
  return E00_OK;
}
KX_PENDING KxResult DevBmp_SetFont(DrawEnv*, const FontInst*, uint16_t, uint16_t) { return E00_OK; }
KX_PENDING uint16_t DevBmp_IsFontScalable(DrawEnv*) { return 0; }
KX_PENDING KxResult DevBmp_GetStringDimensions(DrawEnv*, const FontInst*, const char*, uint16_t* width,
                                               uint16_t* height) {
  if (width) *width = 0;
  if (height) *height = 0;
  return E00_NOT_IMPLEMENTED;
}
KX_PENDING KxResult DevBmp_Get2DTextSize(DrawEnv*, const FontInst*, const char*, uint32_t, uint16_t, uint16_t,
                                         int32_t* width, int32_t* height) {
  if (width) *width = 0;
  if (height) *height = 0;
  return E00_NOT_IMPLEMENTED;
}
KX_PENDING uint16_t DevBmp_GetFontMetricHeight(DrawEnv*) { return 0; }
KX_PENDING uint16_t DevBmp_GetFontMetricAscender(DrawEnv*) { return 0; }
KX_PENDING uint16_t DevBmp_GetFontMetricDescender(DrawEnv*) { return 0; }
KX_PENDING uint16_t FitBoxHeightToText(DrawEnv*, const FontInst*, const char*, Box*) { return 1; }

// ---- pictures/ ----

// ---- axes/ ----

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
KX_PENDING int16_t GetItemAttrAna(GraphPtr, const SelItem*, uint16_t, void*) { return 0; }
KX_PENDING int16_t SetItemAttrAna(GraphPtr, const SelItem*, uint16_t, void*) { return 0; }
KX_PENDING int16_t GetAnodeAttr(GraphPtr, anode*, uint16_t, void*) { return 0; }
KX_PENDING int16_t SetAnodeAttr(GraphPtr, anode*, uint16_t, void*) { return 0; }
KX_PENDING uint16_t GetObjectMobilityCommon(GraphPtr, uint16_t) { return 0; }
KX_PENDING uint16_t GetObjectMobility2D(GraphPtr, uint16_t) { return 0; }
KX_PENDING uint16_t GetObjectMobilityAna(GraphPtr, uint16_t) { return 0; }
KX_PENDING int16_t SetBoundsCommon(GraphPtr, uint16_t, const Box*) { return 0; }
KX_PENDING SelList* Select_AllocList(void) { return {}; }
KX_PENDING uint16_t Select_FreeList(SelList*) { return {}; }
KX_PENDING KxResult Select_ClearList(SelList*) { return E00_NOT_IMPLEMENTED; }
KX_PENDING SelList* Select_DuplicateList(const SelList*) { return {}; }
KX_PENDING SelItem* Select_AddItem(GraphPtr, SelList*, const DetNodeRef*) { return {}; }
KX_PENDING SelItem* Select_AddItem_NoDupeCheck(GraphPtr, SelList*, const DetNodeRef*, SelItem**) {
  return {};
}
KX_PENDING KxResult Select_RemoveItem(SelList*, const SelItem*) { return E00_NOT_IMPLEMENTED; }
KX_PENDING SelItem* Select_SearchList(const SelList*, const DetNodeRef*) { return {}; }
KX_PENDING uint16_t Select_SearchGroupList(const SelList*, const DetNodeRef*) { return {}; }
KX_PENDING void* CheckGroupsForMatch(const SelList*, const DetNodeRef*) { return {}; }
KX_PENDING KxResult Select_Group(SelList*) { return E00_NOT_IMPLEMENTED; }
KX_PENDING KxResult Select_UnGroup(SelList*) { return E00_NOT_IMPLEMENTED; }
KX_PENDING SelItem* Select_GetFirstItem(const SelList*, uint16_t) { return {}; }
KX_PENDING SelItem* Select_GetNextItem(const SelItem*, uint16_t) { return {}; }
KX_PENDING uint16_t Select_IsEqual(const SelItem*, const SelItem*) { return {}; }
KX_PENDING uint16_t Select_IsObjectSelected(const SelList*, uint16_t) { return {}; }
KX_PENDING int16_t Select_GetSelectedSeriesID(const SelList*) { return {}; }
KX_PENDING uint16_t IsMarkerSelected(const SelList*) { return {}; }
KX_PENDING void GetFirstDetNodeRef(const SelList*, DetNodeRef*) {}
KX_PENDING void Item2DetRef(const SelItem*, DetNodeRef*) {}
KX_PENDING KxResult Select_GetListBounds(const SelList*, Rect*) { return E00_NOT_IMPLEMENTED; }
KX_PENDING uint16_t Select_GetListInfo(const SelList*, uint16_t) { return {}; }
KX_PENDING SelItem* SelectDetNode(GraphPtr, DrawEnv*, SelList*, const DetNodeRef*, uint16_t) { return {}; }
KX_PENDING int16_t SelectDetNodesInRect(GraphPtr, uint16_t, SelList*, const Rect*, DrawEnv*, uint16_t) {
  return {};
}
KX_PENDING int16_t SelectAllDetNodes(GraphPtr, uint16_t, SelList*) { return {}; }
KX_PENDING uint16_t Select_RebuildItem(GraphPtr, SelItem*) { return {}; }
KX_PENDING uint16_t Select_RebuildList(GraphPtr, SelList*) { return {}; }
KX_PENDING int16_t Select_AddSeriesRelatedObjects(GraphPtr, SelList*, int16_t, int16_t, uint16_t) {
  return {};
}
KX_PENDING uint16_t Select_IsSeriesRelatedObject(int16_t) { return {}; }
KX_PENDING geode* GetGeodeHdlFromDetNodeRef(GraphPtr, const DetNodeRef*) { return {}; }
KX_PENDING KxResult Select_CalcHandlesItem(const DrawEnv*, SelItem*) { return E00_NOT_IMPLEMENTED; }
KX_PENDING KxResult Select_CalcHandlesList(const DrawEnv*, SelList*) { return E00_NOT_IMPLEMENTED; }
KX_PENDING SelItem* Select_HandleHitTest(const SelList*, const Point*, uint16_t*, Rect*) { return {}; }
KX_PENDING KxResult Select_DrawXorItem(DrawEnv*, const SelItem*) { return E00_NOT_IMPLEMENTED; }
KX_PENDING KxResult Select_DrawXorList(DrawEnv*, const SelList*) { return E00_NOT_IMPLEMENTED; }
KX_PENDING KxResult Osmer_Select_DrawXorItem(GraphPtr, DrawEnv*, const SelItem*) {
  return E00_NOT_IMPLEMENTED;
}
KX_PENDING KxResult Osmer_Select_DrawXorList(GraphPtr, DrawEnv*, const SelList*) {
  return E00_NOT_IMPLEMENTED;
}
KX_PENDING Point* CreateSelItemOutline(const DrawEnv*, const SelItem*, uint16_t*) { return {}; }
KX_PENDING KxResult DestroySelItemOutline(Point*) { return E00_NOT_IMPLEMENTED; }

// ---- attributes/ ----

// ---- document/ ----
