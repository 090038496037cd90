/* Peat depth over a raised bog, probed on 14 transects at uneven northings by 18 probes at uneven eastings,
 * 0.2 to 8.6 m, as a 3D XYZ surface seen steeply from above (preset view 3), each strip shaded by the deepest
 * peat of its transect: a dome over the old lake basin, thinned along the drain cut in the 1960s. Two probes
 * struck stone and have no depth, which leaves a hole; the basin's deepest probes, past the rods' 8 m, stand
 * pinned at the top of the scale. Writes peat_bog_depth.png, and peat_bog_depth_WxH at 1600 x 1200, 800 x 600
 * and 320 x 240 on each device, on the chart's page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kTransects = 14, kProbes = 18 };
/* Metres from the survey's south-west peg. */
static const double kNorthing[kTransects] = {0,   45,  100, 150, 190, 240, 300,
                                             350, 400, 455, 500, 560, 610, 660};
static const double kEasting[kProbes] = {0,   30,  70,  110, 160, 200, 240, 290, 330,
                                         380, 420, 470, 520, 560, 610, 650, 700, 740};

/* Metres of peat down to the mineral floor, to the centimetre the rod is marked in. */
static double depth(double north, double east) {
  const double dome = exp(-(pow((north - 340) / 210.0, 2) + pow((east - 380) / 260.0, 2)));
  const double basin = exp(-(pow((north - 300) / 70.0, 2) + pow((east - 330) / 90.0, 2)));
  const double drain = exp(-pow((east - 0.55 * north - 420) / 35.0, 2));
  const double peat = 0.2 + 5.6 * dome + 2.9 * basin - 1.3 * drain * dome;
  return round((peat < 0.2 ? 0.2 : peat) * 100) / 100;
}

int main(void) {
  if (!guide_start()) return 1;
  double metres[kTransects * kProbes];
  GraphPtr graph = guide_grid_surface("Peat depth, Moss of Crannach, survey of May 2026", kTransects, kProbes,
                                      kNorthing, kEasting, depth, metres);
  if (!graph) return 1;
  /* Two probes that struck stone: no depth. */
  int failed = _SetGraphRowColData(graph, 9, 3 * 12 + 2, NULL) != 1;
  failed |= _SetGraphRowColData(graph, 10, 3 * 12 + 2, NULL) != 1;
  const RGB16 shallow = {0xD9D9, 0xC4C4, 0x9595}, deep = {0x4A4A, 0x2E2E, 0x1A1A};
  guide_shade_rows(graph, kTransects, kProbes, metres, shallow, deep, 1.0, 8.0);
  guide_3d_titles(graph, "Easting (m)", "Northing (m)", "Peat (m)");
  failed |= guide_floor_ranges(graph, 0.0, 750.0, 0.0, 675.0);
  failed |= guide_floor_steps(graph, 150.0, 135.0);
  failed |= guide_pinned_heights(graph, 0.0, 8.0);
  guide_grey_wall_lines(graph);
  const uint16_t steeplyFromAbove = 3;
  return failed | pages_finish_in_view(graph, "peat_bog_depth", 1, steeplyFromAbove);
}
