/* Axis titles on a chart of two value axes and on a scatter. Writes axis_titles.png and
 * axis_titles_scatter.png. */
#include "guide.h"

static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun"};

int main(void) {
  if (!guide_start()) return 1;
  static const char* const kMeasures[] = {"Orders", "Average basket (EUR)"};
  static const double kShop[2 * 6] = {1250, 1410, 1380, 1620, 1750, 1690, 38.5, 41.2, 39.8, 44.6, 46.1, 43.9};
  GraphPtr dual = guide_table("Web shop by month", 2, 6, kShop, kMeasures, kMonths);
  if (!dual) return 1;
  ChangeGraphType(dual, KX_VARIANT_VERTICAL_BAR_DUAL_AXIS_SIDE_BY_SIDE);
  guide_look(dual, 2);
  guide_second_axis(dual);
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
  GraphPtr scatter = guide_table("Rowers", 1, 16, kPairs, kSports, NULL);
  if (!scatter) return 1;
  ChangeGraphType(scatter, KX_VARIANT_XY_SCATTER);
  guide_look(scatter, 1);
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
