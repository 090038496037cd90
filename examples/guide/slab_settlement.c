/* Settlement of a warehouse floor slab two years after it was cast, levelled on a grid of 9 by 12 points,
 * as a 3D XYZ surface: the floor sank most, some 41 mm, under the racking in its north-east corner, and
 * least, 3 mm, over the old quay wall along its west side. Heights are in metres, downward as negative, at
 * the sizes of a report. Writes slab_settlement.png, and slab_settlement_800x600 and slab_settlement_320x240
 * on each device. */
#include <math.h>

#include "sizes.h"

enum { kRows = 9, kColumns = 12 };
/* The levelling points: rows along the northing, columns along the easting, in metres from the south-west
 * corner; the survey spaced them closer near the racking. */
static const double kNorthing[kRows] = {0.0, 6.0, 12.0, 18.0, 24.0, 28.0, 32.0, 36.0, 40.0};
static const double kEasting[kColumns] = {0.0,  5.0,  10.0, 15.0, 20.0, 25.0,
                                          30.0, 35.0, 40.0, 44.0, 48.0, 52.0};

/* Metres of settlement, negative: a bowl under the racking, a ridge over the quay wall at easting 0. */
static double settlement(double north, double east) {
  const double bowl = 0.034 * exp(-(pow((north - 33.0) / 11.0, 2) + pow((east - 43.0) / 13.0, 2)));
  const double quay = 0.006 * (1.0 - exp(-east / 8.0));
  const double ripple = 0.0012 * sin(north * 0.9 + east * 0.4);
  return -(0.003 + quay + bowl + ripple * (east / 52.0));
}

int main(void) {
  if (!guide_start()) return 1;
  double heights[kRows * kColumns], depths[kRows * kColumns];
  GraphPtr graph = guide_grid_surface("Slab settlement after two years (m)", kRows, kColumns, kNorthing,
                                      kEasting, settlement, heights);
  if (!graph) return 1;
  for (int i = 0; i < kRows * kColumns; ++i) depths[i] = -heights[i];
  /* Each strip shaded by the greatest settlement of its row, in metres downward: a shallow row in pale
   * stone, a deep one in brick. */
  const RGB16 shallow = {0xE8E8, 0xE0E0, 0xCCCC}, deep = {0xA8A8, 0x3C3C, 0x2828};
  guide_shade_rows(graph, kRows, kColumns, depths, shallow, deep, 0.008, 0.030);
  /* The floor's scales span the slab, the height scale from 45 mm down to the surface. */
  int failed = 0;
  const RangeValue east = {1, {0, 0, 0}, 0.0, 52.0}, north = {1, {0, 0, 0}, 0.0, 40.0};
  const RangeValue depth = {1, {0, 0, 0}, -0.045, 0.0};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &east) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Z_RANGE, &north) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &depth) != 1;
  /* Three decimals on the height scale: millimetres read as 0.005. */
  const uint16_t threeDecimals = KX_FORMAT_CODE_HAS_DECIMALS | (3 << 8) | 3, legendOff = 0;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE, &threeDecimals) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_LEGEND_FLAGS, &legendOff) != 1;
  /* The 3D axes' titles: the series title names x, the groups title z, the Y1 title the height. */
  SetGraphSeriesTitle(graph, "Easting (m)");
  sizes_axis_titles(graph, "Northing (m)", "Settlement (m)");
  failed |= guide_write(graph, "slab_settlement.png", 1);
  return failed | sizes_finish(graph, "slab_settlement", 1);
}
