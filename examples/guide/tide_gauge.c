/* Four days of hourly sea levels at a harbour's tide gauge against the tide table's prediction, as a scatter
 * chart over a date and time axis, at the sizes of a report. The gauge was out for six hours on the second
 * day: its line breaks there. Writes tide_gauge.png, and tide_gauge_800x600 and tide_gauge_320x240 on each
 * device. */
#include <math.h>

#include "sizes.h"

enum { kHours = 96 };

int main(void) {
  if (!guide_start()) return 1;
  /* Each reading is a point, (x, y): the x is a day number with the hour as its fraction, so that 6:00 on
   * 3 March 2026 is that day's number plus 0.25. Series 0 is the prediction, series 1 the gauge. */
  static double points[2 * 2 * kHours];
  const double start = guide_day_number(2026, 3, 3);
  const double kPi = 3.14159265358979;
  for (int h = 0; h < kHours; ++h) {
    const double t = h; /* hours since midnight of the first day */
    /* The two main tides: the moon's of 12.42 hours and the sun's of 12 hours, near a spring tide. */
    const double predicted =
        2.6 + 1.9 * cos(2 * kPi * (t - 3.1) / 12.42) + 0.55 * cos(2 * kPi * (t - 2.4) / 12.0);
    /* A storm surge on the third day lifts the sea by up to 45 cm over the prediction. */
    const double surge = 0.45 * exp(-pow((t - 62.0) / 10.0, 2)) + 0.04 * sin(t * 1.7);
    for (int s = 0; s < 2; ++s) {
      points[s * 2 * kHours + 2 * h] = start + t / 24.0;
      points[s * 2 * kHours + 2 * h + 1] = s == 0 ? predicted : predicted + surge;
    }
  }
  static const char* const kSeries[2] = {"Tide table", "Gauge"};
  GraphPtr graph =
      guide_table("Sea level at the harbour, 3 to 6 March 2026 (m)", 2, 2 * kHours, points, kSeries, NULL);
  if (!graph) return 1;
  /* The gauge was serviced from 10:00 to 15:00 on the second day: those readings are empty cells, both
   * columns of each point. */
  for (int h = 24 + 10; h <= 24 + 15; ++h) {
    _SetGraphRowColData(graph, 1, (int16_t)(2 * h), NULL);
    _SetGraphRowColData(graph, 1, (int16_t)(2 * h + 1), NULL);
  }
  ChangeGraphType(graph, KX_VARIANT_XY_SCATTER);
  guide_look(graph, 2);
  guide_x_grid(graph);
  guide_series_lines(graph, 2);
  /* A scatter chart's series line bridges empty cells: it would run straight across the six hours. So each
   * series draws its markers alone (display mode 1) with a line behind them that breaks at missing points,
   * a word of each series set through a data item object and drawn in the series line's look. */
  int failed = guide_broken_lines(graph, 2);
  /* Each tick reads its weekday and hour, "Tue 12:00": a date and time record writes the time directly after
   * the date, so the time pattern starts with a quoted space. */
  AdvFormatStruct when;
  InitAdvFormat(&when, 1033);
  when.category = KX_FORMAT_DATE_TIME;
  snprintf(when.datePattern, sizeof when.datePattern, "ddd");
  snprintf(when.timePattern, sizeof when.timePattern, "' 'HH:mm");
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_LABEL_FORMAT, &when) != 1;
  /* The sea level's axis runs from chart datum, 0, to 6 m. */
  const RangeValue metres = {1, {0, 0, 0}, 0.0, 6.0};
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &metres);
  sizes_axis_titles(graph, "Local time", "Metres above chart datum");
  failed |= guide_write(graph, "tide_gauge.png", 0);
  return failed | sizes_finish(graph, "tide_gauge", 0);
}
