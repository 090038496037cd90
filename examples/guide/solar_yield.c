/* A rooftop array's mean output by month and hour of the day over 2025, in kilowatts, as a spectral map of
 * seven bands of 1 kW from 0 to 7, a row a month and a column an hour from 05:00 to 21:00, at the sizes of a
 * report. The inverter was down on 9 to 11 August, so August's 13:00 mean is missing, and a June noon's 7.4
 * kW of cloud-edge sunshine passes the array's rated 7 kW, the top of the range, and is left unpainted.
 * Writes solar_yield.png, and solar_yield_1600x1200, solar_yield_800x600 and solar_yield_320x240 on each
 * device. */
#include <math.h>

#include "sizes.h"

enum { kMonths = 12, kHours = 17, kBands = 7 };
/* From the dark blue of no output through yellow to the orange of full sun. */
static const RGB16 kBandColors[kBands] = {
    {0x2020, 0x3030, 0x5A5A}, {0x3B3B, 0x6E6E, 0xA5A5}, {0x5E5E, 0x9E9E, 0x6E6E}, {0xA8A8, 0xC8C8, 0x5A5A},
    {0xF2F2, 0xDCDC, 0x5050}, {0xF0F0, 0xA8A8, 0x3434}, {0xD0D0, 0x5858, 0x2020}};

/* The mean output: a day as long as the month's, its noon as high as the sun stands. */
static double output(int month, int hour) {
  const double season = cos((month - 5.5) * 3.14159 / 6.0); /* 1 in midsummer, -1 in midwinter */
  const double halfDay = 6.0 + 2.2 * season, noon = 13.3;
  const double t = (hour + 0.5 - noon) / halfDay;
  if (fabs(t) >= 1.0) return 0.0;
  return (4.2 + 2.4 * season) * cos(t * 3.14159 / 2.0);
}

int main(void) {
  if (!guide_start()) return 1;
  static double kw[kMonths * kHours];
  static char hourNames[kHours][6];
  static const char* hourLabels[kHours];
  for (int h = 0; h < kHours; ++h) {
    snprintf(hourNames[h], sizeof hourNames[h], "%02d", h + 5);
    hourLabels[h] = hourNames[h];
    for (int m = 0; m < kMonths; ++m) kw[m * kHours + h] = output(m, h + 5);
  }
  kw[5 * kHours + 8] = 7.4; /* June, 13:00 */
  GraphPtr graph = guide_chart("Rooftop solar array, mean output by month and hour, 2025 (kW)", kMonths,
                               kHours, kw, kGuideMonths, hourLabels, KX_VARIANT_SPECTRAL);
  if (!graph) return 1;
  int failed = guide_bands(graph, kBands, kBandColors, 0.0, 7.0) != 1;
  failed |= _SetGraphRowColData(graph, 7, 8, NULL) != 1; /* August, 13:00 */
  sizes_axis_titles(graph, "Hour starting", "Month");
  failed |= guide_write(graph, "solar_yield.png", 0);
  failed |= sizes_lay_out(graph, 1600, 1200, 0, 0) || sizes_export(graph, "solar_yield", 1600, 1200);
  return failed | sizes_finish(graph, "solar_yield", 0);
}
