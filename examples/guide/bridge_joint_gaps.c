/* Two years of daily readings at a river bridge: the gaps of its two deck expansion joints in millimetres on
 * the left scale and the deck's temperature on the right, over an axis of dates from 1 January 2025 to
 * 31 December 2026. The joints close in summer heat and open in frost; the north joint's logger was out for
 * three weeks in February 2026, and the cold snap of January 2026 opens the south joint past the scale's
 * 60 mm, where its line is cut at the plot's top. Writes bridge_joint_gaps.png, and bridge_joint_gaps_WxH at
 * 1600 x 1200, 800 x 600 and 320 x 240 on each device, on the chart's page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kDays = 730, kSeries = 3 };

int main(void) {
  if (!guide_start()) return 1;
  static double points[kSeries * 2 * kDays];
  const double first = guide_day_number(2025, 1, 1);
  const double snap = guide_day_number(2026, 1, 14) - first;
  unsigned seed = 20250101u;
  for (int d = 0; d < kDays; ++d) {
    seed = seed * 1103515245u + 12345u;
    const double weather = ((seed >> 8 & 0xFFFF) / 65536.0 - 0.5) * 7.0;
    const double cold = -13.0 * exp(-pow((d - snap) / 4.0, 2));
    const double deck = 12.5 - 11.0 * cos((d - 18) * 6.283185307179586 / 365.25) + weather + cold;
    const double gap[2] = {38.0 - 0.62 * (deck - 12.0), 44.0 - 0.81 * (deck - 12.0)};
    for (int s = 0; s < kSeries; ++s) {
      double* point = points + (s * kDays + d) * 2;
      point[0] = first + d;
      point[1] = round((s < 2 ? gap[s] : deck) * 10) / 10;
    }
  }
  static const char* const kNames[kSeries] = {
      "North abutment joint gap (mm)", "South abutment joint gap (mm)", "Deck surface temperature (deg C)"};
  GraphPtr graph = guide_chart("Deck expansion joints, Holmebridge viaduct, 2025 to 2026", kSeries, 2 * kDays,
                               points, kNames, NULL, KX_VARIANT_DUAL_AXIS_XY_SCATTER);
  if (!graph) return 1;
  /* The north joint's logger was out from 2 to 22 February 2026: its gaps are empty cells. */
  int failed = 0;
  const int outage = (int)(guide_day_number(2026, 2, 2) - first);
  for (int d = outage; d < outage + 21; ++d)
    failed |= _SetGraphRowColData(graph, 0, (int16_t)(2 * d + 1), NULL) != 1;
  /* The two gaps on the left scale, the temperature on the right. */
  const uint16_t onY1 = 0, onY2 = 1;
  failed |= SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, 1, KX_ALL, KX_ATTR_SERIES_AXIS,
                         (void*)&onY1) != 1;
  failed |= SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, 2, KX_ALL, KX_ATTR_SERIES_AXIS,
                         (void*)&onY2) != 1;
  guide_second_axis(graph);
  /* Small markers over thin lines that break at the missing weeks. */
  failed |= guide_broken_lines_with_markers(graph, kSeries, 40);
  const uint16_t thin = 40;
  for (int16_t s = 0; s < kSeries; ++s) guide_set(graph, KX_OBJ_SERIES_LINE, s, KX_ATTR_LINE_WIDTH, &thin);
  failed |= guide_date_x_axis(graph, "MMM yyyy");
  /* Gaps from 10 to 60 mm, a wider gap cut at the plot's top; temperatures from -20 to 40 degrees. */
  const RangeValue gaps = {1, {0, 0, 0}, 10.0, 60.0}, deck = {1, {0, 0, 0}, -20.0, 40.0};
  const uint16_t clipped = 2;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &gaps) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &clipped) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_RANGE, &deck) != 1;
  failed |= guide_axis_titles(graph, "Day of reading", "Joint gap (mm)", "Deck temperature (deg C)");
  return failed | pages_finish(graph, "bridge_joint_gaps", 0);
}
