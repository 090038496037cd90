/* The magnetic flux density around a pole-mounted distribution transformer and the buried cable that feeds
 * it, measured one metre above the ground on 26 lines by 34 points, the points closer together near the
 * transformer, as a 3D XYZ surface seen from above and turned to the right. The field near the transformer
 * passes the scale's end of 20 microtesla and is pinned there, and one point inside the fence was not
 * measured. At the sizes of a report, a poster and a screen. Writes transformer_field.png, and
 * transformer_field_1600x1200, _800x600 and _320x240 on each device, on a white page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kLines = 26, kPoints = 34 };

/* The flux density in microtesla at a point, in metres east and north of the survey's corner: the
 * transformer's field falling with the cube of the distance from it, the cable's with the distance from its
 * trench along 22 m north, and the background of the houses round about. */
static double field(double north, double east) {
  const double dx = east - 18.0, dz = north - 12.0, r = sqrt(dx * dx + dz * dz + 1.0);
  const double transformer = 900.0 / (r * r * r + 20.0);
  const double cable = 2.4 / (fabs(north - 22.0) + 0.6) * (east > 18.0 ? 1.0 : 0.35);
  const double value = 0.04 + transformer + cable + 0.02 * sin(0.9 * east + 1.3 * north);
  return round(value * 1000.0) / 1000.0;
}

int main(void) {
  if (!guide_start()) return 1;
  /* Lines every 2 m, every metre from 6 m to 18 m north; points every 2 m, every metre from 10 m to 26 m
   * east. */
  double northAt[kLines], eastAt[kPoints];
  for (int r = 0, n = 0; r < kLines; ++r) northAt[r] = n, n += n >= 6 && n < 18 ? 1 : 2;
  for (int c = 0, e = 0; c < kPoints; ++c) eastAt[c] = e, e += e >= 10 && e < 26 ? 1 : 2;
  static double heights[kLines * kPoints];
  GraphPtr graph = guide_grid_surface("Magnetic field 1 m above ground near transformer T-17 (\xC2\xB5T)",
                                      kLines, kPoints, northAt, eastAt, field, heights);
  if (!graph) return 1;
  /* Inside the transformer's fence, 13 m north and 17 m east: not measured. */
  int failed = _SetGraphRowColData(graph, 11, 3 * 14 + 2, NULL) != 1;
  failed |= guide_pinned_heights(graph, 0.0, 20.0);
  failed |= guide_floor_ranges(graph, 0.0, eastAt[kPoints - 1], 0.0, northAt[kLines - 1]);
  /* Each strip takes its row's colour: shade the rows by their mean, from a pale straw for the background to
   * a deep violet for the lines past the transformer, since one high point would colour a whole strip. */
  const RGB16 quiet = {0xF2F2, 0xE6E6, 0xB0B0}, strong = {0x4B4B, 0x2424, 0x7070};
  for (int r = 0; r < kLines; ++r) {
    double sum = 0.0;
    for (int c = 0; c < kPoints; ++c) sum += fmin(heights[r * kPoints + c], 20.0);
    const double t = (sum / kPoints - 0.2) / 3.0;
    guide_shade(graph, (int16_t)r, quiet, strong, t < 0.0 ? 0.0 : t > 1.0 ? 1.0 : t);
  }
  guide_grey_wall_lines(graph);
  guide_3d_titles(graph, "East of the survey corner (m)", "North of the survey corner (m)",
                  "Flux density (\xC2\xB5T)");
  const uint16_t turnedFromAbove = 6;
  return failed | pages_finish_in_view(graph, "transformer_field", 1, turnedFromAbove);
}
