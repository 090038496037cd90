/* A year's spending of eight departments against their budgets as overlapping bars on their side, the
 * budget behind and the spending in front, with last year's spending as a line, at the sizes of a report.
 * Writes budget_overlap.png, and budget_overlap_800x600 and budget_overlap_320x240 on each device. */
#include "sizes.h"

enum { kDepartments = 8 };

/* Thousand EUR of 2025: the budget, what was spent, and what was spent in 2024. */
static const char* const kSeries[3] = {"Spent in 2025", "Budget for 2025", "Spent in 2024"};
static const char* const kNames[kDepartments] = {
    "Engineering", "Sales and marketing",   "Customer support",
    "Finance",     "Human resources",       "Facilities and maintenance",
    "Legal",       "Information technology"};
static const double kEuros[3 * kDepartments] = {
    4120.5, 2875.0, 1190.2, 640.8, 455.0, 1530.9, 380.4, 2210.7,  /* spent */
    4300.0, 2600.0, 1250.0, 650.0, 500.0, 1400.0, 300.0, 2400.0,  /* budget */
    3890.2, 2480.6, 1105.0, 610.3, 470.1, 1320.5, 255.9, 2050.0}; /* last year */

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph =
      guide_table("Spending against budget, 2025 (thousand EUR)", 3, kDepartments, kEuros, kSeries, kNames);
  if (!graph) return 1;
  /* Overlapping bars on their side have no variant: their preset, which draws every series as a line until
   * series 0 and 1 are set to bars. A series' word goes through a data item object with the series. */
  SetGraphPresetType(graph, KX_PRESET_SPECIAL, KX_ENTRY_H_OVERLAPPING_BARS);
  guide_look(graph, 3);
  guide_series_lines(graph, 3);
  int failed = 0;
  const uint16_t asBars = 1;
  for (int16_t s = 0; s < 2; ++s)
    failed |= SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, s, KX_ALL, KX_ATTR_SERIES_RISER_KIND,
                           (void*)&asBars) != 1;
  /* The budget behind in a pale grey, so that the spending in front reads against it. */
  const SeriesColorValue pale = {1, 0xC8C8, 0xC8C8, 0xC8C8};
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_COLOR, &pale);
  sizes_axis_titles(graph, "Department", "Thousand EUR");
  failed |= guide_write(graph, "budget_overlap.png", 0);
  return failed | sizes_finish(graph, "budget_overlap", 0);
}
