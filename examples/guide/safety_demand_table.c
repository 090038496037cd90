/* The probability of failure on demand of the safety functions of a tank farm's two trains, proof-tested in
 * five years, written by the box plot's table on its side, one column a cell, at the sizes of a report, a
 * poster and a screen. Writes safety_demand_table.png, and safety_demand_table_1600x1200, _800x600 and
 * _320x240 on each device, on a white page and on a clear one. */
#include "pages.h"

enum { kTrains = 2, kYears = 5 };

static const char* const kTrainNames[kTrains] = {"Train A high-high level trip (LZA-101)",
                                                 "Train B overfill shutdown valve (XV-204)"};
static const char* const kYearNames[kYears] = {"2021", "2022", "2023", "2024", "2025"};
/* Each proof test's probability of failure on demand, all well below 1; train B was not tested in 2023. */
static const double kDemand[kTrains * kYears] = {0.0042, 0.0031, 0.0027, 0.00088, 0.00061,
                                                 0.012,  0.0095, 0.0,    0.0044,  0.0019};

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph = guide_table("Probability of failure on demand at each proof test", kTrains, kYears,
                               kDemand, kTrainNames, kYearNames);
  if (!graph) return 1;
  _SetGraphRowColData(graph, 1, 2, NULL); /* no test of train B in 2023 */
  /* The box plot's table has a preset; on its side it has none, and the type index alone turns it. */
  SetGraphPresetType(graph, KX_PRESET_SPECIAL, KX_ENTRY_BOX_PLOT_TABLE);
  SetGraphType(graph, KX_TYPE_H_BOX_PLOT_TABLE, "HBoxPlotTC");
  guide_look(graph, kTrains);
  const int failed = GetGraphTypeIndex(graph) != KX_TYPE_H_BOX_PLOT_TABLE;
  return failed | pages_finish(graph, "safety_demand_table", 0);
}
