/* Two small mining shares over the first half of 2026, each trading day's high, low and opening price in
 * pounds, as high-low lines with the open's tick on the left, at the three pages of pages.h on each device.
 * One share was suspended for nine days pending a drilling announcement, and its first day back traded past
 * the top of the scale in its first minutes. Writes penny_shares.png, and penny_shares_1600x1200,
 * penny_shares_800x600 and penny_shares_320x240 on each device, on the chart's page and a clear one. */
#include <math.h>

#include "pages.h"

enum { kShares = 2, kMaxDays = 140 };

static const char* const kShareNames[kShares] = {"Northmoor Lithium Exploration plc (NLX)",
                                                 "Carreg Ddu Slate and Tin Holdings (CDT)"};

int main(void) {
  if (!guide_start()) return 1;
  /* The trading days from Friday 2 January to Tuesday 30 June 2026, weekends left out, and three columns a
   * day: high, low, open. */
  static double prices[kShares * 3 * kMaxDays];
  static double dayNumbers[kMaxDays];
  int days = 0;
  for (double d = guide_day_number(2026, 1, 2); d <= guide_day_number(2026, 6, 30); d += 1.0) {
    const int weekday = guide_weekday(d);
    if (weekday != 0 && weekday != 6) dayNumbers[days++] = d;
  }
  static const double kStart[kShares] = {0.42, 0.78}, kDrift[kShares] = {0.0021, -0.0009};
  unsigned seed = 20260102u;
  for (int s = 0; s < kShares; ++s) {
    double close = kStart[s];
    for (int d = 0; d < days; ++d) {
      seed = seed * 1103515245u + 12345u;
      const double move = ((seed >> 8 & 0xFFFF) / 65536.0 - 0.5) * 0.05;
      seed = seed * 1103515245u + 12345u;
      const double range = 0.01 + (seed >> 8 & 0xFF) / 255.0 * 0.03;
      const double open = close, next = close * (1.0 + move + kDrift[s]);
      double* day = prices + s * 3 * days + 3 * d;
      day[0] = round(fmax(open, next) * (1.0 + range) * 1000.0) / 1000.0; /* high */
      day[1] = round(fmin(open, next) * (1.0 - range) * 1000.0) / 1000.0; /* low */
      day[2] = round(open * 1000.0) / 1000.0;                             /* open */
      close = next;
    }
  }
  /* The sheet is one row a share; the days run in threes across it. */
  GraphPtr graph = guide_pushed_graph(kShares, (int16_t)(3 * days));
  if (!graph) return 1;
  for (int16_t s = 0; s < kShares; ++s) {
    SetGraphSeriesLabel(graph, s, kShareNames[s]);
    for (int16_t c = 0; c < 3 * days; ++c) SetGraphRowColData(graph, s, c, prices[s * 3 * days + c]);
  }
  /* Northmoor was suspended from 13 to 25 March: its days' cells are empty, so those days are left out. On
   * its first day back, 26 March, it touched 1.38 in the first minutes, past the scale's top. */
  int failed = 0, back = 0;
  for (int d = 0; d < days; ++d)
    if (dayNumbers[d] >= guide_day_number(2026, 3, 13) && dayNumbers[d] <= guide_day_number(2026, 3, 25)) {
      for (int k = 0; k < 3; ++k) failed |= _SetGraphRowColData(graph, 0, (int16_t)(3 * d + k), NULL) != 1;
      back = d + 1;
    }
  failed |= SetGraphRowColData(graph, 0, (int16_t)(3 * back), 1.38) != 1;
  failed |= SetGraphRowColData(graph, 0, (int16_t)(3 * back + 2), 0.61) != 1;
  /* A day's name is its first column's group label: each month's first trading day is named. */
  const AdvFormatStruct monthName = guide_date_format("MMM yyyy");
  for (int d = 0; d < days; ++d) {
    char name[KX_FORMAT_VALUE_SIZE], before[KX_FORMAT_VALUE_SIZE] = "";
    failed |= FormatDate(dayNumbers[d], name, &monthName, 1033) == 0;
    if (d > 0) failed |= FormatDate(dayNumbers[d - 1], before, &monthName, 1033) == 0;
    if (strcmp(name, before) != 0) SetGraphGroupsLabel(graph, (int16_t)(3 * d), name);
  }
  SetGraphTitle(graph, "Two AIM mining shares, daily high, low and open, January to June 2026");
  failed |= CreateRisers(graph, kShares) != E00_OK;
  ChangeGraphType(graph, KX_VARIANT_HILO_OPEN_STOCK);
  guide_look(graph, kShares);
  /* Style 1 draws each day as a line from low to high in the share's series line, the open a tick on its
   * left; the series lines start white. */
  const uint16_t ticks = 1, clipped = 2, pence = 0;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_STOCK_STYLE, &ticks) != 1;
  guide_series_lines(graph, kShares);
  const uint16_t thin = 40;
  for (int16_t s = 0; s < kShares; ++s) guide_set(graph, KX_OBJ_SERIES_LINE, s, KX_ATTR_LINE_WIDTH, &thin);
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_GROUP_GAP, &pence) != 1;
  /* The price axis would start at 0: the scale runs from 20p to 1.20, and a day past its top is cut there. */
  const RangeValue scale = {1, {0, 0, 0}, 0.2, 1.2};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &scale) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &clipped) != 1;
  sizes_axis_titles(graph, "Trading day", "Price (GBP)");
  return failed | pages_finish(graph, "penny_shares", 0);
}
