/* The grain sizes of a lake-bed sediment core, 3 m long, sieved and laser-sized in slices every 5 cm, as
 * percent lines on their side: each line stands at its fraction's share of the slice's weight plus those of
 * the finer fractions before it, so that the coarsest meets 100 %, and the depth runs down the picture from
 * the lake bed. Two flood layers of sand break the clay and silt of the quiet years; gravel is a trace,
 * under 1 % in most slices, and the slice at 1.45 m was lost in the core splitter. Writes
 * core_grain_sizes.png, and core_grain_sizes_WxH at 1600 x 1200, 800 x 600 and 320 x 240 on each device,
 * on the chart's page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kFractions = 5, kSlices = 61 };

static const char* const kFractionNames[kFractions] = {
    "Clay, finer than 2 micrometres", "Silt, 2 to 63 micrometres", "Fine sand, 63 to 250 micrometres",
    "Medium and coarse sand, to 2 mm", "Gravel, 2 mm and coarser"};

/* Percent by weight of fraction f in the slice at depth cm: flood sands at 60 and 190 cm. */
static double share(int f, double cm) {
  const double flood = exp(-pow((cm - 60.0) / 9.0, 2)) + 0.8 * exp(-pow((cm - 190.0) / 14.0, 2));
  const double wiggle = 0.5 + 0.5 * sin(cm * 0.31 + f * 1.7);
  switch (f) {
    case 0: return (34.0 - 0.03 * cm) * (1.0 - 0.8 * flood) + 3.0 * wiggle;
    case 1: return 48.0 * (1.0 - 0.6 * flood) + 4.0 * wiggle;
    case 2: return 11.0 + 38.0 * flood + 2.0 * wiggle;
    case 3: return 2.5 + 19.0 * flood + 1.0 * wiggle;
    default: return 0.08 + 0.25 * wiggle + 2.2 * flood * flood;
  }
}

int main(void) {
  if (!guide_start()) return 1;
  static double percent[kFractions * kSlices];
  for (int s = 0; s < kSlices; ++s)
    for (int f = 0; f < kFractions; ++f) percent[f * kSlices + s] = round(share(f, 5.0 * s) * 100) / 100;
  GraphPtr graph = guide_chart("Grain sizes down core LB-3, Llyn Fawr, by weight", kFractions, kSlices,
                               percent, kFractionNames, NULL, KX_VARIANT_HORIZONTAL_LINE_PERCENT);
  if (!graph) return 1;
  int failed = 0;
  /* Every tenth slice, each half metre, names its depth. */
  for (int16_t s = 0; s < kSlices; s = (int16_t)(s + 10)) {
    char name[16];
    snprintf(name, sizeof name, "%.1f m", 0.05 * s);
    failed |= SetGraphGroupsLabel(graph, s, name) != 1;
  }
  /* The lost slice at 1.45 m: every fraction empty, so that each line breaks there. */
  for (int16_t f = 0; f < kFractions; ++f) failed |= _SetGraphRowColData(graph, f, 29, NULL) != 1;
  failed |= guide_lines_and_markers(graph, kFractions, 150);
  sizes_axis_titles(graph, "Depth below the lake bed", "Running share of the slice's weight");
  return failed | pages_finish(graph, "core_grain_sizes", 0);
}
