/* A solvent plume in the groundwater under a former dry cleaner's: trichloroethylene in micrograms a litre,
 * sampled from 14 lines of boreholes at uneven distances down the flow by 20 uneven offsets across it, as a
 * 3D XYZ surface with each strip shaded by its row's mean. The source's 1,240 ug/l stands above the height
 * range and is pinned to its top; three boreholes that were dry have no sample and leave holes. Writes
 * solvent_plume.png, and solvent_plume_1600x1200, solvent_plume_800x600 and solvent_plume_320x240 on each
 * device, on the chart's page and a clear one. */
#include <math.h>

#include "pages.h"

enum { kRows = 14, kColumns = 20 };
/* Down the flow from the source (the rows' z) and across it (the columns' x), in metres: the lines stand
 * closer near the source, where the plume changes fast. */
static const double kDownFlow[kRows] = {0, 5, 10, 18, 26, 36, 48, 62, 78, 96, 118, 142, 170, 200};
static const double kAcross[kColumns] = {-60, -45, -34, -26, -20, -15, -11, -7, -4, -1,
                                         1,   4,   7,   11,  15,  20,  26,  34, 45, 60};

/* The plume spreads and thins as it travels; far off it falls to the laboratory's background. */
static double concentration(double down, double across) {
  const double spread = 6.0 + 0.22 * down;
  const double core = 950.0 * exp(-down / 55.0) * exp(-across * across / (2.0 * spread * spread));
  const double c = core + 0.04 + 0.002 * fabs(across);
  return floor(c * 100.0 + 0.5) / 100.0; /* reported to two decimals */
}

int main(void) {
  if (!guide_start()) return 1;
  double tce[kRows * kColumns];
  guide_grid(tce, kRows, kColumns, kDownFlow, kAcross, concentration);
  tce[0 * kColumns + 10] = 1240.0; /* the borehole at the source, past the range's top */
  GraphPtr graph = guide_xyz_surface("Trichloroethylene in groundwater, former dry cleaner's site, May 2026",
                                     kRows, kColumns, kDownFlow, kAcross, tce);
  if (!graph) return 1;
  /* Three boreholes were dry on the day: their heights are empty cells. Each point takes three columns,
   * (z, x, y), so a point's height is column 3c + 2 of its row. */
  _SetGraphRowColData(graph, 4, 3 * 14 + 2, NULL);
  _SetGraphRowColData(graph, 9, 3 * 3 + 2, NULL);
  _SetGraphRowColData(graph, 9, 3 * 4 + 2, NULL);
  const RGB16 clean = {0xD8D8, 0xE8E8, 0xD0D0}, fouled = {0x8C8C, 0x2828, 0x3C3C};
  guide_shade_rows_by_mean(graph, kRows, kColumns, tce, clean, fouled, 0.0, 200.0);
  int failed = 0;
  /* The floor's scales from the survey's corners, and the height up to 1,000 ug/l, the source pinned to it.
   */
  const RangeValue across = {1, {0, 0, 0}, -60.0, 60.0}, down = {1, {0, 0, 0}, 0.0, 200.0},
                   height = {1, {0, 0, 0}, 0.0, 1000.0};
  const uint16_t pinned = 1, grouped = 5, legendOff = 0;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &across) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Z_RANGE, &down) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &height) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &pinned) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE, &grouped) != 1;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_LEGEND_FLAGS, &legendOff);
  guide_3d_titles(graph, "Across the flow (m)", "Down the flow (m)", "TCE (ug/l)");
  return failed | pages_finish(graph, "solvent_plume", 1);
}
