/* The ozone partial pressure over a meridian from 80 degrees south to 80 degrees north, the October means of
 * the balloon sondes of 2026 at 17 latitudes and 25 heights from 8 to 38 km, as a 3D XYZ surface seen from
 * preset view 10: the tropical layer high and thin, the mid-latitude layers lower and thicker and the
 * Antarctic spring's hole near 18 km. The sonde of 50 degrees north burst at 33 km, so that its three highest
 * readings are empty cells. At the sizes of a report, a poster and a screen. Writes ozone_sondes.png, and
 * ozone_sondes_1600x1200, _800x600 and _320x240 on each device, on a white page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kLatitudes = 17, kHeights = 25 };

/* Ozone in millipascals at a latitude (degrees, south negative) and a height (km). */
static double ozone_at(double latitude, double height) {
  const double absolute = fabs(latitude);
  const double peakHeight = 26.0 - 0.11 * absolute, width = 4.5 + 0.05 * absolute;
  double peak = 11.0 + 0.06 * absolute;
  if (latitude < -55.0) peak *= 1.0 - 0.8 * exp(-pow((height - 18.0) / 4.0, 2.0)); /* the spring hole */
  const double pressure = peak * exp(-pow((height - peakHeight) / width, 2.0));
  return round(pressure * 100.0) / 100.0;
}

int main(void) {
  if (!guide_start()) return 1;
  double latitudes[kLatitudes], heights[kHeights], ozone[kLatitudes * kHeights];
  for (int r = 0; r < kLatitudes; ++r) latitudes[r] = -80.0 + 10.0 * r;
  for (int c = 0; c < kHeights; ++c) heights[c] = 8.0 + 1.25 * c;
  GraphPtr graph = guide_grid_surface("Ozone partial pressure by latitude and height, October 2026 (mPa)",
                                      kLatitudes, kHeights, latitudes, heights, ozone_at, ozone);
  if (!graph) return 1;
  int failed = 0;
  /* The sonde of 50 degrees north (row 13) burst at 33 km: its (z, x, y) items of 34.25 km and above are
   * emptied, each cell of the three. */
  for (int16_t c = 21; c < kHeights; ++c)
    for (int16_t k = 0; k < 3; ++k) failed |= _SetGraphRowColData(graph, 13, (int16_t)(3 * c + k), NULL) != 1;
  /* A strip between two latitudes takes the later row's colour: shade each by its mean, pale for little
   * ozone to a deep blue for the most, since every row's peak is much alike. */
  const RGB16 pale = {0xDDDD, 0xEEEE, 0xF6F6}, deep = {0x1A1A, 0x4C4C, 0x8C8C};
  guide_shade_rows_by_mean(graph, kLatitudes, kHeights, ozone, pale, deep, 2.5, 5.5);
  /* A given step counts from the range's start: ends on multiples of it put the ticks on 10, 15, ... km. */
  failed |= guide_floor_ranges(graph, 5.0, 40.0, -80.0, 80.0);
  failed |= guide_floor_steps(graph, 5.0, 20.0);
  guide_grey_wall_lines(graph);
  guide_3d_titles(graph, "Height (km)", "Latitude (degrees, south negative)", "Ozone (mPa)");
  const uint16_t turnedRight = 10;
  return failed | pages_finish_in_view(graph, "ozone_sondes", 1, turnedRight);
}
