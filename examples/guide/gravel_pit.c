/* A gravel pit's floor and benches from a survey of 12 by 9 heights taken along uneven lines, as a 3D XYZ
 * surface with axis titles set larger than a new graph's, at the sizes of a report. Writes gravel_pit.png,
 * and gravel_pit_800x600 and gravel_pit_320x240 on each device. */
#include <math.h>

#include "sizes.h"

enum { kLines = 12, kStations = 9 };

/* The survey lines run east to west, closer together over the pit's steep south face (metres north of the
 * site's datum); the stations along each line are closer together near the pit's centre (metres east). */
static const double kNorth[kLines] = {0, 12, 20, 26, 31, 36, 42, 50, 62, 78, 96, 120};
static const double kEast[kStations] = {0, 25, 45, 60, 70, 80, 95, 115, 140};

/* The height of the ground in metres above sea level: a field at 152 m, a pit of 14 m whose south face is
 * steep and whose north side climbs out in a gentle ramp. */
static double height_at(double north, double east) {
  const double across = (east - 70.0) / 55.0,
               along = north < 40.0 ? (north - 40.0) / 16.0 : (north - 40.0) / 55.0;
  const double depth = 16.0 * exp(-pow(across * across + along * along, 2.0));
  return round((152.0 - depth + 0.01 * east) * 10) / 10;
}

int main(void) {
  if (!guide_start()) return 1;
  static double heights[kLines * kStations];
  GraphPtr graph =
      guide_grid_surface("Gravel pit survey, May 2026", kLines, kStations, kNorth, kEast, height_at, heights);
  if (!graph) return 1;
  /* Each strip takes the later line's colour: from the sand of the pit's floor to the grass of the field by
   * each line's lowest point, since every line starts and ends in the field. */
  const RGB16 sand = {0xD6D6, 0xB8B8, 0x7E7E}, grass = {0x5A5A, 0x8C8C, 0x4646};
  guide_shade_rows_by(graph, kLines, kStations, heights, sand, grass, 138.0, 152.0, 1);
  /* The series title names x (the points' second column), the groups title z (their first, the survey
   * line's northing) and the Y1 title the height. */
  SetGraphSeriesTitle(graph, "East (m)");
  SetGraphGroupsTitle(graph, "North (m)");
  SetGraphY1AxisTitle(graph, "Height (m)");
  /* The value titles take the layout's `other` size, the titles under the floor its `labels` size, which
   * sets the scale labels and the legend in that size too: 14 and 11 points, where a new graph has 8 and
   * 10. */
  LayoutFontSizes sizes;
  GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_LAYOUT_FONT_SIZES, &sizes);
  sizes.other = 1400;
  sizes.labels = 1100;
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_LAYOUT_FONT_SIZES, &sizes) != 1;
  const RangeValue metres = {1, {0, 0, 0}, 135.0, 155.0}, east = {1, {0, 0, 0}, 0.0, 140.0},
                   north = {1, {0, 0, 0}, 0.0, 120.0};
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &metres);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &east);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Z_RANGE, &north);
  failed |= guide_write(graph, "gravel_pit.png", 1);
  return failed | sizes_finish(graph, "gravel_pit", 1);
}
