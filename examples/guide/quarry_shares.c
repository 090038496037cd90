/* Two quarrying shares over the last quarter of 2026, each trading day's high, low and opening price in
 * pence, as high-low lines with the open's tick on the left over a pane of the shares traded each day, on
 * the dual-axis high-low-open variant: the prices on Y1, the volume on Y2 in a band of its own under them.
 * One share's trading was suspended for a week after a slope failure at its main pit. Writes
 * quarry_shares.png, and quarry_shares_1600x1200, _800x600 and _320x240 on each device, on the chart's page
 * and a clear one. */
#include <math.h>

#include "pages.h"

enum { kShares = 2, kMaxDays = 70, kColumns = 5 };

static const char* const kShareNames[kShares] = {"Pennine Gritstone and Aggregates plc (PGA)",
                                                 "Dolerite Roadstone Holdings (DRH)"};

int main(void) {
  if (!guide_start()) return 1;
  /* Five columns a day: high, low, open, close and the shares traded in thousands. The variant draws no
   * close, but the volume pane reads the volume from the fifth column whatever the variant. */
  static double trades[kShares * kColumns * kMaxDays];
  static double dayNumbers[kMaxDays];
  int days = 0;
  for (double d = guide_day_number(2026, 10, 1); d <= guide_day_number(2026, 12, 31); ++d) {
    const int weekday = guide_weekday(d);
    if (weekday == 0 || weekday == 6 || d == guide_day_number(2026, 12, 25) ||
        d == guide_day_number(2026, 12, 28))
      continue; /* weekends and the exchange's holidays */
    dayNumbers[days++] = d;
  }
  static const double kStart[kShares] = {184.0, 96.5};
  unsigned seed = 1710u;
  for (int s = 0; s < kShares; ++s) {
    double close = kStart[s];
    for (int d = 0; d < days; ++d) {
      seed = seed * 1103515245u + 12345u;
      const double move = ((seed >> 8 & 0xFFFF) / 65535.0 - 0.5) * 0.04;
      const double open = close, next = close * (1.0 + move);
      const double range = 0.005 + (seed >> 20 & 0xFF) / 255.0 * 0.02;
      double* day = trades + s * kColumns * days + kColumns * d;
      day[0] = round(fmax(open, next) * (1.0 + range) * 10.0) / 10.0;
      day[1] = round(fmin(open, next) * (1.0 - range) * 10.0) / 10.0;
      day[2] = round(open * 10.0) / 10.0;
      day[3] = round(next * 10.0) / 10.0;
      day[4] = round(40.0 + 900.0 * pow((seed >> 12 & 0xFF) / 255.0, 3.0) + 3000.0 * fabs(move));
      close = next;
    }
  }
  GraphPtr graph = guide_pushed_graph(kShares, (int16_t)(kColumns * days));
  if (!graph) return 1;
  int failed = 0;
  for (int16_t s = 0; s < kShares; ++s) {
    failed |= SetGraphSeriesLabel(graph, s, kShareNames[s]) != 1;
    for (int16_t c = 0; c < kColumns * days; ++c)
      failed |= SetGraphRowColData(graph, s, c, trades[s * kColumns * days + c]) != 1;
  }
  /* Dolerite was suspended from 9 to 13 November after the slope failure: its prices and volume are
   * empty. Only Pennine's volume is shown in the pane: Dolerite's is left out. */
  for (int d = 0; d < days; ++d) {
    const int suspended =
        dayNumbers[d] >= guide_day_number(2026, 11, 9) && dayNumbers[d] <= guide_day_number(2026, 11, 13);
    for (int k = 0; k < kColumns; ++k)
      if (suspended || k == 4)
        failed |= _SetGraphRowColData(graph, 1, (int16_t)(kColumns * d + k), NULL) != 1;
  }
  /* Each month's first trading day is named. */
  const AdvFormatStruct monthName = guide_date_format("MMM yyyy");
  for (int d = 0; d < days; ++d) {
    char name[KX_FORMAT_VALUE_SIZE], before[KX_FORMAT_VALUE_SIZE] = "";
    failed |= FormatDate(dayNumbers[d], name, &monthName, 1033) == 0;
    if (d > 0) failed |= FormatDate(dayNumbers[d - 1], before, &monthName, 1033) == 0;
    if (strcmp(name, before) != 0) failed |= SetGraphGroupsLabel(graph, (int16_t)(kColumns * d), name) != 1;
  }
  SetGraphTitle(graph, "Two quarrying shares, daily high, low and open (pence), October to December 2026");
  failed |= CreateRisers(graph, kShares) != E00_OK;
  ChangeGraphType(graph, KX_VARIANT_HILO_OPEN_DUAL_AXIS_STOCK);
  guide_look(graph, kShares);
  const uint16_t ticks = 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_STOCK_STYLE, &ticks) != 1;
  guide_series_lines(graph, kShares);
  const RangeValue pence = {1, {0, 0, 0}, 40.0, 260.0};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &pence) != 1;
  /* The volume pane: the fifth column a day, as bars on Y2 in the lower band. */
  failed |= guide_volume_pane(graph, "Pennine shares traded (thousand)");
  sizes_axis_titles(graph, "Trading day", "Price (pence)");
  return failed | pages_finish(graph, "quarry_shares", 0);
}
