/* A month of hourly fine dust (PM2.5) at two monitors of one town, each reading set at the bearing the wind
 * came from, as a polar chart whose rings stand at the powers of ten: the kerbside monitor's readings on calm
 * nights and the bonfire night's smoke reach far beyond the clean sea air from the west, and a logarithmic
 * radius shows both. The radius runs from 0.1 to 100 micrograms a cubic metre; the bonfire night's hours past
 * it are pinned to the rim, and the hours that each monitor spent in calibration are empty cells. At the
 * sizes of a report, a poster and a screen. Writes pollution_rose.png, and pollution_rose_1600x1200, _800x600
 * and _320x240 on each device, on a white page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kHours = 720, kMonitors = 2 };

/* A reading in micrograms a cubic metre from the wind's bearing and the hour: sea air from the west is
 * clean, air off the town and the ring road to the east carries more, and a kerbside monitor adds its traffic
 * by day. Bonfire night (5 November, the fifth day of the month) brings smoke from 18:00 to 23:00. */
static double reading(int monitor, double bearing, int hour, double noise) {
  const double fromTown = 0.5 + 0.5 * cos((bearing - 95.0) * 3.14159265 / 180.0);
  const int clock = hour % 24, day = hour / 24;
  const double traffic = monitor == 0 && clock >= 7 && clock <= 19 ? 6.0 + 4.0 * sin(clock * 0.5) : 0.0;
  double value = (monitor == 0 ? 2.5 : 0.9) + 22.0 * pow(fromTown, 3.0) + traffic;
  if (day == 4 && clock >= 18) value += (monitor == 0 ? 260.0 : 140.0) * (1.0 - (clock - 18) / 7.0);
  value *= exp(0.9 * noise);
  return round(value * 100.0) / 100.0;
}

int main(void) {
  if (!guide_start()) return 1;
  static const char* const kMonitorNames[kMonitors] = {"Kerbside monitor, Harbour Road bus station",
                                                       "Urban background, St Anne's Primary School"};
  /* Two columns a point, (bearing, reading): the wind's bearing wanders and the readings with it. */
  static double points[kMonitors * 2 * kHours];
  unsigned seed = 20261101u;
  double bearing = 250.0;
  for (int h = 0; h < kHours; ++h) {
    seed = seed * 1103515245u + 12345u;
    const double step = ((seed >> 8 & 0xFFFF) / 65536.0 - 0.5) * 60.0;
    bearing = fmod(bearing + step + 360.0, 360.0);
    for (int m = 0; m < kMonitors; ++m) {
      seed = seed * 1103515245u + 12345u;
      const double noise = ((seed >> 8 & 0xFFFF) / 65536.0 - 0.5) * 2.0;
      points[2 * (m * kHours + h)] = round(bearing);
      points[2 * (m * kHours + h) + 1] = reading(m, bearing, h, noise);
    }
  }
  GraphPtr graph = guide_chart("Hourly PM2.5 by wind direction, November 2026 (\xC2\xB5g/m\xC2\xB3)",
                               kMonitors, 2 * kHours, points, kMonitorNames, NULL, KX_VARIANT_POLAR);
  if (!graph) return 1;
  int failed = 0;
  /* Calibration: the kerbside monitor from 09:00 to 15:00 on the 12th, the school's the whole of the 20th. */
  for (int h = 11 * 24 + 9; h <= 11 * 24 + 15; ++h)
    failed |= _SetGraphRowColData(graph, 0, (int16_t)(2 * h + 1), NULL) != 1;
  for (int h = 19 * 24; h < 20 * 24; ++h)
    failed |= _SetGraphRowColData(graph, 1, (int16_t)(2 * h + 1), NULL) != 1;
  /* Markers alone, small, in the series' colours. */
  for (int16_t m = 0; m < kMonitors; ++m) {
    const SeriesWordValue markersAlone = {m, 1};
    failed |= guide_set(graph, KX_OBJ_BACKGROUND, m, KX_ATTR_SERIES_DISPLAY_MODE, &markersAlone) != 1;
  }
  const int16_t markerSize = 140;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &markerSize) != 1;
  guide_radial_lines(graph, KX_OBJ_X_MAJOR_GRID, kMonitors);
  /* A turn of 360 degrees, spokes at the points of the compass; the radius logarithmic from 0.1 to 100, the
   * bonfire night's hours past 100 pinned to the rim. */
  const RangeValue turn = {1, {0, 0, 0}, 0.0, 360.0};
  const MajorStepValue compass = {1, {0, 0, 0}, 45.0};
  const uint16_t pinned = 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &turn) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_MAJOR_STEP, &compass) != 1;
  /* A month of points covers the radial axis: its labels stand in a column left of the plot instead. */
  failed |= guide_logarithmic_rings(graph, 0.1, 100.0);
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &pinned) != 1;
  return failed | pages_finish(graph, "pollution_rose", 0);
}
