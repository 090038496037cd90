// Placeholders for functions that are called before they are built, under the folder where each will live.
// They are weak, so the real definition wins as soon as it exists.
#include "draw/generic/font_aliases.h"
#include "kxsdk/kxsdk.h"

#define KX_PENDING __attribute__((weak))

// ---- runtime/ ----

// ---- graph/ ----

// ---- format/ ----

// ---- data/ ----

// ---- draw/generic/, draw/detect/ ----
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
KX_PENDING KxResult DevDet_Init(DrawEnv*) { return E00_OK; }
KX_PENDING KxResult DrawFancyBoxLabel(DrawEnv*, GraphPtr, const FontInst*, const Box*, const char*, uint16_t,
                                      int16_t, int16_t, AreaInst*, LineInst*, const FancyBoxInfo*) {
  return E00_NOT_IMPLEMENTED;
}

// ---- draw/vector/ ----
KX_PENDING DrawEnv* DevVec_AllocDevice(const VectorDrawPrimitives*, void*) { return nullptr; }
KX_PENDING KxResult DevVec_FreeDevice(DrawEnv*) { return E00_NOT_IMPLEMENTED; }
KX_PENDING KxResult DevVec_SetSize(DrawEnv*, int32_t, int32_t) { return E00_NOT_IMPLEMENTED; }
KX_PENDING KxResult DevVec_SetOutputFormat(DrawEnv*, uint32_t) { return E00_NOT_IMPLEMENTED; }
KX_PENDING KxResult DevVec_SetBackgroundTransparency(DrawEnv*, uint16_t) { return E00_NOT_IMPLEMENTED; }
KX_PENDING KxResult DevVec_DrawBegin(DrawEnv*) { return E00_NOT_IMPLEMENTED; }
KX_PENDING KxResult DevVec_DrawEnd(DrawEnv*) { return E00_NOT_IMPLEMENTED; }
KX_PENDING KxResult DevVec_ExportToFile(GraphPtr, DrawEnv*, const char*) { return E00_NOT_IMPLEMENTED; }
KX_PENDING KxResult DevVec_ExportToMemory(GraphPtr, DrawEnv*, void**, uint32_t*) {
  return E00_NOT_IMPLEMENTED;
}
KX_PENDING KxResult DevVec_FreeMemory(void*) { return E00_NOT_IMPLEMENTED; }
KX_PENDING KxResult DevVec_SetDrawPrimitives(DrawEnv*, const VectorDrawPrimitives*, void*) {
  return E00_NOT_IMPLEMENTED;
}
KX_PENDING KxResult DevVec_SetFreeContextCB(DrawEnv*, FreeContextCallback) { return E00_NOT_IMPLEMENTED; }
KX_PENDING const VectorDrawPrimitives* getSvgVectorDrawPrimitives() { return nullptr; }
KX_PENDING void* svg_newContext() { return nullptr; }
KX_PENDING void svg_freeContext(void*) {}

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

// ---- pictures/ ----

// ---- axes/ ----

// ---- legend/ ----

// ---- charts/category/ ----

// ---- charts/series/ ----

// ---- charts/pie/, charts/radial/ ----

// ---- charts/special/, charts/gauge/ ----

// ---- charts3d/ ----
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

// ---- attributes/ ----

// ---- document/ ----
