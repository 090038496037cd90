/* The longest wait in each of two queues of a council's contact centre, minute by minute from 08:00 to 18:30
 * on Monday 4 January 2027, the first working day after the holidays, as a scatter chart over an axis of
 * times of day. Each minute is the fraction of the day it starts at, so that the axis, given a time record,
 * reads "08:00", "09:00", ... The wait axis stops at 30 minutes: the housing line's worst minutes past it
 * are cut at the plot's top. The telephone system was down from 12:41 to 12:58, and both lines break there.
 * Writes contact_centre_waits.png and contact_centre_waits_WxH at 1600 x 1200, 800 x 600 and 320 x 240 on
 * each device, on the chart's page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kMinutes = 631, kOpen = 8 * 60, kDownFrom = 12 * 60 + 41, kDownTo = 12 * 60 + 58 };

/* A fixed run of pseudo-random numbers from 0 to 1, so that every run draws the same chart. */
static double next_uniform(uint32_t* state) {
  *state = *state * 1664525u + 1013904223u;
  return ((*state >> 8) + 0.5) / 16777216.0;
}

int main(void) {
  if (!guide_start()) return 1;
  static double points[2 * 2 * kMinutes];
  uint32_t state = 20270104u;
  for (int s = 0; s < 2; ++s) {
    double backlog = 0.0;
    for (int m = 0; m < kMinutes; ++m) {
      const double hour = (kOpen + m) / 60.0;
      /* Calls come in a rush at opening and after lunch; the housing line carries the holidays' repairs. */
      const double rush = exp(-pow((hour - 9.2) / 0.8, 2)) + 0.7 * exp(-pow((hour - 14.0) / 1.1, 2));
      const double load = s == 0 ? 0.6 + 0.9 * rush : 0.9 + 1.6 * rush;
      backlog = 0.92 * backlog + load * (0.6 + 0.8 * next_uniform(&state));
      const double wait = backlog * (s == 0 ? 0.9 : 1.3) - 1.0;
      points[s * 2 * kMinutes + 2 * m] = (kOpen + m) / 1440.0;
      points[s * 2 * kMinutes + 2 * m + 1] = wait > 0.05 ? round(wait * 10) / 10 : 0.05;
    }
  }
  static const char* const kLines[2] = {"Council Tax and Benefits Enquiries",
                                        "Housing Repairs and Emergencies"};
  GraphPtr graph = guide_table("Longest wait in the queue, Monday 4 January 2027 (minutes)", 2, 2 * kMinutes,
                               points, kLines, NULL);
  if (!graph) return 1;
  /* No calls were taken while the telephone system was down: both columns of each point are empty. */
  for (int s = 0; s < 2; ++s)
    for (int m = kDownFrom - kOpen; m <= kDownTo - kOpen; ++m) {
      _SetGraphRowColData(graph, (int16_t)s, (int16_t)(2 * m), NULL);
      _SetGraphRowColData(graph, (int16_t)s, (int16_t)(2 * m + 1), NULL);
    }
  ChangeGraphType(graph, KX_VARIANT_XY_SCATTER);
  guide_look(graph, 2);
  guide_x_grid(graph);
  guide_series_lines(graph, 2);
  /* The markers alone with a line behind them that breaks at the outage, as the scatter's own line would
   * run straight across it. */
  int failed = guide_broken_lines(graph, 2);
  /* Times of day: fractions of a day under a time record, ticked every hour from 07:00 to 19:00. */
  const AdvFormatStruct clock = guide_time_format("HH:mm");
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_LABEL_FORMAT, &clock) != 1;
  failed |= guide_scale(graph, KX_ATTR_X_RANGE, KX_ATTR_X_MAJOR_STEP, 7.0 / 24.0, 19.0 / 24.0, 1.0 / 24.0);
  /* Waits up to half an hour, the longer ones drawn where they fall and cut at the plot's top. */
  const RangeValue minutes = {1, {0, 0, 0}, 0.0, 30.0};
  const uint16_t clipped = 2;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &minutes) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &clipped) != 1;
  sizes_axis_titles(graph, "Time of day", "Minutes");
  failed |= pages_finish(graph, "contact_centre_waits", 0);
  return failed;
}
