// The marker size that a series is drawn with.
#include "data/access/accessor.h"
#include "graph/graph.h"
#include "kxsdk/accessor.h"

using namespace kx;

int16_t GetQDRMarkerSize(GraphPtr graph, uint16_t series, DataAccessor* acc) {
  if (!graph) return 0;
  const int16_t fallback = graph->look.risers.nMarkerSize;
  DataSerDepLook* record = graph->dataLook.series.find(series);
  // A stored size of 0 takes the fallback in the record itself, so it stays there after the call.
  if (record && record->markerSize == 0) record->markerSize = fallback;
  const int16_t size = record ? record->markerSize : fallback;
  if (acc) acc->markerSize = static_cast<uint16_t>(size);
  // With size 7, the accessor gets 7 and the caller 3.
  return static_cast<int16_t>(size / 2);
}
