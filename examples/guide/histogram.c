/* A histogram: every value of the sheet counted into the bins of the X axis. Writes histogram.png. */
#include "guide.h"

int main(void) {
  if (!guide_start()) return 1;
  /* Any series and groups: each value counts once. Here 30 call lengths in minutes, one series. */
  static const char* const kCalls[] = {"Calls"};
  static const double kMinutes[30] = {3,  7,  12, 5,  9, 14, 22, 6,  8, 11, 4, 16, 9,  13, 7,
                                      10, 18, 5,  12, 8, 6,  9,  15, 4, 11, 8, 27, 10, 7,  13};
  GraphPtr graph = guide_chart("Length of support calls (minutes)", 1, 30, kMinutes, kCalls, NULL,
                               KX_VARIANT_VERTICAL_HISTOGRAM);
  if (!graph) return 1;
  /* The bins are the major intervals of the X axis: 0 to 30 minutes in steps of 5 make six bins. A value at
   * the upper end is not counted. */
  const RangeValue minutes = {1, {0, 0, 0}, 0.0, 30.0};
  const MajorStepValue fiveMinutes = {1, {0, 0, 0}, 5.0};
  const uint16_t touching = 0;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_GROUP_GAP, &touching);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &minutes);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_MAJOR_STEP, &fiveMinutes);
  return guide_finish(graph, "histogram.png", 0);
}
