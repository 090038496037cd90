/* Types that only a preset or a change of orientation reaches: overlapping bars, lipstick, a Pareto chart on
 * its side and the box plot's table. Writes more_types_overlapping.png, more_types_lipstick.png,
 * more_types_pareto.png and more_types_box_table.png. */
#include "guide.h"

/* Monthly sales against their target and last year's, in thousand EUR. */
static const char* const kLines[] = {"Target", "Actual", "Last year"};
static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun"};
static const double kSales[3 * 6] = {40, 42, 45, 47, 50, 52, 38, 44, 41, 49, 53, 50, 35, 37, 40, 43, 44, 46};

/* A line chart of the three lines in which the first `bars` series are drawn as bars. */
static GraphPtr sales_chart(const char* title, int16_t entry, int16_t bars) {
  GraphPtr graph = guide_table(title, 3, 6, kSales, kLines, kMonths);
  if (!graph) return NULL;
  SetGraphPresetType(graph, KX_PRESET_SPECIAL, entry);
  guide_look(graph, 3);
  guide_series_lines(graph, 3);
  /* A word of one series is addressed through a data item object with the series: through the background
   * object the set answers 1 and reaches no series. */
  const uint16_t asBars = 1;
  for (int16_t s = 0; s < bars; ++s)
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, s, KX_ALL, KX_ATTR_SERIES_RISER_KIND,
                 (void*)&asBars);
  return graph;
}

int main(void) {
  if (!guide_start()) return 1;

  /* Overlapping bars: series 0 and 1 as bars, series 1 behind and to the left, series 2 a line. */
  GraphPtr overlap = sales_chart("Sales against target", KX_ENTRY_OVERLAPPING_BARS, 2);
  int failed = guide_write(overlap, "more_types_overlapping.png", 0);
  FreeGraphPtr(overlap);

  /* Lipstick: series 0 as bars, and in each group a narrower bar from series 0's value to series 1's. */
  GraphPtr lipstick = sales_chart("Actual over target", KX_ENTRY_LIPSTICK, 1);
  failed |= guide_write(lipstick, "more_types_lipstick.png", 0);
  FreeGraphPtr(lipstick);

  /* A Pareto chart on its side: the orientation word turns a type that has a horizontal form. */
  static const char* const kCauses[] = {"Late", "Damaged", "Wrong item", "Lost", "Other"};
  static const char* const kComplaints[] = {"Complaints"};
  static const double kCounts[5] = {12, 48, 30, 5, 9};
  GraphPtr pareto = guide_table("Complaints by cause", 1, 5, kCounts, kComplaints, kCauses);
  if (!pareto) return 1;
  ChangeGraphType(pareto, KX_VARIANT_PARETO);
  const uint16_t horizontal = 0;
  guide_set(pareto, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_ORIENTATION, &horizontal);
  guide_look(pareto, 1);
  failed |= guide_write(pareto, "more_types_pareto.png", 0);
  FreeGraphPtr(pareto);

  /* The box plot's table preset writes the sheet as a table of its cells, one row a cell. */
  static const char* const kHinges[] = {"Low", "Lower hinge", "Median", "Upper hinge", "High"};
  static const char* const kRegions[] = {"North", "Central", "South"};
  static const double kBoxes[5 * 3] = {12, 15, 11, 18, 22, 16, 24, 27, 21, 30, 33, 26, 41, 45, 35};
  GraphPtr table = guide_table("Delivery days", 5, 3, kBoxes, kHinges, kRegions);
  if (!table) return 1;
  SetGraphPresetType(table, KX_PRESET_SPECIAL, KX_ENTRY_BOX_PLOT_TABLE);
  guide_look(table, 5);
  return failed | guide_finish(table, "more_types_box_table.png", 0);
}
