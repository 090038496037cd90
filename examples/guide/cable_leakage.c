/* The leakage current of three lengths of medium-voltage cable under a rising test voltage, from a tenth of
 * a picoampere to the half ampere of a breakdown, on a logarithmic value axis over a scatter chart's
 * voltage, at the sizes of a report. Writes cable_leakage.png, and cable_leakage_800x600 and
 * cable_leakage_320x240 on each device. */
#include <math.h>

#include "sizes.h"

enum { kSteps = 20 };

int main(void) {
  if (!guide_start()) return 1;
  /* The test raises the voltage by 2 kV a step. A new cable leaks a tenth of a picoampere at 2 kV; an aged
   * one a hundred times more; one with water trees leaks more with every step and breaks down at 34 kV,
   * drawing half an ampere, after which the test of that length stops. */
  static const char* const kCables[3] = {"New cable", "Aged cable, 20 years", "Water-treed cable"};
  static double points[3 * 2 * kSteps];
  for (int k = 0; k < kSteps; ++k) {
    const double kilovolts = 2.0 * (k + 1);
    const double rise = (kilovolts - 2.0) / 38.0;
    const double amperes[3] = {1.0e-13 * pow(10.0, 4.0 * rise), 1.0e-11 * pow(10.0, 5.5 * rise),
                               k < 16 ? 4.0e-10 * pow(10.0, 9.2 * pow(kilovolts / 34.0, 3.0)) : 0.5};
    for (int s = 0; s < 3; ++s) {
      points[(s * kSteps + k) * 2] = kilovolts;
      points[(s * kSteps + k) * 2 + 1] = amperes[s];
    }
  }
  GraphPtr graph =
      guide_table("Leakage current under a rising test voltage", 3, 2 * kSteps, points, kCables, NULL);
  if (!graph) return 1;
  /* The new cable's reading at 14 kV was lost, and the water-treed length was not tested past its
   * breakdown: both columns of each such point are empty cells. */
  _SetGraphRowColData(graph, 0, 2 * 6, NULL);
  _SetGraphRowColData(graph, 0, 2 * 6 + 1, NULL);
  for (int k = 17; k < kSteps; ++k) {
    _SetGraphRowColData(graph, 2, (int16_t)(2 * k), NULL);
    _SetGraphRowColData(graph, 2, (int16_t)(2 * k + 1), NULL);
  }
  ChangeGraphType(graph, KX_VARIANT_XY_SCATTER);
  guide_look(graph, 3);
  guide_x_grid(graph);
  /* Markers with a line behind them that breaks at the lost reading, as a scatter chart's own line would
   * bridge it. */
  int failed = guide_broken_lines_with_markers(graph, 3, 250);
  /* The Y1 axis of a scatter chart is its value axis; its labels keep the general format, which writes the
   * powers from 1e-13 on in full. */
  const uint16_t logarithmic = 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LOGARITHMIC, &logarithmic) != 1;
  const RangeValue kilovolts = {1, {0, 0, 0}, 0.0, 40.0};
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &kilovolts);
  sizes_axis_titles(graph, "Test voltage (kV)", "Leakage current (A)");
  failed |= guide_write(graph, "cable_leakage.png", 0);
  return failed | sizes_finish(graph, "cable_leakage", 0);
}
