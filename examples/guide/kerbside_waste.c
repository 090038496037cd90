/* Three years of a district council's kerbside collections, the tonnes of its three streams stacked in each
 * month's bar on the first value axis and the cost of collecting a tonne as a line on the second, on a
 * dual-axis stacked bar chart. Food and garden waste swells each summer; the month of the drivers' strike has
 * no cost worked out and its line breaks there, and the fuel price spike of March 2025 passes the cost axis's
 * end of 150 EUR and is cut at the plot's top. At the sizes of a report, a poster and a screen. Writes
 * kerbside_waste.png, and kerbside_waste_1600x1200, _800x600 and _320x240 on each device, on a white page and
 * on a clear one. */
#include <math.h>

#include "pages.h"

enum { kMonths = 36, kStreams = 3, kSeries = kStreams + 1 };

int main(void) {
  if (!guide_start()) return 1;
  static const char* const kNames[kSeries] = {
      "Residual waste to energy-from-waste plant", "Dry mixed recycling (paper, cans, plastics)",
      "Food and garden waste to composting", "Collection cost per tonne (EUR)"};
  static double values[kSeries * kMonths];
  unsigned seed = 20240131u;
  for (int m = 0; m < kMonths; ++m) {
    const double summer = sin((m % 12 - 2.5) * 3.14159265 / 6.0); /* highest in June and July */
    double noise[kSeries];
    for (int s = 0; s < kSeries; ++s) {
      seed = seed * 1103515245u + 12345u;
      noise[s] = ((seed >> 8 & 0xFFFF) / 65536.0 - 0.5) * 2.0;
    }
    /* Residual waste falls a little each year as recycling grows. */
    const double residual = 2450.0 - 4.0 * m + 110.0 * (m % 12 == 11) + 60.0 * noise[0];
    const double recycling = 1280.0 + 3.5 * m + 180.0 * (m % 12 == 11) + 45.0 * noise[1];
    const double organic = 720.0 + 520.0 * summer + 40.0 * noise[2];
    const double tonnes = residual + recycling + organic;
    /* A fixed cost of the rounds and one for each tonne, rising with the wages. */
    const double cost = (260000.0 + 60.0 * tonnes) * (1.0 + 0.004 * m) / tonnes + 1.5 * noise[3];
    values[0 * kMonths + m] = round(residual);
    values[1 * kMonths + m] = round(recycling);
    values[2 * kMonths + m] = round(organic);
    values[3 * kMonths + m] = round(cost * 100.0) / 100.0;
  }
  values[3 * kMonths + 14] = 163.40; /* March 2025: the fuel price spike */
  GraphPtr graph = guide_chart("Kerbside collections and their cost, 2024 to 2026", kSeries, kMonths, values,
                               kNames, NULL, KX_VARIANT_VERTICAL_BAR_DUAL_AXIS_STACKED);
  if (!graph) return 1;
  /* The months named "Jan 24", "Feb 24", ... */
  int failed = guide_name_months(graph, 2024, kMonths, 1, "MMM yy");
  /* The drivers' strike of October 2025: no cost worked out. */
  failed |= _SetGraphRowColData(graph, 3, 21, NULL) != 1;
  /* The streams on Y1, stacked; the cost on Y2, as a line with markers. */
  const uint16_t onY1 = 0, onY2 = 1, asLine = 1;
  for (int16_t s = 0; s < kStreams; ++s)
    failed |= SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, s, KX_ALL, KX_ATTR_SERIES_AXIS,
                           (void*)&onY1) != 1;
  failed |= SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, kStreams, KX_ALL, KX_ATTR_SERIES_AXIS,
                         (void*)&onY2) != 1;
  failed |= SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, kStreams, KX_ALL, KX_ATTR_SERIES_RISER_KIND,
                         (void*)&asLine) != 1;
  guide_second_axis(graph);
  const uint16_t width = 110;
  guide_set(graph, KX_OBJ_SERIES_LINE, kStreams, KX_ATTR_LINE_COLOR, &kGuideColors[kStreams]);
  guide_set(graph, KX_OBJ_SERIES_LINE, kStreams, KX_ATTR_LINE_WIDTH, &width);
  const SeriesWordValue lineAndMarkers = {kStreams, 3};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, kStreams, KX_ATTR_SERIES_DISPLAY_MODE, &lineAndMarkers) != 1;
  const int16_t markerSize = 250;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &markerSize);
  /* The cost axis from 100 to 150 EUR, the spike cut at the top; thousands separators on the tonnes. */
  const RangeValue cost = {1, {0, 0, 0}, 100.0, 150.0};
  const uint16_t clipped = 2, thousands = 5;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_RANGE, &cost) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_OFF_SCALE_MODE, &clipped) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE, &thousands) != 1;
  SetGraphY1AxisTitle(graph, "Tonnes collected");
  SetGraphY2AxisTitle(graph, "EUR a tonne");
  const uint16_t shown = 1;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_TITLE_SHOWN, &shown);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_TITLE_SHOWN, &shown);
  return failed | pages_finish(graph, "kerbside_waste", 0);
}
