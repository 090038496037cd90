/* Two years of weekly bulk-tank samples from two dairy farms: the milk's bacterial count, in colony-forming
 * units per millilitre, on a logarithmic scale above the split of a line chart, and its temperature at
 * collection below it, over 104 weeks named by the first sample of each month. A mastitis outbreak at
 * Brookfield in March 2026 lifts its count past the scale's top of 1,000,000, where the line is cut at the
 * band's edge, and the weeks the tanker did not call are empty cells, where the lines break. Writes
 * bulk_milk_counts.png, and bulk_milk_counts_WxH at 1600 x 1200, 800 x 600 and 320 x 240 on each device, on
 * the chart's page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kSeries = 4, kWeeks = 104 };

static const char* const kNames[kSeries] = {
    "Hollowmead Farm bulk tank (Holstein herd)", "Brookfield Farm bulk tank (Jersey cross)",
    "Hollowmead Farm milk at collection", "Brookfield Farm milk at collection"};

int main(void) {
  if (!guide_start()) return 1;
  static double values[kSeries * kWeeks];
  const double first = guide_day_number(2025, 1, 6); /* the first Monday of 2025 */
  unsigned seed = 20250106u;
  for (int w = 0; w < kWeeks; ++w) {
    const double summer = 0.5 - 0.5 * cos((w - 4) * 6.283185307179586 / 52.18); /* warm weeks count higher */
    for (int farm = 0; farm < 2; ++farm) {
      seed = seed * 1103515245u + 12345u;
      const double chance = (seed >> 8 & 0xFFFF) / 65536.0;
      double count = (farm ? 9000.0 : 5500.0) * pow(10.0, 0.55 * summer + 0.45 * (chance - 0.5));
      if (farm == 1) count *= 1.0 + 900.0 * exp(-pow((w - 62) / 1.8, 2)); /* the outbreak, peaking past 1e6 */
      values[farm * kWeeks + w] = round(count / 100.0) * 100.0;
      const double celsius = (farm ? 4.1 : 3.6) + 1.4 * summer + 0.8 * (chance - 0.5);
      values[(2 + farm) * kWeeks + w] = round(celsius * 10.0) / 10.0;
    }
  }
  GraphPtr graph = guide_chart("Bulk-tank milk: bacterial count and temperature, 2025 to 2026", kSeries,
                               kWeeks, values, kNames, NULL, KX_VARIANT_VERTICAL_LINE_BIPOLAR_ABSOLUTE);
  if (!graph) return 1;
  int failed = 0;
  /* No collection at either farm in the two snowed-in weeks of February 2026, nor at Hollowmead while its
   * parlour was rebuilt in August 2025: counts and temperatures alike. */
  static const int kMissed[][2] = {{0, 30}, {0, 31}, {0, 32}, {0, 57}, {1, 57}, {0, 58}, {1, 58}};
  for (int i = 0; i < GUIDE_COUNT(kMissed); ++i) {
    const int16_t farm = (int16_t)kMissed[i][0], week = (int16_t)kMissed[i][1];
    failed |= _SetGraphRowColData(graph, farm, week, NULL) != 1;
    failed |= _SetGraphRowColData(graph, (int16_t)(farm + 2), week, NULL) != 1;
  }
  /* Each month's first sample names its week. */
  const AdvFormatStruct month = guide_date_format("MMM yy");
  char previous[KX_FORMAT_VALUE_SIZE] = "";
  for (int16_t w = 0; w < kWeeks; ++w) {
    char name[KX_FORMAT_VALUE_SIZE];
    failed |= FormatDate(first + 7 * w, name, &month, 1033) == 0;
    if (strcmp(name, previous) != 0) failed |= SetGraphGroupsLabel(graph, w, name) != 1;
    snprintf(previous, sizeof previous, "%s", name);
  }
  failed |= guide_lines_and_markers(graph, kSeries, 120);
  /* The counts above the split on five decades, with thousands separators; the temperatures below it, read
   * upward from 0 to 10 degrees. */
  const int16_t split = 40;
  const uint16_t logarithmic = 1, clipped = 2, thousands = 5, upward = 0;
  const RangeValue counts = {1, {0, 0, 0}, 1e3, 1e6};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y_SPLIT_POSITION, &split) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LOGARITHMIC, &logarithmic) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &counts) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &clipped) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE, &thousands) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_DESCENDING, &upward) != 1;
  failed |= guide_scale(graph, KX_ATTR_Y2_RANGE, KX_ATTR_Y2_MAJOR_STEP, 0.0, 10.0, 2.0);
  guide_second_band(graph);
  guide_log_minor_lines(graph);
  failed |= guide_value_titles(graph, "Bacteria (CFU/mL)", "Milk (deg C)");
  return failed | pages_finish(graph, "bulk_milk_counts", 0);
}
