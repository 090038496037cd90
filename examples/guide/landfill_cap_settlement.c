/* The settlement of a closed landfill cell's clay cap, surveyed on a grid of 26 by 32 points 20 m apart, as a
 * 3D XYZ surface seen from high above (preset view 12), where the cap's broad dish reads as a plan. The
 * waste settles most over the deep middle of the cell and over an old leachate lagoon in its north-east
 * corner, whose soft ground sank past the height scale's end and is pinned to it. Writes
 * landfill_cap_settlement.png, and landfill_cap_settlement_1600x1200, _800x600 and _320x240 on each device,
 * on the chart's page and a clear one. */
#include <math.h>

#include "pages.h"

enum { kRows = 26, kColumns = 32 };

/* Settlement in millimetres since the cap was laid, at a point in metres east and north of the cell's
 * south-west corner. */
static double settlement_at(double north, double east) {
  const double dish = 410.0 * exp(-pow((east - 330.0) / 190.0, 2) - pow((north - 220.0) / 150.0, 2));
  const double lagoon = 520.0 * exp(-pow((east - 540.0) / 45.0, 2) - pow((north - 400.0) / 40.0, 2));
  const double berm = 40.0 * (east < 40.0 || north < 40.0);
  return round(fmax(0.0, 25.0 + dish + lagoon - berm));
}

int main(void) {
  if (!guide_start()) return 1;
  static double heights[kRows * kColumns];
  double north[kRows], east[kColumns];
  for (int r = 0; r < kRows; ++r) north[r] = 20.0 * r;
  for (int c = 0; c < kColumns; ++c) east[c] = 20.0 * c;
  GraphPtr graph = guide_grid_surface("Settlement of the clay cap, cell 4B, survey of March 2026 (mm)", kRows,
                                      kColumns, north, east, settlement_at, heights);
  if (!graph) return 1;
  /* The strips shaded from the sand of a sound cap to the brown of the deepest settlement. */
  const RGB16 sound = {0xE6E6, 0xD8D8, 0xA8A8}, sunk = {0x7A7A, 0x4C4C, 0x2E2E};
  guide_shade_rows(graph, kRows, kColumns, heights, sound, sunk, 0.0, 600.0);
  /* The lagoon's 545 mm lies past the scale's 500 and is pinned there. */
  int failed = guide_pinned_heights(graph, 0.0, 500.0);
  failed |= guide_floor_ranges(graph, 0.0, 620.0, 0.0, 500.0);
  failed |= guide_floor_steps(graph, 100.0, 100.0);
  guide_grey_wall_lines(graph);
  guide_3d_titles(graph, "East (m)", "North (m)", "Settlement (mm)");
  const uint16_t fromHighAbove = 12;
  return failed | pages_finish_in_view(graph, "landfill_cap_settlement", 1, fromHighAbove);
}
