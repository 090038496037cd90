/* Boats through a canal lock each month over two seasons, as absolute split bars: the boats locking up stand
 * above the split on Y1 and those locking down hang from it on Y2, each band stepped by 100. The lock was
 * drained for new gates in February 2026, which leaves that month empty in both bands. Writes
 * lock_passages.png, and lock_passages_800x600 and _320x240 on each device. */
#include <math.h>

#include "sizes.h"

enum { kSeries = 2, kMonths = 24 };

static const char* const kDirections[kSeries] = {"Locking up", "Locking down"};

int main(void) {
  if (!guide_start()) return 1;
  /* Boats a month from January 2025: most in high summer, the down passages a little behind the up ones,
   * and 2026 busier than 2025 but for a wet July. */
  double boats[kSeries * kMonths];
  for (int m = 0; m < kMonths; ++m) {
    const double season = 0.5 - 0.5 * cos(2.0 * 3.14159265358979 * m / 12.0);
    const double year = m < 12 ? 1.0 : m == 18 ? 0.8 : 1.08;
    boats[m] = round((40.0 + 330.0 * season * season) * year);
    boats[kMonths + m] = round((30.0 + 300.0 * season * season + (m % 3) * 6.0) * year);
  }
  GraphPtr graph = guide_chart("Boats through Hatton Top Lock a month, 2025 and 2026", kSeries, kMonths,
                               boats, kDirections, NULL, KX_VARIANT_VERTICAL_BAR_BIPOLAR_ABSOLUTE);
  if (!graph) return 1;
  int failed = 0;
  failed |= guide_name_months(graph, 2025, kMonths, 1, "MMM yyyy");
  /* February 2026 (month 13): the lock drained, no passages either way. */
  for (int16_t s = 0; s < kSeries; ++s) failed |= _SetGraphRowColData(graph, s, 13, NULL) != 1;
  /* Of two series the first stands on Y1 and the second on Y2 with no KX_ATTR_SERIES_AXIS. Y1 above half the
   * height; a new graph's Y2 runs downward, so the down passages hang from the split. */
  const int16_t halves = 50;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y_SPLIT_POSITION, &halves) != 1;
  failed |= guide_scale(graph, KX_ATTR_Y1_RANGE, KX_ATTR_Y1_MAJOR_STEP, 0.0, 400.0, 100.0);
  failed |= guide_scale(graph, KX_ATTR_Y2_RANGE, KX_ATTR_Y2_MAJOR_STEP, 0.0, 400.0, 100.0);
  guide_second_band(graph);
  failed |= guide_axis_titles(graph, "Month", "Up (boats)", "Down (boats)");
  failed |= guide_write(graph, "lock_passages.png", 0);
  return failed | sizes_finish(graph, "lock_passages", 0);
}
