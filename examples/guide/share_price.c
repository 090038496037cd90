/* A year of daily closing prices of a share with their 50-day moving average, on an axis of dates, at the
 * sizes of a report. Writes share_price.png, and share_price_800x600 and share_price_320x240 on each device.
 */
#include <math.h>

#include "sizes.h"

/* The exchange trades on weekdays, except on these holidays of 2025 (month, day). */
static const int kHolidays[][2] = {{1, 1}, {4, 18}, {4, 21}, {5, 1}, {12, 24}, {12, 25}, {12, 26}, {12, 31}};

static int is_trading_day(double dayNumber, int month, int day) {
  const int weekday = guide_weekday(dayNumber); /* 0 Sunday ... 6 Saturday */
  if (weekday == 0 || weekday == 6) return 0;
  for (int h = 0; h < GUIDE_COUNT(kHolidays); ++h)
    if (kHolidays[h][0] == month && kHolidays[h][1] == day) return 0;
  return 1;
}

enum { kMostDays = 260, kAverageDays = 50 };

int main(void) {
  if (!guide_start()) return 1;
  static const int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  /* A random walk with a slow rise, a sell-off in April and a rally after the summer. */
  double days[kMostDays], closes[kMostDays];
  int count = 0;
  unsigned seed = 20250102u;
  double price = 84.20;
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= kMonthDays[month - 1]; ++day) {
      const double dayNumber = guide_day_number(2025, month, day);
      if (!is_trading_day(dayNumber, month, day) || count == kMostDays) continue;
      seed = seed * 1103515245u + 12345u;
      const double noise = ((seed >> 8 & 0xFFFF) / 65536.0 - 0.5) * 0.034;
      const double drift = month == 4 && day < 12 ? -0.012 : month >= 8 && month <= 10 ? 0.0018 : 0.0004;
      price *= 1.0 + drift + noise;
      days[count] = dayNumber;
      closes[count] = price;
      ++count;
    }
  /* Two series of (day number, price) pairs; the average has no point on the first 49 days, whose cells
   * are left empty, so that its line starts on the 50th. */
  GraphPtr graph = guide_pushed_graph(2, (int16_t)(2 * count));
  if (!graph) return 1;
  double sum = 0.0;
  for (int d = 0; d < count; ++d) {
    SetGraphRowColData(graph, 0, (int16_t)(2 * d), days[d]);
    SetGraphRowColData(graph, 0, (int16_t)(2 * d + 1), closes[d]);
    sum += closes[d] - (d >= kAverageDays ? closes[d - kAverageDays] : 0.0);
    if (d + 1 < kAverageDays) continue;
    SetGraphRowColData(graph, 1, (int16_t)(2 * d), days[d]);
    SetGraphRowColData(graph, 1, (int16_t)(2 * d + 1), sum / kAverageDays);
  }
  SetGraphSeriesLabel(graph, 0, "Close");
  SetGraphSeriesLabel(graph, 1, "50-day average");
  SetGraphTitle(graph, "Share price in 2025 (EUR)");
  CreateRisers(graph, 2);
  ChangeGraphType(graph, KX_VARIANT_XY_SCATTER);
  guide_look(graph, 2);
  guide_series_lines(graph, 2);
  /* Lines alone: a scatter chart joins its points and marks them; 2 leaves the markers out. */
  int failed = 0;
  for (int16_t s = 0; s < 2; ++s) {
    const SeriesWordValue lineAlone = {s, 2};
    failed |= guide_set(graph, KX_OBJ_BACKGROUND, s, KX_ATTR_SERIES_DISPLAY_MODE, &lineAlone) != 1;
  }
  const uint16_t thin = 40;
  guide_set(graph, KX_OBJ_SERIES_LINE, 0, KX_ATTR_LINE_WIDTH, &thin);
  /* A date format on the X axis makes it an axis of dates: over a year its ticks fall on the first of every
   * second month. Code 54 writes "Mar 01"; the title gives the year. */
  const uint16_t monthDay = 54, excludeZero = 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_LABEL_FORMAT_CODE, &monthDay) != 1;
  /* Prices near 90 would fill a sliver at the top of an axis stretched to 0. */
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_EXCLUDE_ZERO, &excludeZero);
  guide_x_grid(graph);
  SetGraphY1AxisTitle(graph, "EUR");
  const uint16_t shown = 1, none = 0;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_TITLE_SHOWN, &shown);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_TITLE_SHOWN, &none);
  failed |= guide_write(graph, "share_price.png", 0);
  return failed | sizes_finish(graph, "share_price", 0);
}
