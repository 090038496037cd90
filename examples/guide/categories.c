/* Category charts on two value axes and on a split plot. Writes categories_dual.png and
 * categories_split.png. */
#include "guide.h"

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
  return failed | guide_finish(split, "categories_split.png", 0);
}
