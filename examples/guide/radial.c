/* Radial charts: a radar of scores and a polar chart of (angle, radius) pairs. Writes radial_radar.png and
 * radial_polar.png. */
#include "guide.h"

int main(void) {
  if (!guide_start()) return 1;
  /* Radar: a series goes round the spokes, a group is a spoke. */
  static const char* const kCars[] = {"Estate", "Coupe"};
  static const char* const kQualities[] = {"Speed", "Comfort", "Room", "Economy", "Safety", "Price"};
  static const double kScores[2 * 6] = {6, 8, 7, 6, 9, 5, 9, 6, 3, 4, 7, 3};
  GraphPtr radar = guide_chart("Scores out of ten", 2, 6, kScores, kCars, kQualities, KX_VARIANT_RADAR_LINE);
  if (!radar) return 1;
  guide_radial_lines(radar, KX_OBJ_CATEGORY_MAJOR_GRID, 2);
  int failed = guide_write(radar, "radial_radar.png", 0);
  FreeGraphPtr(radar);

  /* Polar: each point is two columns, (angle, radius); the X range sets the angles of one turn. */
  static const char* const kGlider[] = {"Kestrel"};
  static const double kFlights[16] = {0, 42, 45, 55, 90, 61, 135, 38, 180, 25, 225, 30, 270, 47, 315, 52};
  GraphPtr polar =
      guide_chart("Distance flown by bearing (km)", 1, 16, kFlights, kGlider, NULL, KX_VARIANT_POLAR);
  if (!polar) return 1;
  guide_radial_lines(polar, KX_OBJ_X_MAJOR_GRID, 1);
  const RangeValue turn = {1, {0, 0, 0}, 0.0, 360.0};
  guide_set(polar, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &turn);
  return failed | guide_finish(polar, "radial_polar.png", 0);
}
