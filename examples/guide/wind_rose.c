/* A year's mean wind speed and strongest gust by direction at a coastal station, as a polar chart whose
 * spokes stand at the eight points of the compass, at the sizes of a report. Writes wind_rose.png, and
 * wind_rose_800x600 and wind_rose_320x240 on each device. */
#include "sizes.h"

enum { kBearings = 16 };

/* Metres a second at each of the sixteen bearings, 22.5 degrees apart from north. */
static const double kMean[kBearings] = {3.1, 2.4, 1.8, 0.9, 0.6, 0.8, 1.5, 2.9,
                                        4.2, 5.6, 6.8, 7.4, 6.9, 5.8, 4.6, 3.7};
static const double kGust[kBearings] = {14.2, 11.8, 9.5,  6.1,  4.4,  5.2,  8.7,  13.9,
                                        18.4, 23.1, 27.6, 29.8, 26.3, 21.4, 17.9, 15.5};

int main(void) {
  if (!guide_start()) return 1;
  /* Two columns a point, (bearing, speed), and north again at 360 degrees to close each line. */
  double points[2 * 2 * (kBearings + 1)];
  for (int s = 0; s < 2; ++s)
    for (int i = 0; i <= kBearings; ++i) {
      double* point = points + 2 * (s * (kBearings + 1) + i);
      point[0] = 22.5 * i;
      point[1] = (s ? kGust : kMean)[i % kBearings];
    }
  static const char* const kMeasures[2] = {"Mean speed (m/s)", "Strongest gust (m/s)"};
  GraphPtr graph = guide_chart("Wind by direction, 2024", 2, 2 * (kBearings + 1), points, kMeasures, NULL,
                               KX_VARIANT_POLAR);
  if (!graph) return 1;
  guide_radial_lines(graph, KX_OBJ_X_MAJOR_GRID, 2);
  const RangeValue turn = {1, {0, 0, 0}, 0.0, 360.0};
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &turn);
  /* The automatic angle scale steps by 40 degrees over a turn; the X axis's major step sets the spokes. */
  const MajorStepValue compass = {1, {0, 0, 0}, 45.0};
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_MAJOR_STEP, &compass) != 1;
  failed |= guide_write(graph, "wind_rose.png", 0);
  return failed | sizes_finish(graph, "wind_rose", 0);
}
