/* The silt lying above a harbour basin's dredged depth, surveyed by echo sounder on 30 lines out from the
 * quay by 40 points along it, 1,200 points, as a 3D XYZ surface seen from preset view 10, at the sizes of a
 * report, a poster and a screen. Writes harbour_silt.png, and harbour_silt_1600x1200, _800x600 and _320x240
 * on each device, on a white page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kLines = 30, kPoints = 40 };

/* Silt in metres: a fan of mud where the river's outfall enters at the quay's far end, a thin film along
 * the berths that the ships' screws keep clear, and a shoal in the basin's corner that grows past the axis's
 * top of 2.5 m. */
static double silt(double out, double along) {
  const double fan = 2.2 * exp(-(pow((along - 520.0) / 110.0, 2) + pow((out - 40.0) / 70.0, 2)));
  const double corner = 2.8 * exp(-(pow((along - 30.0) / 45.0, 2) + pow((out - 270.0) / 40.0, 2)));
  const double berths = out < 60.0 ? 0.02 + 0.003 * out : 0.2 + 0.0015 * out;
  return berths + fan + corner;
}

int main(void) {
  if (!guide_start()) return 1;
  double outAt[kLines], alongAt[kPoints];
  for (int r = 0; r < kLines; ++r) outAt[r] = 10.0 * r;    /* 0 to 290 m out from the quay */
  for (int c = 0; c < kPoints; ++c) alongAt[c] = 15.0 * c; /* 0 to 585 m along it */
  static double heights[kLines * kPoints];
  GraphPtr graph = guide_grid_surface("Silt above the dredged depth of basin 3, survey of 12 January 2026",
                                      kLines, kPoints, outAt, alongAt, silt, heights);
  if (!graph) return 1;
  /* A moored dredger hid one point of line 12 from the sounder: its height is an empty cell. */
  _SetGraphRowColData(graph, 12, 3 * 22 + 2, NULL);
  const RangeValue depth = {1, {0, 0, 0}, 0.0, 2.5};
  const RangeValue along = {1, {0, 0, 0}, 0.0, 585.0}, out = {1, {0, 0, 0}, 0.0, 290.0};
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &depth) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &along) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Z_RANGE, &out) != 1;
  const RGB16 thin = {0xD8D8, 0xC8C8, 0x9090}, thick = {0x5A5A, 0x3A3A, 0x1E1E};
  guide_shade_rows(graph, kLines, kPoints, heights, thin, thick, 0.2, 2.5);
  guide_3d_titles(graph, "Along the quay (m)", "Out from the quay wall (m)", "Silt (m)");
  const uint16_t turnedRight = 10;
  return failed | pages_finish_in_view(graph, "harbour_silt", 1, turnedRight);
}
