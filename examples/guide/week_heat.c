/* Hourly temperatures of a week in seven bands of 5 degrees, as a spectral map, at the sizes of a report.
 * Writes week_heat.png, and week_heat_800x600 and week_heat_320x240 on each device. */
#include <math.h>
#include <stdio.h>

#include "sizes.h"

/* The day's lows and highs in degrees Celsius of a week in July: a row a day, a column an hour. */
static const double kLows[7] = {16.2, 17.0, 18.4, 15.1, 13.8, 15.6, 17.9};
static const double kHighs[7] = {27.5, 29.8, 32.6, 26.1, 22.4, 25.0, 30.3};

int main(void) {
  if (!guide_start()) return 1;
  static const char* const kDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  static const char* const kHours[] = {"0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",
                                       "8",  "9",  "10", "11", "12", "13", "14", "15",
                                       "16", "17", "18", "19", "20", "21", "22", "23"};
  double temperatures[7 * 24];
  for (int d = 0; d < 7; ++d)
    for (int h = 0; h < 24; ++h) { /* lowest at 5 in the morning, highest at 3 in the afternoon */
      const double phase = cos((h - 15) * 3.14159265358979 / 10.0);
      const double share = h >= 5 && h <= 15 ? (1 - cos((h - 5) * 3.14159265358979 / 10.0)) / 2
                                             : (1 + phase) / 2 * (h > 15 ? 1 : 0.35);
      temperatures[d * 24 + h] = round((kLows[d] + share * (kHighs[d] - kLows[d])) * 10) / 10;
    }
  GraphPtr graph =
      guide_chart("Hourly temperature, week 28 (C)", 7, 24, temperatures, kDays, kHours, KX_VARIANT_SPECTRAL);
  if (!graph) return 1;
  /* Seven bands of 5 degrees from 0 to 35, from cool to hot: as many series looks as bands, here one a day.
   */
  const RGB16 cool = {0x3030, 0x6060, 0xC0C0}, hot = {0xD8D8, 0x2020, 0x2020};
  guide_ramp(graph, 7, 0.0, 35.0, cool, hot);
  const int failed = guide_write(graph, "week_heat.png", 0);
  return failed | sizes_finish(graph, "week_heat", 0);
}
