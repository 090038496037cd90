/* Body mass against resting metabolic rate of twelve mammals, on two logarithmic axes, at the sizes of a
 * report. Writes mammals.png, and mammals_800x600 and mammals_320x240 on each device. */
#include "sizes.h"

/* (mass in kg, resting metabolic rate in watts), a point a pair of columns, from a mouse to an elephant. */
static const double kMammals[2 * 12] = {0.021, 0.25, 0.29, 1.45,  0.84, 3.1,  2.5,  7.2,
                                        4.1,   10.3, 15.0, 29.0,  52.0, 71.0, 70.0, 84.0,
                                        105,   112,  530,  345.0, 610,  395,  3800, 1580};

int main(void) {
  if (!guide_start()) return 1;
  static const char* const kSeries[] = {"Mammals"};
  GraphPtr graph = guide_chart("Metabolic rate grows as mass to the 3/4", 1, 24, kMammals, kSeries, NULL,
                               KX_VARIANT_XY_SCATTER);
  if (!graph) return 1;

  /* Both axes logarithmic: the X axis of a scatter chart has its own word beside Y1's. */
  const uint16_t logarithmic = 1, circle = 4;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_LOGARITHMIC, &logarithmic);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LOGARITHMIC, &logarithmic);
  /* The decades below 1 read 0.1 and 0.01, in the general format as in a code of numbers. */
  guide_x_grid(graph); /* the vertical grid of a scatter chart is the X axis's */

  const SeriesWordValue markers = {0, 1};
  const int16_t markerSize = 220;
  guide_set(graph, KX_OBJ_BACKGROUND, 0, KX_ATTR_SERIES_DISPLAY_MODE, &markers);
  guide_set(graph, KX_OBJ_DATA_MARKER, 0, KX_ATTR_SERIES_SHAPE, &circle);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &markerSize);

  /* In a scatter chart the groups title is the X axis's. */
  sizes_axis_titles(graph, "Body mass (kg)", "Resting metabolic rate (W)");

  const int failed = guide_write(graph, "mammals.png", 0);
  return failed | sizes_finish(graph, "mammals", 0);
}
