/* Half a year of daily turnover, about a billion euros a day kept to the cent, one box a month, its
 * statistics table readable at the sizes of a report: the five numbers sent in millions, and the table's
 * texts coloured by the host. Writes turnover_box.png, and turnover_box_800x600 and turnover_box_320x240 on
 * each device. */
#include "sizes.h"

static const char* const kMonths[6] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun"};

/* Euros a day: the lowest day, the lower quartile, the median, the upper quartile and the highest day of each
 * month. */
static const double kEuros[5][6] = {
    {900000000.11, 913000000.11, 926000000.11, 939000000.11, 952000000.11, 965000000.11},
    {950000000.36, 963000000.36, 976000000.36, 989000000.36, 1002000000.36, 1015000000.36},
    {1000000000.61, 1013000000.61, 1026000000.61, 1039000000.61, 1052000000.61, 1065000000.61},
    {1050000000.86, 1063000000.86, 1076000000.86, 1089000000.86, 1102000000.86, 1115000000.86},
    {1100000001.11, 1113000001.11, 1126000001.11, 1139000001.11, 1152000001.11, 1165000001.11}};

int main(void) {
  if (!guide_start()) return 1;
  static const char* const kParts[] = {"Minimum", "First quartile", "Median", "Third quartile", "Maximum"};
  /* A mean of "1000000000.61" does not fit a box's column at 6 points, nor "1000" twelve columns at
   * 320 x 240: six months in millions read "1000" and "150". */
  double millions[5 * 6];
  for (int part = 0; part < 5; ++part)
    for (int month = 0; month < 6; ++month) millions[part * 6 + month] = kEuros[part][month] / 1e6;
  GraphPtr graph =
      guide_chart("Daily turnover (million EUR)", 5, 6, millions, kParts, kMonths, KX_VARIANT_BOX_PLOT);
  if (!graph) return 1;
  /* The statistics table's values take the trend label's font of series 0, its statistics' names the
   * category labels' font and the months over its columns the pie title's font. */
  const RGB16 ink = {0x1C1C, 0x2C2C, 0x4444}, names = {0x2B2B, 0x4C4C, 0x7E7E};
  guide_set(graph, KX_OBJ_TREND_LABEL, 0, KX_ATTR_FONT_COLOR, &ink);
  guide_set(graph, KX_OBJ_CATEGORY_LABEL, KX_ALL, KX_ATTR_FONT_COLOR, &names);
  guide_set(graph, KX_OBJ_PIE_TITLE, KX_ALL, KX_ATTR_FONT_COLOR, &names);
  const int failed = guide_write(graph, "turnover_box.png", 0);
  return failed | sizes_finish(graph, "turnover_box", 0);
}
