/* The hourly inlet air temperature of two cold aisles in a data centre's second hall from 1 October to 31
 * December 2026, 2,208 readings an aisle, as a scatter chart over day numbers with the hour as their fraction
 * and an X axis of dates, each aisle's readings as small markers on a line that breaks where the logger of
 * aisle B was off for three days in November. A chiller trip on 19 November took aisle A past the axis's top
 * of 32 degrees, where its line is cut at the frame. At the sizes of a report, a poster and a screen. Writes
 * server_hall_inlet.png, and server_hall_inlet_1600x1200, _800x600 and _320x240 on each device, on a white
 * page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kAisles = 2, kDays = 92, kHours = kDays * 24 };
static const char* const kAisleNames[kAisles] = {"Cold aisle A, racks 01 to 24 (row C)",
                                                 "Cold aisle B, racks 25 to 48 (row D)"};

/* Inlet temperature in degrees: a set point of 22, the day's load and the weather outside, the scatter of the
 * sensor, and the chiller trip. */
static double inlet(int aisle, int hour, unsigned* seed) {
  const double day = hour / 24.0, ofDay = fmod(hour, 24.0);
  const double load = 1.4 * sin(2.0 * 3.14159265358979 * (ofDay - 9.0) / 24.0);
  const double weather = 1.1 * cos(2.0 * 3.14159265358979 * day / 92.0) + 0.5 * aisle;
  *seed = *seed * 1103515245u + 12345u;
  double t = 22.0 + load + weather + ((*seed >> 8 & 0xFF) / 256.0 - 0.5) * 0.8;
  const double trip = (day - 49.5) * 24.0; /* hours since 12:00 on 19 November */
  if (trip > 0.0 && trip < 10.0) t += (aisle == 0 ? 17.0 : 7.0) * sin(3.14159265358979 * trip / 10.0);
  return round(t * 10.0) / 10.0;
}

int main(void) {
  if (!guide_start()) return 1;
  static double points[kAisles * 2 * kHours];
  const double first = guide_day_number(2026, 10, 1);
  unsigned seed = 1031u;
  for (int a = 0; a < kAisles; ++a)
    for (int h = 0; h < kHours; ++h) {
      points[(a * kHours + h) * 2] = first + h / 24.0;
      points[(a * kHours + h) * 2 + 1] = inlet(a, h, &seed);
    }
  GraphPtr graph = guide_chart("Hall 2 cold aisle inlet temperature, hourly, Q4 2026", kAisles, 2 * kHours,
                               points, kAisleNames, NULL, KX_VARIANT_XY_SCATTER);
  if (!graph) return 1;
  int failed = 0;
  /* Aisle B's logger was off from 6 to 8 November: its temperatures are empty, their times kept. */
  const int outage = (int)(guide_day_number(2026, 11, 6) - first) * 24;
  for (int h = outage; h < outage + 72; ++h)
    failed |= _SetGraphRowColData(graph, 1, (int16_t)(2 * h + 1), NULL) != 1;
  failed |= guide_broken_lines_with_markers(graph, kAisles, 90);
  /* Dates along X, "1 Oct", "1 Nov", ...; the value axis fixed from 16 to 32 degrees, the trip cut at the
   * frame (mode 2). */
  failed |= guide_date_x_axis(graph, "d MMM");
  /* The quarter's own ends, a tick every week from its first day: the automatic scale would step by two
   * weeks from 19 September to 9 January. */
  failed |= guide_scale(graph, KX_ATTR_X_RANGE, KX_ATTR_X_MAJOR_STEP, first, first + kDays, 7.0);
  const RangeValue degrees = {1, {0, 0, 0}, 16.0, 32.0};
  const uint16_t cut = 2;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &degrees) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &cut) != 1;
  sizes_axis_titles(graph, "Hour of reading (UTC)",
                    "Inlet air temperature (\xC2\xB0"
                    "C)");
  return failed | pages_finish(graph, "server_hall_inlet", 0);
}
