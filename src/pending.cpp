// Placeholders for functions that are called before they are built, under the folder where each will live.
// They are weak, so the real definition wins as soon as it exists.
#include "kxsdk/kxsdk.h"

#define KX_PENDING __attribute__((weak))

// ---- runtime/ ----

// ---- graph/ ----

// ---- format/ ----

// ---- data/ ----

// ---- draw/generic/, draw/detect/ ----

// ---- draw/vector/ ----

// ---- draw/cairo/ ----

// ---- draw/bitmap/ ----

// ---- pictures/ ----
KX_PENDING int32_t SniffImageType(FILE*, const void*, uint32_t) { return KX_PICTURE_UNKNOWN; }
KX_PENDING KxResult LoadPictureEntry(PictureEntry*, int16_t, uint32_t, FILE*, const void*, uint32_t) {
  return E00_NOT_IMPLEMENTED;
}
KX_PENDING KxResult kx_picture_export_to_file(GraphPtr, const char*, const char*, uint32_t) {
  return E00_NOT_IMPLEMENTED;
}
KX_PENDING KxResult kx_picture_export_to_mem(GraphPtr, const char*, void**, uint32_t*, uint32_t) {
  return E00_NOT_IMPLEMENTED;
}
KX_PENDING KxResult kx_picture_get_dimensions(GraphPtr, const char*, uint32_t*, uint32_t*) {
  return E00_NOT_IMPLEMENTED;
}

// ---- axes/ ----

// ---- legend/ ----

// ---- charts/category/ ----

// ---- charts/series/ ----

// ---- charts/pie/, charts/radial/ ----

// ---- charts/special/, charts/gauge/ ----

// ---- charts3d/ ----

// ---- layout/ ----

// ---- annotate/ ----

// ---- attributes/ ----

// ---- document/ ----
