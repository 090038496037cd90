/* A histogram of 1,500 daily highs, in bins of 2 degrees, at the sizes of a report. Writes daily_highs.png,
 * and daily_highs_800x600 and daily_highs_320x240 on each device. */
#include <math.h>

#include "sizes.h"

int main(void) {
  if (!guide_start()) return 1;
  /* The highs of 1,500 days from 1 January 2022 at a station of a temperate climate: a seasonal wave and
   * the weather's day-to-day swing, which a fixed sequence of pseudo-random steps stands for. */
  static double highs[1500];
  uint32_t state = 20220101u;
  double weather = 0;
  for (int day = 0; day < 1500; ++day) {
    state = state * 1664525u + 1013904223u;
    const double step = ((state >> 8) / 16777216.0 - 0.5) * 6.0;
    weather = 0.7 * weather + step;
    const double season = 14.5 - 10.5 * cos((day - 15) * 2 * 3.14159265358979 / 365.25);
    highs[day] = round((season + weather) * 10) / 10;
  }
  static const char* const kSeries[] = {"Daily high"};
  GraphPtr graph = guide_chart("Daily highs 2022 to 2026 (C)", 1, 1500, highs, kSeries, NULL,
                               KX_VARIANT_VERTICAL_HISTOGRAM);
  if (!graph) return 1;
  /* The bins are the X axis's major intervals: 2 degrees from -10 to 36. */
  const RangeValue span = {1, {0, 0, 0}, -10.0, 36.0};
  const MajorStepValue twoDegrees = {1, {0, 0, 0}, 2.0};
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &span);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_MAJOR_STEP, &twoDegrees);
  sizes_axis_titles(graph, "Daily high (C)", "Days");
  const int failed = guide_write(graph, "daily_highs.png", 0);
  return failed | sizes_finish(graph, "daily_highs", 0);
}
