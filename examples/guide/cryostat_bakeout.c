/* The bake-out of a cryostat's vacuum can over four days, as a line chart on two value axes: the can's wall
 * temperature on a linear first axis and the total and hydrogen pressures on a logarithmic second axis of
 * twelve decades, at the sizes of a report, a poster and a screen. Writes cryostat_bakeout.png, and
 * cryostat_bakeout_1600x1200, _800x600 and _320x240 on each device, on a white page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kTraces = 3, kReadings = 49 };

static const char* const kTraceNames[kTraces] = {"Vacuum can wall temperature, thermocouple T3 (deg C)",
                                                 "Total pressure, inverted magnetron gauge (mbar)",
                                                 "Hydrogen partial pressure, residual gas analyser (mbar)"};

int main(void) {
  if (!guide_start()) return 1;
  /* A reading every two hours. The wall is heated to 150 degrees from hour 6 to hour 60 and then cools; the
   * pressure rises with the heat, falls through the bake and drops below 1e-12 mbar once the can is cold. */
  double values[kTraces * kReadings];
  char hours[kReadings][8];
  const char* hourNames[kReadings];
  for (int r = 0; r < kReadings; ++r) {
    const double h = 2.0 * r;
    snprintf(hours[r], sizeof hours[r], "%d", 2 * r);
    hourNames[r] = hours[r];
    const double heat = h < 6 ? 0.0 : h < 14 ? (h - 6) / 8.0 : h <= 60 ? 1.0 : exp(-(h - 60) / 9.0);
    values[r] = 21.0 + 129.0 * heat;
    const double outgassing = 4e-6 * exp(-h / 40.0) * (h < 6 ? 1.0 : 1.0 + 60.0 * heat);
    values[kReadings + r] = h <= 60 ? outgassing : 3e-13 + outgassing * exp(-(h - 60) / 3.0);
    values[2 * kReadings + r] = 0.35 * values[kReadings + r] * (h <= 60 ? 1.0 : 0.2);
  }
  values[kReadings + 0] = 0.04; /* the roughing pump's handover: above the second axis's top of 1e-2 */
  GraphPtr graph =
      guide_chart("Bake-out of the cryostat vacuum can, run 14, February 2026", kTraces, kReadings, values,
                  kTraceNames, hourNames, KX_VARIANT_VERTICAL_LINE_DUAL_AXIS_ABSOLUTE);
  if (!graph) return 1;
  _SetGraphRowColData(graph, 2, 20, NULL); /* the analyser was recalibrated at hour 40: no reading */
  guide_second_axis(graph);
  int failed = guide_lines_and_markers(graph, kTraces, 200);
  /* The temperature alone on Y1, both pressures on Y2. */
  const uint16_t axes[kTraces] = {0, 1, 1};
  for (int16_t s = 0; s < kTraces; ++s)
    failed |= SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, s, KX_ALL, KX_ATTR_SERIES_AXIS,
                           (void*)&axes[s]) != 1;
  /* After the change of type: a logarithmic second axis from 1e-14 to 1e-2 mbar, whose pump handover is
   * drawn where it falls and cut at the plot's top, in scientific labels. */
  const uint16_t logarithmic = 1, clipped = 2, scientific = 17;
  const RangeValue pressures = {1, {0, 0, 0}, 1e-14, 1e-2};
  const RangeValue degrees = {1, {0, 0, 0}, 0.0, 160.0};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_LOGARITHMIC, &logarithmic) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_RANGE, &pressures) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_OFF_SCALE_MODE, &clipped) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_LABEL_FORMAT_CODE, &scientific) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &degrees) != 1;
  sizes_axis_titles(graph, "Hours from the start of the bake", "Wall temperature (deg C)");
  const uint16_t shown = 1;
  SetGraphY2AxisTitle(graph, "Pressure (mbar, log scale)");
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_TITLE_SHOWN, &shown) != 1;
  return failed | pages_finish(graph, "cryostat_bakeout", 0);
}
