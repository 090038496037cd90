// What a raster export must paint under a graph's page.
#pragma once

#include "graph/graph.h"

namespace kx {

// A page with a pattern over nothing, or with a picture, lets the canvas show through.
bool pageLetsCanvasThrough(const Graph* graph);

// A page that is drawn and covers the canvas on its own.
bool isPageOpaque(Graph* graph);

}  // namespace kx
