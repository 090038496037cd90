// What a graph keeps about the device and the page that it is drawn on.
#include <cmath>

#include "graph/graph.h"
#include "runtime/numeric.h"

using namespace kx;

void ClearOffscreenFlag(GraphPtr graph) {
  if (graph) graph->editing.needsOffscreenUpdate = 0;
}

void DirtyOffscreenFlag(GraphPtr graph) {
  if (graph) graph->editing.needsOffscreenUpdate = 1;
}

uint16_t NeedOffscreenUpdate(GraphPtr graph) { return graph ? graph->editing.needsOffscreenUpdate : 0; }

uint16_t GetGraphDPIResolution(GraphPtr graph) { return graph ? graph->document.dpi : 0; }

void SetGraphDPIResolution(GraphPtr graph, uint16_t dpi) {
  if (graph) graph->document.dpi = dpi;
}

uint16_t GetGraphResolutionUnit(GraphPtr graph) { return graph ? graph->document.resolutionUnit : 0; }

void SetGraphResolutionUnit(GraphPtr graph, int8_t unit) {
  if (graph) graph->document.resolutionUnit = wrap<uint16_t>(unit);
}

void GetGraphDocSize(GraphPtr graph, double* width, double* height) {
  if (width) *width = graph ? graph->document.width : 0;
  if (height) *height = graph ? graph->document.height : 0;
}

void SetGraphDocSize(GraphPtr graph, double width, double height) {
  // A page with no size, or a negative or unmeasurable one, would leave the graph's sizes with nothing to
  // convert by; the call answers nothing, so such a page leaves the page as it was.
  const auto measurable = [](double side) { return std::isfinite(side) && side > 0; };
  if (!graph || !measurable(width) || !measurable(height)) return;
  graph->document.width = width;
  graph->document.height = height;
}

uint16_t GetRiserDetNodeLimit(GraphPtr graph) { return graph ? graph->editing.nRiserDetLimit : 0; }

void SetRiserDetNodeLimit(GraphPtr graph, uint16_t limit) {
  if (graph) graph->editing.nRiserDetLimit = limit;
}
