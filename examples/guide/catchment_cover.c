/* The land cover of four river catchments, a pie each in a grid of pies, the slices in the same six classes,
 * at the sizes of a report, a poster and a screen. Writes catchment_cover.png, and catchment_cover_1600x1200,
 * _800x600 and _320x240 on each device, on a white page and on a clear one. */
#include "pages.h"

enum { kClasses = 6, kCatchments = 4 };
static const char* const kClassNames[kClasses] = {
    "Arable and horticultural land",    "Improved grassland and pasture",    "Broadleaved and mixed woodland",
    "Urban and suburban built-up land", "Open water, wetland and saltmarsh", "Quarries and mineral workings"};
static const char* const kCatchmentNames[kCatchments] = {
    "Upper Teme above Knighton gauging station", "Lugg and Arrow below Leominster",
    "Frome and Piddle to Poole Harbour", "Great Ouse tidal reach below Denver Sluice"};
/* Square kilometres of each class. The Lugg survey did not map its open water (an empty cell), and the Teme
 * has a single small quarry, 0.4 km2. */
static const double kArea[kClasses * kCatchments] = {61.2,  402.5, 388.0, 2214.6, /* arable */
                                                     298.4, 311.9, 214.7, 305.2,  /* grassland */
                                                     74.8,  96.3,  141.2, 88.1,   /* woodland */
                                                     6.1,   38.7,  71.4,  146.9,  /* built-up */
                                                     2.7,   0,     19.8,  64.3,   /* open water */
                                                     0.4,   3.1,   8.6,   2.2};   /* quarries */

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph = guide_chart("Land cover of four river catchments (square kilometres)", kClasses,
                               kCatchments, kArea, kClassNames, kCatchmentNames, KX_VARIANT_MULTIPLE_PIES);
  if (!graph) return 1;
  _SetGraphRowColData(graph, 4, 1, NULL); /* the Lugg's open water: not mapped */
  const int16_t flat = 0;
  const SeriesWordValue shares = {-11, 1 | 32}; /* each slice's share of its pie in place of its value */
  /* The share is a fraction of its pie: a percent record of one decimal writes the Teme's quarry "0.1%",
   * where the percent code's whole numbers would write "0%" beside a slice that is there. */
  const AdvFormatStruct percent = guide_format(KX_FORMAT_PERCENT, 1);
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_PIE_DEPTH, &flat) != 1;
  failed |= guide_set(graph, KX_OBJ_PIE_SLICE, KX_ALL, KX_ATTR_SLICE_LABEL_FLAGS, &shares) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FORMAT, &percent) != 1;
  /* A grid of pies is laid out with PDE_PIE, which sets the pies a row and their margins from their
   * labels. */
  return failed | pages_finish_with(graph, "catchment_cover", 0x807F7F | PDE_PIE);
}
