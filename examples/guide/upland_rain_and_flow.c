/* Monthly rainfall over an upland catchment and the mean flow of its river at the gauging weir, 36 months of
 * 2024 to 2026, as absolute bars on two value axes: the rain on the left scale across each month's whole slot
 * at the back, the flow on the right scale in front of it, drawn translucent so that the rain shows through.
 * The weir's logger failed in one month, and the flood of February 2026 passes the right scale's top and is
 * pinned there. At the sizes of a report, a poster and a screen. Writes upland_rain_and_flow.png, and
 * upland_rain_and_flow_1600x1200, _800x600 and _320x240 on each device, on a white page and on a clear one.
 */
#include <math.h>

#include "pages.h"

enum { kSeries = 2, kMonths = 36 };
static const char* const kSeriesNames[kSeries] = {"Catchment rainfall, Afon Cennen (mm)",
                                                  "Mean flow at Llandyfan weir (m\xC2\xB3/s)"};

int main(void) {
  if (!guide_start()) return 1;
  double values[kSeries * kMonths];
  unsigned seed = 311u;
  for (int m = 0; m < kMonths; ++m) {
    seed = seed * 1103515245u + 12345u;
    const double wetness = 1.0 + 0.55 * cos(2.0 * 3.14159265358979 * (m % 12 - 0.5) / 12.0);
    const double rain = round(wetness * (70.0 + (seed >> 16 & 0x7F)));
    values[m] = rain;
    /* The flow follows the rain of the month and the one before, slower in summer as the soils dry. */
    const double before = m ? values[m - 1] : rain;
    values[kMonths + m] = round((0.12 * rain + 0.06 * before) * (0.55 + 0.45 * wetness) * 10.0) / 10.0;
  }
  values[25] = 412.0;           /* February 2026: storm after storm */
  values[kMonths + 25] = 148.6; /* the flood, past the right scale's top of 100 */
  GraphPtr graph =
      guide_chart("Rainfall and river flow, Afon Cennen catchment, 2024 to 2026", kSeries, kMonths, values,
                  kSeriesNames, NULL, KX_VARIANT_VERTICAL_BAR_DUAL_AXIS_ABSOLUTE);
  if (!graph) return 1;
  int failed = guide_name_months(graph, 2024, kMonths, 1, "MMM yy");
  guide_second_axis(graph);
  /* The weir's logger failed in July 2025: no flow for that month. */
  failed |= _SetGraphRowColData(graph, 1, 18, NULL) != 1;
  /* Rain from 0 to 500 mm on the left, flow from 0 to 100 m3/s on the right, a flow past 100 pinned there. */
  const uint16_t pinned = 1;
  failed |= guide_scale(graph, KX_ATTR_Y1_RANGE, KX_ATTR_Y1_MAJOR_STEP, 0.0, 500.0, 100.0);
  failed |= guide_scale(graph, KX_ATTR_Y2_RANGE, KX_ATTR_Y2_MAJOR_STEP, 0.0, 100.0, 20.0);
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_OFF_SCALE_MODE, &pinned) != 1;
  /* The flow's bars in front, translucent, so that the rain's bar behind each one shows. */
  const uint16_t seeThrough = 150;
  failed |= SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, 1, KX_ALL, KX_ATTR_AREA_OPACITY,
                         (void*)&seeThrough) != 1;
  SetGraphY2AxisTitle(graph, "Flow (m\xC2\xB3/s)");
  sizes_axis_titles(graph, "Month", "Rainfall (mm)");
  const uint16_t on = 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_TITLE_SHOWN, &on) != 1;
  return failed | pages_finish(graph, "upland_rain_and_flow", 0);
}
