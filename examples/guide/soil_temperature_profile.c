/* Soil temperature under a grass plot at an agricultural weather station over 2026, logged daily at 16
 * depths from 2 cm to 3 m and shown weekly, 52 weeks by 16 depths, as a 3D XYZ surface seen low along the
 * depths from preset view 7, the weeks along its foot: the summer's warmth sinks into the ground and arrives
 * late and damped at depth. At the sizes of a report, a poster and a screen. Writes
 * soil_temperature_profile.png, and soil_temperature_profile_1600x1200, _800x600 and _320x240 on each device,
 * on a white page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kDepths = 16, kWeeks = 52 };

/* Temperature in degrees C at a depth in metres in a week of the year: the annual wave at the surface, 9.8
 * degrees mean and 8.6 either side, damped and delayed with depth by a damping depth of 2.1 m. */
static double soil_temperature(double week, double depth) {
  const double damping = 2.1, phase = 2.0 * 3.14159265358979 * (week - 29.0) / 52.0;
  return 9.8 + 8.6 * exp(-depth / damping) * cos(phase - depth / damping);
}

int main(void) {
  if (!guide_start()) return 1;
  static const double kDepthAt[kDepths] = {0.02, 0.05, 0.10, 0.20, 0.30, 0.50, 0.75, 1.00,
                                           1.25, 1.50, 1.75, 2.00, 2.25, 2.50, 2.75, 3.00};
  double weekAt[kWeeks];
  for (int w = 0; w < kWeeks; ++w) weekAt[w] = w + 1.0;
  static double heights[kDepths * kWeeks];
  GraphPtr graph =
      guide_grid_surface("Soil temperature under grass at Harrowfield Agricultural Station, 2026", kWeeks,
                         kDepths, weekAt, kDepthAt, soil_temperature, heights);
  if (!graph) return 1;
  /* The 1.25 m probe (column 8) failed in weeks 31 to 34: its heights are empty cells. */
  for (int16_t w = 30; w < 34; ++w) _SetGraphRowColData(graph, w, 3 * 8 + 2, NULL);
  int failed = guide_pinned_heights(graph, 0.0, 20.0);
  failed |= guide_floor_ranges(graph, 0.0, 3.0, 0.0, 52.0);
  failed |= guide_floor_steps(graph, 0.5, 13.0);
  const RGB16 cold = {0x4A4A, 0x7E7E, 0xB8B8}, warm = {0xD8D8, 0x5C5C, 0x3434};
  guide_shade_rows_by_mean(graph, kWeeks, kDepths, heights, cold, warm, 3.0, 17.0);
  guide_grey_wall_lines(graph);
  guide_3d_titles(graph, "Depth (m)", "Week of 2026",
                  "Temperature (\xC2\xB0"
                  "C)");
  const uint16_t lowAlongTheDepths = 7;
  return failed | pages_finish_in_view(graph, "soil_temperature_profile", 1, lowAlongTheDepths);
}
