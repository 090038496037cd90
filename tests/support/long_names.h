// Charts of long names as a host's project plan names its tasks, for the tests of legends and names columns
// at small sizes.
#pragma once

#include "kxsdk/kxsdk.h"
#include "support/pushed_graph.h"

namespace kx::test {

// A Gantt chart of a depot's extension: twelve tasks named in 30 characters or so, each a start date from
// 5 January 2026 and a length in days, planned (series 0, "Planned dates from the baseline") and, for the
// first `tasksDone`, as done (series 1, "Actual dates from site reports"), under the title "Depot extension,
// 2026". A done task starts up to two days after its plan and takes up to six days longer.
GraphPtr depotExtensionGantt(int tasksDone);

}  // namespace kx::test
