/* Visitors through the doors of a town library each day from 2 February to 29 March 2026, as a scatter
 * chart over day numbers on an axis of dates, the markers alone with a line behind them that breaks at the
 * empty cells: the library shuts on Sundays and was closed on 17 March for a burst pipe, at the sizes of a
 * report. Writes library_visits.png, and library_visits_1600x1200, library_visits_800x600 and
 * library_visits_320x240 on each device. */
#include <math.h>

#include "sizes.h"

enum { kDays = 56 };

int main(void) {
  if (!guide_start()) return 1;
  /* Two columns a point, (day number, visitors); a closed day's count is left empty. */
  static double points[2 * kDays];
  const double first = guide_day_number(2026, 2, 2);
  for (int d = 0; d < kDays; ++d) {
    const int weekday = guide_weekday(first + d);
    points[2 * d] = first + d;
    points[2 * d + 1] = (weekday == 6 ? 610.0 : 420.0) + 3.0 * d + 35.0 * sin(d * 2.3);
  }
  static const char* const kSeries[] = {"Visitors"};
  GraphPtr graph = guide_chart("Riverside Library, visitors a day, February and March 2026", 1, 2 * kDays,
                               points, kSeries, NULL, KX_VARIANT_XY_SCATTER);
  if (!graph) return 1;
  int failed = 0;
  for (int d = 0; d < kDays; ++d)
    if (guide_weekday(first + d) == 0 || first + d == guide_day_number(2026, 3, 17))
      failed |= _SetGraphRowColData(graph, 0, (int16_t)(2 * d + 1), NULL) != 1;
  failed |= guide_broken_lines_with_markers(graph, 1, 160);
  /* Code 54 writes "Feb 02": the title gives the year. */
  const uint16_t monthDay = 54, excludeZero = 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_LABEL_FORMAT_CODE, &monthDay) != 1;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_EXCLUDE_ZERO, &excludeZero);
  guide_x_grid(graph);
  sizes_axis_titles(graph, "Day", "Visitors");
  failed |= guide_write(graph, "library_visits.png", 0);
  failed |= sizes_lay_out(graph, 1600, 1200, 0, 0) || sizes_export(graph, "library_visits", 1600, 1200);
  return failed | sizes_finish(graph, "library_visits", 0);
}
