/* A funnel: one section for each series, stacked in series order, as high as its share of the group's total.
 * Writes funnel.png. */
#include "guide.h"

int main(void) {
  if (!guide_start()) return 1;
  static const char* const kSteps[] = {"Applied", "Screened", "Interviewed", "Offered", "Hired"};
  static const char* const kYear[] = {"2026"};
  static const double kPeople[5] = {840, 310, 96, 24, 18}; /* five series of one group */
  GraphPtr graph = guide_chart("Hiring, 2026", 5, 1, kPeople, kSteps, kYear, KX_VARIANT_FUNNEL);
  if (!graph) return 1;
  /* Labelled by the slices' attributes. A centred value and name print over one another: put both beside
   * the funnel, where each section's name stands above its value. */
  const SeriesWordValue valueAndName = {-11, 3};
  const int16_t beside = 4;
  guide_set(graph, KX_OBJ_PIE_SLICE, KX_ALL, KX_ATTR_SLICE_LABEL_FLAGS, &valueAndName);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_PIE_VALUE_PLACEMENT, &beside);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_PIE_NAME_PLACEMENT, &beside);
  return guide_finish(graph, "funnel.png", 0);
}
