/* Every burst on a city's water mains over 2025 and 2026, 568 repairs, as the hours from the first report to
 * water back on against the day the burst was reported: markers alone on a scatter chart over day numbers
 * with an axis of dates, one series for the old cast-iron mains and one for the plastic mains laid since.
 * Cast iron bursts most in the cold snaps of January and February; the scale ends at 72 hours, and the few
 * repairs that took longer are pinned to its top. At the sizes of a report, a poster and a screen. Writes
 * main_burst_repairs.png, and main_burst_repairs_1600x1200, _800x600 and _320x240 on each device, on a white
 * page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kKinds = 2, kMostRepairs = 420, kDays = 730 };
static const char* const kKindNames[kKinds] = {"Cast-iron distribution mains laid before 1950",
                                               "Polyethylene mains laid since 1985"};

static unsigned next(unsigned* seed) {
  *seed = *seed * 1103515245u + 12345u;
  return *seed >> 8 & 0xFFFF;
}

/* The chance of a burst on a day: cast iron cracks as the ground freezes and thaws, so its bursts crowd into
 * the winter; plastic bursts far less often and about as much all year. */
static double burst_chance(int kind, int day) {
  const double winter = pow(0.5 + 0.5 * cos(2.0 * 3.14159265358979 * (day - 25) / 365.25), 3.0);
  return kind ? 0.22 + 0.04 * winter : 0.22 + 1.1 * winter;
}

int main(void) {
  if (!guide_start()) return 1;
  /* Two columns a repair: (day number of the report, hours to water back on); each series holds as many
   * repairs as it has, the rest of its row empty. */
  GraphPtr graph = guide_pushed_graph(kKinds, 2 * kMostRepairs);
  if (!graph) return 1;
  const double first = guide_day_number(2025, 1, 1);
  unsigned seed = 77u;
  int counts[kKinds] = {0, 0};
  for (int16_t k = 0; k < kKinds; ++k) {
    SetGraphSeriesLabel(graph, k, kKindNames[k]);
    for (int d = 0; d < kDays; ++d) {
      if (next(&seed) / 65536.0 >= burst_chance(k, d) || counts[k] == kMostRepairs) continue;
      /* Most repairs take a shift; a burst under a main road waits for traffic management. */
      const double u = (next(&seed) + 1) / 65537.0, hours = (k ? 3.5 : 5.0) * exp(1.3 * sqrt(-log(u)));
      const double reported = first + d + next(&seed) / 65536.0;
      SetGraphRowColData(graph, k, (int16_t)(2 * counts[k]), reported);
      SetGraphRowColData(graph, k, (int16_t)(2 * counts[k] + 1), round(hours * 10.0) / 10.0);
      ++counts[k];
    }
  }
  SetGraphTitle(graph, "Water main bursts, hours from report to supply restored, 2025 and 2026");
  CreateRisers(graph, kKinds);
  ChangeGraphType(graph, KX_VARIANT_XY_SCATTER);
  guide_look(graph, kKinds);
  int failed = 0;
  /* Markers alone, small enough that a winter's crowd of repairs still shows each one. */
  const SeriesWordValue markersAlone = {-11, 1};
  const int16_t markerSize = 160;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_DISPLAY_MODE, &markersAlone) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &markerSize) != 1;
  /* Hours from 0 to 72 by 12, a repair past 72 hours pinned on the top of the plot (mode 1). */
  const uint16_t pinned = 1;
  failed |= guide_scale(graph, KX_ATTR_Y1_RANGE, KX_ATTR_Y1_MAJOR_STEP, 0.0, 72.0, 12.0);
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &pinned) != 1;
  /* No range on the dates, so that the ticks fall on the first of a month. */
  failed |= guide_date_x_axis(graph, "MMM yyyy");
  sizes_axis_titles(graph, "Day the burst was reported", "Hours to supply restored");
  return failed | pages_finish(graph, "main_burst_repairs", 0);
}
