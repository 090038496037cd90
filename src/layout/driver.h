// The drawing driver: the three layers of a drawing and the pieces that the graph layer draws round a chart.
#pragma once

#include "axes/axis_titles.h"
#include "data/access/accessor.h"
#include "draw/env.h"
#include "graph/graph.h"
#include "kxsdk/device_procs.h"
#include "runtime/memory.h"

namespace kx {

// Numbers the projected segments of 3D lines afresh; the 3D charts keep the counter.
void Reset3DLineCounter();

// The layers, each answering its first failure.
Result DrawBackgroundLayer(DrawEnv* env, Graph* graph);
Result DrawGraphLayer(DrawEnv* env, Graph* graph);
Result DrawAnnotationLayer(DrawEnv* env, Graph* graph);

// Stores the widest and tallest series name of those that the legend lists, when names stand on the chart.
Result CalcSeriesLabelsMaximumDimensions(DrawEnv* env, Graph* graph, DataAccessor* acc);

// The polygon frame of a polar or radar chart with polygon grids, under object 9999.
Result DrawRadialFrame(DrawEnv* env, Graph* graph, DataAccessor* acc, const Box* plotBox);
// The history and forecast bands of a time-series chart.
Result DrawTimeSeriesBands(Graph* graph, DrawEnv* env);
// A chart title's text as it is laid out within `width` virtual units on the device: a word too wide for a
// line broken where it must be, so that the title stays on the page. Throws std::bad_alloc.
String chartTitleLines(DrawEnv* env, const FontInst* font, const char* text, int32_t width);

// Whether a chart title's lines, broken within the title's width limit and turned by its font, are together
// no higher than a chart title's share of the page's height, by the nominal measure of the text that every
// device takes alike.
bool titleFitsItsRoom(const DrawEnv* env, const FontInst& font, const char* text);
// The text, or, when it does not fit that room, its longest start that does with "..." after it.
String titleWithinItsRoom(const DrawEnv* env, const FontInst* font, const char* text);
// Fits the stored title box to its wrapped text and draws it.
Result DrawGraphTitle(DrawEnv* env, Graph* graph, FontInst* font, Box* box, const char* text, uint16_t object,
                      int16_t series, int16_t group);
// The height of one line of a title, with the margin of its label frame, in virtual units.
int16_t GetTitleLineHeight(DrawEnv* env, const FontInst* font);

// Records how far the error bars of the visible series reach, for FindLimits. Answers 0.
Result PreCalcErrorBars(Graph* graph, DataAccessor* acc);

// Pulls a chart whose measured bounds leave the limits back inside them. Each answers 1 when it changed
// anything, else 0, and moves `bounds` along.
uint16_t ConstrainFrameToSuperFrame(Graph* graph, Rect* bounds, const Rect* limits);
uint16_t Constrain3DCube(Graph* graph, Rect* bounds);

}  // namespace kx
