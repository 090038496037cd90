/* A house's daily electricity, four years of a heat pump's use and of the roof's solar yield, 1,461 days of
 * each on an axis of dates, at the sizes of a report, a poster and a screen. Writes heat_pump_meter.png, and
 * heat_pump_meter_1600x1200, _800x600 and _320x240 on each device, on a white page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kDays = 1461, kMeters = 2 };

static const char* const kMeterNames[kMeters] = {"Air-to-water heat pump, own meter (kWh)",
                                                 "Rooftop solar, 5.6 kWp, export meter (kWh)"};

int main(void) {
  if (!guide_start()) return 1;
  /* Two columns a point, (day number, kWh): the heat pump's use peaks in January, the solar yield in June,
   * and a dull winter day yields less than a kilowatt-hour. */
  static double points[kMeters * 2 * kDays];
  const double first = guide_day_number(2022, 1, 1);
  unsigned seed = 20220101u;
  for (int d = 0; d < kDays; ++d) {
    seed = seed * 1103515245u + 12345u;
    const double noise = (seed >> 8 & 0xFFFF) / 65536.0;
    const double season = cos(6.283185307179586 * (d - 15) / 365.25); /* 1 in mid January */
    points[2 * d] = first + d;
    points[2 * d + 1] = fmax(0.4, 14.0 + 12.5 * season + 6.0 * (noise - 0.5));
    points[2 * kDays + 2 * d] = first + d;
    points[2 * kDays + 2 * d + 1] = fmax(0.05, (13.0 - 11.5 * season) * (0.25 + 0.75 * noise));
  }
  GraphPtr graph = guide_chart("Daily electricity of a heat-pumped house, 2022 to 2025", kMeters, 2 * kDays,
                               points, kMeterNames, NULL, KX_VARIANT_XY_SCATTER);
  if (!graph) return 1;
  /* The heat pump's meter lost its readings for twelve days of November 2023: their kWh are emptied, the days
   * kept, and the line behind the markers breaks there. */
  const int lost = (int)(guide_day_number(2023, 11, 6) - first);
  for (int d = lost; d < lost + 12; ++d) _SetGraphRowColData(graph, 0, (int16_t)(2 * d + 1), NULL);
  guide_series_lines(graph, kMeters);
  int failed = guide_broken_lines(graph, kMeters);
  const uint16_t thin = 30;
  for (int16_t s = 0; s < kMeters; ++s) guide_set(graph, KX_OBJ_SERIES_LINE, s, KX_ATTR_LINE_WIDTH, &thin);
  /* A date record on the X axis: the day numbers read as months and years, on the first of a month. */
  failed |= guide_date_x_axis(graph, "MMM yyyy");
  sizes_axis_titles(graph, "Day", "Electricity a day (kWh)");
  return failed | pages_finish(graph, "heat_pump_meter", 0);
}
