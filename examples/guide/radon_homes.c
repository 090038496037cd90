/* Indoor radon measured over three months in 420 homes of a county, by the kind of ground floor, as a 3D
 * scatter chart: each home at its easting and northing on the floor and its radon concentration up a
 * logarithmic height from 1 to 10,000 becquerels a cubic metre, a line dropping from it to the floor. Writes
 * radon_homes.png and radon_homes_WxH on each device, on the chart's page and on a clear one, for the three
 * pages of pages.h. */
#include <math.h>

#include "pages.h"

enum { kFloors = 3, kHomes = 140 };

static const char* const kFloorNames[kFloors] = {"Suspended timber floor over a void",
                                                 "Solid concrete slab on the ground",
                                                 "Slab with a sump and an extract fan"};
/* The kinds of floor let in more or less of the soil gas: a fan-drawn sump keeps a home near the outdoor
 * level. */
static const double kFloorFactors[kFloors] = {1.0, 1.6, 0.12};

/* A uniform draw in [0, 1) from a fixed sequence, so that every run places the same homes. */
static double draw(unsigned* seed) {
  *seed = *seed * 1103515245u + 12345u;
  return (*seed >> 8 & 0xFFFF) / 65536.0;
}

int main(void) {
  if (!guide_start()) return 1;
  static double points[kFloors * 3 * kHomes];
  unsigned seed = 20260115u;
  for (int s = 0; s < kFloors; ++s)
    for (int i = 0; i < kHomes; ++i) {
      double* p = points + 3 * (s * kHomes + i);
      const double north = 30.0 * draw(&seed), east = 40.0 * draw(&seed);
      /* The granite in the south-west gives off far more radon than the clays to the north-east; each home's
       * reading scatters log-normally about its ground's level. */
      const double granite = exp(-(pow((east - 8.0) / 9.0, 2) + pow((north - 24.0) / 8.0, 2)));
      const double normal = sqrt(-2.0 * log(1.0 - draw(&seed))) * cos(6.2831853 * draw(&seed));
      p[0] = north;
      p[1] = east;
      p[2] = kFloorFactors[s] * (25.0 + 900.0 * granite) * exp(0.9 * normal);
    }
  GraphPtr graph = guide_pushed_graph(kFloors, 3 * kHomes);
  if (!graph) return 1;
  int failed = 0;
  for (int16_t s = 0; s < kFloors; ++s) {
    failed |= SetGraphSeriesLabel(graph, s, kFloorNames[s]) != 1;
    for (int16_t c = 0; c < 3 * kHomes; ++c)
      failed |= SetGraphRowColData(graph, s, c, points[3 * s * kHomes + c]) != 1;
  }
  /* Two detectors came back damaged: their readings are empty cells. One home's detector read no radon at
   * all, which has no place on a logarithmic scale and is left out; one cellar flat read 14,200, past the
   * scale's top. */
  _SetGraphRowColData(graph, 0, 3 * 17 + 2, NULL);
  _SetGraphRowColData(graph, 1, 3 * 88 + 2, NULL);
  failed |= SetGraphRowColData(graph, 2, 3 * 5 + 2, 0.0) != 1;
  failed |= SetGraphRowColData(graph, 1, 3 * 40 + 2, 14200.0) != 1;
  failed |= SetGraphTitle(graph, "Indoor radon in 420 homes of the county, winter 2025-26") != 1;
  failed |= CreateRisers(graph, kFloors) != E00_OK;
  /* The variant sets data format 2, three columns an item. */
  failed |= ChangeGraphType(graph, KX_VARIANT_3D_XYZ_SCATTER) != 1;
  guide_look(graph, kFloors);
  /* The height is the Y1 axis: logarithmic, set after the change of type, from 1 to 10,000, its labels with
   * thousands separators. */
  const uint16_t logarithmic = 1, separators = 5;
  const RangeValue becquerels = {1, {0, 0, 0}, 1.0, 10000.0};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LOGARITHMIC, &logarithmic) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &becquerels) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE, &separators) != 1;
  const RangeValue east = {1, {0, 0, 0}, 0.0, 40.0}, north = {1, {0, 0, 0}, 0.0, 30.0};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &east) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Z_RANGE, &north) != 1;
  const int16_t markerSize = 300;
  const uint16_t dropLines = 1, noLegendTitle = 0;
  const RGB16 grey = {0xC0C0, 0xC0C0, 0xC0C0};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &markerSize) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SCATTER3D_DROP_FLOOR, &dropLines) != 1;
  failed |= guide_set(graph, KX_OBJ_SCATTER3D_DROP_FLOOR, KX_ALL, KX_ATTR_LINE_COLOR, &grey) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_LEGEND_TITLE_SHOWN, &noLegendTitle) != 1;
  guide_grey_wall_lines(graph);
  guide_3d_titles(graph, "Easting (km)", "Northing (km)", "Radon (Bq/m\xC2\xB3)");
  return failed | pages_finish(graph, "radon_homes", 1);
}
