/* The flow regimes of five alpine rivers: the mean discharge of each month over 1991 to 2020, in cubic metres
 * a second, as 3D ribbons, one river behind another, at the sizes of a report. The snow-fed rivers peak in
 * early summer, the lake-fed ones later and flatter. Writes river_regimes.png, and river_regimes_800x600 and
 * river_regimes_320x240 on each device. */
#include "sizes.h"

enum { kRivers = 5, kMonths = 12 };
static const char* const kRiverNames[kRivers] = {"Rhine at Basel", "Aare at Brugg", "Inn at Martina",
                                                 "Reuss at Mellingen", "Ticino at Bellinzona"};
static const char* const kMonthNames[kMonths] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
static const double kFlow[kRivers * kMonths] = {
    698,   712,   812,  962,  1187, 1392, 1355, 1152,  932,   788,   735,   719,   247,   262,   301,
    355,   425,   488,  478,  405,  330,  280,  262,   251,   28.4,  26.1,  27.9,  38.6,  102.5, 194.0,
    196.2, 152.7, 89.3, 51.8, 36.2, 30.9, 61.0, 60.2,  73.5,  104.8, 161.0, 207.3, 202.1, 168.4, 117.2,
    86.7,  73.1,  64.5, 27.6, 26.0, 34.9, 61.7, 116.2, 139.6, 101.3, 76.2,  73.8,  71.5,  60.1,  33.4,
};

int main(void) {
  if (!guide_start()) return 1;
  /* A ribbon a series, across the groups. */
  GraphPtr graph = guide_chart("Mean monthly discharge, 1991 to 2020", kRivers, kMonths, kFlow, kRiverNames,
                               kMonthNames, KX_VARIANT_3D_CONNECT_SERIES_RIBBONS);
  if (!graph) return 1;
  /* The walls' grid lines start white: grey ones read against the white page. */
  const RGB16 grid = {0xC8C8, 0xC8C8, 0xC8C8};
  int failed = guide_set(graph, KX_OBJ_WALL3D_Y_GRID, KX_ALL, KX_ATTR_LINE_COLOR, &grid) != 1;
  /* The 3D axes' titles; the value axis's stands on both walls. */
  guide_3d_titles(graph, "River", "Month", "Discharge (m3/s)");
  failed |= guide_write(graph, "river_regimes.png", 1);
  return failed | sizes_finish(graph, "river_regimes", 1);
}
