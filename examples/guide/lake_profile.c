/* Water temperature of a lake over a year, measured at ten depths each month, as a 3D XYZ surface, at the
 * sizes of a report. Writes lake_profile.png, and lake_profile_800x600 and lake_profile_320x240 on each
 * device. */
#include "sizes.h"

/* Depths of the probe in metres, closer together near the surface where the water warms. */
static const double kDepths[10] = {0.5, 2, 4, 6, 8, 10, 15, 20, 30, 45};
/* Degrees C, a row a month from January, a column a depth: the lake stratifies in summer and turns over in
 * spring and autumn. */
static const double kTemperatures[12 * 10] = {
    3.1,  3.4,  3.7,  3.8,  3.9,  3.9,  4.0, 4.0, 4.0, 4.0, /* Jan */
    2.6,  3.1,  3.5,  3.7,  3.8,  3.9,  3.9, 4.0, 4.0, 4.0, /* Feb */
    4.4,  4.3,  4.2,  4.2,  4.1,  4.1,  4.1, 4.0, 4.0, 4.0, /* Mar */
    8.2,  7.6,  6.9,  6.1,  5.6,  5.2,  4.8, 4.6, 4.4, 4.3, /* Apr */
    13.5, 12.8, 11.0, 9.0,  7.4,  6.4,  5.5, 5.0, 4.7, 4.5, /* May */
    18.6, 18.1, 16.2, 12.4, 9.3,  7.5,  6.0, 5.3, 4.9, 4.6, /* Jun */
    22.4, 22.0, 20.9, 16.8, 11.5, 8.6,  6.4, 5.5, 5.0, 4.7, /* Jul */
    21.8, 21.5, 20.8, 18.6, 13.9, 9.7,  6.8, 5.7, 5.1, 4.8, /* Aug */
    17.9, 17.8, 17.6, 17.2, 15.1, 11.2, 7.3, 5.9, 5.2, 4.8, /* Sep */
    12.6, 12.6, 12.5, 12.4, 12.2, 11.8, 8.4, 6.3, 5.4, 4.9, /* Oct */
    7.9,  7.9,  7.9,  7.8,  7.8,  7.8,  7.6, 7.0, 5.8, 5.1, /* Nov */
    4.8,  4.8,  4.8,  4.8,  4.7,  4.7,  4.7, 4.6, 4.5, 4.4 /* Dec */};

int main(void) {
  if (!guide_start()) return 1;
  /* A month is a series of ten points, (z, x, y): the month, the depth and the temperature. */
  static const double kMonths[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  GraphPtr graph =
      guide_xyz_surface("Lake temperature by depth and month", 12, 10, kMonths, kDepths, kTemperatures);
  if (!graph) return 1;
  /* Each strip between two months takes the later month's colour: from cold blue to warm red by the
   * month's surface temperature. */
  const RGB16 cold = {0x3B3B, 0x6E6E, 0xC0C0}, warm = {0xE0E0, 0x4A4A, 0x3A3A};
  for (int16_t m = 0; m < 12; ++m) guide_shade(graph, m, cold, warm, (kTemperatures[m * 10] - 2.0) / 21.0);
  const RangeValue months = {1, {0, 0, 0}, 1.0, 12.0}, depths = {1, {0, 0, 0}, 0.0, 45.0};
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Z_RANGE, &months);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &depths);
  /* The 3D axes' titles: the series title names the x axis, the groups title the z axis and the Y1 title the
   * value axis, on both walls; each shows as soon as its text is set. */
  SetGraphSeriesTitle(graph, "Depth (m)");
  SetGraphGroupsTitle(graph, "Month");
  SetGraphY1AxisTitle(graph, "Degrees C");
  const int failed = guide_write(graph, "lake_profile.png", 1);
  return failed | sizes_finish(graph, "lake_profile", 1);
}
