// The stretch that makes a 3D scene fill its page: a measuring pass records where the projected points
// land, and the drawing pass scales and shifts the projection to the page less a margin.
#pragma once

#include "graph/graph.h"

namespace kx {

Result AllocAutoFit(Owned<AutoFitRecord>& slot);
// Starts a measuring pass; answers the screen point of the cube's centre, which the fit keeps in place.
Point16 ResetAutoFitBounds(Graph& graph);
bool IsAutoFitMeasuring(const Graph& graph);
void GrowAutoFitBounds(AutoFitRecord& record, int16_t x, int16_t y);
// Widens a box of screen points, whose top is its largest y, by one point.
void widenScreenBox(Rect& box, int32_t x, int32_t y);
void ComputeAutoFit(const DrawEnv& env, Graph& graph, Point16 origin);

}  // namespace kx
