/* A fluxgate gradiometer survey of a hillfort's interior, 30 traverses 1 m apart by 40 readings 0.5 m apart,
 * 1,200 points, as a 3D XYZ surface seen from high above (preset view 5), as a site plan reads. Writes
 * hillfort_magnetometry.png and hillfort_magnetometry_WxH on each device, on the chart's page and on a clear
 * one, for the three pages of pages.h. */
#include <math.h>

#include "pages.h"

enum { kTraverses = 30, kReadings = 40 };

/* The gradient in nanotesla: a ring ditch, filled with burnt, magnetic soil, round a roundhouse's hearth, a
 * field drain's faint line across the grid, and an iron water pipe near the north edge whose readings run
 * far past the scale's top. */
static double gradient(double north, double east) {
  const double r = sqrt(pow(east - 9.5, 2) + pow(north - 13.0, 2));
  const double ditch = 7.5 * exp(-pow((r - 6.0) / 0.9, 2));
  const double hearth = 14.0 * exp(-(pow(east - 10.2, 2) + pow(north - 12.4, 2)) / 0.8);
  const double drain = 1.8 * exp(-pow((north - 0.45 * east - 2.0) / 0.6, 2));
  const double pipe = 55.0 * exp(-pow((north - 26.0) / 0.7, 2)) - 18.0 * exp(-pow((north - 27.6) / 0.7, 2));
  return 0.3 * sin(1.7 * east + 0.9 * north) + ditch + hearth + drain + pipe;
}

int main(void) {
  if (!guide_start()) return 1;
  double northAt[kTraverses], eastAt[kReadings];
  for (int r = 0; r < kTraverses; ++r) northAt[r] = r;     /* 0 to 29 m north of the grid's corner peg */
  for (int c = 0; c < kReadings; ++c) eastAt[c] = 0.5 * c; /* 0 to 19.5 m east of it */
  static double heights[kTraverses * kReadings];
  GraphPtr graph = guide_grid_surface("Gradiometer survey, grid 4 of Caer Drewyn hillfort, 14 March 2026",
                                      kTraverses, kReadings, northAt, eastAt, gradient, heights);
  if (!graph) return 1;
  /* A hawthorn stood on traverse 7 from 12 to 14 m east, where no reading could be taken. */
  for (int c = 24; c <= 28; ++c) _SetGraphRowColData(graph, 7, (int16_t)(3 * c + 2), NULL);
  /* The scale runs from -10 to 20 nT; the pipe's readings beyond it are pinned to its ends, so that the pipe
   * shows as a flat-topped ridge rather than a hole in the plan. */
  int failed = guide_pinned_heights(graph, -10.0, 20.0);
  failed |= guide_floor_ranges(graph, 0.0, 20.0, 0.0, 30.0);
  failed |= guide_floor_steps(graph, 5.0, 10.0);
  guide_grey_wall_lines(graph);
  /* Each traverse is shaded by its strongest reading, from the quiet soil's pale buff to the dark of the
   * burnt fill. */
  const RGB16 quiet = {0xE3E3, 0xD6D6, 0xB5B5}, burnt = {0x4A4A, 0x2A2A, 0x2020};
  guide_shade_rows(graph, kTraverses, kReadings, heights, quiet, burnt, 2.0, 20.0);
  guide_3d_titles(graph, "East of the corner peg (m)", "North of the corner peg (m)", "Gradient (nT)");
  const uint16_t noLegend = 0;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_LEGEND_FLAGS, &noLegend) != 1;
  const uint16_t fromHighAbove = 5;
  return failed | pages_finish_in_view(graph, "hillfort_magnetometry", 1, fromHighAbove);
}
