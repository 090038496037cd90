/* A multi-bar chart: one small bar chart for each series. Writes multi_bar.png. */
#include "guide.h"

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph =
      guide_table("Revenue by region (million EUR)", 3, 4, kGuideRevenue, kGuideRegions, kGuideQuarters);
  if (!graph) return 1;
  /* No variant draws it: the multi-bar preset, then the data format of one value an item (0). */
  guide_special_preset(graph, KX_ENTRY_MULTI_BAR, 0);
  guide_look(graph, 3);
  return guide_finish(graph, "multi_bar.png", 0);
}
