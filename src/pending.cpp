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
#include "kxsdk/documents.h"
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
