/* A river's hydrograph over the water year from October 2024: the daily mean flow as an area above the split
 * and the catchment's daily rainfall as an area hanging from it, on a split plot of absolute areas. Writes
 * river_ouse_hydrograph.png and river_ouse_hydrograph_WxH on each device, on the chart's page and on a clear
 * one, for the three pages of pages.h. */
#include <math.h>

#include "pages.h"

enum { kDays = 365 };

static const char* const kSeries[2] = {"River Ouse at Skelton, daily mean flow",
                                       "Catchment rainfall, daily total (mm)"};

int main(void) {
  if (!guide_start()) return 1;
  /* Rain falls in spells, heavier in winter; the flow is the rain routed through the catchment, a quick
   * storm response over a slow baseflow that drains away through the summer. */
  static double values[2 * kDays];
  double* flow = values;
  double* rain = values + kDays;
  unsigned seed = 20241001u;
  double store = 18.0, quick = 0.0;
  for (int d = 0; d < kDays; ++d) {
    seed = seed * 1103515245u + 12345u;
    const double u = (seed >> 8 & 0xFFFF) / 65536.0;
    seed = seed * 1103515245u + 12345u;
    const double v = (seed >> 8 & 0xFFFF) / 65536.0;
    const double winter = 0.5 + 0.5 * cos(2.0 * 3.14159265358979 * (d - 100) / 365.0);
    const double wetDay = u < 0.35 + 0.3 * winter;
    rain[d] = wetDay ? 0.2 + 22.0 * winter * v * v + 6.0 * v : 0.0;
    if (d == 127) rain[d] = 41.6; /* a storm of early February */
    quick = 0.55 * quick + 1.9 * rain[d] * (0.4 + 0.6 * winter);
    store = 0.985 * store + 0.07 * rain[d] * winter;
    flow[d] = 0.9 + store + quick;
  }
  GraphPtr graph = guide_table("River Ouse hydrograph, water year 2024-25", 2, kDays, values, kSeries, NULL);
  if (!graph) return 1;
  guide_name_month_firsts(graph, guide_day_number(2024, 10, 1), kDays);
  /* The gauge was flooded out for three days after the February storm: no flow is recorded for them. */
  for (int16_t d = 129; d <= 131; ++d) _SetGraphRowColData(graph, 0, d, NULL);
  ChangeGraphType(graph, KX_VARIANT_VERTICAL_AREA_BIPOLAR_ABSOLUTE);
  guide_look(graph, 2);
  guide_second_band(graph);
  /* The flow takes the upper two thirds; the rain hangs from the split on its own scale, Y2 left descending
   * as a new graph has it. The flow's scale ends at 100 m3/s, and the storm's peak passes it. */
  const int16_t split = 35;
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y_SPLIT_POSITION, &split) != 1;
  failed |= guide_scale(graph, KX_ATTR_Y1_RANGE, KX_ATTR_Y1_MAJOR_STEP, 0.0, 100.0, 25.0);
  failed |= guide_scale(graph, KX_ATTR_Y2_RANGE, KX_ATTR_Y2_MAJOR_STEP, 0.0, 60.0, 20.0);
  const uint16_t clipped = 2;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &clipped) != 1;
  failed |= guide_value_titles(graph, "Flow (m\xC2\xB3/s)", "Rain (mm)");
  return failed | pages_finish(graph, "river_ouse_hydrograph", 0);
}
