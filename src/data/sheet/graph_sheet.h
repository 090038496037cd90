// Where a graph's values and texts lie on its current page, and reaching them there.
#pragma once

#include <optional>

#include "data/cell.h"
#include "graph/graph.h"
#include "kxsdk/graph_data.h"

namespace kx {

// The last cell of the data depends on the counts; this one is for no data.
inline constexpr DataLocation kStandardLocation{.dataFirst{5, 3},
                                                .dataLast{4, 2},
                                                .title{1, 1},
                                                .subtitle{2, 1},
                                                .footnote{3, 1},
                                                .seriesTitle{5, 1},
                                                .groupsTitle{4, 2},
                                                .y1Title{2, 2},
                                                .y2Title{3, 2},
                                                .y3Title{2, 3},
                                                .y4Title{3, 3},
                                                .seriesLabels{5, 2},
                                                .groupLabels{4, 3}};

// One entry of a data location.
using Place = Cell DataLocation::*;

constexpr CellPos positionOf(Cell cell) { return {cell.row, cell.column}; }

inline void useStandardCell(Graph& graph, Place place) {
  graph.dataLook.location.*place = kStandardLocation.*place;
}

inline PageId currentPage(const Graph* graph) {
  return graph ? static_cast<int16_t>(graph->host.currentPage) : 0;
}
inline bool hasPage(const Graph* graph) { return currentPage(graph) > 0; }

// Whether the counts of the graph's GraphDataInfo fit a sheet.
bool countsFitSheet(const Graph& graph);

// E00_RANGE_ERROR for more than KX_MOST_GROUPS groups, or for counts that no sheet holds, whose cells the
// data interface could not store: a layout or a drawing refuses them before it changes anything.
Result checkDrawableCounts(const Graph& graph, int groups);

// Makes the data range the standard one for those counts, if they fit.
bool useStandardDataRange(Graph& graph);

// Gives the graph a current page unless it has one.
bool ensurePage(Graph& graph);

// These keep the cell's format and alignment. Null empties the cell, and so does a real that is not finite,
// which fails.
bool storeReal(const Graph& graph, CellPos at, const double* value);
bool storeText(const Graph& graph, CellPos at, const char* text);

VDMCell fetchCell(const Graph& graph, CellPos at);
// Both answer whether the cell is of that type, but a text is written whatever it is.
bool fetchReal(const Graph& graph, CellPos at, double* value);
bool fetchText(Graph& graph, CellPos at, char* text);

// The label cell of a member of nested groups; `members` holds a number from 1 for each level.
std::optional<CellPos> locateMemberLabel(const GraphDataInfo& info, int level, const uint16_t* members);
// The same, written to the host's two words; false with nothing written when there is no such cell.
bool giveMemberCell(const GraphDataInfo& info, int level, const uint16_t* members, int16_t* row,
                    int16_t* column);

}  // namespace kx
