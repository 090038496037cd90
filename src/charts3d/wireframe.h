// The wireframe of a 3D cube: 17 points and 21 edges.
#pragma once

#include <array>

#include "graph/graph.h"
#include "kxsdk/view3d.h"

namespace kx {

using WireframeScreen = std::array<Point16, WireframeState::kPoints>;

// Where the 17 points land with the graph's view: those on the screen while the wireframe is shown, else
// a fresh projection that leaves the shown points alone.
WireframeScreen projectedWireframe(Graph& graph);

// Whether the graph's view can be drawn: the sizes of the cube and the walls are small enough for the scene's
// sums, and every corner of the cube lies within the range of the fixed-point transform and the projection,
// as a view change must leave it. Touches no state of the graph.
bool IsViewInRange(const Graph& graph);

// The thickest wall that a view keeps: the view actions grow a wall no further, a view is set with none
// thicker, and the layout's cube, whatever its walls were, is drawn with walls of at most this.
inline constexpr int32_t kThickestWall = 4094;

}  // namespace kx
