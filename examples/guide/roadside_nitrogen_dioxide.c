/* Three weeks of hourly nitrogen dioxide at two roadside monitors and a rural background site, as a scatter
 * chart over a date axis. The ring-road monitor was out for 30 hours after a power cut: its line breaks
 * there. The night of the fireworks pushed the high-street monitor past the axis's top of 150 ug/m3, where
 * its line is cut. The rural site reads well under 1 ug/m3 on windy nights. Writes
 * roadside_nitrogen_dioxide.png, and roadside_nitrogen_dioxide_1600x1200, _800x600 and _320x240 on each
 * device, on the chart's page and a clear one. */
#include <math.h>

#include "pages.h"

enum { kSites = 3, kHours = 21 * 24 };

/* The traffic's daily rhythm: a morning and an evening peak on weekdays, a late, low one at weekends. */
static double traffic(int hour, int weekday) {
  const double h = hour % 24;
  const int weekend = weekday == 0 || weekday == 6;
  const double morning = exp(-pow(h - (weekend ? 11.0 : 8.0), 2) / 3.0);
  const double evening = exp(-pow(h - 17.5, 2) / 4.0);
  return (weekend ? 0.45 : 1.0) * (morning + 0.85 * evening) + 0.12;
}

int main(void) {
  if (!guide_start()) return 1;
  /* Each reading is a point, (x, y): x is the day number with the hour as its fraction. */
  static double points[kSites * 2 * kHours];
  const double start = guide_day_number(2026, 10, 19); /* a Monday */
  const double scale[kSites] = {88.0, 64.0, 0.0};
  for (int h = 0; h < kHours; ++h) {
    const double when = start + h / 24.0;
    const int weekday = guide_weekday(when);
    /* A windy spell in the second week thins every site's air. */
    const double wind = 1.0 - 0.55 * exp(-pow((h - 230.0) / 30.0, 2));
    const double jitter = 0.5 + 0.5 * sin(h * 2.39 + 0.7) * cos(h * 0.53);
    for (int s = 0; s < kSites; ++s) {
      double no2 = s < 2 ? scale[s] * traffic(h, weekday) * wind + 9.0 + 6.0 * jitter
                         : (1.2 + 4.5 * jitter * jitter) * wind * wind * wind;
      if (s == 0 && h >= 12 * 24 + 19 && h <= 12 * 24 + 23) /* fireworks over the high street */
        no2 += 120.0 + 60.0 * (1.0 - abs(h - (12 * 24 + 21)) / 2.0);
      points[s * 2 * kHours + 2 * h] = when;
      points[s * 2 * kHours + 2 * h + 1] = floor(no2 * 10.0 + 0.5) / 10.0; /* reported in tenths */
    }
  }
  static const char* const kSiteNames[kSites] = {"High Street kerbside (AURN 0417)",
                                                 "Northern ring road, Castle junction",
                                                 "Wenlock Edge rural background site"};
  GraphPtr graph = guide_table("Nitrogen dioxide, hourly means, 19 October to 8 November 2026", kSites,
                               2 * kHours, points, kSiteNames, NULL);
  if (!graph) return 1;
  /* The ring-road monitor lost power from 06:00 on 27 October for 30 hours: both columns of each of its
   * points are emptied. */
  for (int h = 8 * 24 + 6; h < 8 * 24 + 36; ++h) {
    _SetGraphRowColData(graph, 1, (int16_t)(2 * h), NULL);
    _SetGraphRowColData(graph, 1, (int16_t)(2 * h + 1), NULL);
  }
  ChangeGraphType(graph, KX_VARIANT_XY_SCATTER);
  guide_look(graph, kSites);
  guide_x_grid(graph);
  guide_series_lines(graph, kSites);
  /* Markers alone with a line behind them that breaks at the missing hours; the markers stay specks, so
   * each series reads as its line. */
  int failed = guide_broken_lines(graph, kSites);
  const AdvFormatStruct dayAndMonth = guide_date_format("ddd d MMM");
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_LABEL_FORMAT, &dayAndMonth) != 1;
  /* The axis stops at 150 ug/m3; the fireworks' hours are drawn where they fall and cut at the top. */
  const RangeValue no2 = {1, {0, 0, 0}, 0.0, 150.0};
  const uint16_t clipped = 2;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &no2) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &clipped) != 1;
  /* The three weeks from Monday midnight to Monday midnight, a tick each Monday: a step given in days counts
   * from the range's start, where the automatic weekly ticks would fall on Saturdays and run on past the
   * data. */
  const RangeValue weeks = {1, {0, 0, 0}, start, start + 21.0};
  const MajorStepValue week = {1, {0, 0, 0}, 7.0};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &weeks) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_MAJOR_STEP, &week) != 1;
  sizes_axis_titles(graph, "Hour ending, GMT", "NO2 (ug/m3)");
  return failed | pages_finish(graph, "roadside_nitrogen_dioxide", 0);
}
