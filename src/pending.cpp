// Placeholders for functions that are called before they are built, under the folder where each will live.
// They are weak, so the real definition wins as soon as it exists.
#include "draw/generic/font_aliases.h"
#include "graph/detection/det_list.h"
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
KX_PENDING void Get2DTextSizeVirtual(DrawEnv*, const FontInst*, const char*, uint16_t, uint16_t,
                                     uint16_t* width, uint16_t* height) {
  if (width) *width = 0;
  if (height) *height = 0;
}
KX_PENDING uint16_t IsFontMBCS(const FontInst*) { return 0; }
KX_PENDING KxResult Get1LabelDimensions(DrawEnv*, const char*, const FontInst*, int16_t* width,
                                        int16_t* height) {
  if (width) *width = 0;
  if (height) *height = 0;
  return E00_NOT_IMPLEMENTED;
}
KX_PENDING void kx::InitFontFileAliases() {}
KX_PENDING void kx::FreeFontFileAliases() {}
KX_PENDING KxResult kx::FindFontFileAlias(FontFileAlias**, const char*, const char*, const char*) {
  return E00_NO_DATA;
}
KX_PENDING KxResult ZR_gloAddFontFileAlias(const char*, const char*, const char*, const char*, const char*,
                                           const char*, const char*) {
  return E00_NOT_IMPLEMENTED;
}
KX_PENDING KxResult DrawBevelArea(DrawEnv*, const AreaInst*, const LineInst*, uint16_t, const Point16*,
                                  uint16_t, int16_t, int16_t) {
  return E00_OK;
}
KX_PENDING KxResult DrawBevelBox(DrawEnv*, const AreaInst*, const LineInst*, int16_t, int16_t, int16_t,
                                 int16_t, uint16_t, int16_t, int16_t) {
  return E00_OK;
}
KX_PENDING KxResult GetDonutBevelArea(AreaInst*, const BevelInst*, const Rect*, uint16_t, int32_t) {
  return E00_NOT_IMPLEMENTED;
}
KX_PENDING uint16_t AddSphereBevel(SphereState*, AreaInst*, const Rect*) { return 0; }

// ---- draw/vector/ ----

// ---- draw/cairo/ ----
KX_PENDING DrawEnv* DevBmc_AllocDevice() { return nullptr; }
KX_PENDING KxResult DevBmc_FreeDevice(DrawEnv*) { return E00_NOT_IMPLEMENTED; }
KX_PENDING KxResult DevBmc_SetSize(DrawEnv*, int32_t, int32_t) { return E00_NOT_IMPLEMENTED; }
KX_PENDING KxResult DevBmc_SetOutputFormat(DrawEnv*, uint32_t) { return E00_NOT_IMPLEMENTED; }
KX_PENDING KxResult DevBmc_SetBackgroundTransparency(DrawEnv*, int32_t) { return E00_NOT_IMPLEMENTED; }
KX_PENDING KxResult DevBmc_DrawBegin(DrawEnv*) { return E00_NOT_IMPLEMENTED; }
KX_PENDING KxResult DevBmc_DrawEnd(DrawEnv*) { return E00_NOT_IMPLEMENTED; }
KX_PENDING KxResult DevBmc_ExportToFile(GraphPtr, DrawEnv*, const char*) { return E00_NOT_IMPLEMENTED; }
KX_PENDING KxResult DevBmc_ExportToMemory(GraphPtr, DrawEnv*, void**, uint32_t*) {
  return E00_NOT_IMPLEMENTED;
}
KX_PENDING KxResult DevBmc_FreeMemory(void*) { return E00_NOT_IMPLEMENTED; }

// ---- draw/bitmap/ ----
KX_PENDING DrawEnv* DevBmp_AllocDevice() { return nullptr; }
KX_PENDING KxResult DevBmp_FreeDevice(DrawEnv*) { return E00_NOT_IMPLEMENTED; }
KX_PENDING KxResult DevBmp_SetSize(DrawEnv*, int32_t, int32_t) { return E00_NOT_IMPLEMENTED; }
KX_PENDING KxResult DevBmp_SetOutputFormat(DrawEnv*, uint32_t) { return E00_NOT_IMPLEMENTED; }
KX_PENDING KxResult DevBmp_SetBackgroundTransparency(DrawEnv*, uint16_t) { return E00_NOT_IMPLEMENTED; }
KX_PENDING KxResult DevBmp_DrawBegin(DrawEnv*) { return E00_NOT_IMPLEMENTED; }
KX_PENDING KxResult DevBmp_DrawEnd(DrawEnv*) { return E00_NOT_IMPLEMENTED; }
KX_PENDING KxResult DevBmp_ExportToFile(GraphPtr, DrawEnv*, const char*) { return E00_NOT_IMPLEMENTED; }
KX_PENDING KxResult DevBmp_ExportToMemory(GraphPtr, DrawEnv*, void**, uint32_t*) {
  return E00_NOT_IMPLEMENTED;
}
KX_PENDING KxResult DevBmp_FreeMemory(void*) { return E00_NOT_IMPLEMENTED; }
KX_PENDING KxResult DevBmp_ExportToPassedMemory(GraphPtr, DrawEnv*, void*, uint32_t*) {
  return E00_NOT_IMPLEMENTED;
}
KX_PENDING KxResult DevBmp_SetAntialiasing(DrawEnv*, uint16_t) { return E00_NOT_IMPLEMENTED; }
KX_PENDING KxResult DevBmp_SetQuality(DrawEnv*, uint16_t) { return E00_NOT_IMPLEMENTED; }
KX_PENDING KxResult DevBmp_SetProgressiveFormat(DrawEnv*, uint16_t) { return E00_NOT_IMPLEMENTED; }
KX_PENDING KxResult DevBmp_SetUseRGBpalette(DrawEnv*, uint16_t) { return E00_NOT_IMPLEMENTED; }
KX_PENDING KxResult DevBmp_SetPalette(DrawEnv*, const uint16_t*) { return E00_NOT_IMPLEMENTED; }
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
KX_PENDING int16_t Select_AddSeriesRelatedObjects(GraphPtr, SelList*, int16_t, int16_t, uint16_t) {
  return {};
}
KX_PENDING uint16_t Select_IsSeriesRelatedObject(int16_t) { return {}; }
KX_PENDING geode* GetGeodeHdlFromDetNodeRef(GraphPtr, const DetNodeRef*) { return {}; }

// ---- attributes/ ----

// ---- document/ ----
