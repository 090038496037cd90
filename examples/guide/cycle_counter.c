/* A year of daily counts at a city's bridge cycle counter, 365 days on an axis of dates with its 28-day
 * average, the days the counter was out left empty and the bike-to-work day above the axis's range, at the
 * sizes of a report. Writes cycle_counter.png, and cycle_counter_1600x1200, cycle_counter_800x600 and
 * cycle_counter_320x240 on each device. */
#include <math.h>

#include "sizes.h"

enum { kDays = 365, kAverageDays = 28 };

int main(void) {
  if (!guide_start()) return 1;
  /* Weekdays carry the commuters and weekends about half of them; summer doubles the winter's counts, and a
   * rainy day (about one in five) loses a third. The days run from 1 January to 31 December 2025. */
  static double counts[kDays];
  const double first = guide_day_number(2025, 1, 1);
  unsigned seed = 20250101u;
  for (int d = 0; d < kDays; ++d) {
    seed = seed * 1103515245u + 12345u;
    const double noise = 1.0 + ((seed >> 8 & 0xFFFF) / 65536.0 - 0.5) * 0.16;
    seed = seed * 1103515245u + 12345u;
    const double rain = (seed >> 8 & 0xFF) < 52 ? 0.66 : 1.0;
    const int weekday = guide_weekday(first + d);
    const double week = weekday == 0 || weekday == 6 ? 0.55 : 1.0;
    const double season = 2600.0 - 1250.0 * cos(2.0 * 3.14159265358979 * (d - 15) / 365.0);
    counts[d] = round(season * week * rain * noise);
  }
  /* The bike-to-work day, Wednesday 21 May, drew 7,840 riders, more than the axis's 6,000 shows. */
  counts[(int)(guide_day_number(2025, 5, 21) - first)] = 7840;
  GraphPtr graph = guide_pushed_graph(2, 2 * kDays);
  if (!graph) return 1;
  double sum = 0.0;
  for (int d = 0; d < kDays; ++d) {
    SetGraphRowColData(graph, 0, (int16_t)(2 * d), first + d);
    SetGraphRowColData(graph, 0, (int16_t)(2 * d + 1), counts[d]);
    sum += counts[d] - (d >= kAverageDays ? counts[d - kAverageDays] : 0.0);
    if (d + 1 < kAverageDays) continue;
    SetGraphRowColData(graph, 1, (int16_t)(2 * d), first + d);
    SetGraphRowColData(graph, 1, (int16_t)(2 * d + 1), round(sum / kAverageDays));
  }
  /* The counter's loop was cut by roadworks on 3 and 4 June and lost its power on 19 November: those days'
   * counts are empty cells, where the daily line breaks. */
  const double missed[] = {guide_day_number(2025, 6, 3), guide_day_number(2025, 6, 4),
                           guide_day_number(2025, 11, 19)};
  for (int m = 0; m < GUIDE_COUNT(missed); ++m)
    _SetGraphRowColData(graph, 0, (int16_t)(2 * (missed[m] - first) + 1), NULL);
  SetGraphSeriesLabel(graph, 0, "Cyclists a day");
  SetGraphSeriesLabel(graph, 1, "28-day average");
  SetGraphTitle(graph, "Cyclists counted on the Harbour Bridge in 2025");
  CreateRisers(graph, 2);
  ChangeGraphType(graph, KX_VARIANT_XY_SCATTER);
  guide_look(graph, 2);
  guide_series_lines(graph, 2);
  /* The days as small markers over a thin line that breaks at the missed days; the average as a line alone.
   */
  int failed = guide_broken_lines(graph, 1);
  const SeriesWordValue lineAlone = {1, 2};
  const uint16_t thin = 30;
  const int16_t markerSize = 70;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, 1, KX_ATTR_SERIES_DISPLAY_MODE, &lineAlone) != 1;
  guide_set(graph, KX_OBJ_SERIES_LINE, 0, KX_ATTR_LINE_WIDTH, &thin);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &markerSize);
  /* A date record of the month and the year on the X axis: over a year its ticks fall on the first of every
   * second month. */
  failed |= guide_date_x_axis(graph, "MMM yyyy");
  /* The range of the report's other bridges, up to 6,000; the bike-to-work day is pinned to the top. */
  const RangeValue riders = {1, {0, 0, 0}, 0.0, 6000.0};
  const uint16_t pinned = 1, grouped = 5;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &riders) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &pinned) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE, &grouped) != 1;
  sizes_axis_titles(graph, "Day", "Cyclists");
  failed |= guide_write(graph, "cycle_counter.png", 0);
  failed |= sizes_lay_out(graph, 1600, 1200, 0, 0) || sizes_export(graph, "cycle_counter", 1600, 1200);
  return failed | sizes_finish(graph, "cycle_counter", 0);
}
