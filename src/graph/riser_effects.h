// The effects that hosts record for risers, and the process-wide switch by which suppressed risers leave the
// automatic ranges.
#pragma once

#include "graph/graph.h"
#include "kxsdk/riser_effects.h"

namespace kx {

// The scopes of a request.
enum RiserScope : uint16_t { kOneRiser, kWholeSeries, kWholeGroup, kSeriesAndGroup };

// The newest record for the risers and scope, or null. A record for both a series and a group is never found.
const VisualizeInst* findRiserEffect(const Graph& graph, int16_t series, int16_t group, uint16_t scope);

// The percent of the newest suppression recorded for the riser, its series or its group; 100 for none.
uint16_t suppressionPercent(const Graph& graph, int16_t series, int16_t group);

// Shared by every graph of the process, and by every thread.
uint16_t ignoresSuppressedRisers() noexcept;
void setIgnoresSuppressedRisers(uint16_t value) noexcept;

}  // namespace kx
