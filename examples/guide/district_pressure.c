/* Mains pressure at the critical point of sixteen district metered areas, the mean of each hour over a week
 * in July, as a spectral map of seven bands of 1 bar from 0 to 7, a row a district and a column an hour. The
 * evening peak draws the hilltop districts down; a burst on Thursday night empties one district to 0.4 bar,
 * a pressure transient on Saturday stands past the top band, and a logger that lost its signal leaves its
 * hours empty. Writes district_pressure.png, and district_pressure_1600x1200, district_pressure_800x600 and
 * district_pressure_320x240 on each device, on the chart's page and a clear one. */
#include <math.h>

#include "pages.h"

enum { kDistricts = 16, kDays = 7, kHours = kDays * 24, kBands = 7 };
static const char* const kDistrictNames[kDistricts] = {
    "Abbey Hill and Chantry Fields", "Barrowgate reservoir zone (high level)",
    "Castle Mead industrial estate", "Dunstan Road booster zone",
    "Eastfield and Kingsmoor",       "Fennick Lane pressure-reduced area",
    "Greyfriars town centre",        "Hallam Heights (pumped)",
    "Ivybridge Park and Riverside",  "Jubilee Estate north",
    "Kestrel Rise new development",  "Linwood Common and Old Quarry",
    "Marsh End (low level)",         "Northgate hospital and university campus",
    "Orchard Vale village",          "Priory Meadows retail park"};
/* Each district's night pressure at its critical point, in bar, and how far the evening peak draws it down.
 */
static const double kNight[kDistricts] = {4.6, 2.9, 5.4, 3.3, 4.9, 3.1, 5.1, 2.6,
                                          5.8, 4.2, 3.6, 3.9, 6.3, 4.4, 3.0, 5.5};
static const double kDraw[kDistricts] = {1.1, 1.5, 0.6, 1.3, 1.0, 0.5, 0.8, 1.4,
                                         0.9, 1.2, 1.6, 1.1, 0.7, 0.9, 1.2, 0.6};
static const char* const kDayNames[kDays] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
/* From the red of a district at risk of losing supply to the blues of a high pressure. */
static const RGB16 kBandColors[kBands] = {
    {0x8080, 0x1010, 0x1A1A}, {0xD6D6, 0x4848, 0x2E2E}, {0xF7F7, 0xA3A3, 0x5151}, {0xF4F4, 0xE6E6, 0x9A9A},
    {0xA8A8, 0xD6D6, 0xA0A0}, {0x5050, 0xA9A9, 0xC4C4}, {0x2121, 0x5C5C, 0x9999}};

int main(void) {
  if (!guide_start()) return 1;
  static double pressure[kDistricts * kHours];
  unsigned seed = 20260706u;
  for (int d = 0; d < kDistricts; ++d)
    for (int h = 0; h < kHours; ++h) {
      seed = seed * 1103515245u + 12345u;
      const double hour = h % 24, noise = ((seed >> 8 & 0xFFFF) / 65536.0 - 0.5) * 0.16;
      const double demand = 0.55 * exp(-pow((hour - 7.5) / 1.6, 2)) + exp(-pow((hour - 19.0) / 2.2, 2));
      pressure[d * kHours + h] = round((kNight[d] - kDraw[d] * demand + noise) * 100.0) / 100.0;
    }
  /* The burst on Hallam Heights' rising main, Thursday 22:00 to Friday 03:00. */
  static const double kBurst[6] = {1.2, 0.4, 0.41, 0.38, 0.9, 1.8};
  for (int h = 0; h < 6; ++h) pressure[7 * kHours + 3 * 24 + 22 + h] = kBurst[h];
  /* A pump trip at Marsh End on Saturday at 14:00 sent a transient through the district. */
  pressure[12 * kHours + 5 * 24 + 14] = 7.85;
  GraphPtr graph = guide_chart("Pressure at the critical point of each district, week of 6 July 2026 (bar)",
                               kDistricts, kHours, pressure, kDistrictNames, NULL, KX_VARIANT_SPECTRAL);
  if (!graph) return 1;
  /* Each day is named at its first hour alone, so the axis names the seven days over 168 columns. */
  for (int16_t day = 0; day < kDays; ++day) SetGraphGroupsLabel(graph, (int16_t)(day * 24), kDayNames[day]);
  /* Sixteen rows give the seven bands their looks. */
  int failed = guide_bands(graph, kBands, kBandColors, 0.0, 7.0) != 1;
  /* The Kestrel Rise logger lost its signal from Tuesday 09:00 to 17:00: those cells stay unpainted. */
  for (int16_t h = 24 + 9; h <= 24 + 17; ++h) failed |= _SetGraphRowColData(graph, 10, h, NULL) != 1;
  sizes_axis_titles(graph, "Hour of the week", "District metered area");
  return failed | pages_finish(graph, "district_pressure", 0);
}
