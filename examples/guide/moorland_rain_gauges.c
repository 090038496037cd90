/* A year of daily rain at two gauges of an upland water supply, 365 days of 2026, as upright bars of two
 * series over days named on the first of each month. The summit gauge catches more and more often than the
 * one at the dam; the dam's gauge was blocked by leaves for nine days in October, empty cells; the storm of
 * 19 December put 71.8 mm in the summit gauge, past the scale's 50 mm, and its bar is cut at the plot's top.
 * Most wet days bring less than a millimetre. At the sizes of a report, a poster and a screen. Writes
 * moorland_rain_gauges.png, and moorland_rain_gauges_1600x1200, _800x600 and _320x240 on each device, on a
 * white page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kDays = 365, kGauges = 2 };
static const char* const kGaugeNames[kGauges] = {
    "Coldwell Moor summit gauge (412\xC2\xA0"
    "m)",
    "Ashby Reservoir dam gauge (186\xC2\xA0"
    "m)"};

int main(void) {
  if (!guide_start()) return 1;
  static double rain[kGauges * kDays];
  unsigned seed = 20260101u;
  for (int d = 0; d < kDays; ++d) {
    seed = seed * 1103515245u + 12345u;
    const double u = (double)(seed >> 16 & 0x7FFF) / 0x7FFF;
    seed = seed * 1103515245u + 12345u;
    const double v = (double)(seed >> 16 & 0x7FFF) / 0x7FFF;
    /* Wetter in autumn and winter; the summit gauge gets a third more, and rain on more days. */
    const double season = 0.5 + 0.5 * cos(2.0 * 3.14159265358979 * (d - 330) / 365.0);
    const double fall = -log(1.0 - 0.999 * v) * (1.6 + 4.5 * season);
    rain[d] = u < 0.45 + 0.3 * season ? floor(1.35 * fall * 5.0 + 0.5) / 5.0 : 0.0;
    rain[kDays + d] = u < 0.32 + 0.3 * season ? floor(fall * 5.0 + 0.5) / 5.0 : 0.0;
  }
  rain[352] = 71.8;         /* 19 December at the summit */
  rain[kDays + 352] = 44.6; /* and at the dam */
  GraphPtr graph = guide_chart("Daily rainfall at the Coldwell supply's gauges, 2026 (mm)", kGauges, kDays,
                               rain, kGaugeNames, NULL, KX_VARIANT_VERTICAL_BAR_ABSOLUTE);
  if (!graph) return 1;
  guide_name_month_firsts(graph, guide_day_number(2026, 1, 1), kDays);
  /* The dam's gauge was blocked from 12 to 20 October. */
  int failed = 0;
  for (int d = 284; d <= 292; ++d) failed |= _SetGraphRowColData(graph, 1, (int16_t)d, NULL) != 1;
  /* No room between the days: a gap would leave bars a pixel wide at most. */
  const uint16_t noGap = 0, clipped = 2;
  const RangeValue upTo50 = {1, {0, 0, 0}, 0.0, 50.0};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_GROUP_GAP, &noGap) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &upTo50) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &clipped) != 1;
  sizes_axis_titles(graph, "2026", "Rain (mm a day)");
  return failed | pages_finish(graph, "moorland_rain_gauges", 0);
}
