/* Iron in the gearbox oil of three turbines of an offshore wind farm, sampled every four to nine days through
 * 2025 and 2026, in mg/kg, as a scatter chart over an axis of dates. Wear metal builds up between oil
 * changes; turbine B07's planet bearing fails in the autumn of 2025, its iron climbing past the scale's 150
 * mg/kg until the gearbox is swapped, and the points past the top are cut at the plot's edge. Samples lost in
 * transit are empty cells, where the lines break. Writes turbine_gearbox_iron.png, and
 * turbine_gearbox_iron_1600x1200, _800x600 and _320x240 on each device, on a white page and on a clear one.
 */
#include <math.h>

#include "pages.h"

enum { kTurbines = 3, kSamples = 110 };
static const char* const kNames[kTurbines] = {"Turbine A03, north row, 6.0 MW geared",
                                              "Turbine B07, middle row, 6.0 MW geared",
                                              "Turbine C12, south row, 6.0 MW geared"};

int main(void) {
  if (!guide_start()) return 1;
  static double points[kTurbines * 2 * kSamples];
  const double first = guide_day_number(2025, 1, 3);
  unsigned seed = 20250103u;
  for (int t = 0; t < kTurbines; ++t) {
    double day = first + t, sinceChange = 40.0 * t;
    for (int i = 0; i < kSamples; ++i) {
      seed = seed * 1103515245u + 12345u;
      const double scatter = ((seed >> 8 & 0xFFFF) / 65536.0 - 0.5);
      double iron = 6.0 + 0.09 * sinceChange + 3.0 * scatter;
      if (t == 1 && day > guide_day_number(2025, 9, 1) && day < guide_day_number(2025, 12, 10))
        iron += 0.02 * pow(day - guide_day_number(2025, 9, 1), 2); /* the failing bearing */
      double* point = points + (t * kSamples + i) * 2;
      point[0] = day;
      point[1] = round(iron * 10) / 10;
      const double step = 4.0 + (seed >> 4 & 3) + (seed >> 12 & 1) * 2.0; /* 4 to 9 days */
      day += step;
      sinceChange += step;
      if (sinceChange > 360.0 || (t == 1 && fabs(day - guide_day_number(2025, 12, 12)) < 4.0))
        sinceChange = 0.0; /* an oil change, or B07's new gearbox */
    }
  }
  GraphPtr graph = guide_chart("Iron in gearbox oil, Outer Dowsing wind farm, 2025 to 2026", kTurbines,
                               2 * kSamples, points, kNames, NULL, KX_VARIANT_XY_SCATTER);
  if (!graph) return 1;
  /* Three of A03's samples and two of C12's were lost in transit. */
  int failed = 0;
  const int lost[][2] = {{0, 20}, {0, 21}, {0, 22}, {2, 70}, {2, 71}};
  for (size_t k = 0; k < sizeof lost / sizeof lost[0]; ++k)
    failed |= _SetGraphRowColData(graph, (int16_t)lost[k][0], (int16_t)(2 * lost[k][1] + 1), NULL) != 1;
  failed |= guide_broken_lines_with_markers(graph, kTurbines, 50);
  const uint16_t thin = 40;
  for (int16_t s = 0; s < kTurbines; ++s) guide_set(graph, KX_OBJ_SERIES_LINE, s, KX_ATTR_LINE_WIDTH, &thin);
  failed |= guide_date_x_axis(graph, "MMM yyyy");
  /* The date axis keeps no range of its own, so that its ticks fall on the first of a month. */
  const RangeValue iron = {1, {0, 0, 0}, 0.0, 150.0};
  const uint16_t clipped = 2;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &iron) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &clipped) != 1;
  guide_x_grid(graph);
  sizes_axis_titles(graph, "Day of sampling", "Iron (mg/kg)");
  return failed | pages_finish(graph, "turbine_gearbox_iron", 0);
}
