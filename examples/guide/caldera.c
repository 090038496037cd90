/* A volcano's cone and summit caldera from a terrain grid of 25 by 25 heights, 400 m apart, as a 3D XYZ
 * surface seen low from the side, at the sizes of a report. Writes caldera.png, and caldera_800x600 and
 * caldera_320x240 on each device. */
#include <math.h>

#include "sizes.h"

enum { kRows = 25, kColumns = 25 };

/* The height in metres at a point, in km east and north of the grid's south-west corner: a cone rising
 * from a plain at 350 m to a rim near 2,150 m, a caldera sunk 600 m into its summit, a valley cut into
 * the north-east flank and the small roughness of a survey. */
static double height_at(double east, double north, unsigned* seed) {
  const double dx = east - 5.2, dy = north - 4.6, r = sqrt(dx * dx + dy * dy);
  const double cone = 1850.0 * exp(-pow(r / 3.1, 1.6));
  const double caldera = 620.0 * exp(-pow(r / 0.9, 4.0));
  const double valley = 260.0 * exp(-pow((dx - dy) / 0.6, 2.0)) * (dx > 0.8 && dy > 0.8);
  *seed = *seed * 1103515245u + 12345u;
  const double rough = ((*seed >> 8 & 0xFF) / 256.0 - 0.5) * 24.0;
  return 350.0 + cone - caldera - valley + rough;
}

int main(void) {
  if (!guide_start()) return 1;
  static double heights[kRows * kColumns];
  double north[kRows], east[kColumns];
  unsigned seed = 1902u;
  for (int c = 0; c < kColumns; ++c) east[c] = 0.4 * c;
  for (int r = 0; r < kRows; ++r) {
    north[r] = 0.4 * r;
    for (int c = 0; c < kColumns; ++c) heights[r * kColumns + c] = height_at(east[c], north[r], &seed);
  }
  /* Each row of the grid is a series of 25 points, (z, x, y): km north, km east and the height. */
  GraphPtr graph =
      guide_xyz_surface("Terrain of the volcano (m above sea level)", kRows, kColumns, north, east, heights);
  if (!graph) return 1;
  /* Each strip between two rows takes the later row's colour: shade the rows from the green of the plain
   * to the brown of the summit by the highest point of each. */
  const RGB16 plain = {0x6E6E, 0x9999, 0x5050}, summit = {0x8C8C, 0x5A5A, 0x3C3C};
  guide_shade_rows(graph, kRows, kColumns, heights, plain, summit, 350.0, 2150.0);
  /* The floor's scales: the grid runs 9.6 km each way. */
  const RangeValue square = {1, {0, 0, 0}, 0.0, 9.6}, heightRange = {1, {0, 0, 0}, 0.0, 2400.0};
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &square);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Z_RANGE, &square);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &heightRange);
  /* The series title names the x scale, the points' second column; the groups title the z scale, their
   * first. */
  guide_3d_titles(graph, "East (km)", "North (km)", "Height (m)");
  /* The default view looks down from high above, where the cone shows as a low mound: preset view 11 looks
   * in low from the side. */
  const uint16_t lowFromTheSide = 11;
  const int failed = guide_write_in_view(graph, "caldera.png", 1, lowFromTheSide);
  return failed | sizes_finish_in_view(graph, "caldera", 1, lowFromTheSide);
}
