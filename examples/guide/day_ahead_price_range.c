/* The spread of the day-ahead auction's hourly prices in two bidding zones over the first half of 2026, each
 * day a bar from its lowest to its highest hour, over a pane of the energy traded in the first zone, on the
 * dual-axis high-low stock variant: the prices on Y1, the volume on Y2 in a band of its own under them.
 * Sunny, windy spring days drive the lowest hours below zero; a cold snap in January sends one day's peak
 * past the scale's top. Writes day_ahead_price_range.png and day_ahead_price_range_WxH on each device, on the
 * chart's page and on a clear one, for the three pages of pages.h. */
#include <math.h>

#include "pages.h"

enum { kZones = 2, kDays = 181, kColumns = 5 };

static const char* const kZoneNames[kZones] = {"Day-ahead hourly price, DE-LU bidding zone",
                                               "Day-ahead hourly price, French bidding zone"};

/* A uniform draw in [0, 1) from a fixed sequence, so that every run gives the same auctions. */
static double draw(unsigned* seed) {
  *seed = *seed * 1103515245u + 12345u;
  return (*seed >> 8 & 0xFFFF) / 65536.0;
}

int main(void) {
  if (!guide_start()) return 1;
  /* Five columns a day: the highest hour, the lowest, the open and close (the first and last hours, read and
   * not drawn here) and the energy traded in TWh. */
  static double auctions[kZones * kColumns * kDays];
  static char names[kDays][KX_FORMAT_VALUE_SIZE];
  char previous[KX_FORMAT_VALUE_SIZE] = "";
  const AdvFormatStruct month = guide_date_format("MMM yyyy");
  const double first = guide_day_number(2026, 1, 1);
  unsigned seed = 20260101u;
  for (int d = 0; d < kDays; ++d) {
    const double spring = 0.5 - 0.5 * cos(2.0 * 3.14159265358979 * d / 365.0); /* 0 in January, up to May */
    const int weekend = guide_weekday(first + d) == 0 || guide_weekday(first + d) == 6;
    for (int z = 0; z < kZones; ++z) {
      const double level = (z == 0 ? 95.0 : 80.0) * (1.0 - 0.35 * spring) * (weekend ? 0.8 : 1.0);
      const double solar = spring * (weekend ? 1.6 : 1.0) * (z == 0 ? 1.0 : 0.6);
      double* day = &auctions[(z * kDays + d) * kColumns];
      day[0] = round((level * (1.25 + 0.6 * draw(&seed))) * 100.0) / 100.0;
      day[1] = round((level * (0.65 - 0.3 * draw(&seed)) - 110.0 * solar * draw(&seed)) * 100.0) / 100.0;
      day[2] = round(level * (0.9 + 0.2 * draw(&seed)) * 100.0) / 100.0;
      day[3] = round(level * (0.9 + 0.2 * draw(&seed)) * 100.0) / 100.0;
      day[4] = round((0.48 + 0.12 * draw(&seed) - (weekend ? 0.08 : 0.0)) * 1000.0) / 1000.0;
    }
    char name[KX_FORMAT_VALUE_SIZE];
    FormatDate(first + d, name, &month, 1033);
    if (strcmp(name, previous) != 0) snprintf(names[d], sizeof names[d], "%s", name);
    snprintf(previous, sizeof previous, "%s", name);
  }
  /* The cold snap's evening peak of 21 January, and a Sunday in May whose lowest hour cleared at exactly
   * zero. */
  auctions[(0 * kDays + 20) * kColumns + 0] = 936.12;
  auctions[(1 * kDays + 130) * kColumns + 1] = 0.0;
  GraphPtr graph =
      guide_chart("Day-ahead prices, daily range of hourly prices (EUR/MWh), January to June 2026", kZones,
                  (int16_t)(kColumns * kDays), auctions, kZoneNames, NULL, KX_VARIANT_HILO_DUAL_AXIS_STOCK);
  if (!graph) return 1;
  int failed = 0;
  /* The first column of a day carries its name, the month's on its first day. */
  for (int d = 0; d < kDays; ++d)
    if (names[d][0]) failed |= SetGraphGroupsLabel(graph, (int16_t)(kColumns * d), names[d]) != 1;
  /* The French auction was decoupled on 24 June and published no prices: the day is left out. The pane shows
   * the first zone's volume alone, so the second zone's volume cells stay empty. */
  failed |= _SetGraphRowColData(graph, 1, (int16_t)(kColumns * 174), NULL) != 1;
  failed |= _SetGraphRowColData(graph, 1, (int16_t)(kColumns * 174 + 1), NULL) != 1;
  for (int d = 0; d < kDays; ++d)
    failed |= _SetGraphRowColData(graph, 1, (int16_t)(kColumns * d + 4), NULL) != 1;
  /* The prices from -150 to 400; a day past either end is cut at the plot's edge rather than left out. */
  const RangeValue prices = {1, {0, 0, 0}, -150.0, 400.0};
  const uint16_t cut = 2, noTick = 0;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &prices) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &cut) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_STOCK_SHOW_OPEN, &noTick) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_STOCK_SHOW_CLOSE, &noTick) != 1;
  /* The volume pane: the fifth column of each day, as bars on Y2 in the lower band, the prices above it. */
  failed |= guide_volume_pane(graph, "Energy traded, DE-LU (TWh)");
  return failed | pages_finish(graph, "day_ahead_price_range", 0);
}
