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
