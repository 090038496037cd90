/* A year of an observation borehole's groundwater level, its logger's daily readings as a line alone that
 * breaks where the logger's battery was flat for 16 days in February, and the monthly dip readings taken by
 * hand as markers alone, on an axis of dates. Writes borehole_levels.png, and borehole_levels_800x600 and
 * borehole_levels_320x240 on each device. */
#include <math.h>

#include "sizes.h"

enum { kDays = 365, kDips = 12 };

int main(void) {
  if (!guide_start()) return 1;
  /* Series 0, the logger: a point a day. Series 1, the dips: a point on the 15th of each month, the rest of
   * its row empty. Metres above the datum: the level rises through the winter and falls over the summer. */
  static double points[2 * 2 * kDays];
  const double first = guide_day_number(2026, 1, 1);
  for (int d = 0; d < kDays; ++d) {
    points[2 * d] = first + d;
    points[2 * d + 1] =
        round((41.2 + 1.6 * cos(6.283185307179586 * (d - 45) / kDays) + 0.08 * sin(d * 0.7)) * 100) / 100;
  }
  static const char* const kSeries[2] = {"Logger, daily", "Dip meter, monthly"};
  GraphPtr graph = guide_chart("Borehole BH4 groundwater level, 2026 (m above datum)", 2, 2 * kDays, points,
                               kSeries, NULL, KX_VARIANT_XY_SCATTER);
  if (!graph) return 1;
  int failed = 0;
  for (int m = 0; m < kDips; ++m) {
    const double day = guide_day_number(2026, m + 1, 15);
    const int d = (int)(day - first);
    failed |= SetGraphRowColData(graph, 1, (int16_t)(2 * m), day) != 1;
    failed |= SetGraphRowColData(graph, 1, (int16_t)(2 * m + 1), points[2 * d + 1] + 0.05) != 1;
  }
  for (int c = 2 * kDips; c < 2 * kDays; ++c) failed |= _SetGraphRowColData(graph, 1, (int16_t)c, NULL) != 1;
  /* The logger's battery was flat from 3 to 18 February: those levels are empty cells. */
  const int flat = (int)(guide_day_number(2026, 2, 3) - first);
  for (int d = flat; d < flat + 16; ++d)
    failed |= _SetGraphRowColData(graph, 0, (int16_t)(2 * d + 1), NULL) != 1;
  guide_series_lines(graph, 2);
  /* The logger as a line alone that breaks at the 16 days: markers alone with the broken line behind them,
   * and the markers given shape 0, which draws none at any size. The dips keep their markers. */
  const SeriesWordValue markersAlone = {-11, 1};
  const uint16_t on = 1, invisible = 0;
  const int16_t dipSize = 300;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_DISPLAY_MODE, &markersAlone) != 1;
  failed |= guide_set(graph, KX_OBJ_DATA_ITEM, 0, KX_ATTR_SERIES_LINE_BEHIND_BROKEN, &on) != 1;
  failed |= guide_set(graph, KX_OBJ_DATA_MARKER, 0, KX_ATTR_SERIES_SHAPE, &invisible) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &dipSize) != 1;
  /* The level's own metres, where a scatter's value axis would start at 0. */
  const RangeValue metres = {1, {0, 0, 0}, 38.0, 44.0};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &metres) != 1;
  failed |= guide_date_x_axis(graph, "MMM");
  sizes_axis_titles(graph, "Date", "Level (m above datum)");
  failed |= guide_write(graph, "borehole_levels.png", 0);
  return failed | sizes_finish(graph, "borehole_levels", 0);
}
