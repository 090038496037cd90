/* A lithium-ion cell discharged at half its rated current, logged every 12 seconds: its voltage on the first
 * value axis and its surface temperature on the second, each against the charge drawn, 1,500 points a series
 * on a scatter chart of two value axes, at the sizes of a report, a poster and a screen. Writes
 * cell_discharge.png, and cell_discharge_1600x1200, _800x600 and _320x240 on each device, on a white page and
 * on a clear one. */
#include <math.h>

#include "pages.h"

enum { kTraces = 2, kSamples = 1500 };

static const char* const kTraceNames[kTraces] = {"Terminal voltage, 21700 NMC cell at 0.5 C (V)",
                                                 "Surface temperature beside the positive tab (deg C)"};

int main(void) {
  if (!guide_start()) return 1;
  /* Two columns a point, (Ah drawn, reading): 5.1 Ah in all, 0.0034 Ah between samples. The voltage sags as
   * the current starts, falls slowly along its plateau and drops away near empty; the cell warms by some nine
   * degrees. */
  static double points[kTraces * 2 * kSamples];
  for (int i = 0; i < kSamples; ++i) {
    const double drawn = 5.1 * i / (kSamples - 1), share = drawn / 5.1;
    const double volts = 4.18 - 0.08 * (1.0 - exp(-share * 40.0)) - 0.47 * share - 0.9 * pow(share, 14.0);
    points[2 * i] = drawn;
    points[2 * i + 1] = round(volts * 1000.0) / 1000.0;
    points[2 * kSamples + 2 * i] = drawn;
    points[2 * kSamples + 2 * i + 1] = round((23.4 + 6.2 * share + 3.1 * pow(share, 6.0)) * 100.0) / 100.0;
  }
  GraphPtr graph = guide_chart("Discharge of cell 7 of batch 2026-03, 0.5 C at 25 deg C ambient", kTraces,
                               2 * kSamples, points, kTraceNames, NULL, KX_VARIANT_DUAL_AXIS_XY_SCATTER);
  if (!graph) return 1;
  /* The logger's buffer overflowed for 40 samples at 2.1 Ah: their readings are emptied and the lines break
   * there. */
  for (int i = 617; i < 657; ++i)
    for (int16_t s = 0; s < kTraces; ++s) _SetGraphRowColData(graph, s, (int16_t)(2 * i + 1), NULL);
  guide_second_axis(graph);
  guide_series_lines(graph, kTraces);
  int failed = guide_broken_lines(graph, kTraces);
  const int16_t dots = 60;
  const uint16_t thin = 40;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &dots);
  for (int16_t s = 0; s < kTraces; ++s) guide_set(graph, KX_OBJ_SERIES_LINE, s, KX_ATTR_LINE_WIDTH, &thin);
  /* The charge axis stops at the rated 5.0 Ah: the last samples, past it, are not drawn. The voltage scale
   * spans the cell's window, 2.5 to 4.2 V. */
  const RangeValue rated = {1, {0, 0, 0}, 0.0, 5.0}, window = {1, {0, 0, 0}, 2.5, 4.2};
  const RangeValue warmth = {1, {0, 0, 0}, 20.0, 35.0};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &rated) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &window) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_RANGE, &warmth) != 1;
  guide_x_grid(graph);
  sizes_axis_titles(graph, "Charge drawn (Ah)", "Terminal voltage (V)");
  const uint16_t shown = 1;
  SetGraphY2AxisTitle(graph, "Surface temperature (deg C)");
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_TITLE_SHOWN, &shown) != 1;
  return failed | pages_finish(graph, "cell_discharge", 0);
}
