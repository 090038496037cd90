/* A Pareto chart: counts by cause as bars, largest first, with their running share as a line. Writes
 * pareto.png. */
#include "guide.h"

int main(void) {
  if (!guide_start()) return 1;
  /* One series of counts, one group a cause, in any order: the chart sorts them. */
  static const char* const kCount[] = {"Complaints"};
  static const char* const kCauses[] = {"Late", "Damaged", "Wrong item", "Billing", "Other"};
  static const double kComplaints[5] = {24, 61, 12, 35, 8};
  GraphPtr graph = guide_table("Complaints by cause", 1, 5, kComplaints, kCount, kCauses);
  if (!graph) return 1;
  ChangeGraphType(graph, KX_VARIANT_PARETO_PERCENT);
  /* The running share is a second series that the type change adds: make its looks with a second
   * CreateRisers, then give its line a colour, and the share's axis, Y2, its side and direction. */
  CreateRisers(graph, 1);
  guide_look(graph, 2);
  guide_series_lines(graph, 2);
  guide_second_axis(graph);
  return guide_finish(graph, "pareto.png", 0);
}
