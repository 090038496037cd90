/* Rut depth of the wheel paths of runway 09/27, measured by a laser profiler on 24 lines across the runway by
 * 60 points along its 2,950 m, 1,440 points, as a 3D XYZ surface seen from preset view 9, nearly edge on,
 * which shows a long strip as a profile along its length. The ruts deepen where aircraft touch down and
 * brake; a patch repaired in the summer is near 0, and the worst rut at the 27 end passes the axis's top of
 * 30 mm. Writes runway_rutting.png, and runway_rutting_1600x1200, _800x600 and _320x240 on each device, on a
 * white page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kLines = 24, kPoints = 60 };

/* Rut depth in mm: two wheel paths 6 m either side of the centre line, deepest in the touchdown zones at
 * each end, and a fresh patch between 1,400 and 1,600 m. */
static double rut(double across, double along) {
  const double paths = exp(-pow((fabs(across) - 6.0) / 1.8, 2));
  const double touchdown =
      9.0 * exp(-pow((along - 420.0) / 260.0, 2)) + 27.0 * exp(-pow((along - 2560.0) / 190.0, 2)) + 4.0;
  const double patch = along > 1400.0 && along < 1600.0 ? 0.05 : 1.0;
  return round((0.4 + paths * touchdown * patch + 0.6 * sin(across * 1.3 + along * 0.011)) * 10.0) / 10.0;
}

int main(void) {
  if (!guide_start()) return 1;
  double acrossAt[kLines], alongAt[kPoints];
  for (int r = 0; r < kLines; ++r) acrossAt[r] = -23.0 + 2.0 * r; /* -23 to 23 m from the centre line */
  for (int c = 0; c < kPoints; ++c) alongAt[c] = 50.0 * c;        /* 0 to 2,950 m from the 09 threshold */
  static double heights[kLines * kPoints];
  GraphPtr graph = guide_grid_surface("Rut depth of runway 09/27, profiler survey of 3 March 2026", kLines,
                                      kPoints, acrossAt, alongAt, rut, heights);
  if (!graph) return 1;
  /* The profiler lost line 3 for a few points over a lighting pit: those heights are empty cells. */
  int failed = 0;
  for (int c = 31; c < 34; ++c) failed |= _SetGraphRowColData(graph, 3, (int16_t)(3 * c + 2), NULL) != 1;
  failed |= guide_pinned_heights(graph, 0.0, 30.0);
  failed |= guide_floor_ranges(graph, 0.0, 2950.0, -23.0, 23.0);
  const RGB16 shallow = {0xDCDC, 0xDADA, 0xC8C8}, deep = {0x4C4C, 0x2A2A, 0x3A3A};
  guide_shade_rows(graph, kLines, kPoints, heights, shallow, deep, 2.0, 25.0);
  guide_grey_wall_lines(graph);
  guide_3d_titles(graph, "From the 09 threshold (m)", "From the centre line (m)", "Rut depth (mm)");
  const uint16_t edgeOn = 9;
  return failed | pages_finish_in_view(graph, "runway_rutting", 1, edgeOn);
}
