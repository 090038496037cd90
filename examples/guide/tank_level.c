/* Three years of daily readings of a water tower's tank level, 1,096 days on an axis of dates labelled by
 * month, with a tick on the first of every month and a week that its sensor missed, at the sizes of a
 * report. Writes tank_level.png, and
 * tank_level_800x600 and tank_level_320x240 on each device. */
#include <math.h>

#include "sizes.h"

enum { kDays = 1096 };

int main(void) {
  if (!guide_start()) return 1;
  /* The tank is kept between 60 % and 95 % full: summer demand draws it lower, and each refill of the pumps
   * lifts it a little. The days run from 1 January 2023 to 31 December 2025. */
  static double points[2 * kDays];
  const double first = guide_day_number(2023, 1, 1);
  unsigned seed = 20230101u;
  for (int d = 0; d < kDays; ++d) {
    seed = seed * 1103515245u + 12345u;
    const double noise = ((seed >> 8 & 0xFFFF) / 65536.0 - 0.5) * 4.0;
    const double season = fmod(d, 365.25) / 365.25;
    points[2 * d] = first + d;
    points[2 * d + 1] = round((84.0 - 14.0 * exp(-pow((season - 0.55) / 0.12, 2.0)) + noise) * 10) / 10;
  }
  static const char* const kSeries[] = {"Tank level"};
  GraphPtr graph = guide_chart("Water tower tank level, 2023 to 2025 (% full)", 1, 2 * kDays, points, kSeries,
                               NULL, KX_VARIANT_XY_SCATTER);
  if (!graph) return 1;
  /* The sensor was out from 12 to 18 March 2024: the levels of those seven days are empty cells. */
  const int outage = (int)(guide_day_number(2024, 3, 12) - first);
  for (int d = outage; d < outage + 7; ++d) _SetGraphRowColData(graph, 0, (int16_t)(2 * d + 1), NULL);
  guide_series_lines(graph, 1);
  /* Small markers with a thin line behind them that breaks at the missing week, which the series' own line
   * would bridge. */
  int failed = 0;
  const SeriesWordValue markersAlone = {0, 1};
  const uint16_t on = 1, thin = 40;
  const int16_t markerSize = 60;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, 0, KX_ATTR_SERIES_DISPLAY_MODE, &markersAlone) != 1;
  failed |= SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, 0, KX_ALL,
                         KX_ATTR_SERIES_LINE_BEHIND_BROKEN, (void*)&on) != 1;
  guide_set(graph, KX_OBJ_SERIES_LINE, 0, KX_ATTR_LINE_WIDTH, &thin);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &markerSize);
  /* A date record whose pattern writes the month's short name and the year: over three years the ticks fall
   * on the first of January and of July. */
  AdvFormatStruct month;
  InitAdvFormat(&month, 1033);
  month.category = KX_FORMAT_DATE;
  snprintf(month.datePattern, sizeof month.datePattern, "MMM yyyy");
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_LABEL_FORMAT, &month) != 1;
  guide_x_grid(graph);
  /* The automatic scale steps by whole months, here six: five minor divisions split each step into months,
   * so that a short tick stands on the first of every month between the labelled ones. */
  DivisionsValue divisions;
  GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_X_DIVISIONS, &divisions);
  divisions.minorGiven = 1;
  divisions.minorCount = 5;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_DIVISIONS, &divisions) != 1;
  const RGB16 grey = {0x6060, 0x6060, 0x6060};
  guide_set(graph, KX_OBJ_X_MINOR_GRID, KX_ALL, KX_ATTR_LINE_COLOR, &grey);
  const uint16_t legendOff = 0;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_LEGEND_FLAGS, &legendOff);
  const RangeValue percent = {1, {0, 0, 0}, 50.0, 100.0};
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &percent);
  sizes_axis_titles(graph, "Day of reading", "Level (% full)");
  failed |= guide_write(graph, "tank_level.png", 0);
  return failed | sizes_finish(graph, "tank_level", 0);
}
