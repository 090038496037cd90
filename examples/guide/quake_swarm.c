/* Hypocentres of two earthquake swarms under a geothermal field in one month, located by the local network,
 * as a 3D scatter chart: each point stands at its easting and northing on the floor and its depth below the
 * surface, a line dropping from it to the floor, at the sizes of a report. Writes quake_swarm.png, and
 * quake_swarm_800x600 and quake_swarm_320x240 on each device. */
#include "sizes.h"

enum { kSwarms = 2, kMost = 36 };
static const char* const kSwarmNames[kSwarms] = {"Injection well swarm", "Fault swarm"};
static const int kCounts[kSwarms] = {36, 22};

/* The located points, three columns a point, (z, x, y): northing, easting and depth in kilometres, the
 * depth negative. The well swarm clusters tight and shallow about the well's open hole at 2.9 km; the fault
 * swarm runs along a plane dipping to the north-east, deeper. The scatter of each location is drawn from a
 * fixed sequence, so every run places the same points. */
static void locate(double* points) {
  unsigned seed = 20260901u;
  for (int s = 0; s < kSwarms; ++s)
    for (int i = 0; i < kCounts[s]; ++i) {
      double jitter[3];
      for (int k = 0; k < 3; ++k) {
        seed = seed * 1103515245u + 12345u;
        jitter[k] = (seed >> 8 & 0xFFFF) / 65536.0 - 0.5;
      }
      double* p = points + 3 * (s * kMost + i);
      const double along = i / (double)(kCounts[s] - 1);
      p[0] = s == 0 ? 4.2 + 0.9 * jitter[0] : 1.5 + 5.0 * along + 0.5 * jitter[0];
      p[1] = s == 0 ? 3.1 + 0.9 * jitter[1] : 6.0 + 2.0 * along + 0.5 * jitter[1];
      p[2] = s == 0 ? -(2.9 + 0.8 * jitter[2]) : -(5.5 + 3.5 * along + 0.6 * jitter[2]);
    }
}

int main(void) {
  if (!guide_start()) return 1;
  static double points[kSwarms * 3 * kMost];
  locate(points);
  /* The fault swarm has fewer points than the well's: its row ends in empty cells. */
  GraphPtr graph = guide_pushed_graph(kSwarms, 3 * kMost);
  if (!graph) return 1;
  for (int16_t s = 0; s < kSwarms; ++s) {
    SetGraphSeriesLabel(graph, s, kSwarmNames[s]);
    for (int16_t c = 0; c < 3 * kCounts[s]; ++c) SetGraphRowColData(graph, s, c, points[3 * s * kMost + c]);
  }
  SetGraphTitle(graph, "Earthquake hypocentres, September 2026");
  CreateRisers(graph, kSwarms);
  /* The variant sets data format 2, three columns an item. */
  ChangeGraphType(graph, KX_VARIANT_3D_XYZ_SCATTER);
  guide_look(graph, kSwarms);
  int failed = 0;
  const int16_t markerSize = 400;
  const uint16_t dropLines = 1, noLegendTitle = 0;
  const RGB16 grey = {0xAAAA, 0xAAAA, 0xAAAA};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &markerSize) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SCATTER3D_DROP_FLOOR, &dropLines) != 1;
  failed |= guide_set(graph, KX_OBJ_SCATTER3D_DROP_FLOOR, KX_ALL, KX_ATTR_LINE_COLOR, &grey) != 1;
  /* The survey box: 0 to 8 km each way on the floor, the surface down to 10 km. */
  const RangeValue east = {1, {0, 0, 0}, 0.0, 8.0}, north = {1, {0, 0, 0}, 0.0, 8.0};
  const RangeValue depth = {1, {0, 0, 0}, -10.0, 0.0};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &east) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Z_RANGE, &north) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &depth) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_LEGEND_TITLE_SHOWN, &noLegendTitle) != 1;
  guide_3d_titles(graph, "Easting (km)", "Northing (km)", "Depth (km)");
  failed |= guide_write(graph, "quake_swarm.png", 1);
  return failed | sizes_finish(graph, "quake_swarm", 1);
}
