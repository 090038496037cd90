/* A field trial's wheat yield against the nitrogen given and the rain of the growing season, as a 3D XYZ
 * surface seen from preset view 1, at the sizes of a report. The trial's plots were laid out at uneven
 * doses and the seasons' rain falls where it fell, so both floor axes are numeric. Writes
 * yield_surface.png, and yield_surface_800x600 and yield_surface_320x240 on each device. */
#include <math.h>

#include "sizes.h"

enum { kSeasons = 8, kDoses = 7 };

/* The rain of each season in mm (a row each) and the nitrogen doses in kg a hectare (a column each). */
static const double kRain[kSeasons] = {238, 292, 341, 377, 418, 463, 529, 604};
static const double kNitrogen[kDoses] = {0, 40, 80, 120, 160, 220, 280};

/* The yield in tonnes a hectare: each dose adds less than the one before, a plateau that the rain sets, and
 * too much nitrogen in a dry season costs yield again. */
static double yield_at(double rain, double nitrogen) {
  const double plateau = 3.2 + 6.4 * (1.0 - exp(-(rain - 180.0) / 190.0));
  const double response = 1.0 - exp(-nitrogen / 70.0);
  const double burn = nitrogen > 160.0 ? (nitrogen - 160.0) * 0.006 * (1.0 - rain / 650.0) : 0.0;
  return 2.1 + (plateau - 2.1) * response - burn;
}

int main(void) {
  if (!guide_start()) return 1;
  static double yields[kSeasons * kDoses];
  /* Each season is a series of seven points, (z, x, y): its rain, a dose and the yield. */
  GraphPtr graph = guide_grid_surface("Wheat yield by nitrogen and rain (t/ha)", kSeasons, kDoses, kRain,
                                      kNitrogen, yield_at, yields);
  if (!graph) return 1;
  /* The strip between two seasons takes the later season's colour: shade them from the straw of a dry
   * season to the deep green of a wet one by their best yield. */
  const RGB16 dry = {0xE3E3, 0xC8C8, 0x7878}, wet = {0x2E2E, 0x7D7D, 0x3C3C};
  guide_shade_rows(graph, kSeasons, kDoses, yields, dry, wet, 4.0, 9.0);
  /* The series title names the x scale (the points' second column), the groups title the z scale (their
   * first) and the Y1 title the height. */
  guide_3d_titles(graph, "Nitrogen (kg/ha)", "Rain (mm)", "Yield (t/ha)");
  /* The floor's scales end at the trial's highest dose and past its wettest season. */
  const RangeValue doses = {1, {0, 0, 0}, 0.0, 280.0}, rain = {1, {0, 0, 0}, 200.0, 650.0},
                   tonnes = {1, {0, 0, 0}, 0.0, 10.0};
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &doses);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Z_RANGE, &rain);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &tonnes);
  /* Preset view 1 turns the default view a little and looks in from above at a gentle angle, which shows a
   * gentle surface's shape over both floor scales; the low views (11, 13) would show it nearly edge on. */
  const uint16_t fromAbove = 1;
  const int failed = guide_write_in_view(graph, "yield_surface.png", 1, fromAbove);
  return failed | sizes_finish_in_view(graph, "yield_surface", 1, fromAbove);
}
