/* Ten days of a patient's continuous glucose monitor, a reading every 15 minutes, with the finger-prick
 * checks of a meter beside them, as a scatter chart over a date axis: the readings as markers with a line
 * behind them that breaks where the sensor was off (its change on day 7 and a lost signal at night). At the
 * sizes of a report. Writes glucose_monitor.png, and glucose_monitor_1600x1200, glucose_monitor_800x600 and
 * glucose_monitor_320x240 on each device. */
#include <math.h>

#include "sizes.h"

enum { kDays = 10, kReadings = kDays * 96, kChecks = 3 * kDays };

static const char* const kSeriesNames[2] = {"Sensor (every 15 min)", "Meter finger-prick check"};

/* A meal's rise, in mmol/L, `hours` after it: up in about 50 minutes, down over three hours. */
static double meal(double hours, double peak) {
  return hours < 0.0 ? 0.0 : peak * (hours / 0.85) * exp(1.0 - hours / 0.85);
}

/* The level at `hour` hours from the first midnight. */
static double glucose(double hour) {
  const int day = (int)(hour / 24.0);
  const double h = hour - 24.0 * day;
  const double breakfast = 3.4 + 0.6 * sin(day * 1.3), lunch = 2.6 + 0.9 * cos(day * 0.7),
               dinner = 4.1 + 1.2 * sin(day * 2.1 + 0.4);
  double level = 5.6 - 0.9 * exp(-pow((h - 3.5) / 1.6, 2)); /* the small hours' dip */
  level += meal(h - 7.5, breakfast) + meal(h - 12.75, lunch) + meal(h - 19.0, dinner);
  level += meal(h + 24.0 - 19.0, dinner) * (day > 0); /* last night's dinner, still settling */
  return level + 0.18 * sin(hour * 5.3) + 0.11 * cos(hour * 11.9);
}

int main(void) {
  if (!guide_start()) return 1;
  const double first = guide_day_number(2026, 3, 2); /* Monday 2 March 2026, 00:00 */
  /* Two columns a point, (day number with the time as its fraction, mmol/L). */
  GraphPtr graph = guide_pushed_graph(2, 2 * kReadings);
  if (!graph) return 1;
  for (int i = 0; i < kReadings; ++i) {
    const double hour = i * 0.25;
    SetGraphRowColData(graph, 0, (int16_t)(2 * i), first + hour / 24.0);
    /* The sensor was changed on 8 March at 09:00 and warmed up for two hours; on the night of 4 March the
     * phone lost it from 02:15 to 03:15. Those readings stay empty cells. */
    const int warmingUp = hour >= 6 * 24 + 9.0 && hour < 6 * 24 + 11.0;
    const int lost = hour >= 2 * 24 + 2.25 && hour < 2 * 24 + 3.25;
    if (!warmingUp && !lost) SetGraphRowColData(graph, 0, (int16_t)(2 * i + 1), glucose(hour));
  }
  /* The checks, before breakfast, before dinner and some at bedtime, a little off the sensor. */
  for (int c = 0; c < kChecks; ++c) {
    const int day = c / 3, slot = c % 3;
    const double hour = 24.0 * day + (slot == 0 ? 7.2 : slot == 1 ? 18.6 : 22.8) + 0.1 * (c % 4);
    SetGraphRowColData(graph, 1, (int16_t)(2 * c), first + hour / 24.0);
    SetGraphRowColData(graph, 1, (int16_t)(2 * c + 1), glucose(hour) * (1.0 + 0.06 * sin(c * 2.3)));
  }
  for (int16_t s = 0; s < 2; ++s) SetGraphSeriesLabel(graph, s, kSeriesNames[s]);
  SetGraphTitle(graph, "Continuous glucose monitor, 2 to 11 March 2026");
  CreateRisers(graph, 2);
  ChangeGraphType(graph, KX_VARIANT_XY_SCATTER);
  guide_look(graph, 2);
  guide_series_lines(graph, 2);
  guide_x_grid(graph);
  int failed = guide_broken_lines(graph, 2);
  /* The checks stand alone: no line behind them. */
  const SeriesWordValue checksAlone = {1, 1};
  const uint16_t off = 0;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, 1, KX_ATTR_SERIES_DISPLAY_MODE, &checksAlone) != 1;
  failed |= SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, 1, KX_ALL,
                         KX_ATTR_SERIES_LINE_BEHIND_BROKEN, (void*)&off) != 1;
  const int16_t markerSize = 120;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &markerSize);
  const int16_t checkSize = 420;
  const SeriesWordValue checkMarker = {1, (uint16_t)checkSize};
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_MARKER_SIZE, &checkMarker);

  /* The X axis reads the day numbers as dates, "2 Mar"; the level axis spans the range a report shows. */
  const AdvFormatStruct dayAndMonth = guide_date_format("d MMM");
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_LABEL_FORMAT, &dayAndMonth) != 1;
  const RangeValue mmol = {1, {0, 0, 0}, 2.0, 14.0};
  const MajorStepValue two = {1, {0, 0, 0}, 2.0};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &mmol) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_MAJOR_STEP, &two) != 1;

  sizes_axis_titles(graph, "Date (2026)", "Glucose (mmol/L)");
  failed |= guide_write(graph, "glucose_monitor.png", 0);
  failed |= sizes_lay_out(graph, 1600, 1200, 0, 0) || sizes_export(graph, "glucose_monitor", 1600, 1200);
  return failed | sizes_finish(graph, "glucose_monitor", 0);
}
