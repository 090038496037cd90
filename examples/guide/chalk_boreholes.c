/* Two winters of a chalk aquifer: the daily water level in two observation boreholes above the split of a
 * line chart and the daily rainfall below it, hanging from the split, over 731 days, at the sizes of a
 * report, a poster and a screen. Writes chalk_boreholes.png, and chalk_boreholes_1600x1200, _800x600 and
 * _320x240 on each device, on a white page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kSeries = 3, kDays = 731 }; /* 1 October 2024 to 30 September 2026 */

static const char* const kSeriesNames[kSeries] = {"Borehole 7, Great Down summit (chalk, 96 m deep)",
                                                  "Borehole 12, Wenbury valley floor (shallow chalk)",
                                                  "Daily rainfall at Wenbury rain gauge (mm)"};

int main(void) {
  if (!guide_start()) return 1;
  /* Rain in mm: wet spells in the winters, showers in the summers, most days under a millimetre or dry, from
   * a fixed stream of pseudo-random numbers so that every run draws the same chart. */
  static double values[kSeries * kDays];
  unsigned state = 20241001u;
  double recharge = 0.0;
  for (int d = 0; d < kDays; ++d) {
    state = state * 1103515245u + 12345u;
    const double chance = (double)((state >> 8) & 0xFFFF) / 65536.0;
    const double winter = 0.5 + 0.5 * cos(2.0 * 3.14159265 * (d - 100) / 365.25);
    double rain = 0.0;
    if (chance < 0.25 + 0.35 * winter)
      rain = round((0.2 + 14.0 * winter * chance * chance * 6.0) * 10.0) / 10.0;
    values[2 * kDays + d] = rain;
    /* Each borehole follows the rain of the weeks before it, smoothed, and drains towards its base level. */
    recharge = 0.97 * recharge + 0.03 * rain * winter;
    values[d] = round((60.0 + 1.8 * recharge + 2.0 * winter) * 100.0) / 100.0;
    values[kDays + d] = round((38.5 + 0.8 * recharge + 0.6 * winter) * 100.0) / 100.0;
  }
  /* The storm of 23 November 2024 (day 53) left 58.4 mm, past the rainfall scale's end of 40 mm: it is pinned
   * to that end (off-scale mode 1). */
  values[2 * kDays + 53] = 58.4;
  GraphPtr graph = guide_chart("Groundwater levels and rainfall, Wenbury catchment, 2024 to 2026", kSeries,
                               kDays, values, kSeriesNames, NULL, KX_VARIANT_VERTICAL_LINE_BIPOLAR_ABSOLUTE);
  if (!graph) return 1;
  /* Each day named by its date; the axis shows as many as it has room for. */
  const AdvFormatStruct dayMonthYear = guide_date_format("d MMM yyyy");
  const double first = guide_day_number(2024, 10, 1);
  for (int16_t d = 0; d < kDays; ++d) {
    char name[KX_FORMAT_VALUE_SIZE];
    FormatDate(first + d, name, &dayMonthYear, 1033);
    SetGraphGroupsLabel(graph, d, name);
  }
  /* Borehole 12's logger flooded from 2 to 21 February 2026 (days 489 to 508): its line breaks there. */
  for (int16_t d = 489; d < 509; ++d) _SetGraphRowColData(graph, 1, d, NULL);
  /* The two levels above the split, on Y1, the rainfall below it on Y2: of three series the first stands on
   * Y1 and the other two on Y2 until the second is moved. */
  const uint16_t firstAxis = 0, pinned = 1;
  int failed = SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, 1, KX_ALL, KX_ATTR_SERIES_AXIS,
                            (void*)&firstAxis) != 1;
  const int16_t split = 35; /* Y1 above 35 % of the height, the rain below */
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y_SPLIT_POSITION, &split) != 1;
  /* The levels upward from 30 m; the rain, as a new graph's Y2 runs, downward from the split. */
  const RangeValue levels = {1, {0, 0, 0}, 30.0, 80.0}, rain = {1, {0, 0, 0}, 0.0, 40.0};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &levels) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_RANGE, &rain) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_OFF_SCALE_MODE, &pinned) != 1;
  guide_second_band(graph); /* the rain's band gets the grid and the axis line that guide_look gives Y1 */
  guide_series_lines(graph, kSeries);
  const uint16_t thin = 40;
  guide_set(graph, KX_OBJ_SERIES_LINE, 2, KX_ATTR_LINE_WIDTH, &thin);
  const uint16_t shown = 1;
  SetGraphGroupsTitle(graph, "Day");
  SetGraphY1AxisTitle(graph, "Water level (m above datum)");
  SetGraphY2AxisTitle(graph, "Rainfall (mm a day)");
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_TITLE_SHOWN, &shown);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_TITLE_SHOWN, &shown);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_TITLE_SHOWN, &shown);
  return failed | pages_finish(graph, "chalk_boreholes", 0);
}
