/* The air speed at head height over the floor of an exhibition hall, read by an anemometer cart on 14 lines
 * across the hall by 18 points along it, 252 points, as a 3D XYZ surface seen from preset view 6, at the
 * sizes of a report, a poster and a screen. Writes hall_draught.png, and hall_draught_1600x1200, _800x600 and
 * _320x240 on each device, on a white page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kLines = 14, kPoints = 18 };

/* Metres a second at 1.1 m above the floor: still air of a few hundredths over most of the hall, the jet of
 * the supply diffusers along the north wall sagging into the hall, and the loading door's draught in the
 * south-west corner, which passes the axis's top of 0.6 m/s. */
static double air_speed(double across, double along) {
  const double still = 0.03 + 0.002 * fabs(along - 40.0) / 4.0;
  const double jet = 0.42 * exp(-pow((across - 2.0) / 4.0, 2)) * (0.6 + 0.4 * cos(along / 6.0));
  const double door = 0.95 * exp(-(pow(along / 7.0, 2) + pow((across - 39.0) / 5.0, 2)));
  return round((still + jet + door) * 1000.0) / 1000.0;
}

int main(void) {
  if (!guide_start()) return 1;
  double acrossAt[kLines], alongAt[kPoints];
  for (int r = 0; r < kLines; ++r) acrossAt[r] = 3.0 * r; /* 0 to 39 m from the north wall */
  for (int c = 0; c < kPoints; ++c) alongAt[c] = 4.0 * c; /* 0 to 68 m from the west wall */
  static double heights[kLines * kPoints];
  GraphPtr graph =
      guide_grid_surface("Air speed at 1.1 m in hall B during the trade fair set-up, 2 March 2026", kLines,
                         kPoints, acrossAt, alongAt, air_speed, heights);
  if (!graph) return 1;
  /* A crate stood on line 6 at 32 m when the cart passed: that point's speed is an empty cell. */
  _SetGraphRowColData(graph, 6, 3 * 8 + 2, NULL);
  /* Speeds from 0 to 0.6 m/s; the door's draught, faster, is pinned to the top of the range (mode 1). */
  int failed = guide_pinned_heights(graph, 0.0, 0.6);
  failed |= guide_floor_ranges(graph, 0.0, 68.0, 0.0, 39.0);
  /* Each line shaded by its mean speed, from a pale grey-blue for still air to a deep teal: a line's strip
   * takes one colour, and its fastest point alone would paint the door's whole line as a draught. */
  const RGB16 still = {0xD6D6, 0xE4E4, 0xEAEA}, fast = {0x0F0F, 0x5A5A, 0x6464};
  guide_shade_rows_by_mean(graph, kLines, kPoints, heights, still, fast, 0.04, 0.2);
  /* The walls' speed lines in a light grey, the lines of the floor's two scales in a paler one. */
  const RGB16 grid = {0xC0C0, 0xC0C0, 0xC0C0}, floorGrid = {0xE0E0, 0xE0E0, 0xE0E0};
  guide_set(graph, KX_OBJ_WALL3D_Y_GRID, KX_ALL, KX_ATTR_LINE_COLOR, &grid);
  guide_set(graph, KX_OBJ_WALL3D_X_GRID, KX_ALL, KX_ATTR_LINE_COLOR, &floorGrid);
  guide_set(graph, KX_OBJ_WALL3D_Z_GRID, KX_ALL, KX_ATTR_LINE_COLOR, &floorGrid);
  guide_3d_titles(graph, "From the west wall (m)", "From the north wall (m)", "Air speed (m/s)");
  const uint16_t fromAboveAcross = 6;
  return failed | pages_finish_in_view(graph, "hall_draught", 1, fromAboveAcross);
}
