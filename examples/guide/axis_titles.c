/* Axis titles on a chart of two value axes and on a scatter. Writes axis_titles.png and
 * axis_titles_scatter.png. */
#include "guide.h"

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr dual = guide_web_shop();
  if (!dual) return 1;
  /* Each title is stored by a call of its own and drawn while its word is nonzero. */
  const uint16_t shown = 1;
  SetGraphGroupsTitle(dual, "Month of 2026");
  SetGraphY1AxisTitle(dual, "Orders");
  SetGraphY2AxisTitle(dual, "Average basket (EUR)");
  guide_set(dual, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_TITLE_SHOWN, &shown);
  guide_set(dual, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_TITLE_SHOWN, &shown);
  guide_set(dual, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_TITLE_SHOWN, &shown);
  int failed = guide_write(dual, "axis_titles.png", 0);
  FreeGraphPtr(dual);

  /* A scatter has no groups: its groups title is the title of its X axis. */
  static const char* const kSports[] = {"Rowers"};
  static const double kPairs[16] = {188, 88, 192, 94, 185, 84, 196, 99, 190, 91, 183, 86, 194, 97, 187, 89};
  GraphPtr scatter = guide_chart("Rowers", 1, 16, kPairs, kSports, NULL, KX_VARIANT_XY_SCATTER);
  if (!scatter) return 1;
  const SeriesWordValue markers = {0, 1};
  const int16_t markerSize = 450;
  const RangeValue heights = {1, {0, 0, 0}, 180.0, 200.0}, weights = {1, {0, 0, 0}, 80.0, 100.0};
  guide_set(scatter, KX_OBJ_BACKGROUND, 0, KX_ATTR_SERIES_DISPLAY_MODE, &markers);
  guide_set(scatter, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &markerSize);
  guide_set(scatter, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &heights);
  guide_set(scatter, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &weights);
  SetGraphGroupsTitle(scatter, "Height (cm)");
  SetGraphY1AxisTitle(scatter, "Weight (kg)");
  guide_set(scatter, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_TITLE_SHOWN, &shown);
  guide_set(scatter, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_TITLE_SHOWN, &shown);
  return failed | guide_finish(scatter, "axis_titles_scatter.png", 0);
}
