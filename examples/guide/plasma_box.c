/* Plasma concentration of a drug in 24 volunteers after one oral dose of 200 mg, as box plots over a
 * logarithmic axis: the five numbers of each sampling time, from 2,840 ng/mL at the peak down to 0.21 ng/mL
 * after a day, at the sizes of a report. Writes plasma_box.png, and plasma_box_800x600 and
 * plasma_box_320x240 on each device. */
#include "sizes.h"

enum { kTimes = 7 };
static const char* const kTimeNames[kTimes] = {"0.5 h", "1 h", "2 h", "4 h", "8 h", "12 h", "24 h"};
static const char* const kStats[5] = {"Lowest", "Lower quartile", "Median", "Upper quartile", "Highest"};
/* Rows: lowest, lower quartile, median, upper quartile, highest; columns: sampling times. */
static const double kPlasma[5 * kTimes] = {
    96.0,   410.0,  620.0,  280.0,  41.0,  6.8,  0.21,  /* lowest */
    310.0,  980.0,  1310.0, 690.0,  118.0, 19.5, 0.94,  /* lower quartile */
    520.0,  1420.0, 1760.0, 930.0,  171.0, 31.2, 1.85,  /* median */
    840.0,  1890.0, 2210.0, 1240.0, 236.0, 47.9, 3.40,  /* upper quartile */
    1460.0, 2840.0, 2790.0, 1720.0, 402.0, 88.0, 7.60}; /* highest */

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph = guide_chart("Plasma concentration after a 200 mg dose (24 volunteers)", 5, kTimes, kPlasma,
                               kStats, kTimeNames, KX_VARIANT_BOX_PLOT);
  if (!graph) return 1;
  /* The quartiles come from 24 samples each, so a table that counts five points would mislead. The axis is
   * made logarithmic after the change of type, which would turn the word off again. */
  int failed = 0;
  const uint16_t off = 0, on = 1, whiskers = 2, width = 40, separators = 5;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_BOX_PLOT_TABLE_SHOWN, &off) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LOGARITHMIC, &on) != 1;
  guide_log_minor_lines(graph);
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_BOX_PLOT_HINGE_STYLE, &whiskers) != 1;
  /* The box plot's lines, from the median to the whiskers' caps, dark; both quartile halves in one colour,
   * the median line telling them apart. */
  const RGB16 dark = {0x3030, 0x3030, 0x3030}, box = {0x9C9C, 0xBDBD, 0xDCDC};
  for (uint16_t object = KX_OBJ_BOX_PLOT_MEDIAN; object <= KX_OBJ_BOX_PLOT_WHISKER_CAP; ++object) {
    failed |= guide_set(graph, object, KX_ALL, KX_ATTR_LINE_COLOR, &dark) != 1;
    failed |= guide_set(graph, object, KX_ALL, KX_ATTR_LINE_WIDTH, &width) != 1;
  }
  for (int16_t half = 0; half < 2; ++half)
    failed |= guide_set(graph, KX_OBJ_BOX_PLOT_BOX, half, KX_ATTR_AREA_COLOR, &box) != 1;
  /* Thousands separators on the powers: 1,000 rather than 1000. */
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE, &separators) != 1;
  sizes_axis_titles(graph, "Time after the dose", "Concentration (ng/mL)");
  failed |= guide_write(graph, "plasma_box.png", 0);
  return failed | sizes_finish(graph, "plasma_box", 0);
}
