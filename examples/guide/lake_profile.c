/* Water temperature of a lake over a year, measured at ten depths each month, as a 3D XYZ surface, at the
 * sizes of a report. Writes lake_profile.png, and lake_profile_800x600 and lake_profile_320x240 on each
 * device. */
#include "sizes.h"

/* Depths of the probe in metres, closer together near the surface where the water warms. */
static const double kDepths[10] = {0.5, 2, 4, 6, 8, 10, 15, 20, 30, 45};
/* Degrees C, a row a month from January, a column a depth: the lake stratifies in summer and turns over in
 * spring and autumn. */
static const double kTemperatures[12 * 10] = {
    3.1,  3.4,  3.7,  3.8,  3.9,  3.9,  4.0,  4.0,  4.0,  4.0,  2.6,  3.1,  3.5,  3.7,  3.8,
    3.9,  3.9,  4.0,  4.0,  4.0,  4.4,  4.3,  4.2,  4.2,  4.1,  4.1,  4.1,  4.0,  4.0,  4.0,
    8.2,  7.6,  6.9,  6.1,  5.6,  5.2,  4.8,  4.6,  4.4,  4.3,  13.5, 12.8, 11.0, 9.0,  7.4,
    6.4,  5.5,  5.0,  4.7,  4.5,  18.6, 18.1, 16.2, 12.4, 9.3,  7.5,  6.0,  5.3,  4.9,  4.6,
    22.4, 22.0, 20.9, 16.8, 11.5, 8.6,  6.4,  5.5,  5.0,  4.7,  21.8, 21.5, 20.8, 18.6, 13.9,
    9.7,  6.8,  5.7,  5.1,  4.8,  17.9, 17.8, 17.6, 17.2, 15.1, 11.2, 7.3,  5.9,  5.2,  4.8,
    12.6, 12.6, 12.5, 12.4, 12.2, 11.8, 8.4,  6.3,  5.4,  4.9,  7.9,  7.9,  7.9,  7.8,  7.8,
    7.8,  7.6,  7.0,  5.8,  5.1,  4.8,  4.8,  4.8,  4.8,  4.7,  4.7,  4.7,  4.6,  4.5,  4.4};

int main(void) {
  if (!guide_start()) return 1;
  /* Three columns a point, (z, x, y): the month, the depth and the temperature; a month is a series. */
  static double points[12 * 30];
  for (int m = 0; m < 12; ++m)
    for (int d = 0; d < 10; ++d) {
      points[m * 30 + 3 * d] = m + 1;
      points[m * 30 + 3 * d + 1] = kDepths[d];
      points[m * 30 + 3 * d + 2] = kTemperatures[m * 10 + d];
    }
  GraphPtr graph = guide_table("Lake temperature by depth and month", 12, 30, points, NULL, NULL);
  if (!graph) return 1;
  SetGraphPresetType(graph, KX_PRESET_3D, KX_ENTRY_3D_XYZ_SURFACE);
  const uint16_t triples = 2;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_FORMAT, &triples);
  guide_look(graph, 12);
  /* Each strip between two months takes the later month's colour: from cold blue to warm red by the
   * month's surface temperature. */
  for (int16_t m = 0; m < 12; ++m) {
    const double warm = (kTemperatures[m * 10] - 2.0) / 21.0;
    const SeriesColorValue color = {m, (uint16_t)(0x3B3B + warm * (0xE0E0 - 0x3B3B)),
                                    (uint16_t)(0x6E6E - warm * (0x6E6E - 0x4A4A)),
                                    (uint16_t)(0xC0C0 - warm * (0xC0C0 - 0x3A3A))};
    guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_COLOR, &color);
  }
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
