// What the SVG writer needs to know of the graph that a vector device draws.
#pragma once

#include "kxsdk/base.h"

namespace kx {

// Tells the writer's context the graph whose picture table its picture fills look in; null for none.
void svgBindGraph(void* context, GraphPtr graph);

}  // namespace kx
