/* Ice thickness over a frozen lake on 14 February 2026, drilled on 8 lines at uneven northings by 10 uneven
 * eastings, 0.15 to 0.73 m, as a 3D XYZ surface seen from preset view 1, each strip shaded by the thickest
 * ice of its row: thick in the sheltered bay to the north-west, thin over the inflow in the south-east. Both
 * floor scales span the survey. Writes lake_ice.png, and lake_ice_800x600 and lake_ice_320x240 on each
 * device. */
#include <math.h>

#include "sizes.h"

enum { kLines = 8, kHoles = 10 };
/* Metres from the survey's corner: the drill lines' northings and the holes' eastings along them. */
static const double kNorthing[kLines] = {0, 40, 95, 150, 210, 260, 330, 400};
static const double kEasting[kHoles] = {0, 35, 80, 120, 175, 230, 280, 340, 410, 480};

/* Metres of ice, to the centimetre the gauge reads. */
static double thickness(double north, double east) {
  const double bay = exp(-(pow((north - 330) / 120.0, 2) + pow((east - 80) / 150.0, 2)));
  const double inflow = exp(-(pow((north - 40) / 70.0, 2) + pow((east - 410) / 80.0, 2)));
  return round((0.42 + 0.31 * bay - 0.27 * inflow) * 100) / 100;
}

int main(void) {
  if (!guide_start()) return 1;
  double metres[kLines * kHoles];
  GraphPtr graph = guide_grid_surface("Ice thickness, 14 February 2026", kLines, kHoles, kNorthing, kEasting,
                                      thickness, metres);
  if (!graph) return 1;
  const RGB16 thin = {0xA8A8, 0xC8C8, 0xE0E0}, thick = {0x1E1E, 0x4B4B, 0x8C8C};
  guide_shade_rows(graph, kLines, kHoles, metres, thin, thick, 0.3, 0.75);
  guide_3d_titles(graph, "Easting (m)", "Northing (m)", "Ice (m)");
  /* The floor's scales from the survey's corners: the holes' x is the X range, the lines' z the Z range. */
  const RangeValue east = {1, {0, 0, 0}, 0.0, 480.0}, north = {1, {0, 0, 0}, 0.0, 400.0};
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &east) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Z_RANGE, &north) != 1;
  failed |= guide_write_in_view(graph, "lake_ice.png", 1, 1);
  return failed | sizes_finish_in_view(graph, "lake_ice", 1, 1);
}
