// The table chart and the tables that other charts draw with it: a grid of text cells with a header row of
// group labels, a header column of series labels and a corner, sized from the texts or sharing the frame.
#pragma once

#include <cstdint>

#include "data/access/accessor.h"
#include "draw/env.h"
#include "graph/graph.h"
#include "runtime/memory.h"

namespace kx {

// The object ids of one table's parts, in the order of the table chart's 352 to 362.
enum TableIdSlot {
  kIdColumnLines,
  kIdGroupRowBack,
  kIdMarker,
  kIdCellBack,
  kIdDataText,
  kIdGroupText,
  kIdSeriesText,
  kIdCornerText,
  kIdRowLines,
  kIdSeriesColumnBack,
  kIdCornerBack,
  kTableIdCount,
};

// What a drawer hands to DrawTCVarObjects. The arrays are the Look's, reached through their owners so that
// binding may grow them.
struct TCVarParams {
  int16_t frameChanged = 0;  // out: the table moved its frame
  Box newFrame{};            // out: the new outer frame
  int16_t useFrameFit = 1;   // constrain the frame by frameFit and draw the frame rectangle
  MarginRecord frameFit{};
  uint16_t ids[kTableIdCount] = {};
  uint16_t frameObject = 0;
  uint16_t frameAreaSlot = 0, frameLineSlot = 0;
  VarArray<AreaPtr>* stripeAreas = nullptr;  // fill of stripe i: entry i
  VarArray<LinePtr>* markerLines = nullptr;
  VarArray<AreaPtr>* markerAreas = nullptr;
  int16_t markerStep = 0;  // a series' marker looks are entry series * (markerStep + 1)
  uint16_t seriesColumnAreaSlot = 0, groupRowAreaSlot = 0, cornerAreaSlot = 0;
  FontInst* cornerFont = nullptr;
  FontInst* seriesLabelFont = nullptr;
  FontInst* groupLabelFont = nullptr;
  FontInst** stripeFonts = nullptr;  // of stripe i, stripeCount entries
  MarginRecord* cornerFit = nullptr;
  MarginRecord* seriesLabelFit = nullptr;
  MarginRecord* groupLabelFit = nullptr;
  MarginRecord** stripeFits = nullptr;
  MarginRecord* markerLabelFitPtr = nullptr;
  MarginRecord* markerFitPtr = nullptr;
  int16_t anchorLeft = 0, anchorLeftX = 0;  // the header column ends at x = anchorLeftX
  int16_t anchorTop = 0, anchorTopY = 0;    // the header row stands above y = anchorTopY
};

// Fills the block with the table chart's own values, binding the stripe looks first; `fonts` and `fits`
// hold the stripes' entries and must outlive the drawing.
Result TableChartParams(Graph& graph, TCVarParams& params, Vector<FontInst*>& fonts,
                        Vector<MarginRecord*>& fits);

Result DrawTCVarObjects(DrawEnv& env, Graph& graph, DataAccessor& acc, Box& frame, TCVarParams& params);

// The stripe of data row r and data column c, both from 0. A width or a count below 1 counts as 1.
int GetStripeNumber(const TCLook& table, int row, int column);
// Whether the cell shows a marker beside its label.
bool IsMarkerCell(const TCLook& table, int row, int column);

// Shares the length among the entries by their weights, none below its minimum. Answers the shortfall: what
// the minimums need beyond the length, or, negative, what is left over that no weight takes.
double AllocUniSpace(double length, int count, double* weights, const double* minimums, double* sizes);
// Entries 1 to count - 1 become their maximum; entry 0 keeps its value.
void ForceUniform(int count, double* sizes);

}  // namespace kx
