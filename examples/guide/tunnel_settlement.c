/* The ground settlement over a new sewer tunnel on the morning its boring machine stood at chainage 190 m:
 * levelling studs on 25 lines across the route every 10 m of chainage, each of 25 studs 5 m apart from 60 m
 * left of the centreline to 60 m right of it, 625 points, as a 3D XYZ surface seen from the low preset view
 * 13, looking across the route. Behind the face the trough has its full depth of some 28 mm; ahead of it the
 * ground barely moves, and the face pressure heaves it by a few tenths of a millimetre; far from the
 * centreline the studs read a few hundredths of one, or nothing. A void collapsed under chainage 60 m, where
 * the stud on the centreline reads 41.6 mm, past the scale's 30 mm, and is pinned there; a stud on line 14
 * was paved over and has no reading. At the sizes of a report, a poster and a screen. Writes
 * tunnel_settlement.png, and tunnel_settlement_1600x1200, _800x600 and _320x240 on each device, on a white
 * page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kLines = 25, kStuds = 25 };

/* Settlement in millimetres, downward positive: a trough whose width parameter is 12 m, deepening from the
 * face back over some 30 m of chainage, and a heave of up to 0.4 mm in the 20 m ahead of the face. */
static double settlement(double chainage, double offset) {
  const double face = 190.0, behind = 0.5 * erfc((chainage - face) / (15.0 * sqrt(2.0)));
  const double trough = 28.0 * behind * exp(-offset * offset / (2.0 * 12.0 * 12.0));
  const double ahead = chainage - face;
  const double heave = ahead > 0.0 ? -0.4 * ahead / 20.0 * exp(1.0 - ahead / 20.0) : 0.0;
  const double level = trough + heave * exp(-offset * offset / (2.0 * 20.0 * 20.0));
  return round(level * 100.0) / 100.0; /* read to a hundredth of a millimetre */
}

int main(void) {
  if (!guide_start()) return 1;
  double chainageAt[kLines], offsetAt[kStuds];
  for (int r = 0; r < kLines; ++r) chainageAt[r] = 10.0 * r;      /* 0 to 240 m, the launch shaft at 0 */
  for (int c = 0; c < kStuds; ++c) offsetAt[c] = -60.0 + 5.0 * c; /* 60 m left to 60 m right */
  static double heights[kLines * kStuds];
  GraphPtr graph =
      guide_grid_surface("Ground settlement over the Eastfield relief sewer, face at chainage 190 m", kLines,
                         kStuds, chainageAt, offsetAt, settlement, heights);
  if (!graph) return 1;
  /* The collapsed void at chainage 60 m on the centreline, and the stud paved over on line 14. */
  heights[6 * kStuds + 12] = 41.6;
  int failed = SetGraphRowColData(graph, 6, 3 * 12 + 2, heights[6 * kStuds + 12]) != 1;
  failed |= _SetGraphRowColData(graph, 14, 3 * 17 + 2, NULL) != 1;

  failed |= guide_pinned_heights(graph, -5.0, 30.0);
  failed |= guide_floor_ranges(graph, -60.0, 60.0, 0.0, 240.0);
  failed |= guide_floor_steps(graph, 20.0, 40.0);
  const RGB16 still = {0xD9D9, 0xD2D2, 0xB8B8}, sunk = {0x8C8C, 0x2D2D, 0x1F1F};
  guide_shade_rows(graph, kLines, kStuds, heights, still, sunk, 0.0, 30.0);
  guide_grey_wall_lines(graph);
  guide_3d_titles(graph, "Offset from the centreline (m)", "Chainage (m)", "Settlement (mm)");
  const uint16_t lowAcross = 13;
  return failed | pages_finish_in_view(graph, "tunnel_settlement", 1, lowAcross);
}
