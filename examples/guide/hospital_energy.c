/* A hospital's electricity over three years, 2024 to 2026, as areas on the first value axis, with the mean
 * outdoor temperature of each month as a line on the second: the grid supply at the back, the rooftop solar
 * array's output in front of it, and the chillers' summer peaks under the warmest months. The supply meter
 * failed in October 2025, an empty cell, and the area leaves that month out. Writes hospital_energy.png and
 * hospital_energy_WxH at 1600 x 1200, 800 x 600 and 320 x 240 on each device, on the chart's page and on a
 * clear one. */
#include <math.h>

#include "pages.h"

enum { kSeries = 3, kMonths = 36 };
static const char* const kSeriesNames[kSeries] = {"Grid electricity, St Aldhelm's (MWh)",
                                                  "Rooftop solar array, Ward Block C (MWh)",
                                                  "Mean outdoor temperature (degrees C)"};

int main(void) {
  if (!guide_start()) return 1;
  double values[kSeries * kMonths];
  for (int m = 0; m < kMonths; ++m) {
    const double season = cos((m % 12 - 6.5) * 2 * 3.14159265358979 / 12); /* 1 in July, -1 in January */
    const double temperature = 10.2 + 7.4 * season + 0.9 * sin(m * 1.9) + 0.03 * m;
    /* Base load, heating pumps in winter, chillers above 14 degrees. */
    const double grid = 1180 + 9.0 * m + 40 * (season < 0 ? -season : 0) +
                        (temperature > 14 ? 36 * (temperature - 14) : 0) + 18 * sin(m * 2.7);
    const double solar = fmax(0.4, 92 + 84 * season + 6 * sin(m * 3.1));
    values[0 * kMonths + m] = round(grid);
    values[1 * kMonths + m] = round(solar * 10) / 10;
    values[2 * kMonths + m] = round(temperature * 10) / 10;
  }
  values[2 * kMonths + 13] = -1.4; /* February 2025, the cold snap */
  GraphPtr graph =
      guide_chart("Electricity and weather, St Aldhelm's Hospital, 2024 to 2026", kSeries, kMonths, values,
                  kSeriesNames, NULL, KX_VARIANT_VERTICAL_AREA_DUAL_AXIS_ABSOLUTE);
  if (!graph) return 1;
  int failed = guide_name_months(graph, 2024, kMonths, 1, "MMM yy");
  _SetGraphRowColData(graph, 0, 21, NULL); /* October 2025: the supply meter failed */
  guide_second_axis(graph);
  /* The two supplies on Y1 as areas, the temperature on Y2 as a line, each word set through a data item
   * object and the series. */
  const uint16_t onY1 = 0, onY2 = 1, asLine = 1;
  for (int16_t s = 0; s < 2; ++s)
    failed |= SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, s, KX_ALL, KX_ATTR_SERIES_AXIS,
                           (void*)&onY1) != 1;
  failed |= SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, 2, KX_ALL, KX_ATTR_SERIES_AXIS,
                         (void*)&onY2) != 1;
  failed |= SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, 2, KX_ALL, KX_ATTR_SERIES_RISER_KIND,
                         (void*)&asLine) != 1;
  guide_series_lines(graph, kSeries);
  /* The temperature's scale from -5 to 25 by 5, so that 0 has a tick: by the automatic 10 it would count
   * from the range's start and read -5, 5, 15, 25. */
  const RangeValue degrees = {1, {0, 0, 0}, -5.0, 25.0};
  const MajorStepValue fiveDegrees = {1, {0, 0, 0}, 5.0};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_RANGE, &degrees) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_MAJOR_STEP, &fiveDegrees) != 1;
  SetGraphY1AxisTitle(graph, "MWh a month");
  SetGraphY2AxisTitle(graph, "Degrees C");
  const uint16_t shown = 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_TITLE_SHOWN, &shown) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_TITLE_SHOWN, &shown) != 1;
  failed |= pages_finish(graph, "hospital_energy", 0);
  return failed;
}
