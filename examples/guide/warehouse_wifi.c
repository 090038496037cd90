/* A site survey of a warehouse's Wi-Fi: the signal-to-noise ratio measured on 12 aisles at uneven distances
 * north by 16 points along each, 0 to 150 m east, as a 3D XYZ surface seen from preset view 4, from the
 * front in a strong perspective, so that the access points stand as steep peaks over the aisles. Each strip
 * is shaded by its row's mean. The height scale runs from 0 to 60 dB, the reading of 66 dB under the dock's
 * access point pinned at its top; a point behind a pallet stack was not measured and leaves a hole. Writes
 * warehouse_wifi.png and warehouse_wifi_WxH at 1600 x 1200, 800 x 600 and 320 x 240 on each device, on the
 * chart's page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kAisles = 12, kPoints = 16 };
/* Metres from the south-west corner: the aisles' northings and the points' eastings along them. */
static const double kNorthing[kAisles] = {0, 6, 14, 22, 30, 40, 48, 58, 66, 76, 86, 96};
static const double kEasting[kPoints] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150};

/* Decibels over the noise floor: each access point's signal falls off with the log of the distance, and the
 * racking takes more of it across the aisles than along them. */
static double snr(double north, double east) {
  static const double kAccess[3][3] = {{18, 25, 66}, {60, 80, 55}, {84, 135, 52}}; /* north, east, dB */
  double best = 0.0;
  for (int a = 0; a < 3; ++a) {
    const double dn = (north - kAccess[a][0]) * 1.6, de = east - kAccess[a][1];
    const double d = sqrt(dn * dn + de * de) + 1.0;
    const double db = kAccess[a][2] - 20.0 * log10(d);
    if (db > best) best = db;
  }
  return round(best * 10) / 10;
}

int main(void) {
  if (!guide_start()) return 1;
  double decibels[kAisles * kPoints];
  GraphPtr graph = guide_grid_surface("Wi-Fi signal-to-noise, Unit 7 distribution warehouse", kAisles,
                                      kPoints, kNorthing, kEasting, snr, decibels);
  if (!graph) return 1;
  /* Behind the pallet stack on aisle 8, 70 m east: not measured, its height an empty cell. */
  _SetGraphRowColData(graph, 8, 3 * 7 + 2, NULL);
  const RGB16 weak = {0xF1F1, 0xC4C4, 0x8F8F}, strong = {0x2A2A, 0x6E6E, 0x5353};
  guide_shade_rows_by_mean(graph, kAisles, kPoints, decibels, weak, strong, 15.0, 35.0);
  guide_3d_titles(graph, "East (m)", "North (m)", "SNR (dB)");
  int failed = guide_floor_ranges(graph, 0.0, 150.0, 0.0, 100.0);
  failed |= guide_floor_steps(graph, 30.0, 20.0);
  failed |= guide_pinned_heights(graph, 0.0, 60.0);
  guide_grey_wall_lines(graph);
  failed |= pages_finish_in_view(graph, "warehouse_wifi", 1, 4);
  return failed;
}
