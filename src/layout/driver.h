// The drawing driver: the three layers of a drawing and the pieces that the graph layer draws round a chart.
#pragma once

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
// Whether a chart title's text, broken within the title's width limit, takes no more than a chart title's
// share of the page's height, by the nominal measure of the text that every device takes alike.
bool titleFitsItsRoom(const DrawEnv* env, const FontInst& font, const char* text);
// The text, or, when it does not fit that room, its longest start that does with "..." after it.
String titleWithinItsRoom(const DrawEnv* env, const FontInst* font, const char* text);
// Fits the stored title box to its wrapped text and draws it.
Result DrawGraphTitle(DrawEnv* env, Graph* graph, FontInst* font, Box* box, const char* text, uint16_t object,
                      int16_t series, int16_t group);
// Sizes an axis title's box from the frame's top-left corner and its offset; the placement is kept on the
// virtual page, the box is not. The placement of a title turned by a quarter is centred TurnedTitleRun / 2
// right of the offset, wherever the device's own measure makes its text end; such a title is broken between
// its words into lines no longer than its box is wide, or than the frame is high where that is longer.
void PlaceAxisTitle(DrawEnv* env, Graph* graph, const FontInst* font, Box* box, const char* text,
                    const int32_t offset[2], LabelPlacement* out);
// The length, in device units, that the lines of a title turned by a quarter keep within beside a frame
// `height` virtual units high: a title longer than its axis is broken rather than run off the page.
int32_t TurnedTitleLength(DrawEnv* env, int32_t height);
// How far a title turned by a quarter runs along its axis, in virtual units, by the nominal measure that
// every device takes alike, its longest line when it is broken within `length` device units (0: one line):
// the layout stands the title across its room by this length, so that a device whose text runs longer or
// shorter still draws it on the line the layout kept for it.
int32_t TurnedTitleRun(DrawEnv* env, const FontInst* font, const char* text, int32_t length = 0);
// The height of one line of a title, with the margin of its label frame, in virtual units.
int16_t GetTitleLineHeight(DrawEnv* env, const FontInst* font);
// Places a Y title level above the top of its axis within `area`.
void PlaceAxisTitleAtAxisTop(DrawEnv* env, Graph* graph, const AxisRecord* axis, const FontInst* font,
                             LabelPlacement* out, const Box* area);

// Records how far the error bars of the visible series reach, for FindLimits. Answers 0.
Result PreCalcErrorBars(Graph* graph, DataAccessor* acc);

// Pulls a chart whose measured bounds leave the limits back inside them. Each answers 1 when it changed
// anything, else 0, and moves `bounds` along.
uint16_t ConstrainFrameToSuperFrame(Graph* graph, Rect* bounds, const Rect* limits);
uint16_t Constrain3DCube(Graph* graph, Rect* bounds);

}  // namespace kx
