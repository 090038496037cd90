/* The mean output of a 48 MW onshore wind farm by hour of the day in each month of 2026, as a 3D surface
 * with sides, a row a month and a column an hour: windy winter afternoons against calm summer nights, when
 * the farm makes under 1 MW. The height runs to 40 MW and the two stormiest January hours, past it, are
 * pinned there; April's hours from 02:00 to 05:00, whose records the control system's logger lost, are
 * empty cells. At the sizes of a report, a poster and a screen. Writes wind_farm_output.png, and
 * wind_farm_output_1600x1200, _800x600 and _320x240 on each device, on a white page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kMonths = 12, kHours = 24 };

int main(void) {
  if (!guide_start()) return 1;
  static const char* const kMonthNames[kMonths] = {"January",   "February", "March",    "April",
                                                   "May",       "June",     "July",     "August",
                                                   "September", "October",  "November", "December"};
  static const char* const kHourNames[kHours] = {"00:00", "01:00", "02:00", "03:00", "04:00", "05:00",
                                                 "06:00", "07:00", "08:00", "09:00", "10:00", "11:00",
                                                 "12:00", "13:00", "14:00", "15:00", "16:00", "17:00",
                                                 "18:00", "19:00", "20:00", "21:00", "22:00", "23:00"};
  static double megawatts[kMonths * kHours];
  unsigned seed = 20260101u;
  for (int m = 0; m < kMonths; ++m)
    for (int h = 0; h < kHours; ++h) {
      seed = seed * 1103515245u + 12345u;
      const double noise = ((seed >> 8 & 0xFFFF) / 65536.0 - 0.5) * 0.12;
      /* The season's wind, strongest in January; the day's, strongest at 15:00 and more so in summer. */
      const double season = 0.5 + 0.5 * cos((m + 0.3) * 3.14159265 / 6.0);
      const double day = 0.5 + 0.5 * cos((h - 15.0) * 3.14159265 / 12.0);
      const double wind = 0.06 + 0.62 * season + (0.12 + 0.2 * (1.0 - season)) * day;
      double output = 48.0 * pow(wind, 2.2) * (1.0 + noise);
      if (output > 48.0) output = 48.0;
      megawatts[m * kHours + h] = round(output * 100.0) / 100.0;
    }
  megawatts[0 * kHours + 14] = 43.6; /* the storm of 11 January lifts the month's afternoon means */
  megawatts[0 * kHours + 15] = 44.1;
  GraphPtr graph = guide_chart("Wind farm output by hour of day, 2026 (mean MW)", kMonths, kHours, megawatts,
                               kMonthNames, kHourNames, KX_VARIANT_3D_SURFACE_WITH_SIDES);
  if (!graph) return 1;
  int failed = 0;
  /* April's records from 02:00 to 05:00, lost to a fault of the control system's logger: no mean for them. */
  for (int16_t h = 2; h <= 5; ++h) failed |= _SetGraphRowColData(graph, 3, h, NULL) != 1;
  failed |= guide_pinned_heights(graph, 0.0, 40.0);
  /* The strip between months s - 1 and s in month s's colour, by its mean: pale for the calm summer, a deep
   * teal for the windy winter. */
  const RGB16 calm = {0xE0E0, 0xEEEE, 0xD8D8}, windy = {0x1C1C, 0x5C5C, 0x6666};
  guide_shade_rows_by_mean(graph, kMonths, kHours, megawatts, calm, windy, 2.0, 22.0);
  guide_grey_wall_lines(graph);
  guide_3d_titles(graph, "Month", "Hour of day", "Mean output (MW)");
  return failed | pages_finish(graph, "wind_farm_output", 1);
}
