// A graph that is being drawn or laid out. The host's callbacks run in the middle of that work, and a call
// they make on the same graph that would free or rebuild what the work uses (freeing the graph, loading it,
// changing its type or its data's shape, laying it out, drawing or exporting it) is refused with
// E00_INVALID_PARAMETER; the error callback hears it too. Calls that only read the graph, a save among them,
// and the attribute and cell setters go on as at any other time.
#pragma once

#include "graph/graph.h"
#include "runtime/errors.h"

namespace kx {

// The code of a refused nested call.
inline constexpr Result kBusyGraph = E00_INVALID_PARAMETER;

// Marks the graph as being drawn for as long as it lives; scopes nest.
class DrawingScope {
 public:
  explicit DrawingScope(Graph* graph) : graph_(graph) {
    if (graph_) ++graph_->work.drawings;
  }
  ~DrawingScope() {
    if (graph_) --graph_->work.drawings;
  }
  DrawingScope(const DrawingScope&) = delete;
  DrawingScope& operator=(const DrawingScope&) = delete;

 private:
  Graph* graph_;
};

// Whether the graph is being drawn; when it is, the host's error callback hears of the refused call.
inline bool refusedWhileDrawn(const Graph* graph) {
  if (!graph || graph->work.drawings == 0) return false;
  reportError(nullptr, kBusyGraph, KX_SEVERITY_ALERT);
  return true;
}

}  // namespace kx
