// Frame lines, grid lines and ticks of an axis.
#pragma once

#include <cstdint>

#include "graph/axis_record.h"
#include "kxsdk/base.h"
#include "kxsdk/instances.h"

namespace kx {

// One segment across the plot at `position`, from `from` to `to`. Answers DrawLine's result.
KxResult ImageFrameLine(GraphPtr graph, DrawEnv* env, LineInst* look, int16_t position, int16_t from,
                        int16_t to, int32_t horizontal, uint16_t objectId, int16_t index, int16_t group);

// One grid line (or its ticks) at `position` between the plot edges e0 and e1. Answers the result of the
// last segment drawn, 0 when none is.
KxResult DrawNumGridLine(DrawEnv* env, GraphPtr graph, GridLineRecord* grid, int16_t frameSide,
                         int16_t position, int16_t e0, int16_t e1, int32_t orientation, int16_t index,
                         int16_t group);

// The digits of the minor lines of a logarithmic axis.
const char* GetMinorLogStr(const AxisRecord* axis);

uint16_t IsMinorGridObject(uint16_t objectId);

// The inner and outer ends of a grid line's ticks at the low edge and at the high edge.
void GetGridTickEnds(const GridLineRecord* grid, int16_t e0, int16_t e1, int16_t low[2], int16_t high[2]);

}  // namespace kx
