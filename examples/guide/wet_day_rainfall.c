/* How much rain fell on the wet days of thirty years, 1995 to 2024, at a hill station, as a histogram of
 * 4 mm bins on a logarithmic count axis: thousands of days of a few millimetres, a handful of storms past
 * 60 mm. A row a year and a column a day of the year; dry days and the days the gauge was not read are empty
 * cells, which count in no bin, and two cloudbursts past the axis's 80 mm are counted in none either (the
 * footnote says so). Writes wet_day_rainfall.png and wet_day_rainfall_WxH at 1600 x 1200, 800 x 600 and
 * 320 x 240 on each device, on the chart's page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kYears = 30, kDays = 366 };

/* A fixed run of pseudo-random numbers from 0 to 1, so that every run draws the same chart. */
static double next_uniform(uint32_t* state) {
  *state = *state * 1664525u + 1013904223u;
  return ((*state >> 8) + 0.5) / 16777216.0;
}

int main(void) {
  if (!guide_start()) return 1;
  static const char* const kYearNames[kYears] = {
      "1995", "1996", "1997", "1998", "1999", "2000", "2001", "2002", "2003", "2004",
      "2005", "2006", "2007", "2008", "2009", "2010", "2011", "2012", "2013", "2014",
      "2015", "2016", "2017", "2018", "2019", "2020", "2021", "2022", "2023", "2024"};
  static double rain[kYears * kDays];
  uint32_t state = 19950101u;
  int wet = 0;
  for (int y = 0; y < kYears; ++y)
    for (int d = 0; d < kDays; ++d) {
      const double u = next_uniform(&state), v = next_uniform(&state);
      /* Wetter in winter; a wet day's amount falls off steeply, with a long tail of storms. */
      const double chance = 0.52 + 0.18 * cos((d - 15) * 2 * 3.14159265358979 / 365.25);
      const double amount = 4.0 * pow(-log(v), 1.3);
      rain[y * kDays + d] = u < chance && d < 365 + (y % 4 == 1) ? round(amount * 10) / 10 : -1.0;
      if (rain[y * kDays + d] < 0.2) rain[y * kDays + d] = -1.0; /* a trace is not a wet day */
    }
  /* The gauge was not read for six weeks of 2009. */
  for (int d = 40; d < 82; ++d) rain[14 * kDays + d] = -1.0;
  rain[9 * kDays + 288] = 96.4;   /* 15 October 2004 */
  rain[23 * kDays + 222] = 131.2; /* 11 August 2018 */
  for (int i = 0; i < kYears * kDays; ++i) wet += rain[i] >= 0.2;
  GraphPtr graph = guide_chart("Rain on wet days, Glenmore Hill gauge, 1995 to 2024", kYears, kDays, rain,
                               kYearNames, NULL, KX_VARIANT_VERTICAL_HISTOGRAM);
  if (!graph) return 1;
  /* Dry days, and the weeks when the gauge was not read, are empty cells. */
  for (int y = 0; y < kYears; ++y)
    for (int d = 0; d < kDays; ++d)
      if (rain[y * kDays + d] < 0) _SetGraphRowColData(graph, (int16_t)y, (int16_t)d, NULL);
  /* The bins are the X axis's major intervals: 4 mm from 0 to 80. */
  const RangeValue span = {1, {0, 0, 0}, 0.0, 80.0};
  const MajorStepValue fourMillimetres = {1, {0, 0, 0}, 4.0};
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &span) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_MAJOR_STEP, &fourMillimetres) != 1;
  /* Counts from one day to thousands: a logarithmic axis, set after the change of type, thousands
   * separated (code 5), with pale lines within each decade. */
  const uint16_t logarithmic = 1, separated = 5;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LOGARITHMIC, &logarithmic) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE, &separated) != 1;
  guide_log_minor_lines(graph);
  /* Bars rise from the axis's foot: from 1 a bin of a single day would have no height. */
  const RangeValue days = {1, {0, 0, 0}, 0.1, 10000.0};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &days) != 1;
  sizes_axis_titles(graph, "Rain in the day (mm)", "Wet days");
  char note[160];
  snprintf(note, sizeof note,
           "%d wet days of 0.2 mm or more; 96.4 mm (2004) and 131.2 mm (2018) lie beyond 80 mm", wet);
  SetGraphFootNote(graph, note);
  const uint16_t shown = 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_FOOTNOTE_SHOWN, &shown) != 1;
  failed |= pages_finish(graph, "wet_day_rainfall", 0);
  return failed;
}
