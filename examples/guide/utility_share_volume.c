/* A water utility's share over the first half of 2026 on the exchange, 124 trading days, as high-low lines
 * with open and close ticks over a pane of the shares traded each day, in millions, on the dual-axis stock
 * variant: the prices on Y1, the volume on Y2 in a band of its own under them. Each month's first trading day
 * is named. Trading was halted on 17 March pending the regulator's price review, which leaves that day's slot
 * bare, and the exchange's volume feed lost 2 June. Writes utility_share_volume.png, and
 * utility_share_volume_1600x1200, _800x600 and _320x240 on each device, on the chart's page and a clear one.
 */
#include <math.h>

#include "pages.h"

enum { kMaxDays = 130, kColumns = 5 };

int main(void) {
  if (!guide_start()) return 1;
  /* Five columns a day: high, low, open, close and the volume in millions of shares. */
  static double trades[kColumns * kMaxDays];
  static char names[kMaxDays][KX_FORMAT_VALUE_SIZE];
  char previous[KX_FORMAT_VALUE_SIZE] = "";
  const AdvFormatStruct monthYear = guide_date_format("MMM yyyy");
  unsigned seed = 4711u;
  double close = 11.84;
  int days = 0, halted = -1, lostVolume = -1;
  for (double d = guide_day_number(2026, 1, 2); d <= guide_day_number(2026, 6, 30) && days < kMaxDays; ++d) {
    const int weekday = guide_weekday(d);
    if (weekday == 0 || weekday == 6 || d == guide_day_number(2026, 4, 3) ||
        d == guide_day_number(2026, 4, 6) || d == guide_day_number(2026, 5, 4) ||
        d == guide_day_number(2026, 5, 25))
      continue; /* weekends and the exchange's holidays */
    seed = seed * 1103515245u + 12345u;
    const double move = ((seed >> 8 & 0xFFFF) / 65535.0 - 0.49) * 0.035 * close;
    const double open = close + ((seed >> 4 & 0xFF) / 255.0 - 0.5) * 0.01 * close;
    close = open + move;
    const double high = fmax(open, close) * (1.0 + 0.004 + 0.01 * ((seed >> 12 & 0xFF) / 255.0));
    const double low = fmin(open, close) * (1.0 - 0.004 - 0.01 * ((seed >> 20 & 0xFF) / 255.0));
    const double volume = 0.35 + 1.6 * pow((seed >> 16 & 0xFF) / 255.0, 3.0) + 8.0 * fabs(move) / close;
    double* day = &trades[kColumns * days];
    day[0] = round(high * 100.0) / 100.0, day[1] = round(low * 100.0) / 100.0;
    day[2] = round(open * 100.0) / 100.0, day[3] = round(close * 100.0) / 100.0;
    day[4] = round(volume * 1000.0) / 1000.0;
    /* A day's name is its month, on the month's first trading day; the other days stand unnamed. */
    char month[KX_FORMAT_VALUE_SIZE];
    FormatDate(d, month, &monthYear, 1033);
    if (strcmp(month, previous) != 0) snprintf(names[days], sizeof names[days], "%s", month);
    snprintf(previous, sizeof previous, "%s", month);
    if (d == guide_day_number(2026, 3, 17)) halted = days;
    if (d == guide_day_number(2026, 6, 2)) lostVolume = days;
    ++days;
  }
  static const char* const kShare[] = {"Severn & Avon Water Holdings plc (SAWH)"};
  GraphPtr graph = guide_chart(
      "Severn & Avon Water: daily prices in GBP and shares traded, January to June 2026", 1,
      (int16_t)(kColumns * days), trades, kShare, NULL, KX_VARIANT_HILO_OPEN_CLOSE_DUAL_AXIS_STOCK);
  if (!graph) return 1;
  int failed = 0;
  /* The first column of a day carries its name. */
  for (int d = 0; d < days; ++d)
    if (names[d][0]) failed |= SetGraphGroupsLabel(graph, (int16_t)(kColumns * d), names[d]) != 1;
  /* Halted: no high and no low, so the day is left out and its slot stays bare. */
  failed |= _SetGraphRowColData(graph, 0, (int16_t)(kColumns * halted), NULL) != 1;
  failed |= _SetGraphRowColData(graph, 0, (int16_t)(kColumns * halted + 1), NULL) != 1;
  failed |= _SetGraphRowColData(graph, 0, (int16_t)(kColumns * lostVolume + 4), NULL) != 1;
  /* Each day as a line with ticks, the open on the left and the close on the right, in the share's colour. */
  guide_series_lines(graph, 1);
  const int16_t tickBars = 1;
  const RangeValue prices = {1, {0, 0, 0}, 10.0, 15.0};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_STOCK_STYLE, &tickBars) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &prices) != 1;
  /* The volume pane: a fifth column a day, shown as bars on Y2 in the lower band, the prices above it. */
  const uint16_t withVolume = 16, solid = 0;
  const StockPaneValue volume = {1, 3, "Shares traded (million)"};
  const AxisPanesValue panes = {{{35, 100}, {0, 28}, {0, 0}, {0, 0}}, 0, 0, 0};
  const RGB16 bars = {0x9A9A, 0xAEAE, 0xC4C4};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_FORMAT, &withVolume) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_STOCK_PANE2, &volume) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y_AXIS_PANES, &panes) != 1;
  guide_second_axis(graph);
  failed |= guide_set(graph, KX_OBJ_STOCK_PANE2, KX_ALL, KX_ATTR_AREA_COLOR, &bars) != 1;
  failed |= guide_set(graph, KX_OBJ_STOCK_PANE2, KX_ALL, KX_ATTR_LINE_DASH, &solid) != 1;
  /* The bars' outlines are black in a new graph, which at 320 x 240 makes the pane one black block. */
  const RGB16 outline = {0x6E6E, 0x8080, 0x9696};
  failed |= guide_set(graph, KX_OBJ_STOCK_PANE2, KX_ALL, KX_ATTR_LINE_COLOR, &outline) != 1;
  return failed | pages_finish(graph, "utility_share_volume", 0);
}
