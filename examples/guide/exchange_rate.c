/* The euro's weekly reference rate in dollars over five months, on an axis of dates, at the sizes of a
 * report. Writes exchange_rate.png, and exchange_rate_800x600 and exchange_rate_320x240 on each device. */
#include "sizes.h"

/* The closing rate of each Friday from 2 January to 29 May 2026. */
static const double kRates[22] = {1.0312, 1.0288, 1.0345, 1.0401, 1.0376, 1.0452, 1.0498, 1.0471,
                                  1.0533, 1.0612, 1.0587, 1.0645, 1.0702, 1.0668, 1.0731, 1.0794,
                                  1.0758, 1.0822, 1.0869, 1.0835, 1.0901, 1.0948};

int main(void) {
  if (!guide_start()) return 1;
  /* A scatter chart, two columns a point: (day number, rate). */
  double points[2 * 22];
  for (int week = 0; week < 22; ++week) {
    points[2 * week] = guide_day_number(2026, 1, 2) + 7 * week;
    points[2 * week + 1] = kRates[week];
  }
  static const char* const kSeries[] = {"EUR in USD"};
  GraphPtr graph = guide_chart("Euro reference rate, Fridays of 2026", 1, 44, points, kSeries, NULL,
                               KX_VARIANT_XY_SCATTER);
  if (!graph) return 1;
  guide_series_lines(graph, 1);

  /* A date format on the X axis makes it an axis of dates, stepped in whole days, weeks or months. */
  const uint16_t monthDay = 54, fourDecimals = 4, shown = 1;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_LABEL_FORMAT_CODE, &monthDay);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE, &fourDecimals);
  const uint16_t excludeZero = 1;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_EXCLUDE_ZERO, &excludeZero);

  const SeriesWordValue lineAndMarkers = {0, 3};
  const int16_t markerSize = 160;
  const uint16_t circle = 4;
  guide_set(graph, KX_OBJ_BACKGROUND, 0, KX_ATTR_SERIES_DISPLAY_MODE, &lineAndMarkers);
  guide_set(graph, KX_OBJ_DATA_MARKER, 0, KX_ATTR_SERIES_SHAPE, &circle);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &markerSize);

  SetGraphY1AxisTitle(graph, "USD per EUR");
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_TITLE_SHOWN, &shown);
  const uint16_t off = 0;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_TITLE_SHOWN, &off);

  const int failed = guide_write(graph, "exchange_rate.png", 0);
  return failed | sizes_finish(graph, "exchange_rate", 0);
}
