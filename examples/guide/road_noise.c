/* Road noise at a kerbside monitor, the hourly equivalent level in dB(A) over one week in October, as a
 * spectral map of seven bands of 5 dB from 45 to 80, a row a day and a column an hour: quiet small hours, the
 * two rush hours on working days, a late Saturday and a quiet Sunday morning, and three hours on Wednesday
 * that the monitor missed, at the sizes of a report. Writes road_noise.png, and road_noise_800x600 and
 * road_noise_320x240 on each device. */
#include <math.h>

#include "sizes.h"

enum { kDays = 7, kHours = 24, kBands = 7 };
static const char* const kDayNames[kDays] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
/* From the quiet greens of night through yellow to the reds of a level that harms sleep and health. */
static const RGB16 kBandColors[kBands] = {
    {0x1A1A, 0x9898, 0x5050}, {0x9191, 0xCFCF, 0x6060}, {0xD9D9, 0xEFEF, 0x8B8B}, {0xFEFE, 0xE0E0, 0x8B8B},
    {0xFCFC, 0x8D8D, 0x5959}, {0xD7D7, 0x3030, 0x2727}, {0x7F7F, 0x0000, 0x2626}};

/* The hour's level: a night floor, a day level that traffic lifts, rush-hour peaks on working days. */
static double level(int day, int hour) {
  const int weekend = day >= 5;
  const double dayPart = 1.0 / (1.0 + exp(-(hour - (weekend ? 8.5 : 6.0)))) *
                         (1.0 / (1.0 + exp(hour - (day == 5 ? 23.5 : 21.5))));
  const double rush =
      weekend ? 0.0 : 6.5 * exp(-pow((hour - 8.0) / 1.2, 2)) + 5.0 * exp(-pow((hour - 17.5) / 1.5, 2));
  const double base = 47.0 + (weekend ? 14.0 : 19.0) * dayPart + rush + (day == 4 ? 1.5 : 0.0);
  return fmin(79.9, base + 0.8 * sin(day * 3.1 + hour * 1.7));
}

int main(void) {
  if (!guide_start()) return 1;
  static double levels[kDays * kHours];
  static char hourNames[kHours][4];
  static const char* hourLabels[kHours];
  for (int h = 0; h < kHours; ++h) {
    snprintf(hourNames[h], sizeof hourNames[h], "%02d", h);
    hourLabels[h] = hourNames[h];
    for (int d = 0; d < kDays; ++d) levels[d * kHours + h] = level(d, h);
  }
  GraphPtr graph = guide_chart("Road noise at the High Street monitor, week 41 (dB(A), hourly Leq)", kDays,
                               kHours, levels, kDayNames, hourLabels, KX_VARIANT_SPECTRAL);
  if (!graph) return 1;
  /* Seven rows give seven looks, one for each band. The monitor fell silent on Wednesday from 02:00 to
   * 05:00: its cells are empty and left unpainted. */
  int failed = guide_bands(graph, kBands, kBandColors, 45.0, 80.0) != 1;
  for (int16_t h = 2; h <= 4; ++h) failed |= _SetGraphRowColData(graph, 2, h, NULL) != 1;
  sizes_axis_titles(graph, "Hour starting", "Day");
  failed |= guide_write(graph, "road_noise.png", 0);
  return failed | sizes_finish(graph, "road_noise", 0);
}
