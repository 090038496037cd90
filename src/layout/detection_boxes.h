// The boxes that the last detecting drawing recorded for an object.
#pragma once

#include "draw/env.h"
#include "graph/graph.h"

namespace kx {

// Unites into `box` the detection boxes of the object and of the nodes related to it, in virtual units.
// Answers 1 when the object was found; else 0, with `box` as it was.
uint16_t GetObjectDetBox(Graph* graph, DrawEnv* env, Rect* box, uint16_t object);

// Notes the view of a 3D chart whose graph layer has just been recorded.
void noteRecordedView(Graph& graph);
// Whether the graph layer's recorded boxes were drawn in the 3D view that the graph has now. A view moved,
// turned or fitted since then leaves them where the labels no longer are.
bool recordedInCurrentView(Graph& graph);

}  // namespace kx
