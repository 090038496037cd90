/* A month of a city grid's hourly load, 24 hours by 31 days, in seven bands of 100 MW as a spectral map whose
 * rows are named in up to 30 characters, the hour and its tariff, at the sizes of a report. Writes
 * hourly_load.png, and hourly_load_800x600 and hourly_load_320x240 on each device. */
#include <math.h>
#include <stdio.h>

#include "sizes.h"

enum { kHours = 24, kDays = 31 };

int main(void) {
  if (!guide_start()) return 1;
  /* A row an hour, named by its hour and its tariff: "07:00 to 08:00 (shoulder rate)". */
  static char names[kHours][40];
  static const char* rows[kHours];
  for (int h = 0; h < kHours; ++h) {
    const char* tariff = h < 7 || h >= 22    ? "off-peak rate"
                         : h >= 17 && h < 21 ? "evening peak"
                                             : "shoulder rate";
    snprintf(names[h], sizeof names[h], "%02d:00 to %02d:00 (%s)", h, (h + 1) % 24, tariff);
    rows[h] = names[h];
  }
  static char dayNames[kDays][4];
  static const char* days[kDays];
  for (int d = 0; d < kDays; ++d) {
    snprintf(dayNames[d], sizeof dayNames[d], "%d", d + 1);
    days[d] = dayNames[d];
  }
  /* The load in MW in January 2026, which began on a Thursday: a morning and an evening peak on working
   * days, lower and later at weekends, and a cold spell from the 19th to the 23rd. */
  static double loads[kHours * kDays];
  for (int d = 0; d < kDays; ++d) {
    const int weekend = (d + 3) % 7 >= 5;
    const double cold = d >= 18 && d <= 22 ? 120.0 : 0.0;
    for (int h = 0; h < kHours; ++h) {
      const double morning = exp(-pow((h - (weekend ? 10.0 : 8.0)) / 2.0, 2.0));
      const double evening = exp(-pow((h - 18.5) / 2.2, 2.0));
      const double load = 380.0 + cold + (weekend ? 160.0 : 300.0) * morning + 420.0 * evening;
      loads[h * kDays + d] = round(load);
    }
  }
  GraphPtr graph =
      guide_chart("Hourly load, January 2026 (MW)", kHours, kDays, loads, rows, days, KX_VARIANT_SPECTRAL);
  if (!graph) return 1;
  /* Seven bands of 100 MW from 300 to 1,000, each in a colour of its own from pale to deep. */
  static const RGB16 kBands[7] = {
      {0xF1F1, 0xEEEE, 0xF6F6}, {0xD0D0, 0xD1D1, 0xE6E6}, {0xA6A6, 0xBDBD, 0xDBDB}, {0x7474, 0xA9A9, 0xCFCF},
      {0x3636, 0x9090, 0xC0C0}, {0x0505, 0x7070, 0xB0B0}, {0x0303, 0x4E4E, 0x7B7B}};
  int failed = guide_bands(graph, 7, kBands, 300.0, 1000.0) != 1;
  sizes_axis_titles(graph, "Day of the month", "");
  const uint16_t none = 0;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_TITLE_SHOWN, &none);
  failed |= guide_write(graph, "hourly_load.png", 0);
  return failed | sizes_finish(graph, "hourly_load", 0);
}
