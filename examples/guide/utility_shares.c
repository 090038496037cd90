/* Two utility shares over the first half of 2027, 124 trading days, as high-low lines with open and close
 * ticks on a dual-axis stock chart with the volume traded in a pane of its own: both shares stand on the
 * price axis, the second axis is the volume pane's. Each day is five columns, high, low, open, close and the
 * volume in millions, shown for the first share alone; the days are named on each month's first trading
 * day. Trading in the water group was suspended on 17 March, whose high and low are empty cells: the day
 * keeps its slot, bare. Writes utility_shares.png and utility_shares_WxH at 1600 x 1200, 800 x 600 and
 * 320 x 240 on each device, on the chart's page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kMostDays = 130, kShares = 2 };

/* A fixed run of pseudo-random numbers from 0 to 1, so that every run draws the same chart. */
static double next_uniform(uint32_t* state) {
  *state = *state * 1664525u + 1013904223u;
  return ((*state >> 8) + 0.5) / 16777216.0;
}

int main(void) {
  if (!guide_start()) return 1;
  /* The trading days: weekdays from 4 January to 30 June 2027 less the exchange's holidays. */
  const double first = guide_day_number(2027, 1, 4), last = guide_day_number(2027, 6, 30);
  const double holidays[] = {guide_day_number(2027, 3, 26), guide_day_number(2027, 3, 29),
                             guide_day_number(2027, 5, 3), guide_day_number(2027, 5, 31)};
  double days[kMostDays];
  int count = 0;
  for (double d = first; d <= last && count < kMostDays; ++d) {
    const int weekday = guide_weekday(d);
    int holiday = 0;
    for (int h = 0; h < 4; ++h) holiday |= d == holidays[h];
    if (weekday != 0 && weekday != 6 && !holiday) days[count++] = d;
  }
  static const char* const kNames[kShares] = {"Northbridge Renewable Holdings plc",
                                              "Severn Valley Water Group plc"};
  GraphPtr graph = guide_pushed_graph(kShares, (int16_t)(5 * count));
  if (!graph) return 1;
  uint32_t state = 20270104u;
  for (int s = 0; s < kShares; ++s) {
    SetGraphSeriesLabel(graph, (int16_t)s, kNames[s]);
    double close = s == 0 ? 41.80 : 55.20;
    for (int d = 0; d < count; ++d) {
      const double open = close * (1.0 + (next_uniform(&state) - 0.5) * 0.01);
      close = open * (1.0 + (next_uniform(&state) - 0.48) * (s == 0 ? 0.05 : 0.025));
      const double high = fmax(open, close) * (1.0 + next_uniform(&state) * 0.015);
      const double low = fmin(open, close) * (1.0 - next_uniform(&state) * 0.015);
      const double volume = (s == 0 ? 2.4 : 1.1) * (0.5 + next_uniform(&state)) +
                            (s == 0 && d == 51 ? 6.5 : 0.0); /* the results day */
      const double cells[5] = {high, low, open, close, volume};
      for (int k = 0; k < 5; ++k)
        SetGraphRowColData(graph, (int16_t)s, (int16_t)(5 * d + k), round(cells[k] * 100) / 100);
    }
  }
  /* The pane draws every share's volume in its one colour, each share's bar over the one before in the
   * day's slot: it shows the renewables' volume alone, and the water group's volume cells stay empty. */
  for (int d = 0; d < count; ++d) _SetGraphRowColData(graph, 1, (int16_t)(5 * d + 4), NULL);
  /* Suspended on 17 March: no high or low that day. */
  for (int d = 0; d < count; ++d)
    if (days[d] == guide_day_number(2027, 3, 17)) {
      _SetGraphRowColData(graph, 1, (int16_t)(5 * d), NULL);
      _SetGraphRowColData(graph, 1, (int16_t)(5 * d + 1), NULL);
    }
  /* Each month's first trading day carries its name, on the first of the day's five columns. */
  const AdvFormatStruct monthYear = guide_date_format("MMM yyyy");
  char previous[KX_FORMAT_VALUE_SIZE] = "";
  for (int d = 0; d < count; ++d) {
    char name[KX_FORMAT_VALUE_SIZE];
    FormatDate(days[d], name, &monthYear, 1033);
    if (strcmp(name, previous) != 0) SetGraphGroupsLabel(graph, (int16_t)(5 * d), name);
    snprintf(previous, sizeof previous, "%s", name);
  }
  SetGraphTitle(graph, "Two utility shares, January to June 2027 (pence)");
  CreateRisers(graph, kShares);
  ChangeGraphType(graph, KX_VARIANT_HILO_OPEN_CLOSE_DUAL_AXIS_STOCK);
  guide_look(graph, kShares);
  guide_series_lines(graph, kShares); /* the line and its ticks are each share's series line */
  const int16_t tickBars = 1;
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_STOCK_STYLE, &tickBars) != 1;
  const RangeValue pence = {1, {0, 0, 0}, 30.0, 70.0};
  const MajorStepValue fivePence = {1, {0, 0, 0}, 5.0};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &pence) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_MAJOR_STEP, &fivePence) != 1;
  /* The volume pane: a fifth column a day, its scale the Y2 axis, turned up, in the lower band. */
  const uint16_t withVolume = 16, upward = 0, solid = 0;
  const StockPaneValue volume = {1, 3, "Northbridge volume (million)"};
  const AxisPanesValue panes = {{{35, 100}, {0, 28}, {0, 0}, {0, 0}}, 0, 0, 0};
  const RGB16 bars = {0x9A9A, 0xAEAE, 0xC4C4};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_FORMAT, &withVolume) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_STOCK_PANE2, &volume) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y_AXIS_PANES, &panes) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_DESCENDING, &upward) != 1;
  guide_set(graph, KX_OBJ_STOCK_PANE2, KX_ALL, KX_ATTR_AREA_COLOR, &bars);
  guide_set(graph, KX_OBJ_STOCK_PANE2, KX_ALL, KX_ATTR_LINE_DASH, &solid);
  failed |= pages_finish(graph, "utility_shares", 0);
  return failed;
}
