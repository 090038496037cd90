/* Ten years of monthly wholesale electricity prices, the base load's and the peak hours', as a scatter chart
 * over an axis of dates whose ticks read the year alone, at the sizes of a report. Writes power_prices.png,
 * and power_prices_800x600 and power_prices_320x240 on each device. */
#include <math.h>
#include <stdio.h>

#include "sizes.h"

enum { kMonths = 120 }; /* January 2015 to December 2024 */

/* The base load's monthly means in EUR/MWh from 2021 on, when gas prices drove them far from the seasons'
 * swing of the years before. */
static const double kLater[48] = {
    52.83,  48.42,  47.16,  53.67,  53.61,  74.06,  81.45,  82.71,  128.37, 139.50, 176.18, 221.06,
    167.87, 128.79, 252.01, 165.86, 177.45, 218.01, 315.04, 465.18, 357.13, 136.10, 176.31, 250.56,
    167.03, 140.41, 101.46, 99.79,  81.53,  94.62,  92.85,  90.23,  100.91, 88.04,  91.12,  81.38,
    76.54,  61.33,  64.85,  62.40,  67.29,  72.94,  67.68,  82.11,  78.26,  86.04,  111.45, 108.21};

int main(void) {
  if (!guide_start()) return 1;
  /* Each month is a point, (x, y): x the day number of its first day, y its mean price. Series 0 is the base
   * load, series 1 the peak hours, which cost about a fifth more. */
  static double points[2 * 2 * kMonths];
  for (int m = 0; m < kMonths; ++m) {
    const int year = 2015 + m / 12, month = 1 + m % 12;
    double base = 0.0;
    if (m < 60) /* 2015 to 2019: dearer in winter, and a slow rise */
      base = 31.5 + 0.09 * m + 6.2 * cos(6.283185307179586 * (month - 1) / 12.0) + ((m * 7) % 5 - 2) * 0.83;
    else if (m < 72) /* 2020: the spring of the lockdowns */
      base = 35.0 - 17.0 * exp(-pow((month - 4.5) / 1.6, 2.0)) + ((m * 3) % 5 - 2) * 0.71;
    else
      base = kLater[m - 72];
    const double day = guide_day_number(year, month, 1);
    points[2 * m] = points[2 * kMonths + 2 * m] = day;
    points[2 * m + 1] = floor(base * 100.0 + 0.5) / 100.0;
    points[2 * kMonths + 2 * m + 1] = floor(base * (1.18 + 0.01 * (m % 4)) * 100.0 + 0.5) / 100.0;
  }
  static const char* const kSeries[2] = {"Base load", "Peak hours"};
  GraphPtr graph = guide_chart("Day-ahead electricity price, monthly mean (EUR/MWh)", 2, 2 * kMonths, points,
                               kSeries, NULL, KX_VARIANT_XY_SCATTER);
  if (!graph) return 1;
  /* The exchange published no peak price for September 2019: an empty cell. */
  _SetGraphRowColData(graph, 1, (int16_t)(2 * 56 + 1), NULL);
  guide_x_grid(graph);
  /* Markers alone, with a line behind them that breaks at the missing month: the series' own line would
   * bridge it. */
  int failed = guide_broken_lines_with_markers(graph, 2, 120);
  /* A date record whose pattern writes the year alone: over ten years the ticks fall on the first of
   * January of every second year. */
  AdvFormatStruct year;
  InitAdvFormat(&year, 1033);
  year.category = KX_FORMAT_DATE;
  snprintf(year.datePattern, sizeof year.datePattern, "yyyy");
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_LABEL_FORMAT, &year) != 1;
  sizes_axis_titles(graph, "Month", "EUR per MWh");
  failed |= guide_write(graph, "power_prices.png", 0);
  return failed | sizes_finish(graph, "power_prices", 0);
}
