// Where the shared passes find a category chart's items: their points, values, error-bar anchors and data
// text boxes. The unstacked forms place an item themselves; the stacked forms read what the stacked series
// pass stored in the space's working array.
#pragma once

#include <cstdint>

#include "axes/axis_space.h"
#include "kxsdk/base.h"

namespace kx {

int16_t GetQDRPosHorz(DataAccessor* accessor, AxisSpace* space, uint16_t slot, uint16_t group, int16_t* x,
                      int16_t* y);
int16_t GetQDRPosVert(DataAccessor* accessor, AxisSpace* space, uint16_t slot, uint16_t group, int16_t* x,
                      int16_t* y);
// An error bar is anchored at its item's point.
inline constexpr auto* GetERRBPosHorz = &GetQDRPosHorz;
inline constexpr auto* GetERRBPosVert = &GetQDRPosVert;
int16_t GetQDRValueVert(DataAccessor* accessor, AxisSpace* space, uint16_t slot, uint16_t group, double* x,
                        double* y);
int16_t GetStackQDRPosHorz(DataAccessor* accessor, AxisSpace* space, uint16_t slot, uint16_t group,
                           int16_t* x, int16_t* y);
int16_t GetStackQDRPosVert(DataAccessor* accessor, AxisSpace* space, uint16_t slot, uint16_t group,
                           int16_t* x, int16_t* y);
int16_t GetStackQDRValueVert(DataAccessor* accessor, AxisSpace* space, uint16_t slot, uint16_t group,
                             double* x, double* y);
int16_t GetDTXTPosHorz(Graph* graph, DataAccessor* accessor, AxisSpace* space, int16_t series, uint16_t group,
                       uint16_t formatCode, Box* box, char* text, uint16_t locationFlags, uint16_t slot);
int16_t GetDTXTPosVert(Graph* graph, DataAccessor* accessor, AxisSpace* space, int16_t series, uint16_t group,
                       uint16_t formatCode, Box* box, char* text, uint16_t locationFlags, uint16_t slot);

}  // namespace kx
