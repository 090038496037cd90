/* The salinity of a coastal aquifer, sampled in boreholes at uneven distances inland and at eight depths, as
 * a 3D XYZ surface seen from preset view 1: the sea's wedge of salt water under the fresh water of the land,
 * at the sizes of a report, a poster and a screen. Writes aquifer_salinity.png, and
 * aquifer_salinity_1600x1200, _800x600 and _320x240 on each device, on a white page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kDepths = 8, kBores = 11 };

/* A row a depth below sea level (z, from the back), a column a borehole (x, km inland from the shore). */
static const double kDepthsAt[kDepths] = {5, 10, 20, 30, 45, 60, 80, 100};
static const double kBoresAt[kBores] = {0.05, 0.2, 0.4, 0.7, 1.0, 1.5, 2.2, 3.0, 4.5, 6.0, 8.0};

/* Grams of salt a litre: sea water, 35 g/L, at the shore and at depth; the wedge's toe lies further inland
 * the deeper it is, and the land's fresh water holds a few tenths of a gram. */
static double salinity(double depth, double inland) {
  const double toe = 0.15 + 0.045 * depth; /* km inland where the water is half salt */
  return 0.25 + 34.8 / (1.0 + exp((inland - toe) / 0.35));
}

int main(void) {
  if (!guide_start()) return 1;
  static double heights[kDepths * kBores];
  GraphPtr graph = guide_grid_surface("Salt water under the dunes: aquifer salinity, spring 2026", kDepths,
                                      kBores, kDepthsAt, kBoresAt, salinity, heights);
  if (!graph) return 1;
  /* The sampler failed at 60 m in the bore 3 km inland: an empty height, a hole round that point. */
  _SetGraphRowColData(graph, 5, (int16_t)(3 * 7 + 2), NULL);
  /* The scale stops at 30 g/L, the limit of the brackish class; sea water beyond it is pinned to the top. */
  const RangeValue brackish = {1, {0, 0, 0}, 0.0, 30.0};
  const uint16_t pinned = 1;
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &brackish) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &pinned) != 1;
  const RangeValue shore = {1, {0, 0, 0}, 0.0, 8.0}, column = {1, {0, 0, 0}, 0.0, 100.0};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &shore) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Z_RANGE, &column) != 1;
  /* Each row, a strip of the surface, shaded from a pale blue near the top to a deep blue at 100 m. */
  const RGB16 shallow = {0xB9B9, 0xD9D9, 0xEAEA}, deep = {0x1F1F, 0x4B4B, 0x7E7E};
  for (int16_t r = 0; r < kDepths; ++r) guide_shade(graph, r, shallow, deep, r / (kDepths - 1.0));
  guide_3d_titles(graph, "Distance inland (km)", "Depth below sea level (m)", "Salinity (g/L)");
  const uint16_t fromAbove = 1;
  return failed | pages_finish_in_view(graph, "aquifer_salinity", 1, fromAbove);
}
