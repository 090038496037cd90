/*
 * Fills a two-row graph with twelve tasks by fixed arithmetic, so the same `tasksDone` gives the
 * same values each time, then makes it a Gantt chart.
 */
#include "support/long_names.h"

#include <gtest/gtest.h>

namespace kx::test {

GraphPtr depotExtensionGantt(int tasksDone) {
  static const char* const kTasks[12] = {
      "Requirements and scope agreed.", "Supplier tender and selection",  "Site survey and soil sampling",
      "Planning permission submitted",  "Foundations and drainage works", "Steel frame erection, phase 1",
      "Roofing and weatherproofing 1",  "Electrical first fix, floors 1", "Plumbing and heating first fix",
      "Plastering and internal finish", "Fire safety inspection passed",  "Handover to the facilities team"};
  const GraphPtr graph = graphOfSize(2, 24);  // A start and a length for each of twelve tasks.
  SetGraphSeriesLabel(graph, 0, "Planned dates from the baseline");
  SetGraphSeriesLabel(graph, 1, "Actual dates from site reports");
  double start = 46027;  // 5 January 2026.
  for (int16_t t = 0; t < 12; ++t) {
    SetGraphGroupsLabel(graph, int16_t(2 * t), kTasks[t]);
    // Lengths run from 10 to 26 days: task 4 takes 10 + 20 % 17 = 13. Its start goes to column 8
    // and its length to column 9.
    const double days = 10 + (t * 5) % 17;
    SetGraphRowColData(graph, 0, int16_t(2 * t), start);
    SetGraphRowColData(graph, 0, int16_t(2 * t + 1), days);
    if (t < tasksDone) {
      SetGraphRowColData(graph, 1, int16_t(2 * t), start + t % 3);
      SetGraphRowColData(graph, 1, int16_t(2 * t + 1), days + (t % 4) * 2);
    }
    // Less than the full length, so that planned tasks overlap: the second starts 7 days after the
    // first, which takes 10.
    start += days * 0.7;
  }
  SetGraphTitle(graph, "Depot extension, 2026");
  CreateRisers(graph, 2);
  EXPECT_EQ(ChangeGraphType(graph, KX_VARIANT_GANTT), 1);
  return graph;
}

}  // namespace kx::test
