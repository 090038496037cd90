// Fitting a laid-out 3D cube, with the labels that stand beside it, into the room that the layout keeps.
#pragma once

#include "data/access/accessor.h"
#include "draw/env.h"
#include "graph/graph.h"
#include "kxsdk/format.h"

namespace kx {

// Moves and, when that is not enough, shrinks the view until the labelled cube lies in `target`. Answers 1
// when the view changed.
uint16_t Adjust3DCube(Graph* graph, DrawEnv* env, DataAccessor* acc, Rect* target);

// Writes the text of an axis value as the axis will show it, or the longest cached label of the object
// when the host's labels are replayed. `out` holds KX_TEXT_SIZE bytes; the locale is the graph's.
void FormatAxisValueLabel(Graph* graph, DataAccessor* acc, double value, AdvFormatStruct* format,
                          uint16_t formatCode, char* out, uint16_t object, uint32_t lcid);

// How far the widest group (series) label reaches beyond the cube's edge, and the tallest label's height,
// within a width limit that `*width` gives when `useLimit` is set.
void Measure3DGroupLabels(Graph* graph, DrawEnv* env, DataAccessor* acc, int16_t* width, int16_t* height,
                          uint16_t useLimit, uint16_t flags);
void Measure3DSeriesLabels(Graph* graph, DrawEnv* env, DataAccessor* acc, int16_t* width, int16_t* height,
                           uint16_t useLimit, uint16_t flags);

}  // namespace kx
