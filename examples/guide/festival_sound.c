/* The sound level over a festival field during the headline set, measured on 28 lines across the field by 35
 * points along each, the lines closer together in front of the stage, as a 3D XYZ surface seen from preset
 * view 16, nearly the default view. In front of the two loudspeaker stacks the level passes the scale's end
 * of 110 dB and is pinned there, and the points inside the mixing desk's tent were not measured. At the sizes
 * of a report, a poster and a screen. Writes festival_sound.png, and festival_sound_1600x1200, _800x600 and
 * _320x240 on each device, on a white page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kLines = 28, kPoints = 35 };

/* The A-weighted level in dB at a point, metres from the stage's front and metres across the field from its
 * left edge: each stack, at 25 m and 75 m across, falls by 6 dB for each doubling of the distance, the two
 * adding as powers, over the crowd's own 62 dB. */
static double level(double fromStage, double across) {
  double power = pow(10.0, 6.2);
  for (int stack = 0; stack < 2; ++stack) {
    const double dx = across - (stack ? 75.0 : 25.0), r2 = dx * dx + fromStage * fromStage + 4.0;
    power += pow(10.0, 11.9) / r2 * (1.0 + 0.6 * exp(-dx * dx / 200.0));
  }
  const double value = 10.0 * log10(power) + 0.6 * sin(0.7 * across + 0.4 * fromStage);
  return round(value * 10.0) / 10.0;
}

int main(void) {
  if (!guide_start()) return 1;
  /* Lines every 2 m for the first 20 m, then every 5 m; points every 2 m from 32 m to 68 m across, every 4 m
   * elsewhere, to 100 m. */
  double fromStageAt[kLines], acrossAt[kPoints];
  for (int r = 0, d = 2; r < kLines; ++r) fromStageAt[r] = d, d += d < 20 ? 2 : 5;
  for (int c = 0, a = 0; c < kPoints; ++c) acrossAt[c] = a, a += a >= 32 && a < 68 ? 2 : 4;
  static double heights[kLines * kPoints];
  GraphPtr graph = guide_grid_surface("Sound level over the field during the headline set, dB(A)", kLines,
                                      kPoints, fromStageAt, acrossAt, level, heights);
  if (!graph) return 1;
  int failed = 0;
  /* The mixing desk's tent, 60 m from the stage and 48 m to 52 m across: not measured. */
  for (int c = 0; c < kPoints; ++c)
    if (acrossAt[c] >= 48 && acrossAt[c] <= 52)
      for (int r = 0; r < kLines; ++r)
        if (fromStageAt[r] >= 55 && fromStageAt[r] <= 65)
          failed |= _SetGraphRowColData(graph, (int16_t)r, (int16_t)(3 * c + 2), NULL) != 1;
  failed |= guide_pinned_heights(graph, 60.0, 110.0);
  failed |= guide_floor_ranges(graph, 0.0, acrossAt[kPoints - 1], 0.0, fromStageAt[kLines - 1]);
  /* Each strip in its row's colour, by the row's mean level: pale green at the back of the field to a deep
   * red in front of the stacks. */
  const RGB16 quiet = {0xC8C8, 0xE4E4, 0xB4B4}, loud = {0xA0A0, 0x1E1E, 0x2828};
  guide_shade_rows_by_mean(graph, kLines, kPoints, heights, quiet, loud, 78.0, 104.0);
  guide_grey_wall_lines(graph);
  guide_3d_titles(graph, "Across the field from its left edge (m)", "From the front of the stage (m)",
                  "Sound level, dB(A)");
  const uint16_t nearlyDefault = 16;
  return failed | pages_finish_in_view(graph, "festival_sound", 1, nearlyDefault);
}
