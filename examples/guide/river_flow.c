/* The daily mean discharge of a mountain river over four years, 1,461 days on an axis of dates, at the sizes
 * of a report. Writes river_flow.png, and river_flow_800x600 and river_flow_320x240 on each device. */
#include <math.h>

#include "sizes.h"

enum { kDays = 1461 };

int main(void) {
  if (!guide_start()) return 1;
  /* Snowmelt lifts the flow from April to July; summer storms add short floods that drain within days. */
  static double points[2 * kDays];
  const double first = guide_day_number(2021, 1, 1);
  unsigned seed = 20210101u;
  double flood = 0.0;
  for (int d = 0; d < kDays; ++d) {
    seed = seed * 1103515245u + 12345u;
    const double chance = (seed >> 8 & 0xFFFF) / 65536.0;
    const double season = fmod(d, 365.25) / 365.25;
    flood *= 0.72;
    if (chance < 0.025 && season > 0.35 && season < 0.8) flood += 60.0 + 200.0 * chance / 0.025;
    const double melt = 85.0 * exp(-pow((season - 0.45) / 0.09, 2.0));
    points[2 * d] = first + d;
    points[2 * d + 1] = 11.0 + 4.0 * sin(6.2832 * season) + melt + flood;
  }
  static const char* const kSeries[] = {"Discharge at the lower gauge"};
  GraphPtr graph = guide_chart("Daily mean discharge, 2021 to 2024", 1, 2 * kDays, points, kSeries, NULL,
                               KX_VARIANT_XY_SCATTER);
  if (!graph) return 1;
  guide_series_lines(graph, 1);
  const SeriesWordValue lineAlone = {0, 2};
  guide_set(graph, KX_OBJ_BACKGROUND, 0, KX_ATTR_SERIES_DISPLAY_MODE, &lineAlone);
  const uint16_t thin = 40;
  guide_set(graph, KX_OBJ_SERIES_LINE, 0, KX_ATTR_LINE_WIDTH, &thin);
  /* Code 52 writes a date as its month and its year's last two digits, "Jul 22": over four years the ticks
   * fall on the first of January and of July. */
  const uint16_t monthAndYear = 52;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_LABEL_FORMAT_CODE, &monthAndYear);
  guide_x_grid(graph);
  const uint16_t legendOff = 0;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_LEGEND_FLAGS, &legendOff);
  SetGraphY1AxisTitle(graph, "Discharge (cubic metres a second)");
  const uint16_t shown = 1;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_TITLE_SHOWN, &shown);
  const uint16_t none = 0;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_TITLE_SHOWN, &none);
  const int failed = guide_write(graph, "river_flow.png", 0);
  return failed | sizes_finish(graph, "river_flow", 0);
}
