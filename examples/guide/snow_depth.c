/* The snow's depth on a ski piste, measured by probe on a grid of 12 rows down the slope and 16 across it,
 * 25 m apart, as a 3D XYZ surface shaded by each row's deepest point, at the sizes of a report: a drift
 * under the ridge, thin snow over a rock band and the groomed middle. Writes snow_depth.png, and
 * snow_depth_1600x1200, snow_depth_800x600 and snow_depth_320x240 on each device. */
#include <math.h>

#include "sizes.h"

enum { kRows = 12, kColumns = 16 };

/* In centimetres, at `down` metres down the slope and `across` metres from its left edge. */
static double depth(double down, double across) {
  const double drift = 140.0 * exp(-pow((across - 300.0) / 80.0, 2)) * exp(-down / 90.0);
  const double rock = 70.0 * exp(-pow((down - 180.0) / 40.0, 2) - pow((across - 120.0) / 60.0, 2));
  return 95.0 + drift - rock - 0.08 * down + 6.0 * sin(across / 30.0 + down / 45.0);
}

int main(void) {
  if (!guide_start()) return 1;
  double rowsAt[kRows], columnsAt[kColumns];
  static double heights[kRows * kColumns];
  for (int r = 0; r < kRows; ++r) rowsAt[r] = 25.0 * r;
  for (int c = 0; c < kColumns; ++c) columnsAt[c] = 25.0 * c;
  GraphPtr graph = guide_grid_surface("Snow depth on the Nordhang piste, 14 January", kRows, kColumns, rowsAt,
                                      columnsAt, depth, heights);
  if (!graph) return 1;
  guide_3d_titles(graph, "Across the slope (m)", "Down the slope (m)", "Snow depth (cm)");
  const RGB16 thin = {0xC4C4, 0x9090, 0x5050}, deep = {0x3B3B, 0x6E6E, 0xA5A5};
  guide_shade_rows(graph, kRows, kColumns, heights, thin, deep, 80.0, 240.0);
  int failed = guide_write(graph, "snow_depth.png", 1);
  failed |= sizes_lay_out(graph, 1600, 1200, 1, 0) || sizes_export(graph, "snow_depth", 1600, 1200);
  return failed | sizes_finish(graph, "snow_depth", 1);
}
