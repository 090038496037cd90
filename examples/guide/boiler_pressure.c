/* The steam pressure of three boilers of a district heating plant against their set point, in megapascals,
 * as bar gauges on their side, one a row, at the sizes of a report. Writes boiler_pressure.png, and
 * boiler_pressure_800x600 and boiler_pressure_320x240 on each device. */
#include "sizes.h"

int main(void) {
  if (!guide_start()) return 1;
  static const char* const kReadings[] = {"Pressure", "Set point"};
  /* A row a reading, a column a boiler: the pressures and the set point that they are held at. */
  static const double kMegapascals[2 * 3] = {0.42, 0.78, 0.935, 0.80, 0.80, 0.80};
  /* A bar gauge prints no group label, so the title says which gauge is which. */
  GraphPtr graph = guide_chart("Steam pressure (MPa), boilers 1 to 3 from the top", 2, 3, kMegapascals,
                               kReadings, NULL, KX_VARIANT_GAUGE);
  if (!graph) return 1;
  /* The gauge on its side has no variant: the orientation word turns the gauge type. */
  const uint16_t sideways = 0;
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_ORIENTATION, &sideways) != 1;
  /* The scale is the Y1 axis, from 0 to 1.2 MPa; the relief valves open at 1.0. */
  const RangeValue scale = {1, {0, 0, 0}, 0.0, 1.2};
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &scale);
  /* Bar gauges with three bands: blue to 0.6 MPa, green to the valves' 1.0, red beyond. */
  const double limits[3][2] = {{0.0, 0.6}, {0.6, 1.0}, {1.0, 1.2}};
  const RGB16 colors[3] = {{0x9E9E, 0xCACA, 0xE1E1}, {0x5E5E, 0x9E9E, 0x6E6E}, {0xD9D9, 0x3333, 0x2A2A}};
  failed |= guide_bar_gauges(graph, limits, colors);
  /* Each series after the first is a marker on the track, sized as a marker is, so that the set point does
   * not cover the pressure's bar; and one gauge a row, as the pies of a grid are counted. */
  const int16_t markers = 1, markerSize = 400, onePerRow = 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_GAUGE_MARKER_POINTERS, &markers) != 1;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &markerSize);
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_PIES_PER_ROW, &onePerRow) != 1;
  failed |= guide_write(graph, "boiler_pressure.png", 0);
  return failed | sizes_finish(graph, "boiler_pressure", 0);
}
