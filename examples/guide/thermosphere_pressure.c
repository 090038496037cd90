/* The air's pressure from the ground to 800 km, for a quiet and an active sun, as a scatter chart on its side
 * with the height up the left and the pressure along the bottom on a logarithmic axis of fourteen decades, at
 * the sizes of a report, a poster and a screen. Writes thermosphere_pressure.png, and
 * thermosphere_pressure_1600x1200, _800x600 and _320x240 on each device, on a white page and on a clear
 * one. */
#include <math.h>

#include "pages.h"

enum { kLevels = 81 }; /* every 10 km from the ground to 800 km */

/* The scale height in km: some 7 km in the lower air, then growing through the thermosphere towards the
 * height that its temperature sets, which an active sun raises. */
static double scale_height(double km, int active) {
  if (km < 80.0) return 7.0 + 0.01 * km;
  const double top = active ? 70.0 : 45.0, reach = active ? 150.0 : 120.0;
  return 8.0 + (top - 8.0) * (1.0 - exp(-(km - 80.0) / reach));
}

int main(void) {
  if (!guide_start()) return 1;
  /* Two series of (height, pressure) pairs: the height is x, up the left of the chart on its side. The
   * pressure falls by the scale height, summed over each km, from 1.01325 bar at the sea. */
  static double points[2 * 2 * kLevels];
  for (int active = 0; active < 2; ++active) {
    double bar = 1.01325;
    for (int k = 0; k < kLevels; ++k) {
      if (k > 0)
        for (int km = 10 * (k - 1); km < 10 * k; ++km) bar *= exp(-1.0 / scale_height(km + 0.5, active));
      double* point = points + 2 * (active * kLevels + k);
      point[0] = 10.0 * k;
      point[1] = bar;
    }
  }
  static const char* const kSuns[2] = {"Quiet sun, solar flux index 70 (2019 mean)",
                                       "Active sun, solar flux index 250 (October 2003)"};
  GraphPtr graph = guide_chart("Pressure of the upper atmosphere by height above the sea", 2, 2 * kLevels,
                               points, kSuns, NULL, KX_VARIANT_XY_SCATTER);
  if (!graph) return 1;
  /* The active sun's profile has no reading at 420 km, where the satellite's accelerometer was saturated: its
   * pressure is an empty cell. */
  _SetGraphRowColData(graph, 1, 2 * 42 + 1, NULL);
  const uint16_t sideways = 0, logarithmic = 1, clipped = 2, scientific = 17;
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_ORIENTATION, &sideways) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LOGARITHMIC, &logarithmic) != 1;
  /* The decades from 1e-13 to 10 bar: the quiet sun's last levels, below 1e-13, are cut at the plot's
   * edge. */
  const RangeValue pressures = {1, {0, 0, 0}, 1e-13, 10.0}, heights = {1, {0, 0, 0}, 0.0, 800.0};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &pressures) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &clipped) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE, &scientific) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &heights) != 1;
  guide_log_minor_lines(graph);
  guide_x_grid(graph);
  guide_series_lines(graph, 2);
  for (int16_t s = 0; s < 2; ++s) {
    const SeriesWordValue lineAlone = {s, 2};
    failed |= guide_set(graph, KX_OBJ_BACKGROUND, s, KX_ATTR_SERIES_DISPLAY_MODE, &lineAlone) != 1;
  }
  sizes_axis_titles(graph, "Height above the sea (km)", "Pressure (bar)");
  return failed | pages_finish(graph, "thermosphere_pressure", 0);
}
