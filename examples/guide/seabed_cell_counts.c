/* Microbial cells per cubic centimetre of sediment down three drill cores of an ocean drilling leg, counted
 * every 2 m from the seabed to 300 m below it, 151 depths, as absolute areas on their side over a
 * logarithmic axis of seven decades, 1E+03 to 1E+10. The counts fall by a decade for each tenfold depth, as
 * in most of the ocean's sediments; the margin core holds a second maximum where sulphate meets methane at
 * 118 m; the ridge-flank core grows hot below 220 m and its counts fall under the counters' limit of
 * detection, 1,000 cells, where its area ends; stretches that the drill did not recover are empty cells.
 * At the sizes of a report, a poster and a screen. Writes seabed_cell_counts.png, and
 * seabed_cell_counts_1600x1200, _800x600 and _320x240 on each device, on a white page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kCores = 3, kDepths = 151 };
/* Series 0 stands at the back: the core with the most cells first. */
static const char* const kCoreNames[kCores] = {"Hole U1571A, continental margin (2,140 m water)",
                                               "Hole U1572B, abyssal plain (5,310 m water)",
                                               "Hole U1573C, warm ridge flank (3,050 m water)"};

/* Cells per cubic centimetre at a depth in metres below the seabed. */
static double cells(int core, double depth) {
  const double below = depth < 0.5 ? 0.5 : depth;
  double logCount = 8.05 - 0.68 * log10(below);
  if (core == 0) logCount += 0.35 + 1.1 * exp(-pow((depth - 118.0) / 9.0, 2)); /* the methane front */
  if (core == 1) logCount -= 0.9 + 0.004 * depth; /* starved of food under the open ocean */
  if (core == 2) logCount -= 0.3 + (depth > 180.0 ? pow((depth - 180.0) / 28.0, 2) : 0.0); /* the heat */
  return pow(10.0, logCount);
}

int main(void) {
  if (!guide_start()) return 1;
  static double counts[kCores * kDepths];
  unsigned seed = 20260412u;
  for (int c = 0; c < kCores; ++c)
    for (int d = 0; d < kDepths; ++d) {
      seed = seed * 1103515245u + 12345u;
      const double scatter = pow(10.0, ((double)(seed >> 16 & 0x7FFF) / 0x7FFF - 0.5) * 0.3);
      const double count = cells(c, 2.0 * d) * scatter;
      counts[c * kDepths + d] = count < 1000.0 ? 0.0 : count; /* under the limit of detection: none counted */
    }
  GraphPtr graph = guide_chart("Cells in the sediment of three drill cores (cells per cm\xC2\xB3)", kCores,
                               kDepths, counts, kCoreNames, NULL, KX_VARIANT_HORIZONTAL_AREA_ABSOLUTE);
  if (!graph) return 1;
  /* Every 30 m is named; the other depths are left without a name. */
  for (int d = 0; d < kDepths; d += 15) {
    char name[16];
    snprintf(name, sizeof name, "%d", 2 * d);
    SetGraphGroupsLabel(graph, (int16_t)d, name);
  }
  int failed = 0;
  /* Core not recovered: 64 to 72 m in the margin hole, 150 to 160 m in the abyssal one. */
  for (int d = 32; d <= 36; ++d) failed |= _SetGraphRowColData(graph, 0, (int16_t)d, NULL) != 1;
  for (int d = 75; d <= 80; ++d) failed |= _SetGraphRowColData(graph, 1, (int16_t)d, NULL) != 1;

  /* A see-through fill with a solid outline, so that the cores behind show through the one in front. */
  const uint16_t seeThrough = 150, opaque = 255, width = 60;
  for (int16_t c = 0; c < kCores; ++c) {
    const GuideSetting outline[] = {{KX_ATTR_AREA_OPACITY, &seeThrough},
                                    {KX_ATTR_LINE_COLOR, &kGuideColors[c]},
                                    {KX_ATTR_LINE_WIDTH, &width},
                                    {KX_ATTR_LINE_OPACITY, &opaque}};
    failed |= guide_set_all(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_AREA, c, outline, GUIDE_COUNT(outline)) != 1;
  }
  /* Seven decades, set after the change of type, written as powers of ten (code 17). */
  const uint16_t logarithmic = 1, powers = 17;
  const RangeValue decades = {1, {0, 0, 0}, 1e3, 1e10};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LOGARITHMIC, &logarithmic) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &decades) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE, &powers) != 1;
  guide_log_minor_lines(graph);
  sizes_axis_titles(graph, "Depth below seabed (m)", "Cells per cm\xC2\xB3");
  return failed | pages_finish(graph, "seabed_cell_counts", 0);
}
