// What the layout reads of a multi-bar chart's grid of small charts before it is drawn.
#pragma once

#include <cstdint>

#include "graph/graph.h"
#include "kxsdk/drawing.h"

namespace kx {

// The room that a multi-bar chart's `series` small charts in `frame` want under the frame, in virtual units:
// what the last row of charts needs beyond its own margin for its category labels to have the room that a
// row above has between it and the next row's titles. The grid keeps the column count of the look, or the
// count that the drawing gives it when that is 0.
int32_t MultiBarRoomUnderFrame(DrawEnv* env, const Graph& g, int series, const Box& frame);

}  // namespace kx
