/* A summer cast of a conductivity, temperature and depth probe in a fjord, as lines on their side over the
 * depth, on two value axes: the temperature on Y1 along the bottom, the salinity on Y2 along the top. Each
 * metre from the surface down to 180 m is a group, the surface at the top. The warm surface skin, 21.6
 * degrees, passes the temperature scale's end of 20 and is cut there; the probe's conductivity cell caught
 * air in the first metres and six readings at the halocline were spikes, which the processing removed.
 * Writes fjord_ctd_profile.png, and fjord_ctd_profile_1600x1200, _800x600 and _320x240 on each device, on
 * the chart's page and a clear one. */
#include <math.h>

#include "pages.h"

enum { kDepths = 181 };

int main(void) {
  if (!guide_start()) return 1;
  static double cast[2 * kDepths];
  for (int d = 0; d < kDepths; ++d) {
    /* A warm, fresh layer over a thermocline at about 12 m and a sharp halocline at about 25 m, then the
     * cold, salty basin water under the sill. */
    const double t = 6.2 + 11.8 / (1.0 + exp((d - 12.0) / 3.0)) + 1.1 * exp(-pow((d - 60.0) / 25.0, 2)) +
                     0.08 * sin(d * 0.9);
    const double s = 34.6 - 9.4 / (1.0 + exp((d - 25.0) / 2.5)) - 0.35 * exp(-d / 90.0) + 0.02 * cos(d * 1.3);
    cast[d] = floor(t * 1000.0 + 0.5) / 1000.0;           /* series 0, degrees C to 0.001 */
    cast[kDepths + d] = floor(s * 1000.0 + 0.5) / 1000.0; /* series 1, practical salinity */
  }
  cast[0] = 21.6; /* the surface skin on a still afternoon */
  static const char* const kSeries[2] = {"Temperature (deg C, lower scale)",
                                         "Practical salinity (PSU, upper scale)"};
  GraphPtr graph = guide_chart("CTD cast at station F7, Sognefjorden, 14 August 2026, 15:40 local time", 2,
                               kDepths, cast, kSeries, NULL, KX_VARIANT_HORIZONTAL_LINE_DUAL_AXIS_ABSOLUTE);
  if (!graph) return 1;
  /* Each group is a metre of depth; every metre is named, and the layout names as many as stand apart. */
  guide_number_groups(graph, 0, kDepths);
  /* The salinity of the first three metres (air in the cell) and six spikes at the halocline were removed. */
  static const int kRemoved[] = {0, 1, 2, 22, 23, 24, 27, 28, 31};
  for (int i = 0; i < GUIDE_COUNT(kRemoved); ++i) _SetGraphRowColData(graph, 1, (int16_t)kRemoved[i], NULL);
  /* The lines alone: a new line chart puts a marker on each of the 181 metres. */
  guide_series_lines(graph, 2);
  const SeriesWordValue lineAlone = {-11, 2};
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_DISPLAY_MODE, &lineAlone) != 1;
  /* On its side Y2 goes along the top with KX_ATTR_Y2_SIDE 1, running rightward as Y1 does. */
  guide_second_axis(graph);
  const RangeValue degrees = {1, {0, 0, 0}, 4.0, 20.0}, salinity = {1, {0, 0, 0}, 20.0, 36.0};
  const uint16_t clipped = 2;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &degrees) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_RANGE, &salinity) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &clipped) != 1;
  SetGraphGroupsTitle(graph, "Depth (m)");
  const uint16_t shown = 1;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_TITLE_SHOWN, &shown);
  return failed | pages_finish(graph, "fjord_ctd_profile", 0);
}
