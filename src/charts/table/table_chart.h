// The table chart and the tables that other charts draw with it: a grid of text cells with a header row of
// group labels, a header column of series labels and a corner, sized from the texts or sharing the frame.
// DrawTCVarObjects and its steps are public (kxsdk/chart_drawers.h).
#pragma once

#include "draw/nominal_text.h"
#include "graph/graph.h"
#include "kxsdk/chart_drawers.h"
#include "runtime/memory.h"

namespace kx {

// Fills the block with the table chart's own values, raising the stripe count to 1 and binding the stripe
// looks first; `fonts` and `fits` hold the stripes' entries and must outlive the drawing.
Result TableChartParams(Graph& graph, TCVarParams& params, Vector<FontInst*>& fonts,
                        Vector<MarginRecord*>& fits);

// The room of a cell's text in device units, the cell's box given inside its margins, and whether a text,
// level and on the lines it has, fits it in a font: its lines' height by the nominal measure and its longest
// line by the common faces' reach, no shorter than any device draws it, so that every device shows the same
// cells alike and a text that the room holds keeps within it on each.
struct CellRoom {
  int32_t across, down;

  CellRoom(const DrawEnv* env, const Box& box);
  CellRoom(int32_t width, int32_t height) : across(width), down(height) {}
  bool holds(const NominalExtent& extent) const { return extent.width <= across && extent.height <= down; }
  bool holds(const DrawEnv* env, const FontInst& font, const char* text) const {
    return holds({faceReach(env, font, text), nominalTextExtent(env, font, text).height});
  }
};

// A header row's height that lets the header take its share of the frame, as DrawTCVarObjects sizes it.
inline constexpr int32_t kHeaderTakesItsShare = -1;

// Draws the table as DrawTCVarObjects does; with the header row anchored (`params.anchorTop`) and
// `headerHeight` 0 or more, the header row above the anchor is that high and the data rows share the whole
// of the frame's height, rather than the header taking its share of the frame; its column headers then each
// show, broken at their blanks or else cut at their columns' edges where they must, rather than giving way to
// one another. May throw std::bad_alloc.
Result DrawTableHeadedAbove(DrawEnv* env, Graph& graph, DataAccessor& acc, Box& frame, TCVarParams& params,
                            int32_t headerHeight);

}  // namespace kx
