/* Hourly fine dust (PM2.5) at a city's measuring station over January, a row a day and a column an hour, in
 * seven bands of 10 micrograms a cubic metre, as a spectral map, at the sizes of a report. Writes
 * fine_dust.png, and fine_dust_800x600 and fine_dust_320x240 on each device, and the same with the row names
 * unwrapped as fine_dust_whole_800x600 and fine_dust_whole_320x240. */
#include <math.h>
#include <stdio.h>

#include "sizes.h"

enum { kDays = 31, kHours = 24, kBands = 7 };

/* The bands' colours, from clean air to very poor, each given one by one. */
static const RGB16 kBandColors[kBands] = {
    {0x5050, 0xA8A8, 0x6060}, {0xA5A5, 0xD2D2, 0x6969}, {0xF0F0, 0xE0E0, 0x5A5A}, {0xF2F2, 0xA9A9, 0x4747},
    {0xE0E0, 0x6868, 0x3E3E}, {0xB3B3, 0x3333, 0x4B4B}, {0x7A7A, 0x2B2B, 0x6A6A}};

int main(void) {
  if (!guide_start()) return 1;
  /* Each day's name, "Wed 1 Jan", by a date pattern, which names the weekday of a day number. */
  AdvFormatStruct dayFormat;
  InitAdvFormat(&dayFormat, 1033);
  dayFormat.category = KX_FORMAT_DATE;
  snprintf(dayFormat.datePattern, sizeof dayFormat.datePattern, "ddd d MMM");
  static char dayNames[kDays][KX_FORMAT_VALUE_SIZE];
  static const char* dayLabels[kDays];
  static char hourNames[kHours][4];
  static const char* hourLabels[kHours];
  for (int d = 0; d < kDays; ++d) {
    FormatDate(guide_day_number(2025, 1, d + 1), dayNames[d], &dayFormat, 1033);
    dayLabels[d] = dayNames[d];
  }
  for (int h = 0; h < kHours; ++h) {
    snprintf(hourNames[h], sizeof hourNames[h], "%02d", h);
    hourLabels[h] = hourNames[h];
  }
  /* Traffic peaks at 8 and 18 h on weekdays, wood stoves in the evening, and a week of still, cold air from
   * the 13th to the 19th that holds the dust near the ground. */
  static double dust[kDays * kHours];
  unsigned seed = 20250101u;
  for (int d = 0; d < kDays; ++d) {
    const int weekday = guide_weekday(guide_day_number(2025, 1, d + 1)),
              weekend = weekday == 0 || weekday == 6;
    const double inversion = d >= 12 && d <= 18 ? 2.9 - 0.3 * fabs(d - 15.5) : 1.0;
    for (int h = 0; h < kHours; ++h) {
      seed = seed * 1103515245u + 12345u;
      const double noise = 0.8 + 0.4 * (seed >> 8 & 0xFFFF) / 65536.0;
      const double traffic =
          weekend ? 0.0 : 9.0 * exp(-pow((h - 8) / 1.5, 2)) + 7.0 * exp(-pow((h - 18) / 2.0, 2));
      const double stoves = 8.0 * exp(-pow((h - 21) / 2.5, 2));
      dust[d * kHours + h] = (11.0 + traffic + stoves) * inversion * noise;
    }
  }
  GraphPtr graph = guide_table("Fine dust at the Central Station, January 2025 (\xC2\xB5g/m\xC2\xB3)", kDays,
                               kHours, dust, dayLabels, hourLabels);
  if (!graph) return 1;
  /* The analyser was serviced on the 22nd from 9 to 13 h: those hours have no value, and their cells stay
   * unpainted. */
  for (int16_t h = 9; h <= 13; ++h) _SetGraphRowColData(graph, 21, h, NULL);
  ChangeGraphType(graph, KX_VARIANT_SPECTRAL);
  guide_look(graph, kDays);
  /* Band k takes the colour of series k. The graph has a look for each of its 31 rows, more than the seven
   * bands need, so each band's colour is set on the series of its number. The range runs from 0 to 70; a
   * value beyond it is left unpainted, as an empty cell is, whatever the off-scale mode, so a host whose
   * top band means "60 and over" keeps its values below 70 itself (this month's highest is 68). */
  int failed = !guide_bands(graph, kBands, kBandColors, 0.0, 70.0);
  /* The groups title names the columns; the rows need none. */
  const uint16_t shown = 1;
  SetGraphGroupsTitle(graph, "Hour of the day");
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_TITLE_SHOWN, &shown);
  failed |= guide_write(graph, "fine_dust.png", 0);
  failed |= sizes_write(graph, "fine_dust", 0);
  /* The same map with each row's name whole on one line, the grid giving up the width the names take: their
   * wrapping, and that of the names beside a horizontal bar chart, is a setting of the process, which
   * outlasts the library's users, so a host that draws other charts afterwards sets it back. */
  const uint16_t off = 0, on = 1;
  ApplySDKGlobalSettings(0, KX_SETTING_SIDE_WRAP, &off);
  failed |= sizes_finish(graph, "fine_dust_whole", 0);
  ApplySDKGlobalSettings(0, KX_SETTING_SIDE_WRAP, &on);
  return failed;
}
