/* Temperature of stored winter wheat in a flat grain store, read by the probes of a 14 by 18 grid at 1.5 m
 * depth a week after the harvest, as a 3D XYZ surface: a hot spot is building under the north-east fill
 * point, where damp grain went in. Three probes failed and read nothing. Seen low from preset view 8, at the
 * sizes of a report. Writes grain_store_hotspot.png, and grain_store_hotspot_WxH on each device, on the
 * chart's page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kRows = 14, kColumns = 18 };

/* Metres from the store's south wall (rows) and west wall (columns); the probes are closer together by the
 * fill points. */
static const double kNorth[kRows] = {0.5, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 23.5, 24.5};
static const double kEast[kColumns] = {0.5, 3,  6,  9,  12, 15, 18, 21, 24,
                                       27,  30, 33, 35, 37, 39, 41, 43, 44.5};

/* 9 degrees C of cool grain, warmer by the walls, and a hot spot of 31 degrees at (21 m, 38 m). */
static double wheat_temperature(double north, double east) {
  const double dn = north - 21.0, de = east - 38.0;
  const double wall = 1.8 * (exp(-north / 2.5) + exp(-(24.5 - north) / 2.5) + exp(-east / 3.0));
  return 9.0 + wall + 22.0 * exp(-(dn * dn + de * de) / 30.0) + 0.4 * sin(east / 4.0);
}

int main(void) {
  if (!guide_start()) return 1;
  static double heights[kRows * kColumns];
  GraphPtr graph = guide_grid_surface("Store 2, winter wheat: grain temperature at 1.5 m depth", kRows,
                                      kColumns, kNorth, kEast, wheat_temperature, heights);
  if (!graph) return 1;
  /* Probes 4-7, 9-15 and 12-2 failed: their heights are empty cells. */
  _SetGraphRowColData(graph, 4, 3 * 7 + 2, NULL);
  _SetGraphRowColData(graph, 9, 3 * 15 + 2, NULL);
  _SetGraphRowColData(graph, 12, 3 * 2 + 2, NULL);

  /* Each strip shaded by its warmest probe, from a cool blue-grey to the red of grain that must be turned. */
  const RGB16 cool = {0xB8B8, 0xC8C8, 0xD8D8}, hot = {0xB0B0, 0x2020, 0x1818};
  guide_shade_rows(graph, kRows, kColumns, heights, cool, hot, 10.0, 30.0);
  int failed = guide_floor_ranges(graph, 0.0, 45.0, 0.0, 25.0);
  failed |= guide_floor_steps(graph, 15.0, 5.0);
  failed |= guide_pinned_heights(graph, 0.0, 35.0);
  guide_grey_wall_lines(graph);
  guide_3d_titles(graph, "Metres from the west wall", "Metres from the south wall", "Grain temperature (°C)");

  const uint16_t lowFromTheEnd = 8;
  return failed | pages_finish_in_view(graph, "grain_store_hotspot", 1, lowFromTheEnd);
}
