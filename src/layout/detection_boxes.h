// The boxes that the last detecting drawing recorded for an object.
#pragma once

#include "draw/env.h"
#include "graph/graph.h"

namespace kx {

// Unites into `box` the detection boxes of the object and of the nodes related to it, in virtual units.
// Answers 1 when the object was found; else 0, with `box` as it was.
uint16_t GetObjectDetBox(Graph* graph, DrawEnv* env, Rect* box, uint16_t object);

}  // namespace kx
