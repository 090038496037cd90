/* The cone of depression round a pumping well after 72 hours of its pumping test: the drawdown of the water
 * table, in metres below its level before the test, read at piezometers on 11 lines at uneven northings by 13
 * uneven eastings, closer together near the well, as a 3D XYZ surface. Two piezometers were lost to the site
 * works. At the sizes of a report. Writes well_drawdown.png, and well_drawdown_1600x1200,
 * well_drawdown_800x600 and well_drawdown_320x240 on each device. */
#include <math.h>

#include "sizes.h"

enum { kLines = 11, kPoints = 13 };

/* Metres north and east of the well, the rows from the back wall and the columns from the left wall. */
static const double kNorthings[kLines] = {-300, -200, -120, -70, -35, 0, 35, 70, 120, 200, 300};
static const double kEastings[kPoints] = {-400, -250, -150, -90, -50, -20, 0, 20, 50, 90, 150, 250, 400};

/* The steady drawdown round the well, Q / (2 pi T) = 0.9 m, reaching 650 m, a little deeper to the east,
 * where the aquifer thins. The point at the well is its observation tube in the gravel pack, which reads as
 * the aquifer 12 m out does. */
static double drawdown(double north, double east) {
  const double r = fmax(12.0, sqrt(north * north + east * east));
  return (r < 650.0 ? 0.9 * log(650.0 / r) : 0.0) * (1.0 + 0.00025 * east);
}

int main(void) {
  if (!guide_start()) return 1;
  static double heights[kLines * kPoints];
  GraphPtr graph = guide_grid_surface("Pumping test PW-3: water table after 72 hours", kLines, kPoints,
                                      kNorthings, kEastings, drawdown, heights);
  if (!graph) return 1;
  /* Piezometers P2-10 and P8-3 were lost: their heights are empty cells, which leave holes round them. */
  _SetGraphRowColData(graph, 2, 3 * 10 + 2, NULL);
  _SetGraphRowColData(graph, 8, 3 * 3 + 2, NULL);

  /* Each strip shaded by its deepest drawdown, from pale blue at the edges to deep blue by the well. */
  const RGB16 shallow = {0xC6C6, 0xDBDB, 0xEFEF}, deep = {0x0808, 0x3030, 0x6B6B};
  guide_shade_rows(graph, kLines, kPoints, heights, shallow, deep, 0.5, 4.5);
  /* Eastings 400 m and northings 300 m either side of the well. */
  int failed = guide_floor_ranges(graph, -400.0, 400.0, -300.0, 300.0);
  failed |= guide_floor_steps(graph, 200.0, 100.0);
  guide_grey_wall_lines(graph);
  guide_3d_titles(graph, "Easting from the well (m)", "Northing from the well (m)", "Drawdown (m)");

  const uint16_t fromAbove = 1;
  failed |= guide_write_in_view(graph, "well_drawdown.png", 1, fromAbove);
  failed |=
      sizes_lay_out(graph, 1600, 1200, 1, fromAbove) || sizes_export(graph, "well_drawdown", 1600, 1200);
  return failed | sizes_finish_in_view(graph, "well_drawdown", 1, fromAbove);
}
