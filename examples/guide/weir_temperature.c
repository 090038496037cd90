/* Four summer months of hourly temperatures at a river gauging station, the water's and the air's, as a
 * scatter chart over day numbers with the hour as their fraction, on an axis of dates. The water logger was
 * flooded for nine days in August and its readings are empty cells, where its line breaks; the air's heat
 * wave in July passes the scale's end of 30 degrees and is cut at the plot's top. At the sizes of a report, a
 * poster and a screen. Writes weir_temperature.png, and weir_temperature_1600x1200, _800x600 and _320x240 on
 * each device, on a white page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kDays = 122, kHours = 24 * kDays, kSensors = 2 };

int main(void) {
  if (!guide_start()) return 1;
  static const char* const kSensorNames[kSensors] = {"Water temperature at Elmbridge weir gauge",
                                                     "Air temperature at the gauge's weather mast"};
  /* Two columns a point, (day number, degrees): from 1 June 2026 on, an hour apart. The water follows the
   * air a few days late and with a smaller swing. */
  static double points[kSensors * 2 * kHours];
  const double first = guide_day_number(2026, 6, 1);
  unsigned seed = 20260601u;
  double weather = 0.0, water = 14.0;
  for (int h = 0; h < kHours; ++h) {
    seed = seed * 1103515245u + 12345u;
    weather = 0.995 * weather + ((seed >> 8 & 0xFFFF) / 65536.0 - 0.5) * 0.35;
    const double day = h / 24.0, clock = fmod(h, 24.0);
    const double season = 17.0 + 4.5 * sin((day - 20.0) * 3.14159265 / 130.0);
    const double heatWave = 9.0 * exp(-pow((day - 48.0) / 4.0, 2.0));
    const double air = season + weather + heatWave + 5.5 * sin((clock - 9.0) * 3.14159265 / 12.0);
    water += (season + weather + 0.5 * heatWave - 1.0 - water) / 60.0;
    const double readings[kSensors] = {water + 0.4 * sin((clock - 14.0) * 3.14159265 / 12.0), air};
    for (int s = 0; s < kSensors; ++s) {
      points[2 * (s * kHours + h)] = first + h / 24.0;
      points[2 * (s * kHours + h) + 1] = round(readings[s] * 10.0) / 10.0;
    }
  }
  GraphPtr graph = guide_chart(
      "Hourly temperatures at Elmbridge weir, summer 2026 (\xC2\xB0"
      "C)",
      kSensors, 2 * kHours, points, kSensorNames, NULL, KX_VARIANT_XY_SCATTER);
  if (!graph) return 1;
  int failed = 0;
  /* The water logger flooded from 9 to 17 August: its readings are empty cells. */
  const int lost = (int)(guide_day_number(2026, 8, 9) - first) * 24;
  for (int h = lost; h < lost + 9 * 24; ++h)
    failed |= _SetGraphRowColData(graph, 0, (int16_t)(2 * h + 1), NULL) != 1;
  /* A line that breaks at the empty cells: the markers alone, specks, with the series line behind them. */
  failed |= guide_broken_lines(graph, kSensors);
  guide_series_lines(graph, kSensors);
  const uint16_t thin = 40;
  for (int16_t s = 0; s < kSensors; ++s) guide_set(graph, KX_OBJ_SERIES_LINE, s, KX_ATTR_LINE_WIDTH, &thin);
  /* Dates on the X axis, "1 Jun", and the Y1 axis held to 5 to 30 degrees, the heat wave cut at the top. */
  const AdvFormatStruct dayMonth = guide_date_format("d MMM");
  const RangeValue degrees = {1, {0, 0, 0}, 5.0, 30.0};
  const uint16_t clipped = 2;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_LABEL_FORMAT, &dayMonth) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &degrees) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &clipped) != 1;
  guide_x_grid(graph);
  sizes_axis_titles(graph, "Date (2026)",
                    "Temperature (\xC2\xB0"
                    "C)");
  return failed | pages_finish(graph, "weir_temperature", 0);
}
