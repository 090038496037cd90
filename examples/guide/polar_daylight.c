/* Sunrise and sunset at a weather station at 69.7 degrees north over the three years 2025 to 2027, as a
 * scatter chart of 1,095 days along a date axis against a time-of-day axis, markers alone: the points stop in
 * the polar night, when the sun does not rise, and in the midnight sun, when it does not set, and the
 * summer's late sunsets run past the axis's end at 23:00. At the sizes of a report, a poster and a screen.
 * Writes polar_daylight.png, and polar_daylight_1600x1200, _800x600 and _320x240 on each device, on a white
 * page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kEvents = 2, kDays = 1095 };
static const char* const kEventNames[kEvents] = {"Sunrise at Skarvik harbour station (local time)",
                                                 "Sunset at Skarvik harbour station (local time)"};

/* Half the length of the day in hours for a day of the year, or -1 when the sun stays below the horizon all
 * day and 25 when it stays above it: the sun's declination from the day, its upper rim at the horizon. */
static double half_day(int dayOfYear) {
  const double pi = 3.14159265358979, latitude = 69.68 * pi / 180.0;
  const double declination = 23.44 * pi / 180.0 * sin(2.0 * pi * (284.0 + dayOfYear) / 365.0);
  const double cosine =
      (sin(-0.833 * pi / 180.0) - sin(latitude) * sin(declination)) / (cos(latitude) * cos(declination));
  if (cosine >= 1.0) return -1.0;
  if (cosine <= -1.0) return 25.0;
  return acos(cosine) * 180.0 / pi / 15.0;
}

int main(void) {
  if (!guide_start()) return 1;
  /* Each point is two columns, (x, y): the day number and the time of day as a fraction of the day. */
  GraphPtr graph = guide_pushed_graph(kEvents, 2 * kDays);
  if (!graph) return 1;
  const double first = guide_day_number(2025, 1, 1);
  for (int16_t s = 0; s < kEvents; ++s) SetGraphSeriesLabel(graph, s, kEventNames[s]);
  for (int d = 0; d < kDays; ++d) {
    const double day = first + d;
    const int year = d / 365, dayOfYear = d % 365 + 1;
    /* Summer time from the last Sunday of March to the last Sunday of October, near enough for a chart:
     * days 88 to 300. Solar noon stands at 11:48 in winter time. */
    const double noon = 11.8 + (dayOfYear >= 88 - year && dayOfYear < 300 - year ? 1.0 : 0.0);
    const double half = half_day(dayOfYear);
    for (int16_t s = 0; s < kEvents; ++s) {
      SetGraphRowColData(graph, s, (int16_t)(2 * d), day);
      if (half > 0.0 && half < 24.0)
        SetGraphRowColData(graph, s, (int16_t)(2 * d + 1), (noon + (s ? half : -half)) / 24.0);
    }
  }
  /* The station's logger was down on 14 and 15 February 2026: no times for those days. */
  for (int d = 409; d <= 410; ++d)
    for (int16_t s = 0; s < kEvents; ++s) _SetGraphRowColData(graph, s, (int16_t)(2 * d + 1), NULL);
  SetGraphTitle(graph, "Sunrise and sunset at 69.7\xC2\xB0N, 2025 to 2027");
  CreateRisers(graph, kEvents);
  ChangeGraphType(graph, KX_VARIANT_XY_SCATTER);
  guide_look(graph, kEvents);
  int failed = guide_broken_lines(graph, kEvents);
  guide_series_lines(graph, kEvents);
  const int16_t dots = 160;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &dots) != 1;
  /* The dates along the bottom by month and year; the times up the side as hours and minutes, from 01:00 to
   * 23:00, the later sunsets of May and August cut at the plot's top. */
  const uint16_t monthAndYear = 52, clipped = 2;
  const AdvFormatStruct clock = guide_time_format("HH:mm");
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_LABEL_FORMAT_CODE, &monthAndYear) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT, &clock) != 1;
  /* A range is divided as for numbers, into fifths of a day from 01:00: a step in days, three hours, counts
   * from the range's start instead. */
  failed |= guide_scale(graph, KX_ATTR_Y1_RANGE, KX_ATTR_Y1_MAJOR_STEP, 1.0 / 24.0, 23.0 / 24.0, 3.0 / 24.0);
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &clipped) != 1;
  guide_x_grid(graph);
  sizes_axis_titles(graph, "Date", "Local time");
  return failed | pages_finish(graph, "polar_daylight", 0);
}
