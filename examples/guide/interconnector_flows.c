/* A subsea power link's monthly flows over thirty months, as split bars: the energy imported stands above
 * the split on Y1 and the energy exported hangs below it on Y2, on the absolute split-bar variant. The link
 * was out for a cable repair in October 2025, which leaves that month empty in both bands, and one export
 * month ran past the export scale's end. Writes interconnector_flows.png, and interconnector_flows_1600x1200,
 * _800x600 and _320x240 on each device, on the chart's page and a clear one. */
#include <math.h>

#include "pages.h"

enum { kSeries = 2, kMonths = 30 };

static const char* const kSeriesNames[kSeries] = {"Imported from Kvilldal over the North Sea Link",
                                                  "Exported to Kvilldal over the North Sea Link"};

int main(void) {
  if (!guide_start()) return 1;
  /* Gigawatt hours a month from January 2024: imports peak in the wet Norwegian autumn, exports in the
   * windy British winter nights. */
  double values[kSeries * kMonths];
  unsigned seed = 1402u;
  for (int m = 0; m < kMonths; ++m) {
    seed = seed * 1103515245u + 12345u;
    const double noise = (seed >> 8 & 0xFFFF) / 65535.0 - 0.5;
    const double season = cos(2.0 * 3.14159265358979 * (m - 9) / 12.0);
    values[m] = round(620.0 + 260.0 * season + 90.0 * noise);
    values[kMonths + m] = round(fmax(0.4, 140.0 - 110.0 * season + 70.0 * noise) * 10.0) / 10.0;
  }
  values[kMonths + 13] = 512.6; /* February 2025's gales: past the export scale's 400 */
  values[kMonths + 5] = 0.6;    /* June 2024: a dry month, almost nothing sent north */
  GraphPtr graph =
      guide_chart("North Sea Link: energy imported and exported a month (GWh), 2024 to 2026", kSeries,
                  kMonths, values, kSeriesNames, NULL, KX_VARIANT_VERTICAL_BAR_BIPOLAR_ABSOLUTE);
  if (!graph) return 1;
  int failed = 0;
  /* Each month named by its first day. */
  failed |= guide_name_months(graph, 2024, kMonths, 1, "MMM yyyy");
  /* October 2025 (month 21): the cable repair, no flow either way and no reading. */
  for (int16_t s = 0; s < kSeries; ++s) failed |= _SetGraphRowColData(graph, s, 21, NULL) != 1;
  /* Imports above 45 % of the height, exports below; the export scale ends at 400, stepped by 100, and
   * pins a month past it to that end. */
  const int16_t split = 45;
  const uint16_t pinned = 1;
  const RangeValue imports = {1, {0, 0, 0}, 0.0, 1000.0};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y_SPLIT_POSITION, &split) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &imports) != 1;
  failed |= guide_scale(graph, KX_ATTR_Y2_RANGE, KX_ATTR_Y2_MAJOR_STEP, 0.0, 400.0, 100.0);
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_OFF_SCALE_MODE, &pinned) != 1;
  /* The look gives Y1 alone its grid and axis line: the export band takes its own. */
  guide_second_band(graph);
  failed |= guide_axis_titles(graph, "Month", "Imported (GWh)", "Exported (GWh)");
  return failed | pages_finish(graph, "interconnector_flows", 0);
}
