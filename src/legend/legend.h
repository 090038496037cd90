// The steps of a legend run: building its entries, measuring and fitting its grid, drawing and placing it.
#pragma once

#include <cstdint>

#include "data/access/accessor.h"
#include "graph/graph.h"
#include "kxsdk/legend.h"
#include "legend/legend_info.h"

namespace kx {

// ---- Entries ----

// Fills `info` (cleared first) with the texts and the swatch of every entry. Answers 0, also with nothing to
// list, or E00_MEM_ERROR with `info` left empty. Call FreeLegendEntries in any case.
KxResult BuildLegendEntries(DrawEnv* env, Graph& graph, DataAccessor& acc, LegendInfo& info, int16_t flag);
KxResult BindLegendEntryLooks(Graph& graph, DataAccessor& acc, LegendInfo& info, int16_t count);
uint16_t LegendSeriesUsesAreaSwatch(const Graph& graph, int16_t series);
KxResult FreeLegendEntries(Graph& graph, LegendInfo& info);

// Fills the graph's statistic table with the rows the legend lists for its first `seriesCount` series and
// the shown user lines, and answers their number: none unless the host names them.
int CollectStatisticRows(Graph& graph, DataAccessor& acc, int seriesCount);

// A single pie whose legend ends with a Total row.
bool isPieTotalLegend(const Graph& graph);
// Whether the host's value-label callback names the statistic rows.
bool hostNamesLegendRows(const Graph& graph, const DataAccessor& acc);

}  // namespace kx
