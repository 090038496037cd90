/* Lead in the topsoil around a former smelter, sampled on 30 lines north to south by 40 points along each,
 * the lines closer together near the works, as a 3D XYZ surface seen from preset view 4, where the three
 * hot spots under the old stacks stand tall and apart. Under the stacks the lead passes the scale's end of
 * 2,400 mg/kg and is pinned there, and the points under the slag heap's concrete pad were never sampled. At
 * the sizes of a report, a poster and a screen. Writes smelter_lead.png, and smelter_lead_1600x1200, _800x600
 * and _320x240 on each device, on a white page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kLines = 30, kPoints = 40 };

/* Lead in mg/kg at a point, metres north and east of the survey's south-west corner: each stack's fallout
 * falls off with the square of the distance over the district's background of 35 mg/kg, the west wind
 * carrying it further east. */
static double lead(double north, double east) {
  static const double stacks[3][3] = {{310.0, 260.0, 3100.0}, {520.0, 430.0, 2200.0}, {720.0, 300.0, 1500.0}};
  double value = 35.0 + 4.0 * sin(0.031 * east) * cos(0.027 * north);
  for (int s = 0; s < 3; ++s) {
    const double dn = north - stacks[s][1], de = (east - stacks[s][0]) * (east > stacks[s][0] ? 0.6 : 1.0);
    value += stacks[s][2] / (1.0 + (dn * dn + de * de) / 2500.0);
  }
  return round(value);
}

int main(void) {
  if (!guide_start()) return 1;
  /* Lines every 15 m from 150 m to 600 m north, every 40 m elsewhere; points every 25 m east, to 975 m. */
  double northAt[kLines], eastAt[kPoints];
  for (int r = 0, n = 0; r < kLines; ++r) northAt[r] = n, n += n >= 150 && n < 600 ? 15 : 40;
  for (int c = 0; c < kPoints; ++c) eastAt[c] = 25.0 * c;
  static double heights[kLines * kPoints];
  GraphPtr graph = guide_grid_surface("Lead in the topsoil around the old smelter works, mg/kg", kLines,
                                      kPoints, northAt, eastAt, lead, heights);
  if (!graph) return 1;
  int failed = 0;
  /* The slag heap's pad, 600 m to 700 m east and 150 m to 230 m north: not sampled. */
  for (int c = 0; c < kPoints; ++c)
    if (eastAt[c] >= 600 && eastAt[c] <= 700)
      for (int r = 0; r < kLines; ++r)
        if (northAt[r] >= 150 && northAt[r] <= 230)
          failed |= _SetGraphRowColData(graph, (int16_t)r, (int16_t)(3 * c + 2), NULL) != 1;
  failed |= guide_pinned_heights(graph, 0.0, 2400.0);
  failed |= guide_floor_ranges(graph, 0.0, 1000.0, 0.0, northAt[kLines - 1]);
  /* Each strip by its row's mean: a pale sand at the survey's edges to a dark rust across the stacks. */
  const RGB16 clean = {0xEEEE, 0xE2E2, 0xC0C0}, fouled = {0x8C8C, 0x2D2D, 0x1919};
  guide_shade_rows_by_mean(graph, kLines, kPoints, heights, clean, fouled, 60.0, 700.0);
  guide_grey_wall_lines(graph);
  guide_3d_titles(graph, "East of the survey's south-west corner (m)", "North of the corner (m)",
                  "Lead, mg/kg of dry soil");
  const uint16_t tallAndApart = 4;
  return failed | pages_finish_in_view(graph, "smelter_lead", 1, tallAndApart);
}
