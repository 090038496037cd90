/* Planned hospital care at 36 trusts at the end of April 2026: patients waiting and those waiting over a
 * year, in thousands, and the median and 92nd-percentile waits in weeks, as bars on their side on two value
 * axes, the counts on Y1 along the bottom and the weeks on Y2 along the top, at the three pages of pages.h on
 * each device. Two trusts sent no percentile this month; one trust's stands past the top of its scale.
 * Writes trust_waits.png, and trust_waits_1600x1200, trust_waits_800x600 and trust_waits_320x240 on each
 * device, on the chart's page and a clear one. */
#include <math.h>

#include "pages.h"

enum { kSeries = 4, kTrusts = 36 };

/* The first half of the series stands on Y1, the rest on Y2. */
static const char* const kSeriesNames[kSeries] = {"Patients waiting (thousands)",
                                                  "Waiting over 52 weeks (thousands)", "Median wait (weeks)",
                                                  "92nd percentile wait (weeks)"};
static const char* const kPlaces[kTrusts / 2] = {"Aldermoor",      "Barrow and Furness",
                                                 "Castlegate",     "Dunmore Valley",
                                                 "East Kingsmoor", "Fenwick and District",
                                                 "Greyfriars",     "Hallam",
                                                 "Ivybridge",      "Jubilee",
                                                 "Kestrel Point",  "Linwood",
                                                 "Marsh End",      "Northgate and Priory",
                                                 "Orchard Vale",   "Priory Meadows",
                                                 "Queen's Quay",   "Riverside and St Aidan's"};
static const char* const kKinds[2] = {"University Hospitals", "Community Services"};

int main(void) {
  if (!guide_start()) return 1;
  static char names[kTrusts][64];
  static const char* trustNames[kTrusts];
  static double waits[kSeries * kTrusts];
  unsigned seed = 20260430u;
  for (int t = 0; t < kTrusts; ++t) {
    snprintf(names[t], sizeof names[t], "%s %s", kPlaces[t % (kTrusts / 2)], kKinds[t / (kTrusts / 2)]);
    trustNames[t] = names[t];
    seed = seed * 1103515245u + 12345u;
    const double size = 0.5 + (seed >> 8 & 0xFFFF) / 65536.0, acute = t < kTrusts / 2 ? 1.0 : 0.25;
    seed = seed * 1103515245u + 12345u;
    const double strain = (seed >> 8 & 0xFFFF) / 65536.0;
    waits[0 * kTrusts + t] = round(60.0 * acute * size * 10.0) / 10.0;
    waits[1 * kTrusts + t] = round(waits[0 * kTrusts + t] * (0.002 + 0.03 * strain * strain) * 100.0) / 100.0;
    waits[2 * kTrusts + t] = round((9.0 + 12.0 * strain) * 10.0) / 10.0;
    waits[3 * kTrusts + t] = round((28.0 + 30.0 * strain) * 10.0) / 10.0;
  }
  /* The dental hospital's 380 patients read 0.38, none of them over a year. */
  waits[0 * kTrusts + 16] = 0.38;
  waits[1 * kTrusts + 16] = 0.0;
  /* Orchard Vale's mental health services: a 92nd percentile of 74.5 weeks, past the scale's 60. */
  waits[3 * kTrusts + 32] = 74.5;
  GraphPtr graph =
      guide_chart("Planned care waiting lists by trust, end of April 2026", kSeries, kTrusts, waits,
                  kSeriesNames, trustNames, KX_VARIANT_HORIZONTAL_BAR_DUAL_AXIS_SIDE_BY_SIDE);
  if (!graph) return 1;
  /* On its side Y2 runs along the top once it is turned up and put on its far side. */
  guide_second_axis(graph);
  /* Jubilee and Kestrel Point community services sent no percentile this month: empty cells. */
  int failed = _SetGraphRowColData(graph, 3, 27, NULL) != 1;
  failed |= _SetGraphRowColData(graph, 3, 28, NULL) != 1;
  /* The weeks' scale stops at 60; a wait past it is drawn to the plot's edge. */
  const RangeValue weeks = {1, {0, 0, 0}, 0.0, 60.0};
  const uint16_t clipped = 2;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_RANGE, &weeks) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_OFF_SCALE_MODE, &clipped) != 1;
  failed |= guide_axis_titles(graph, "Trust", "Patients (thousands)", "Wait (weeks)");
  return failed | pages_finish(graph, "trust_waits", 0);
}
