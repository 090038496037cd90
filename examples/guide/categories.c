/* Category charts on two value axes and on a split plot. Writes categories_dual.png and
 * categories_split.png. */
#include "guide.h"

static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun"};

int main(void) {
  if (!guide_start()) return 1;
  /* Series are rows, groups are columns: here two series of six months. */
  static const char* const kMeasures[] = {"Orders", "Average basket (EUR)"};
  static const double kShop[2 * 6] = {1250, 1410, 1380, 1620, 1750, 1690, 38.5, 41.2, 39.8, 44.6, 46.1, 43.9};
  GraphPtr dual = guide_table("Web shop by month", 2, 6, kShop, kMeasures, kMonths);
  if (!dual) return 1;
  ChangeGraphType(dual, KX_VARIANT_VERTICAL_BAR_DUAL_AXIS_SIDE_BY_SIDE);
  guide_look(dual, 2);
  /* The first half of the series stands on Y1 and the rest on Y2; KX_ATTR_SERIES_AXIS moves one. */
  guide_second_axis(dual);
  int failed = guide_write(dual, "categories_dual.png", 0);
  FreeGraphPtr(dual);

  /* A split plot gives each axis a band of its own, once KX_ATTR_Y_SPLIT_POSITION says where. */
  static const char* const kFlows[] = {"Sales", "Returns"};
  static const double kFlow[2 * 6] = {320, 345, 298, 410, 455, 430, 21, 25, 18, 33, 41, 29};
  GraphPtr split = guide_table("Sales and returns (units)", 2, 6, kFlow, kFlows, kMonths);
  if (!split) return 1;
  ChangeGraphType(split, KX_VARIANT_VERTICAL_BAR_BIPOLAR_SIDE_BY_SIDE);
  guide_look(split, 2);
  const int16_t split40 = 40; /* Y1 above 40 % of the height, Y2 below */
  const uint16_t upward = 0;
  guide_set(split, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y_SPLIT_POSITION, &split40);
  guide_set(split, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_DESCENDING, &upward);
  return failed | guide_finish(split, "categories_split.png", 0);
}
