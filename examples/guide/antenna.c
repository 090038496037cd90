/* The gain of a patch antenna at 5.8 GHz around its two main planes, linear, 0.02 to 6.9, as a polar chart of
 * 37 points a plane, every 10 degrees around, drawn as lines alone over spokes every 30 degrees, at the sizes
 * of a report. Writes antenna.png, and antenna_800x600 and antenna_320x240 on each device. */
#include <math.h>

#include "sizes.h"

enum { kPlanes = 2, kPoints = 37 };
static const char* const kPlaneNames[kPlanes] = {"E-plane", "H-plane"};

/* The gain at an angle in degrees: a forward lobe of 6.8 (E) or 6.1 (H), the H-plane's wider, and a back
 * lobe near 0.05, to the thousandth. */
static double gain(int plane, double angle) {
  const double a = angle * 3.14159265358979 / 180;
  const double width = plane == 0 ? 1.6 : 2.3, peak = plane == 0 ? 6.8 : 6.1;
  const double front = pow(cos(a / 2) * cos(a / 2), 3.0 * width);
  return round((peak * front + 0.05 + 0.03 * cos(3 * a)) * 1000) / 1000;
}

int main(void) {
  if (!guide_start()) return 1;
  /* Two columns a point, (angle, gain); the point at 360 degrees closes each line. */
  double points[kPlanes * 2 * kPoints];
  for (int s = 0; s < kPlanes; ++s)
    for (int i = 0; i < kPoints; ++i) {
      double* point = points + 2 * (s * kPoints + i);
      point[0] = 10.0 * i;
      point[1] = gain(s, point[0]);
    }
  GraphPtr graph = guide_chart("Patch antenna gain at 5.8 GHz (linear)", kPlanes, 2 * kPoints, points,
                               kPlaneNames, NULL, KX_VARIANT_POLAR);
  if (!graph) return 1;
  guide_radial_lines(graph, KX_OBJ_X_MAJOR_GRID, kPlanes);
  const RangeValue turn = {1, {0, 0, 0}, 0.0, 360.0};
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &turn);
  /* Spokes every 30 degrees, and the lines alone (display mode 2): 37 markers a plane would crowd the narrow
   * back lobe. */
  const MajorStepValue spokes = {1, {0, 0, 0}, 30.0};
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_MAJOR_STEP, &spokes) != 1;
  for (int16_t s = 0; s < kPlanes; ++s) {
    const SeriesWordValue lineAlone = {s, 2};
    failed |= guide_set(graph, KX_OBJ_BACKGROUND, s, KX_ATTR_SERIES_DISPLAY_MODE, &lineAlone) != 1;
  }
  failed |= guide_write(graph, "antenna.png", 0);
  return failed | sizes_finish(graph, "antenna", 0);
}
