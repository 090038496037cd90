/* Minutes from arrival to first treatment in an emergency department over a quarter, one box a triage level,
 * as a box plot on its side, at the sizes of a report. Writes triage_wait.png, and triage_wait_800x600 and
 * triage_wait_320x240 on each device. */
#include "sizes.h"

static const char* const kLevels[5] = {"Immediate", "Very urgent", "Urgent", "Standard", "Non-urgent"};
static const char* const kNumbers[5] = {"Lowest", "Lower quartile", "Median", "Upper quartile", "Highest"};
/* The five numbers of each level, worked out from 9,412 visits: a row a number, a column a level. */
static const double kMinutes[5 * 5] = {0, 2,  6,  14,  21,   /* lowest */
                                       1, 7,  22, 41,  58,   /* lower quartile */
                                       2, 11, 34, 68,  95,   /* median */
                                       4, 16, 52, 104, 142,  /* upper quartile */
                                       9, 29, 96, 187, 236}; /* highest */

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph = guide_chart("Minutes to first treatment, by triage level", 5, 5, kMinutes, kNumbers,
                               kLevels, KX_VARIANT_BOX_PLOT);
  if (!graph) return 1;
  const uint16_t sideways = 0, off = 0, whiskers = 2, width = 40;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_ORIENTATION, &sideways);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_BOX_PLOT_TABLE_SHOWN, &off);
  const RGB16 dark = {0x3030, 0x3030, 0x3030};
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_BOX_PLOT_HINGE_STYLE, &whiskers);
  for (uint16_t object = KX_OBJ_BOX_PLOT_MEDIAN; object <= KX_OBJ_BOX_PLOT_WHISKER_CAP; ++object) {
    guide_set(graph, object, KX_ALL, KX_ATTR_LINE_COLOR, &dark);
    guide_set(graph, object, KX_ALL, KX_ATTR_LINE_WIDTH, &width);
  }
  sizes_axis_titles(graph, "Triage level", "Minutes");
  const int failed = guide_write(graph, "triage_wait.png", 0);
  return failed | sizes_finish(graph, "triage_wait", 0);
}
