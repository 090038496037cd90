// What a host places on a 2D chart by value rather than by data: user lines, split markers, the more-data
// hints, user areas and grid bands. The category drawers reach the passes through shared_passes.h; these are
// their steps, which other chart families call too.
#pragma once

#include <cstdint>

#include "axes/axis_space.h"
#include "charts/category/category_series.h"
#include "graph/graph.h"
#include "kxsdk/chart_records.h"
#include "runtime/result.h"

namespace kx {

// Saturates a coordinate to the range that drawing takes; 32767 would mark a missing point.
inline int16_t coordAt(int32_t origin, int32_t offset) { return clampCoord(origin + offset); }

// A box `width` wide and `height` high about the point (x, y), saturated as coordAt saturates.
inline Box boxAround(int32_t x, int32_t y, int32_t width, int32_t height) {
  return {coordAt(x, -width / 2), coordAt(y, height / 2), coordAt(x, width / 2), coordAt(y, -height / 2)};
}

// Places a value (an exponent on a logarithmic axis) between the axis's start and end values over `length`.
// Answers false for a value that is not finite, lies off the axis, or an axis that was never scaled.
bool placeOnAxis(double value, const AxisRecord& axis, int32_t length, int16_t& position);
// The same from a low to a high end, whichever way the axis runs.
bool placeBetween(double value, double low, double high, int32_t length, int16_t& position);

// The value as its axis places it: its decimal logarithm on a logarithmic axis. False for a value that a
// logarithmic axis cannot hold.
bool axisValue(const AxisDataRecord* data, double value, double& placed);

// Radar and polar charts, which have no user areas or bands and draw user lines as rings.
bool isRadialChart(const Graph& graph);

// The steps of DoUserLines. `direction` is 1 for a line across the plot at a height, else for one at a width.
Result ImageUserLine(Graph* graph, DataAccessor* accessor, DrawEnv* env, AxisSpace* space, uint32_t direction,
                     AxisRecord* axis, AxisDataRecord* data, double value, const LineInst* line,
                     uint16_t objectId);
Result ImageLinkedXYUserLine(Graph* graph, DrawEnv* env, AxisSpace* const axes[4], uint32_t direction,
                             const UserLine& yLine, const UserLine& xLine, uint16_t objectId);
Result DoSplitMarker(Graph* graph, DrawEnv* env, AxisSpace* const axes[4], const SplitMarker& marker,
                     uint16_t index, uint32_t direction);
Result DoMoreData(Graph* graph, DrawEnv* env, uint32_t direction);

// The bands behind the plot; DoUserAreas draws them first.
Result DrawGridBands(Graph* graph, DrawEnv* env, AxisSpace* space, uint32_t direction, AxisRecord* xAxis,
                     AxisRecord* valueAxis, AxisDataRecord* valueData);

}  // namespace kx
