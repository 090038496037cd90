/* A box plot: the host sends each box's five numbers. Writes box_plot.png. */
#include "guide.h"

int main(void) {
  if (!guide_start()) return 1;
  /* Series 0 to 4 are the lower end, the lower hinge, the median, the upper hinge and the upper end; each
   * group is a box. */
  static const char* const kParts[] = {"Minimum", "First quartile", "Median", "Third quartile", "Maximum"};
  static const char* const kDepots[] = {"North", "South", "East", "West"};
  static const double kHinges[5 * 4] = {12, 18, 9,  15, 20, 26, 16, 22, 26, 31,
                                        21, 27, 33, 38, 27, 35, 47, 52, 39, 49};
  GraphPtr graph = guide_chart("Delivery time (hours)", 5, 4, kHinges, kParts, kDepots, KX_VARIANT_BOX_PLOT);
  if (!graph) return 1;
  /* A new box plot draws each box as four coloured parts; style 2 draws a box with whiskers and caps, whose
   * lines start white. */
  const uint16_t whiskers = 2, width = 40;
  const RGB16 dark = {0x3030, 0x3030, 0x3030};
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_BOX_PLOT_HINGE_STYLE, &whiskers);
  for (uint16_t object = KX_OBJ_BOX_PLOT_MEDIAN; object <= KX_OBJ_BOX_PLOT_WHISKER_CAP; ++object) {
    guide_set(graph, object, KX_ALL, KX_ATTR_LINE_COLOR, &dark);
    guide_set(graph, object, KX_ALL, KX_ATTR_LINE_WIDTH, &width);
  }
  const RangeValue hours = {1, {0, 0, 0}, 0.0, 60.0};
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &hours);
  /* The table of counts stands under the plot in place of the category labels; the drawing makes room for
   * it. */
  return guide_finish(graph, "box_plot.png", 0);
}
