/* Chlorophyll a in an estuary on one survey day, sampled at eleven depths at 24 stations up the channel from
 * the harbour mouth, 264 points at uneven depths and distances, as a 3D XYZ surface seen from preset view 14,
 * at the sizes of a report, a poster and a screen. Writes estuary_chlorophyll.png, and
 * estuary_chlorophyll_1600x1200, _800x600 and _320x240 on each device, on a white page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kDepths = 11, kStations = 24 };

/* Micrograms a litre: a spring bloom in the warm, still water of the middle reach near the surface, which
 * peaks at some 52 ug/L past the axis's top of 40, thinning with depth as the light fails, and traces of
 * well under 1 ug/L in the turbid water near the bed and out at the mouth. */
static double chlorophyll(double depth, double upstream) {
  const double bloom = 51.0 * exp(-pow((upstream - 21.0) / 6.5, 2)) * exp(-depth / 2.2);
  const double river = 3.5 * (upstream / 48.0) * exp(-depth / 5.0);
  return 0.06 + bloom + river;
}

int main(void) {
  if (!guide_start()) return 1;
  static const double kDepthAt[kDepths] = {0.0, 0.5, 1.0, 2.0, 3.0, 4.0, 5.5, 7.0, 9.0, 11.0, 14.0};
  double upstreamAt[kStations];
  for (int c = 0; c < kStations; ++c)
    upstreamAt[c] = 0.08 * c * c + 0.2 * c; /* 0 to 46.9 km, closer seaward */
  static double heights[kDepths * kStations];
  GraphPtr graph = guide_grid_surface("Chlorophyll a in the Wendle estuary, survey of 14 April 2026", kDepths,
                                      kStations, kDepthAt, upstreamAt, chlorophyll, heights);
  if (!graph) return 1;
  /* The bottle of station 9 at 4 m came up broken: its height is an empty cell. */
  _SetGraphRowColData(graph, 5, 3 * 9 + 2, NULL);
  /* Heights past 40 ug/L are pinned to the top (mode 1) rather than left out as holes. */
  int failed = guide_pinned_heights(graph, 0.0, 40.0);
  /* The floor from the mouth to 50 km upstream and from the surface to 14 m down. */
  failed |= guide_floor_ranges(graph, 0.0, 50.0, 0.0, 14.0);
  /* Each depth's strip shaded by its mean over the stations, from the pale water of the deep rows to the
   * green of the bloom: its highest point alone would paint every row near the surface as the bloom. */
  const RGB16 clear = {0xDCDC, 0xE4E4, 0xC8C8}, bloom = {0x1E1E, 0x6E6E, 0x2A2A};
  guide_shade_rows_by_mean(graph, kDepths, kStations, heights, clear, bloom, 0.0, 12.0);
  guide_grey_wall_lines(graph);
  guide_3d_titles(graph, "Distance up the channel from the mouth (km)", "Depth below the surface (m)",
                  "Chlorophyll a (ug/L)");
  const uint16_t aLittleLower = 14;
  return failed | pages_finish_in_view(graph, "estuary_chlorophyll", 1, aLittleLower);
}
