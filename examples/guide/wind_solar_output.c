/* A regional grid's weekly electricity from wind and from solar over 2025 and 2026, 104 weeks, as stacked
 * areas on the left scale, and the week's mean day-ahead price on the right scale as a line: wind carries the
 * winter and solar the summer, and the price falls in the windy weeks. The price feed was down for two
 * weeks, where the line breaks, and one week of a gas shortage passes the price scale's top and is pinned
 * there. At the sizes of a report, a poster and a screen. Writes wind_solar_output.png, and
 * wind_solar_output_1600x1200, _800x600 and _320x240 on each device, on a white page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kSeries = 3, kWeeks = 104 };
static const char* const kSeriesNames[kSeries] = {"Onshore and offshore wind generation (GWh)",
                                                  "Solar photovoltaic generation (GWh)",
                                                  "Mean day-ahead price (EUR/MWh)"};

int main(void) {
  if (!guide_start()) return 1;
  double values[kSeries * kWeeks];
  unsigned seed = 4242u;
  for (int w = 0; w < kWeeks; ++w) {
    const double season = cos(2.0 * 3.14159265358979 * (w % 52 - 1.0) / 52.0); /* 1 in early January */
    seed = seed * 1103515245u + 12345u;
    const double gust = (seed >> 16 & 0xFF) / 255.0;
    const double wind = round(420.0 + 180.0 * season + 260.0 * (gust - 0.5));
    const double solar = round(fmax(8.0, 150.0 - 135.0 * season + 20.0 * (gust - 0.5)));
    values[w] = wind;
    values[kWeeks + w] = solar;
    values[2 * kWeeks + w] = round((118.0 - 0.11 * (wind + solar) + 12.0 * season) * 10.0) / 10.0;
  }
  values[2 * kWeeks + 58] = 212.5; /* a gas shortage in February 2026: past the scale's top of 160 */
  /* The groups are named by the month of each week's Monday, on its first week alone. */
  GraphPtr graph =
      guide_chart("Wind and solar generation and the day-ahead price, weekly, 2025 and 2026", kSeries, kWeeks,
                  values, kSeriesNames, NULL, KX_VARIANT_VERTICAL_AREA_DUAL_AXIS_STACKED);
  if (!graph) return 1;
  const AdvFormatStruct monthYear = guide_date_format("MMM yy");
  const double firstMonday = guide_day_number(2024, 12, 30);
  char previous[KX_FORMAT_VALUE_SIZE] = "";
  for (int16_t w = 0; w < kWeeks; ++w) {
    char name[KX_FORMAT_VALUE_SIZE];
    FormatDate(firstMonday + 7.0 * w + 3.0, name, &monthYear, 1033); /* the month of the week's Thursday */
    if (strcmp(name, previous) != 0) SetGraphGroupsLabel(graph, w, name);
    snprintf(previous, sizeof previous, "%s", name);
  }
  guide_second_axis(graph);
  int failed = 0;
  /* Of three series the first stands on Y1 and two on Y2: the solar area joins the wind's on Y1, and the
   * price, on Y2, is drawn as a line in its colour. */
  const uint16_t onY1 = 0, onY2 = 1, asLine = 1;
  failed |= SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, 1, KX_ALL, KX_ATTR_SERIES_AXIS,
                         (void*)&onY1) != 1;
  failed |= SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, 2, KX_ALL, KX_ATTR_SERIES_AXIS,
                         (void*)&onY2) != 1;
  failed |= SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, 2, KX_ALL, KX_ATTR_SERIES_RISER_KIND,
                         (void*)&asLine) != 1;
  const uint16_t width = 110;
  guide_set(graph, KX_OBJ_SERIES_LINE, 2, KX_ATTR_LINE_COLOR, &kGuideColors[2]);
  guide_set(graph, KX_OBJ_SERIES_LINE, 2, KX_ATTR_LINE_WIDTH, &width);
  /* The price feed was down in weeks 40 and 41 of 2025. */
  failed |= _SetGraphRowColData(graph, 2, 39, NULL) != 1;
  failed |= _SetGraphRowColData(graph, 2, 40, NULL) != 1;
  /* Generation from 0 to 1,000 GWh on the left, the price from 0 to 160 EUR/MWh on the right, a price past
   * 160 pinned at the top. */
  const uint16_t pinned = 1;
  failed |= guide_scale(graph, KX_ATTR_Y1_RANGE, KX_ATTR_Y1_MAJOR_STEP, 0.0, 1000.0, 200.0);
  failed |= guide_scale(graph, KX_ATTR_Y2_RANGE, KX_ATTR_Y2_MAJOR_STEP, 0.0, 160.0, 32.0);
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_OFF_SCALE_MODE, &pinned) != 1;
  SetGraphY2AxisTitle(graph, "Price (EUR/MWh)");
  sizes_axis_titles(graph, "Week", "Generation (GWh)");
  const uint16_t on = 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_TITLE_SHOWN, &on) != 1;
  return failed | pages_finish(graph, "wind_solar_output", 0);
}
