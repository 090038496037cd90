/* Soil strength over a football pitch at the end of the season, read by a cone penetrometer at 150 mm deep on
 * 15 lines along the pitch by 21 points across it, as a 3D XYZ surface seen from preset view 15, each strip
 * shaded by its line's hardest point. The goalmouths and the centre circle are trodden hardest; the wings
 * stay soft, under 1 MPa by the touchlines. The probe struck a buried drain cover once (7.4 MPa, past the
 * height range, pinned to its top), and three points under the sprinkler heads were not probed. Writes
 * pitch_compaction.png, and pitch_compaction_WxH at 1600 x 1200, 800 x 600 and 320 x 240 on each device, on
 * the chart's page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kRows = 15, kColumns = 21 };

/* A goalmouth's hard patch, a given distance along the pitch from its goal line. */
static double goalmouth(double along, double across, double from) {
  return 1.5 * exp(-(pow(along - from, 2) / 60.0 + pow(across - 34.0, 2) / 90.0));
}

/* Penetration resistance in MPa, along the pitch from the north goal line and across it from the west
 * touchline, in metres. */
static double resistance(double along, double across) {
  const double centre = 0.9 * exp(-(pow(along - 52.5, 2) + pow(across - 34.0, 2)) / 120.0);
  const double wings = 0.55 * exp(-pow(across - 34.0, 2) / 260.0); /* the middle channel is played most */
  const double r = 0.62 + wings + centre + goalmouth(along, across, 6.0) + goalmouth(along, across, 99.0) +
                   0.06 * sin(0.7 * along + 1.3 * across);
  return round(r * 100.0) / 100.0;
}

int main(void) {
  if (!guide_start()) return 1;
  double along[kRows], across[kColumns];
  for (int r = 0; r < kRows; ++r) along[r] = 7.5 * r;     /* 0 to 105 m */
  for (int c = 0; c < kColumns; ++c) across[c] = 3.4 * c; /* 0 to 68 m */
  double mpa[kRows * kColumns];
  guide_grid(mpa, kRows, kColumns, along, across, resistance);
  /* The lines are shaded by the soil alone: the drain cover would paint its whole line as the hardest. */
  double soil[kRows * kColumns];
  memcpy(soil, mpa, sizeof soil);
  mpa[4 * kColumns + 16] = 7.4; /* the drain cover */
  GraphPtr graph = guide_xyz_surface("Penetration resistance at 150 mm, end of season (MPa)", kRows, kColumns,
                                     along, across, mpa);
  if (!graph) return 1;
  int failed = 0;
  static const int kNotProbed[3][2] = {{3, 5}, {7, 10}, {11, 15}};
  for (int i = 0; i < 3; ++i)
    failed |=
        _SetGraphRowColData(graph, (int16_t)kNotProbed[i][0], (int16_t)(3 * kNotProbed[i][1] + 2), NULL) != 1;
  const RGB16 soft = {0x6A6A, 0xA8A8, 0x5A5A}, hard = {0x9A9A, 0x5C5C, 0x2A2A};
  guide_shade_rows_by(graph, kRows, kColumns, soil, soft, hard, 1.2, 2.8, 0);
  failed |= guide_floor_ranges(graph, 0.0, 68.0, 0.0, 105.0);
  failed |= guide_floor_steps(graph, 17.0, 15.0);
  failed |= guide_pinned_heights(graph, 0.0, 3.5);
  const uint16_t legendOff = 0;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_LEGEND_FLAGS, &legendOff) != 1;
  guide_grey_wall_lines(graph);
  guide_3d_titles(graph, "Across from the west touchline (m)", "Along from the north goal line (m)",
                  "Resistance (MPa)");
  const uint16_t turnedRight = 15;
  return failed | pages_finish_in_view(graph, "pitch_compaction", 1, turnedRight);
}
