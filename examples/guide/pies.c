/* A pie: one slice for each series, one pie for each group. Writes pies.png. */
#include "guide.h"

int main(void) {
  if (!guide_start()) return 1;
  static const char* const kItems[] = {"Rent", "Food", "Travel", "Savings", "Leisure"};
  static const char* const kMonth[] = {"May"};
  static const double kBudget[5] = {950, 420, 180, 300, 150}; /* five series of one group */
  GraphPtr graph = guide_chart("Household budget, May (EUR)", 5, 1, kBudget, kItems, kMonth, KX_VARIANT_PIE);
  if (!graph) return 1;
  /* A new pie stands in depth and labels each slice with its value alone. */
  const int16_t flat = 0;
  const SeriesWordValue valueAndName = {-11, 3}; /* every slice: 1 its value, 2 its name */
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_PIE_DEPTH, &flat);
  guide_set(graph, KX_OBJ_PIE_SLICE, KX_ALL, KX_ATTR_SLICE_LABEL_FLAGS, &valueAndName);
  return guide_finish(graph, "pies.png", 0);
}
