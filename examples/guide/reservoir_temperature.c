/* The water temperature of a drinking-water reservoir through 2026, from a thermistor chain of 16 depths
 * (0.5 m to 30 m) read at noon every fortnight, 26 profiles, 416 points, as a 3D XYZ surface over depth and
 * day of the year seen in a narrow, tall cube from preset view 2: the mixed, cold water of winter, the
 * surface layer warming over a cold deep layer from May, the thermocline sinking through the autumn until the
 * lake turns over in November. The top sensor froze into the ice in January (0.3 degrees); the July
 * heatwave's 26.4 degrees at the surface passes the scale's top of 25 and is pinned there; the 14 m sensor
 * failed for two readings in August, empty cells. At the sizes of a report, a poster and a screen. Writes
 * reservoir_temperature.png, and reservoir_temperature_1600x1200, _800x600 and _320x240 on each device, on a
 * white page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kDepths = 16, kProfiles = 26 };

/* Degrees at a depth in metres on a day of the year: a surface layer that warms to 23 degrees over a deep
 * layer near 6, split by a thermocline that deepens from 4 m in June to 20 m by late October. */
static double temperature(double depth, double day) {
  const double season = 0.5 - 0.5 * cos(2.0 * 3.14159265358979 * (day - 20.0) / 365.0);
  const double surface = 3.5 + 19.5 * pow(season, 1.6);
  const double deep = 4.2 + 2.0 * season;
  const double thermocline = day < 130.0 ? 30.0 : 4.0 + 16.0 * (day - 130.0) / 170.0;
  const double stratified = day > 120.0 && day < 315.0 ? 1.0 : 0.0;
  const double mixed =
      surface -
      (surface - deep) * (stratified ? 1.0 / (1.0 + exp(-(depth - thermocline) / 1.6)) : depth / 90.0);
  return round(mixed * 10.0) / 10.0;
}

int main(void) {
  if (!guide_start()) return 1;
  double depthAt[kDepths], dayAt[kProfiles];
  static const double kDepthsM[kDepths] = {0.5, 1, 2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 21, 25, 30};
  for (int r = 0; r < kDepths; ++r) depthAt[r] = kDepthsM[r];
  for (int c = 0; c < kProfiles; ++c) dayAt[c] = 7.0 + 14.0 * c; /* 7 January to 23 December */
  static double heights[kDepths * kProfiles];
  GraphPtr graph = guide_grid_surface("Carrow Water reservoir: temperature by depth, 2026", kDepths,
                                      kProfiles, depthAt, dayAt, temperature, heights);
  if (!graph) return 1;
  int failed = 0;
  /* The top sensor in the ice on 7 January, and the heatwave of 15 July at the surface. */
  failed |= SetGraphRowColData(graph, 0, 3 * 0 + 2, 0.3) != 1;
  failed |= SetGraphRowColData(graph, 0, 3 * 14 + 2, 26.4) != 1;
  /* The 14 m sensor (row 10) failed on 29 July and 12 August: its heights are empty cells. */
  failed |= _SetGraphRowColData(graph, 10, 3 * 15 + 2, NULL) != 1;
  failed |= _SetGraphRowColData(graph, 10, 3 * 16 + 2, NULL) != 1;
  /* Degrees from 0 to 25, the heatwave pinned to the top; days over the year, depths to 30 m. */
  failed |= guide_pinned_heights(graph, 0.0, 25.0);
  failed |= guide_floor_ranges(graph, 0.0, 360.0, 0.0, 30.0);
  failed |= guide_floor_steps(graph, 60.0, 10.0);
  /* Each depth's strip shaded by its mean, from a cold blue to a warm red. */
  const RGB16 cold = {0x2B2B, 0x5C5C, 0x9E9E}, warm = {0xD7D7, 0x5A5A, 0x3C3C};
  guide_shade_rows_by_mean(graph, kDepths, kProfiles, heights, cold, warm, 6.0, 16.0);
  guide_grey_wall_lines(graph);
  guide_3d_titles(graph, "Day of 2026", "Depth (m)",
                  "Temperature (\xC2\xB0"
                  "C)");
  const uint16_t narrowAndTall = 2;
  return failed | pages_finish_in_view(graph, "reservoir_temperature", 1, narrowAndTall);
}
