/* The free chlorine left in the water leaving ten service reservoirs, week by week over 2026, as a spectral
 * map of seven bands of 0.1 mg/l from 0.1 to 0.8, a row a reservoir and a column a week. Warm summer weeks
 * draw the residual down at the ends of the network; two sondes missed weeks, one reservoir fell below the
 * bands after a dosing pump failed and another ran past them while its dose was set by hand. Writes
 * reservoir_chlorine.png, and reservoir_chlorine_1600x1200, _800x600 and _320x240 on each device, on the
 * chart's page and a clear one. */
#include <math.h>

#include "pages.h"

enum { kReservoirs = 10, kWeeks = 52, kBands = 7 };

static const char* const kReservoirNames[kReservoirs] = {
    "Hollingworth Moor Service Reservoir", "Castle Hill Covered Reservoir No. 2",
    "Brindle Heath High Level Tank",       "Upper Thornsett Service Reservoir",
    "Marsden Clough Water Tower",          "Greenfield Road Break Pressure Tank",
    "Saddleworth Edge Service Reservoir",  "Low Bentham Covered Reservoir",
    "Whitworth Common Service Reservoir",  "Ashworth Valley Lower Storage Tank"};
/* From a pale yellow for water that has lost most of its chlorine to a deep teal for a full dose. */
static const RGB16 kBandColors[kBands] = {
    {0xFFFF, 0xF5F5, 0xC0C0}, {0xE3E3, 0xF1F1, 0xB4B4}, {0xBFBF, 0xE4E4, 0xB0B0}, {0x8C8C, 0xD0D0, 0xB0B0},
    {0x5656, 0xB4B4, 0xAAAA}, {0x2A2A, 0x8E8E, 0x9494}, {0x0E0E, 0x5E5E, 0x6E6E}};

int main(void) {
  if (!guide_start()) return 1;
  /* Milligrams a litre: each reservoir's own dose, less what a warm week and the distance from the works
   * take away. */
  static double residual[kReservoirs * kWeeks];
  unsigned seed = 2026u;
  for (int r = 0; r < kReservoirs; ++r)
    for (int w = 0; w < kWeeks; ++w) {
      seed = seed * 1103515245u + 12345u;
      const double noise = ((seed >> 8 & 0xFFFF) / 65535.0 - 0.5) * 0.09;
      const double summer = exp(-pow((w - 30) / 8.0, 2));
      const double value = 0.72 - 0.035 * r - (0.18 + 0.02 * r) * summer + noise;
      residual[r * kWeeks + w] = round(fmax(value, 0.11) * 1000.0) / 1000.0;
    }
  /* Brindle Heath's dosing pump failed in weeks 33 and 34: 0.04 and 0.02 mg/l, under the lowest band. */
  residual[2 * kWeeks + 32] = 0.04, residual[2 * kWeeks + 33] = 0.02;
  /* Low Bentham was dosed by hand in week 11: 1.36 mg/l, past the highest band. */
  residual[7 * kWeeks + 10] = 1.36;
  /* A cell past the bands would stand blank, as a missing week does: the map shows no values, so such a
   * reading is brought into the end band it lies beyond, the lowest for "under 0.2", the highest for "0.7
   * and over". */
  for (int i = 0; i < kReservoirs * kWeeks; ++i) residual[i] = fmin(fmax(residual[i], 0.1), 0.8);
  GraphPtr graph = guide_chart("Free chlorine leaving ten service reservoirs, mg/l, weekly in 2026",
                               kReservoirs, kWeeks, residual, kReservoirNames, NULL, KX_VARIANT_SPECTRAL);
  if (!graph) return 1;
  int failed = 0;
  /* Marsden Clough's sonde was away for calibration in weeks 14 to 17, and Whitworth's lost week 48. */
  for (int16_t w = 13; w < 17; ++w) failed |= _SetGraphRowColData(graph, 4, w, NULL) != 1;
  failed |= _SetGraphRowColData(graph, 8, 47, NULL) != 1;
  /* Each fourth week named by the day it starts on, from Monday 29 December 2025. */
  const AdvFormatStruct dayMonth = guide_date_format("d MMM");
  for (int16_t w = 0; w < kWeeks; w += 4) {
    char name[KX_FORMAT_VALUE_SIZE];
    failed |= FormatDate(guide_day_number(2025, 12, 29) + 7 * w, name, &dayMonth, 1033) == 0;
    failed |= SetGraphGroupsLabel(graph, w, name) != 1;
  }
  /* Seven bands, each its own colour, the scale stepped at their edges. */
  failed |= guide_stepped_bands(graph, kBands, kBandColors, 0.1, 0.8, 0.1);
  sizes_axis_titles(graph, "Week starting", "Service reservoir");
  return failed | pages_finish(graph, "reservoir_chlorine", 0);
}
