/* Category charts on two value axes and on a split plot, upright and on its side. Writes categories_dual.png,
 * categories_split.png and categories_split_side.png. */
#include "sizes.h"

static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun"};

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr dual = guide_web_shop();
  if (!dual) return 1;
  int failed = guide_write(dual, "categories_dual.png", 0);
  FreeGraphPtr(dual);

  /* A split plot gives each axis a band of its own, once KX_ATTR_Y_SPLIT_POSITION says where. */
  static const char* const kFlows[] = {"Sales", "Returns"};
  static const double kFlow[2 * 6] = {320, 345, 298, 410, 455, 430, 21, 25, 18, 33, 41, 29};
  GraphPtr split = guide_chart("Sales and returns (units)", 2, 6, kFlow, kFlows, kMonths,
                               KX_VARIANT_VERTICAL_BAR_BIPOLAR_SIDE_BY_SIDE);
  if (!split) return 1;
  const int16_t split40 = 40; /* Y1 above 40 % of the height, Y2 below */
  const uint16_t upward = 0;
  guide_set(split, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y_SPLIT_POSITION, &split40);
  guide_set(split, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_DESCENDING, &upward);
  failed |= guide_write(split, "categories_split.png", 0);
  FreeGraphPtr(split);

  /* On its side, Y1 takes the band right of the split and Y2 the band left of it, running leftward from the
   * split as a new graph's Y2 does: the two bands grow back to back. */
  static const char* const kTrade[] = {"Exports", "Imports"};
  static const char* const kPartners[] = {"Germany", "France", "Netherlands", "Italy", "Poland"};
  static const double kTraded[2 * 5] = {61.4, 44.8, 38.2, 29.5, 17.3, 27.9, 49.6, 41.1, 33.0, 12.6};
  GraphPtr side = guide_chart("Trade by partner, 2024 (EUR bn)", 2, 5, kTraded, kTrade, kPartners,
                              KX_VARIANT_HORIZONTAL_BAR_BIPOLAR_SIDE_BY_SIDE);
  if (!side) return 1;
  const int16_t halves = 50;
  const RangeValue billions = {1, {0, 0, 0}, 0.0, 70.0}; /* one scale for both bands, to compare them */
  guide_set(side, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y_SPLIT_POSITION, &halves);
  guide_set(side, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &billions);
  guide_set(side, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_RANGE, &billions);
  failed |= guide_write(side, "categories_split_side.png", 0);
  return failed | sizes_finish(side, "categories_split_side", 0);
}
