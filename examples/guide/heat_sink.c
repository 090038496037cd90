/* The surface temperature of a power module's heat sink under full load, read by thermocouples on a grid of
 * 8 by 10 points, closer together over the two transistors, as a 3D XYZ surface, at the sizes of a report.
 * Writes heat_sink.png, and heat_sink_1600x1200, heat_sink_800x600 and heat_sink_320x240 on each device. */
#include <math.h>

#include "sizes.h"

enum { kRows = 8, kColumns = 10 };

/* Millimetres from the inlet edge, where the fan blows in (rows), and across the plate (columns). */
static const double kFromInlet[kRows] = {0, 15, 30, 40, 50, 60, 80, 100};
static const double kAcross[kColumns] = {0, 12, 24, 32, 40, 48, 56, 68, 80, 96};

/* Degrees Celsius: 38 at the cool inlet, two hot spots over the transistors at 45 and 70 mm across, hotter
 * downstream where the air has warmed, read to a tenth of a degree. */
static double temperature_at(double fromInlet, double across) {
  const double spot = (fromInlet - 50.0) / 18.0, left = (across - 32.0) / 11.0,
               right = (across - 60.0) / 11.0;
  const double hot = 34.0 * exp(-(spot * spot + left * left)) + 29.0 * exp(-(spot * spot + right * right));
  return round((38.0 + 0.12 * fromInlet + hot) * 10) / 10;
}

int main(void) {
  if (!guide_start()) return 1;
  static double heights[kRows * kColumns];
  GraphPtr graph = guide_grid_surface("Heat sink at 1.2 kW, thermocouple grid, test 7", kRows, kColumns,
                                      kFromInlet, kAcross, temperature_at, heights);
  if (!graph) return 1;
  /* Each strip takes the later row's colour, shaded by the row's hottest point from a cool blue to red. */
  const RGB16 cool = {0x4A4A, 0x7A7A, 0xB5B5}, hot = {0xD0D0, 0x3C3C, 0x2A2A};
  guide_shade_rows(graph, kRows, kColumns, heights, cool, hot, 45.0, 85.0);
  guide_3d_titles(graph, "Across the plate (mm)", "From the inlet edge (mm)", "Temperature (deg C)");
  /* The floor's scales span the whole plate, 100 mm each way. Their ends meet at the floor's front corner,
   * where neither labels its 100, since it would read as the other scale's. */
  const RangeValue degrees = {1, {0, 0, 0}, 30.0, 90.0}, plate = {1, {0, 0, 0}, 0.0, 100.0};
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &degrees) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &plate) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Z_RANGE, &plate) != 1;
  failed |= guide_write(graph, "heat_sink.png", 1);
  failed |= sizes_lay_out(graph, 1600, 1200, 1, 0) || sizes_export(graph, "heat_sink", 1600, 1200);
  return failed | sizes_finish(graph, "heat_sink", 1);
}
