/* Scatter and bubble charts: each item is a run of columns of one series. Writes scatter.png and
 * bubble.png. */
#include "guide.h"

int main(void) {
  if (!guide_start()) return 1;
  /* Scatter: two columns a point, (x, y). Eight points are sixteen columns. */
  static const char* const kSports[] = {"Rowers", "Runners"};
  static const double kPairs[2 * 16] = {188, 88,  192, 94,  185, 84,  196, 99,  190, 91,  183,
                                        86,  194, 97,  187, 89,  172, 58,  178, 64,  168, 55,
                                        181, 67,  175, 61,  170, 57,  184, 70,  176, 62};
  GraphPtr scatter =
      guide_chart("Height (cm) and weight (kg)", 2, 16, kPairs, kSports, NULL, KX_VARIANT_XY_SCATTER);
  if (!scatter) return 1;
  /* Display mode 1 draws markers alone, of a size in virtual units; the ranges keep the axes off 0. */
  const int16_t markerSize = 450;
  for (int16_t s = 0; s < 2; ++s) {
    const SeriesWordValue markers = {s, 1};
    guide_set(scatter, KX_OBJ_BACKGROUND, s, KX_ATTR_SERIES_DISPLAY_MODE, &markers);
  }
  guide_set(scatter, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &markerSize);
  const RangeValue heights = {1, {0, 0, 0}, 160.0, 200.0}, weights = {1, {0, 0, 0}, 50.0, 105.0};
  guide_set(scatter, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &heights);
  guide_set(scatter, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &weights);
  int failed = guide_write(scatter, "scatter.png", 0);
  FreeGraphPtr(scatter);

  /* Bubble: three columns a bubble, (x, y, size). */
  static const char* const kMakers[] = {"Alder", "Birch"};
  static const double kModels[2 * 12] = {220, 3.1, 40, 340, 3.8, 25, 480, 4.4, 12, 610, 4.6, 6,
                                         180, 2.6, 55, 290, 3.4, 38, 420, 4.0, 20, 560, 4.1, 9};
  GraphPtr bubble =
      guide_chart("Price ($), rating and units sold (k)", 2, 12, kModels, kMakers, NULL, KX_VARIANT_BUBBLE);
  if (!bubble) return 1;
  /* The marker size is the largest bubble's half-size in virtual units; bubbles start square. */
  const int16_t largest = 1800;
  const uint16_t circle = 4;
  for (int16_t s = 0; s < 2; ++s) guide_set(bubble, KX_OBJ_DATA_MARKER, s, KX_ATTR_SERIES_SHAPE, &circle);
  const RangeValue prices = {1, {0, 0, 0}, 100.0, 700.0}, ratings = {1, {0, 0, 0}, 2.0, 5.0};
  guide_set(bubble, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &largest);
  guide_set(bubble, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &prices);
  guide_set(bubble, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &ratings);
  return failed | guide_finish(bubble, "bubble.png", 0);
}
