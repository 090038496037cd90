/* Mean discharge against catchment area for 48 gauged rivers of three regions, both on logarithmic axes, each
 * river a bubble sized by its suspended sediment load on a logarithmic size scale, so that a load ten times
 * another widens its bubble by one step, at the sizes of a report, a poster and a screen. Writes
 * river_sediment.png, and river_sediment_1600x1200, _800x600 and _320x240 on each device, on a white page and
 * on a clear one. */
#include <math.h>

#include "pages.h"

enum { kRegions = 3, kRivers = 16 };
static const char* const kRegionNames[kRegions] = {"Rivers of the wet western uplands (gauged)",
                                                   "Rivers of the dry interior plateau (gauged)",
                                                   "Glacier-fed rivers of the northern ranges"};
/* Runoff (discharge per km2 of catchment, m3/s) and erosion (tonnes a year per km2 at 1 km2) of each region.
 */
static const double kRunoff[kRegions] = {0.031, 0.0019, 0.024};
static const double kErosion[kRegions] = {95.0, 310.0, 1450.0};

int main(void) {
  if (!guide_start()) return 1;
  /* A bubble is three columns, (x, y, size): the catchment in km2, the mean discharge in m3/s and the
   * suspended sediment in tonnes a year. */
  GraphPtr graph = guide_pushed_graph(kRegions, 3 * kRivers);
  if (!graph) return 1;
  unsigned seed = 4711u;
  for (int16_t s = 0; s < kRegions; ++s) {
    SetGraphSeriesLabel(graph, s, kRegionNames[s]);
    for (int i = 0; i < kRivers; ++i) {
      seed = seed * 1103515245u + 12345u;
      const double scatter = ((seed >> 8 & 0xFFFF) / 65536.0 - 0.5);
      const double area = pow(10.0, 1.2 + 4.4 * (i + 0.5 + 0.6 * scatter) / kRivers);
      const double discharge = kRunoff[s] * pow(area, 0.96) * (1.0 + 0.5 * scatter);
      const double sediment = kErosion[s] * pow(area, 0.82) * (1.0 - 0.7 * scatter);
      SetGraphRowColData(graph, s, (int16_t)(3 * i), round(area * 10.0) / 10.0);
      SetGraphRowColData(
          graph, s, (int16_t)(3 * i + 1),
          discharge < 1.0 ? round(discharge * 1000.0) / 1000.0 : round(discharge * 10.0) / 10.0);
      SetGraphRowColData(graph, s, (int16_t)(3 * i + 2), round(sediment));
    }
  }
  /* The smallest glacier-fed river was gauged but its sediment never sampled: its size cell is empty. The
   * largest upland river carries 410 million tonnes, past the size scale's end of 100 million. */
  int failed = _SetGraphRowColData(graph, 2, 2, NULL) != 1;
  failed |= SetGraphRowColData(graph, 0, 3 * (kRivers - 1) + 2, 4.1e8) != 1;
  SetGraphTitle(graph, "Discharge and sediment load of gauged rivers");
  CreateRisers(graph, kRegions);
  ChangeGraphType(graph, KX_VARIANT_BUBBLE);
  guide_look(graph, kRegions);
  /* All three scales logarithmic: the bubble's width grows by one step a decade of load, from a fifth of the
   * marker size at 1,000 tonnes to the whole of it at 100 million. */
  const uint16_t logarithmic = 1, circle = 4;
  const RangeValue loads = {1, {0, 0, 0}, 1000.0, 1e8};
  const int16_t largest = 1100;
  const GuideSetting scales[] = {{KX_ATTR_X_LOGARITHMIC, &logarithmic},
                                 {KX_ATTR_Y1_LOGARITHMIC, &logarithmic},
                                 {KX_ATTR_AXIS3D_Z_LOGARITHMIC, &logarithmic},
                                 {KX_ATTR_Z_RANGE, &loads},
                                 {KX_ATTR_MARKER_SIZE, &largest}};
  failed |= guide_set_all(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, scales, GUIDE_COUNT(scales)) != 1;
  for (int16_t s = 0; s < kRegions; ++s)
    failed |= guide_set(graph, KX_OBJ_DATA_MARKER, s, KX_ATTR_SERIES_SHAPE, &circle) != 1;
  guide_x_grid(graph);
  sizes_axis_titles(graph, "Catchment area (km\xC2\xB2)",
                    "Mean discharge (m\xC2\xB3/s); bubble: sediment (t/yr)");
  return failed | pages_finish(graph, "river_sediment", 0);
}
