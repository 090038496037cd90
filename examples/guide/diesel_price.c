/* The pump price of diesel at a motorway filling station, read each working day from February to July 2026,
 * as a scatter chart over day numbers on an axis of dates, its line broken over the fortnight that the
 * station was shut for a new forecourt, and a bank holiday missing, at the sizes of a report. Writes
 * diesel_price.png, and diesel_price_1600x1200, diesel_price_800x600 and diesel_price_320x240 on each
 * device. */
#include <math.h>

#include "sizes.h"

enum { kMostDays = 131 };

/* The price in euros a litre: a slow climb into spring, a jump when a refinery stopped in April and a drift
 * back down over the summer, rounded to a tenth of a cent as the pump shows it. */
static double price_on(int day) {
  const double climb = 1.589 + 0.0009 * day, jump = day > 62 ? 0.085 * exp(-(day - 62) / 30.0) : 0.0;
  return round((climb + jump - (day > 110 ? 0.0012 * (day - 110) : 0.0) + 0.004 * sin(day * 1.3)) * 1000) /
         1000;
}

int main(void) {
  if (!guide_start()) return 1;
  /* Two columns a reading: (day number, price). Weekends take no reading; the station was shut from 18 to
   * 29 May and closed on Easter Monday, 6 April. */
  static double points[2 * kMostDays];
  const double first = guide_day_number(2026, 2, 2), shutFrom = guide_day_number(2026, 5, 18),
               shutTo = guide_day_number(2026, 5, 29), easterMonday = guide_day_number(2026, 4, 6),
               last = guide_day_number(2026, 7, 31);
  int16_t readings = 0, shutItem = -1;
  for (double day = first; day <= last && readings < kMostDays; ++day) {
    const int weekday = guide_weekday(day);
    if (day == shutFrom) shutItem = readings++; /* an item left empty, where the line breaks */
    if (weekday == 0 || weekday == 6 || day == easterMonday || (day >= shutFrom && day <= shutTo)) continue;
    points[2 * readings] = day;
    points[2 * readings + 1] = price_on((int)(day - first));
    ++readings;
  }
  static const char* const kSeries[] = {"Diesel (EUR/l)"};
  GraphPtr graph = guide_chart("Diesel at the Lindenfeld services, working days of 2026", 1,
                               (int16_t)(2 * readings), points, kSeries, NULL, KX_VARIANT_XY_SCATTER);
  if (!graph) return 1;
  guide_series_lines(graph, 1);
  guide_x_grid(graph);
  /* A scatter chart's series line joins the points on either side of an empty cell: small markers with a
   * line behind them that breaks there leave the shut fortnight open. */
  int failed = 0;
  for (int16_t column = 0; column < 2; ++column)
    failed |= _SetGraphRowColData(graph, 0, (int16_t)(2 * shutItem + column), NULL) != 1;
  failed |= guide_broken_lines(graph, 1);
  const int16_t markerSize = 60;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &markerSize);
  /* A date record on the X axis makes it an axis of dates: over six months it steps by a month. */
  const AdvFormatStruct dayMonth = guide_date_format("d MMM");
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_LABEL_FORMAT, &dayMonth) != 1;
  const uint16_t twoDecimals = 4, excludeZero = 1;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE, &twoDecimals);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_EXCLUDE_ZERO, &excludeZero);
  sizes_axis_titles(graph, "Date of reading", "Price (EUR per litre)");
  failed |= guide_write(graph, "diesel_price.png", 0);
  failed |= sizes_lay_out(graph, 1600, 1200, 0, 0) || sizes_export(graph, "diesel_price", 1600, 1200);
  return failed | sizes_finish(graph, "diesel_price", 0);
}
