/* A weather balloon's sounding: air temperature and dew point against height, the height up the left side,
 * as a scatter chart on its side, at the sizes of a report. Writes sounding.png, and sounding_800x600 and
 * sounding_320x240 on each device. */
#include "sizes.h"

enum { kLevels = 17 };

/* km above the sea, then degrees C, at the reported levels of a winter morning's ascent: an inversion near
 * the ground, a dry layer from 3 km and the tropopause near 11 km. */
static const double kHeight[kLevels] = {0.11, 0.5, 0.9, 1.5,  2.0,  3.0,  4.0,  5.0, 5.6,
                                        7.2,  8.2, 9.4, 10.4, 11.0, 12.5, 14.1, 16.6};
static const double kTemperature[kLevels] = {-2.4,  1.6,   0.8,   -3.1,  -6.4,  -12.8, -19.7, -26.1, -30.4,
                                             -42.6, -49.9, -57.1, -61.8, -62.5, -60.3, -59.8, -61.2};
static const double kDewPoint[kLevels] = {-3.5,  -4.0,  -5.2,  -6.9,  -9.8,  -24.5, -33.0, -38.7, -41.9,
                                          -51.0, -57.4, -63.3, -70.6, -73.0, -77.1, -80.2, -83.4};

int main(void) {
  if (!guide_start()) return 1;
  /* Two series of (x, y) pairs: the height is x, which the chart on its side stands up the left, and the
   * temperature is y, along the bottom. */
  static double points[2 * 2 * kLevels];
  for (int k = 0; k < kLevels; ++k) {
    points[2 * k] = points[2 * kLevels + 2 * k] = kHeight[k];
    points[2 * k + 1] = kTemperature[k];
    points[2 * kLevels + 2 * k + 1] = kDewPoint[k];
  }
  static const char* const kSeries[2] = {"Temperature", "Dew point"};
  GraphPtr graph = guide_chart("Sounding at 06 UTC, 14 February", 2, 2 * kLevels, points, kSeries, NULL,
                               KX_VARIANT_XY_SCATTER);
  if (!graph) return 1;
  /* The scatter type on its side has no variant: KX_ATTR_ORIENTATION 0 turns the scatter chart. */
  const uint16_t sideways = 0;
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_ORIENTATION, &sideways) != 1;
  guide_series_lines(graph, 2);
  const int16_t markerSize = 160;
  const uint16_t circle = 4;
  for (int16_t s = 0; s < 2; ++s) {
    const SeriesWordValue lineAndMarkers = {s, 3};
    guide_set(graph, KX_OBJ_BACKGROUND, s, KX_ATTR_SERIES_DISPLAY_MODE, &lineAndMarkers);
    guide_set(graph, KX_OBJ_DATA_MARKER, s, KX_ATTR_SERIES_SHAPE, &circle);
  }
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &markerSize);
  /* The heights from the ground to 17 km, and the temperatures' own range. */
  const RangeValue heights = {1, {0, 0, 0}, 0.0, 17.0}, degrees = {1, {0, 0, 0}, -90.0, 10.0};
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &heights);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &degrees);
  guide_x_grid(graph);
  /* The groups title is the X axis's, here the height up the left. */
  sizes_axis_titles(graph, "Height (km)", "Degrees C");
  failed |= guide_write(graph, "sounding.png", 0);
  return failed | sizes_finish(graph, "sounding", 0);
}
