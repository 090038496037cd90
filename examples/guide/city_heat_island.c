/* A summer night's air temperature over a city, read at 2 a.m. by a network of street sensors on 16 lines
 * north to south at uneven spacing by 22 uneven points west to east, as a 3D XYZ surface seen from preset
 * view 15, each strip shaded by its row's mean. The old town stands warmest, the river and the park coolest;
 * a sensor in the foundry yard read 41.3 degrees, past the height range, and is pinned to its top; four
 * sensors sent nothing and leave holes. Writes city_heat_island.png, and city_heat_island_1600x1200,
 * city_heat_island_800x600 and city_heat_island_320x240 on each device, on the chart's page and a clear one.
 */
#include <math.h>

#include "pages.h"

enum { kRows = 16, kColumns = 22 };
/* South from the northern ring road (the rows' z) and east from the western ring road (the columns' x), in
 * kilometres: the sensors stand closer in the centre. */
static const double kSouth[kRows] = {0.0, 0.8, 1.5, 2.1, 2.6, 3.0, 3.4, 3.8,
                                     4.2, 4.6, 5.1, 5.7, 6.4, 7.2, 8.1, 9.0};
static const double kEast[kColumns] = {0.0, 0.9, 1.7, 2.4, 3.0, 3.5, 3.9, 4.3, 4.7,  5.1,  5.5,
                                       5.9, 6.3, 6.7, 7.1, 7.6, 8.2, 8.9, 9.6, 10.4, 11.2, 12.0};

/* The old town's dome of warm air, a cooler strip along the river, the park's hollow and the countryside's
 * 16 degrees at the edges. */
static double night_air(double south, double east) {
  const double town = 7.5 * exp(-(pow(south - 4.2, 2) / 4.5 + pow(east - 5.8, 2) / 7.0));
  const double river = -2.2 * exp(-pow(south - (2.0 + 0.45 * east), 2) / 0.35);
  const double park = -3.1 * exp(-(pow(south - 6.6, 2) + pow(east - 8.3, 2)) / 1.1);
  const double t = 16.2 + town + river + park + 0.25 * sin(3.1 * east + 1.7 * south);
  return floor(t * 10.0 + 0.5) / 10.0; /* the sensors report tenths of a degree */
}

int main(void) {
  if (!guide_start()) return 1;
  double air[kRows * kColumns];
  guide_grid(air, kRows, kColumns, kSouth, kEast, night_air);
  air[7 * kColumns + 15] = 41.3; /* the foundry yard's sensor, over its cooling tower's vent */
  GraphPtr graph = guide_xyz_surface("Air temperature at 2 a.m., 14 July 2026, city sensor network", kRows,
                                     kColumns, kSouth, kEast, air);
  if (!graph) return 1;
  /* Four sensors sent no reading: their heights, column 3c + 2 of their rows, are empty cells. */
  static const int kSilent[4][2] = {{2, 4}, {9, 11}, {9, 12}, {13, 19}};
  for (int i = 0; i < 4; ++i)
    _SetGraphRowColData(graph, (int16_t)kSilent[i][0], (int16_t)(3 * kSilent[i][1] + 2), NULL);
  const RGB16 cool = {0x3F3F, 0x7C7C, 0xB6B6}, warm = {0xD0D0, 0x4A4A, 0x2E2E};
  guide_shade_rows_by_mean(graph, kRows, kColumns, air, cool, warm, 16.0, 21.0);
  int failed = 0;
  /* The floor's scales from the network's corners, the height from 10 to 30 degrees with the foundry pinned
   * to its top. */
  const RangeValue east = {1, {0, 0, 0}, 0.0, 12.0}, south = {1, {0, 0, 0}, 0.0, 9.0},
                   height = {1, {0, 0, 0}, 10.0, 30.0};
  const uint16_t pinned = 1, legendOff = 0;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &east) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Z_RANGE, &south) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &height) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &pinned) != 1;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_LEGEND_FLAGS, &legendOff);
  guide_3d_titles(graph, "East of the western ring (km)", "South of the northern ring (km)",
                  "Air temperature (deg C)");
  const uint16_t groupsAcrossTheFront = 15;
  return failed | pages_finish_in_view(graph, "city_heat_island", 1, groupsAcrossTheFront);
}
