/* A decade of daily readings of a well's water level below the ground, 3,653 days on an axis of dates, with
 * six weeks that its logger missed, at the sizes of a report. Writes well_levels.png, and
 * well_levels_800x600 and well_levels_320x240 on each device. */
#include <math.h>

#include "sizes.h"

enum { kDays = 3653 }; /* 1 January 2015 to 31 December 2024 */

int main(void) {
  if (!guide_start()) return 1;
  /* One scatter series, two columns a day: (day number, metres below the ground). The level falls each
   * summer and rises each winter, and sinks a little year by year. */
  static double readings[2 * kDays];
  const double firstDay = guide_day_number(2015, 1, 1);
  unsigned seed = 20150101u;
  for (int d = 0; d < kDays; ++d) {
    seed = seed * 1103515245u + 12345u;
    const double noise = ((seed >> 16 & 0x7FFF) / 32768.0 - 0.5) * 0.08;
    readings[2 * d] = firstDay + d;
    readings[2 * d + 1] = 1.45 + 0.55 * cos(6.283185307179586 * (d - 60) / 365.25) + 0.0002 * d + noise;
  }
  static const char* const kWell[] = {"Well B-12, Lower Meadow"};
  GraphPtr graph = guide_chart("Water level below ground, daily, 2015 to 2024", 1, 2 * kDays, readings, kWell,
                               NULL, KX_VARIANT_XY_SCATTER);
  if (!graph) return 1;
  /* The logger failed for six weeks from 10 March 2019: their levels are empty cells. */
  const int outage = (int)(guide_day_number(2019, 3, 10) - firstDay);
  for (int d = outage; d < outage + 42; ++d) _SetGraphRowColData(graph, 0, (int16_t)(2 * d + 1), NULL);
  /* The markers alone, with the line behind them broken at the empty cells: 3,653 dots read as a line. */
  const SeriesWordValue markersAlone = {0, 1};
  const uint16_t on = 1, off = 0, monthAndYear = 52;
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, 0, KX_ATTR_SERIES_DISPLAY_MODE, &markersAlone) != 1;
  failed |= SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, 0, KX_ALL,
                         KX_ATTR_SERIES_LINE_BEHIND_BROKEN, (void*)&on) != 1;
  guide_series_lines(graph, 1);
  guide_x_grid(graph);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_LEGEND_FLAGS, &off);
  /* Over ten years the axis steps by two years, counted from year 0: its ticks fall on 1 January of the even
   * years, from 2014, before the first reading, to 2026. */
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_LABEL_FORMAT_CODE, &monthAndYear);
  sizes_axis_titles(graph, "Date", "Metres below ground");
  failed |= guide_write(graph, "well_levels.png", 0);
  return failed | sizes_finish(graph, "well_levels", 0);
}
