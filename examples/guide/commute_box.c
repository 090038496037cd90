/* Commute times measured over twelve weeks, one box a weekday, the five numbers worked out by the host, at
 * the sizes of a report. Writes commute_box.png, and commute_box_800x600 and commute_box_320x240 on each
 * device. */

#include "sizes.h"

/* Minutes from door to desk, a row a weekday, a column a week. */
static const double kMinutes[5][12] = {{38, 42, 35, 51, 40, 44, 37, 47, 39, 62, 41, 43},
                                       {34, 36, 33, 39, 35, 41, 32, 37, 36, 45, 34, 38},
                                       {33, 35, 31, 37, 34, 36, 30, 40, 33, 35, 32, 36},
                                       {36, 39, 34, 42, 37, 48, 35, 40, 38, 44, 36, 41},
                                       {29, 31, 27, 35, 30, 33, 26, 38, 28, 32, 30, 55}};

int main(void) {
  if (!guide_start()) return 1;
  static const char* const kParts[] = {"Minimum", "First quartile", "Median", "Third quartile", "Maximum"};
  static const char* const kDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri"};
  /* Series 0 to 4 are the lower end, the lower hinge, the median, the upper hinge and the upper end. */
  double hinges[5 * 5];
  for (int day = 0; day < 5; ++day) {
    double sorted[12];
    for (int week = 0; week < 12; ++week) sorted[week] = kMinutes[day][week];
    guide_sort(sorted, 12);
    static const double kShares[5] = {0, 0.25, 0.5, 0.75, 1};
    for (int part = 0; part < 5; ++part) hinges[part * 5 + day] = guide_quantile(sorted, 12, kShares[part]);
  }
  GraphPtr graph =
      guide_chart("Commute by weekday, 12 weeks (minutes)", 5, 5, hinges, kParts, kDays, KX_VARIANT_BOX_PLOT);
  if (!graph) return 1;
  const uint16_t whiskers = 2, width = 40, off = 0;
  const RGB16 dark = {0x3030, 0x3030, 0x3030};
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_BOX_PLOT_HINGE_STYLE, &whiskers);
  for (uint16_t object = KX_OBJ_BOX_PLOT_MEDIAN; object <= KX_OBJ_BOX_PLOT_WHISKER_CAP; ++object) {
    guide_set(graph, object, KX_ALL, KX_ATTR_LINE_COLOR, &dark);
    guide_set(graph, object, KX_ALL, KX_ATTR_LINE_WIDTH, &width);
  }
  /* The table would count the five numbers sent, not the twelve measurements: leave it out. */
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_BOX_PLOT_TABLE_SHOWN, &off);
  const RangeValue minutes = {1, {0, 0, 0}, 20.0, 70.0};
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &minutes);
  const int failed = guide_write(graph, "commute_box.png", 0);
  return failed | sizes_finish(graph, "commute_box", 0);
}
