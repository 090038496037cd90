/* Two years of daily overnight money-market rates, in percent a year, as steps over an axis of dates from
 * 1 January 2025 to 31 December 2026: three benchmark rates that move with their central banks' decisions,
 * with a day's own drift around each level. A rate is fixed on working days only, so weekends and bank
 * holidays are empty cells, which the steps bridge at the last fixing; the secured rate's quarter-end
 * squeezes pass the scale's top of 5 % and are cut there. Writes overnight_rates.png, and overnight_rates_WxH
 * at 1600 x 1200, 800 x 600 and 320 x 240 on each device, on the chart's page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kDays = 730, kSeries = 3 };

/* A rate's level from each policy decision on: days after 1 January 2025, and the level set that day. */
typedef struct {
  int day;
  double level;
} Decision;

static const Decision kSterling[] = {{0, 4.70},   {36, 4.45},  {127, 4.20}, {218, 3.95},
                                     {337, 3.70}, {400, 3.45}, {491, 3.20}, {610, 3.20}};
static const Decision kEuro[] = {{0, 2.91},   {35, 2.66},  {70, 2.41}, {112, 2.16},
                                 {161, 1.91}, {455, 1.66}, {700, 1.66}};
static const Decision kSecured[] = {{0, 4.31},   {260, 4.06}, {308, 3.81}, {350, 3.56},
                                    {435, 3.31}, {525, 3.06}, {700, 3.06}};

static double level(const Decision* decisions, int count, int day) {
  double at = decisions[0].level;
  for (int i = 0; i < count && decisions[i].day <= day; ++i) at = decisions[i].level;
  return at;
}

/* Closed days: Saturdays, Sundays and the bank holidays that all three markets keep (1 January, Good Friday,
 * Easter Monday, 25 and 26 December). */
static int closed(double dayNumber, int day) {
  const int weekday = guide_weekday(dayNumber);
  static const int kHolidays[] = {0, 107, 110, 358, 359, 365, 457, 460, 723, 724};
  if (weekday == 0 || weekday == 6) return 1;
  for (int i = 0; i < GUIDE_COUNT(kHolidays); ++i)
    if (kHolidays[i] == day) return 1;
  return 0;
}

int main(void) {
  if (!guide_start()) return 1;
  static double points[kSeries * 2 * kDays];
  const double first = guide_day_number(2025, 1, 1);
  for (int d = 0; d < kDays; ++d) {
    const int monthEnd = (int)fmod(d + 1.0, 30.4) < 2; /* the last working days of a month */
    const int quarterEnd = monthEnd && (d % 365) / 91 != ((d + 3) % 365) / 91;
    const double drift[3] = {0.01 * sin(d * 0.37), 0.012 * sin(d * 0.23 + 1.0),
                             0.03 * sin(d * 0.61) + (monthEnd ? 0.09 : 0.0) + (quarterEnd ? 1.5 : 0.0)};
    const double base[3] = {level(kSterling, GUIDE_COUNT(kSterling), d), level(kEuro, GUIDE_COUNT(kEuro), d),
                            level(kSecured, GUIDE_COUNT(kSecured), d)};
    for (int s = 0; s < kSeries; ++s) {
      double* point = points + (s * kDays + d) * 2;
      point[0] = first + d;
      point[1] = round((base[s] + drift[s]) * 1000) / 1000;
    }
  }
  static const char* const kNames[kSeries] = {"Sterling overnight index average",
                                              "Euro short-term rate (overnight)",
                                              "Secured overnight financing rate"};
  GraphPtr graph = guide_chart("Overnight benchmark rates, 2025 to 2026 (% a year)", kSeries, 2 * kDays,
                               points, kNames, NULL, KX_VARIANT_XY_SCATTER);
  if (!graph) return 1;
  int failed = 0;
  for (int d = 0; d < kDays; ++d)
    if (closed(first + d, d))
      for (int16_t s = 0; s < kSeries; ++s)
        failed |= _SetGraphRowColData(graph, s, (int16_t)(2 * d + 1), NULL) != 1;
  /* Steps that hold each rate over the closed days, with no marker on them. */
  guide_series_lines(graph, kSeries);
  const uint16_t on = 1, noMarker = 0;
  for (int16_t s = 0; s < kSeries; ++s) {
    const SeriesWordValue markersAlone = {s, 1};
    failed |= guide_set(graph, KX_OBJ_BACKGROUND, s, KX_ATTR_SERIES_DISPLAY_MODE, &markersAlone) != 1;
    failed |= guide_set(graph, KX_OBJ_DATA_ITEM, s, KX_ATTR_SERIES_STEP_LINE, &on) != 1;
    failed |= guide_set(graph, KX_OBJ_DATA_MARKER, s, KX_ATTR_SERIES_SHAPE, &noMarker) != 1;
  }
  failed |= guide_date_x_axis(graph, "MMM yyyy");
  /* Rates from 1 % to 5 %, a squeeze past the top cut at the plot's edge. */
  failed |= guide_scale(graph, KX_ATTR_Y1_RANGE, KX_ATTR_Y1_MAJOR_STEP, 1.0, 5.0, 0.5);
  const uint16_t clipped = 2;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &clipped) != 1;
  const AdvFormatStruct twoDecimals = guide_number_format(2, 0);
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT, &twoDecimals) != 1;
  failed |= guide_axis_titles(graph, "Fixing date", "Rate (% a year)", NULL);
  return failed | pages_finish(graph, "overnight_rates", 0);
}
