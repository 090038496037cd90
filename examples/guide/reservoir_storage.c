/* Three years of month-end storage in five upland reservoirs, as a share of each one's capacity on an axis of
 * dates, at the three pages of pages.h on each device. A reservoir over its spillway stands above 100 %, one
 * drained for work on its dam falls near 0, and a month whose gauge board was not read is left out. Writes
 * reservoir_storage.png, and reservoir_storage_1600x1200, reservoir_storage_800x600 and
 * reservoir_storage_320x240 on each device, on the chart's page and a clear one. */
#include <math.h>

#include "pages.h"

enum { kReservoirs = 5, kMonths = 36 };

static const char* const kReservoirNames[kReservoirs] = {
    "Upper Aldermoor impounding reservoir", "Craigmoss and Blackburn Head (combined)",
    "Llanfair Dulas pumped storage lower lake", "Westwater Fell compensation reservoir",
    "Harrowdale supply reservoir no. 2"};
/* Each reservoir's mean share of capacity and its seasonal swing. */
static const double kMean[kReservoirs] = {0.78, 0.71, 0.55, 0.83, 0.66};
static const double kSwing[kReservoirs] = {0.16, 0.22, 0.08, 0.12, 0.25};

/* The day number of the last day of a month, counted from January 2023. */
static double month_end(int m) {
  const int year = 2023 + (m + 1) / 12, month = (m + 1) % 12 + 1;
  return guide_day_number(year, month, 1) - 1.0;
}

int main(void) {
  if (!guide_start()) return 1;
  /* A scatter chart, two columns a point: (day number, share of capacity). */
  static double points[kReservoirs * 2 * kMonths];
  unsigned seed = 20230131u;
  for (int r = 0; r < kReservoirs; ++r)
    for (int m = 0; m < kMonths; ++m) {
      seed = seed * 1103515245u + 12345u;
      const double noise = ((seed >> 8 & 0xFFFF) / 65536.0 - 0.5) * 0.08;
      const double share = kMean[r] + kSwing[r] * cos((m - 1) * 2.0 * 3.14159265 / 12.0) + noise;
      points[r * 2 * kMonths + 2 * m] = month_end(m);
      points[r * 2 * kMonths + 2 * m + 1] = round(share * 1000.0) / 1000.0;
    }
  /* Westwater Fell spilled after the storms of January 2024 and February 2025. */
  points[3 * 2 * kMonths + 2 * 12 + 1] = 1.062;
  points[3 * 2 * kMonths + 2 * 25 + 1] = 1.031;
  /* Harrowdale was drawn down for work on its dam's valve tower from August to October 2024. */
  points[4 * 2 * kMonths + 2 * 19 + 1] = 0.084;
  points[4 * 2 * kMonths + 2 * 20 + 1] = 0.004;
  points[4 * 2 * kMonths + 2 * 21 + 1] = 0.0007;
  GraphPtr graph =
      guide_chart("Reservoir storage at month end, 2023 to 2025 (share of capacity)", kReservoirs,
                  2 * kMonths, points, kReservoirNames, NULL, KX_VARIANT_XY_SCATTER);
  if (!graph) return 1;
  /* Gauge boards not read: Craigmoss in March 2024, Llanfair Dulas in November and December 2025. */
  _SetGraphRowColData(graph, 1, 2 * 14 + 1, NULL);
  _SetGraphRowColData(graph, 2, 2 * 34 + 1, NULL);
  _SetGraphRowColData(graph, 2, 2 * 35 + 1, NULL);
  /* Markers with a line behind them that breaks at a month not read, which the series line would bridge. */
  int failed = guide_broken_lines_with_markers(graph, kReservoirs, 180);
  /* A date record on the X axis makes it an axis of dates: over three years it steps by six months, its
   * ticks on the first of January and of July. */
  failed |= guide_date_x_axis(graph, "MMM yyyy");
  /* Shares from 0 to 100 % in whole percents; a spill above the top is drawn where it falls, cut at the
   * plot's edge. */
  const AdvFormatStruct wholePercents = guide_format(KX_FORMAT_PERCENT, 0);
  const RangeValue capacity = {1, {0, 0, 0}, 0.0, 1.0};
  const uint16_t clipped = 2;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT, &wholePercents) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &capacity) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &clipped) != 1;
  sizes_axis_titles(graph, "Month end", "Storage (share of capacity)");
  return failed | pages_finish(graph, "reservoir_storage", 0);
}
