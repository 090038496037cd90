// The per-series and per-group arrays that binding grows and a save trims.
#pragma once

#include "data/access/accessor.h"
#include "graph/graph.h"

namespace kx {

// Whether colours go by group for this many series (GetColorByMode 2).
bool colorsGoByGroup(const Look& look, const DLObj& dataLook, int seriesCount);

Result BindColors(Graph& graph, int count);
Result BindBorders(Graph& graph, int count);
Result BindShapes(Graph& graph, int count);
Result BindMarkerSymbols(Graph& graph, int count);
Result BindSerDepLook(Look& look, int count);
Result BindDLObjSerDepLook(const Look& look, DLObj& dataLook, const DataAccessor& acc);
Result BindGroupFlags(DLObj& dataLook, const DataAccessor& acc);
Result BindMDLabelFonts(Graph& graph);
Result PerformBind(Graph& graph, const DataAccessor& acc, uint32_t seriesCount);

Result TrimVARARRAYS(Graph& graph);
Result TrimBorders(Look& look, int count);
Result TrimSerDepLook(Look& look, int count);
Result TrimDLObjSerDepLook(DLObj& dataLook, int count);
Result TrimMarkerSymbols(Look& look, int count);
Result TrimRiserShapes(Look& look, int count);

int GetSeriesMemoryObjectCount(const Graph& graph);
bool IsMemoryArrayIndexValid(const Graph& graph, int index);

// The bounds of the per-series arrays that a save keeps, process-wide.
void GetSaveSeriesMinMax(uint16_t* minimum, uint16_t* maximum);
void SetSaveSeriesMinMax(int16_t minimum, int16_t maximum);

}  // namespace kx
