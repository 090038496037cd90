/* The daily mean radon in the basements of three schools over two school years, from September 2024 to
 * August 2026, as steps over an axis of dates on an XY chart: a day's reading holds until the next. Radon
 * rises in the heating season, when the buildings draw soil gas in. One monitor was away for repair for
 * five weeks, which breaks its steps, and a night of a blocked sump vent ran past the scale's end. Writes
 * school_radon.png, and school_radon_1600x1200, _800x600 and _320x240 on each device, on the chart's page and
 * a clear one. */
#include <math.h>

#include "pages.h"

enum { kSchools = 3, kDays = 730 };

static const char* const kSchoolNames[kSchools] = {"St Piran's Primary, Boiler House Basement",
                                                   "Carn Brea Academy, Science Block Cellar",
                                                   "Tolvaddon Infant School, Kitchen Store"};

int main(void) {
  if (!guide_start()) return 1;
  /* Two columns a point: the day number and the becquerels a cubic metre. */
  static double points[kSchools * 2 * kDays];
  static const double kMean[kSchools] = {180.0, 95.0, 260.0};
  const double first = guide_day_number(2024, 9, 1);
  unsigned seed = 222u;
  for (int s = 0; s < kSchools; ++s)
    for (int d = 0; d < kDays; ++d) {
      seed = seed * 1103515245u + 12345u;
      const double noise = (seed >> 8 & 0xFFFF) / 65535.0;
      const double heating = 0.5 + 0.5 * cos(2.0 * 3.14159265358979 * (d - 130) / 365.25);
      double* point = points + s * 2 * kDays + 2 * d;
      point[0] = first + d;
      point[1] = round(kMean[s] * (0.45 + 1.1 * heating) * (0.85 + 0.3 * noise));
    }
  points[2 * 2 * kDays + 2 * 480 + 1] = 1940.0; /* 25 December 2025, the sump vent blocked */
  GraphPtr graph = guide_chart("Daily mean radon in three school basements (Bq/m³), 2024 to 2026", kSchools,
                               2 * kDays, points, kSchoolNames, NULL, KX_VARIANT_XY_SCATTER);
  if (!graph) return 1;
  int failed = 0;
  /* Carn Brea's monitor was away from 3 February to 9 March 2025 (days 155 to 189): its readings are
   * empty, the days kept. */
  for (int16_t d = 155; d < 190; ++d)
    failed |= _SetGraphRowColData(graph, 1, (int16_t)(2 * d + 1), NULL) != 1;
  /* Steps that break at the empty days, in the series' colours, with no markers over them. */
  guide_series_lines(graph, kSchools);
  const uint16_t on = 1, none = 0;
  for (int16_t s = 0; s < kSchools; ++s) {
    const SeriesWordValue markersAlone = {s, 1};
    failed |= guide_set(graph, KX_OBJ_BACKGROUND, s, KX_ATTR_SERIES_DISPLAY_MODE, &markersAlone) != 1;
    failed |= SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, s, KX_ALL,
                           KX_ATTR_SERIES_STEP_LINE_BROKEN, (void*)&on) != 1;
    failed |= guide_set(graph, KX_OBJ_DATA_MARKER, s, KX_ATTR_SERIES_SHAPE, &none) != 1;
  }
  /* Dates along X by the month; the action level of 300 and the scale's end at 1,200, a reading past it
   * cut at the frame (off-scale mode 2). */
  failed |= guide_date_x_axis(graph, "MMM yyyy");
  const uint16_t clipped = 2;
  failed |= guide_scale(graph, KX_ATTR_Y1_RANGE, KX_ATTR_Y1_MAJOR_STEP, 0.0, 1200.0, 200.0);
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &clipped) != 1;
  sizes_axis_titles(graph, "Day", "Radon (Bq/m³)");
  return failed | pages_finish(graph, "school_radon", 0);
}
