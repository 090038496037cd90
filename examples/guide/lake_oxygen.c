/* Dissolved oxygen in a deep lake, from the surface to 30 m, sampled every week from April to November 2025,
 * as a spectral map of seven bands of 2 mg/L, a row a depth and a column a week, at the sizes of a report.
 * Once the lake stratifies in May its deep water loses oxygen until the autumn turnover mixes it again; the
 * boat stayed in on two stormy weeks, and the probe's deepest reading failed for three weeks in September.
 * Writes lake_oxygen.png, and lake_oxygen_1600x1200, lake_oxygen_800x600 and lake_oxygen_320x240 on each
 * device. */
#include <math.h>

#include "sizes.h"

enum { kDepths = 16, kWeeks = 34, kBands = 7 };

/* Oxygen in mg/L at `depth` metres in week `week` (0 the week of 7 April): near saturation in the mixed
 * spring water, then a surface layer kept at 9 to 10 by the plants and the wind over a thermocline that
 * sinks from 6 m to 14 m, and beneath it a hypolimnion that the decaying plankton drain towards nothing. */
static double oxygen(int depth, int week) {
  const double stratified = week < 6 ? 0.0 : week < 28 ? 1.0 : 1.0 - (week - 28) / 4.0;
  const double thermocline = 6.0 + 8.0 * (week - 6) / 22.0;
  const double below = 1.0 / (1.0 + exp(-(depth - thermocline) / 1.3));
  const double drained = 11.2 * fmin(1.0, (week - 6) / 16.0) * (0.55 + 0.45 * depth / 30.0);
  const double surface = 11.6 - 0.09 * week + 0.6 * sin(week * 1.7 + depth);
  const double mixed = fmax(0.05, surface - (stratified > 0 ? stratified * below * drained : 0.0));
  return floor(mixed * 100.0 + 0.5) / 100.0;
}

int main(void) {
  if (!guide_start()) return 1;
  static double values[kDepths * kWeeks];
  for (int d = 0; d < kDepths; ++d)
    for (int w = 0; w < kWeeks; ++w) values[d * kWeeks + w] = oxygen(2 * d, w);
  GraphPtr graph = guide_chart("Dissolved oxygen by depth, weekly, 2025 (mg/L)", kDepths, kWeeks, values,
                               NULL, NULL, KX_VARIANT_SPECTRAL);
  if (!graph) return 1;
  for (int16_t d = 0; d < kDepths; ++d) {
    char name[8];
    snprintf(name, sizeof name, "%d m", 2 * d);
    SetGraphSeriesLabel(graph, d, name);
  }
  /* Each column is named by the Monday of its week, from 7 April. */
  const AdvFormatStruct dayAndMonth = guide_date_format("d MMM");
  const double first = guide_day_number(2025, 4, 7);
  for (int16_t w = 0; w < kWeeks; ++w) {
    char name[KX_FORMAT_VALUE_SIZE];
    FormatDate(first + 7 * w, name, &dayAndMonth, 1033);
    SetGraphGroupsLabel(graph, w, name);
  }
  /* Storms on the weeks of 9 June and 20 October: no samples at any depth. */
  static const int16_t kStormWeeks[] = {9, 28};
  for (int i = 0; i < GUIDE_COUNT(kStormWeeks); ++i)
    for (int16_t d = 0; d < kDepths; ++d) _SetGraphRowColData(graph, d, kStormWeeks[i], NULL);
  for (int16_t w = 22; w <= 24; ++w) _SetGraphRowColData(graph, kDepths - 1, w, NULL);
  /* Seven bands of 2 mg/L from 0 to 14, deep purple where the water is without oxygen to blue where it
   * is rich in it; the scale is stepped at the bands' edges. */
  static const RGB16 kBandColors[kBands] = {
      {0x4A4A, 0x1414, 0x4C4C}, {0x9696, 0x2B2B, 0x5050}, {0xD6D6, 0x6060, 0x4D4D}, {0xF1F1, 0xB0B0, 0x6060},
      {0xE6E6, 0xE6E6, 0xA8A8}, {0x8F8F, 0xC5C5, 0xD6D6}, {0x2C2C, 0x7B7B, 0xB6B6}};
  int failed = guide_stepped_bands(graph, kBands, kBandColors, 0.0, 14.0, 2.0);
  sizes_axis_titles(graph, "Week of sampling", "Depth");
  failed |= guide_write(graph, "lake_oxygen.png", 0);
  failed |= sizes_lay_out(graph, 1600, 1200, 0, 0) || sizes_export(graph, "lake_oxygen", 1600, 1200);
  return failed | sizes_finish(graph, "lake_oxygen", 0);
}
