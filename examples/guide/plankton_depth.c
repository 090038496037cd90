/* The carbon held by four groups of plankton from the sea's surface to 200 m at a shelf-edge station, as
 * stacked areas on their side, the surface at the top, at the sizes of a report, a poster and a screen.
 * Writes plankton_depth.png, and plankton_depth_1600x1200, _800x600 and _320x240 on each device, on a white
 * page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kGroups = 4, kDepths = 41 }; /* every 5 m from the surface to 200 m */

static const char* const kGroupNames[kGroups] = {
    "Diatoms (chains and single cells, >20 um)", "Dinoflagellates, thecate and naked forms",
    "Picocyanobacteria (Synechococcus group)", "Coccolithophores and other small flagellates"};

int main(void) {
  if (!guide_start()) return 1;
  /* Micrograms of carbon a litre: the diatoms' bloom in the chlorophyll maximum at 15 to 25 m, the
   * dinoflagellates nearer the surface, the picocyanobacteria spread deeper, and all of them thinning to a
   * few hundredths of a microgram below 150 m. */
  static double carbon[kGroups * kDepths];
  static const double kPeak[kGroups] = {52.0, 9.0, 6.5, 4.0}, kAt[kGroups] = {20.0, 8.0, 45.0, 30.0},
                      kSpread[kGroups] = {12.0, 14.0, 35.0, 25.0};
  char depths[kDepths][8];
  const char* depthNames[kDepths];
  for (int d = 0; d < kDepths; ++d) {
    snprintf(depths[d], sizeof depths[d], "%d", 5 * d);
    depthNames[d] = depths[d];
    for (int g = 0; g < kGroups; ++g) {
      const double z = 5.0 * d, bloom = kPeak[g] * exp(-pow((z - kAt[g]) / kSpread[g], 2.0));
      carbon[g * kDepths + d] = round((bloom + 0.04 * exp(-z / 120.0)) * 1000.0) / 1000.0;
    }
  }
  GraphPtr graph = guide_chart("Plankton carbon by depth, station S4 on the shelf edge, 18 May 2026", kGroups,
                               kDepths, carbon, kGroupNames, depthNames, KX_VARIANT_HORIZONTAL_AREA_STACKED);
  if (!graph) return 1;
  /* The flagellates' sample from 40 m was lost when its bottle leaked: an empty cell. */
  _SetGraphRowColData(graph, 3, 8, NULL);
  /* A scale to 60 micrograms a litre; the bloom's stack at 20 m, past it, is cut at the plot's edge. */
  const RangeValue scale = {1, {0, 0, 0}, 0.0, 60.0};
  const uint16_t clipped = 2;
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &scale) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &clipped) != 1;
  sizes_axis_titles(graph, "Depth (m)", "Carbon (micrograms a litre)");
  return failed | pages_finish(graph, "plankton_depth", 0);
}
