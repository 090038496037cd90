/* A web shop's orders a month as bars on the Y1 axis and its average basket as a line on the Y2 axis, at the
 * sizes of a report. Writes orders_basket.png, and orders_basket_800x600 and orders_basket_320x240 on each
 * device. */
#include "sizes.h"

enum { kSeries = 2, kMonths = 12 };

static const char* const kSeriesNames[kSeries] = {"Orders", "Average basket (EUR)"};
/* Orders a month, then the average basket in EUR, some fifty times smaller. */
static const double kShop[kSeries * kMonths] = {
    4120,  3870,  4410,  4650,  4980,  4720,  4390,  4210,  4860,  5230,  6940,  8120,   /* orders */
    61.40, 59.85, 62.10, 63.75, 64.20, 62.95, 60.30, 59.10, 63.40, 65.80, 71.25, 78.60}; /* basket */

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph = guide_chart("Orders and average basket", kSeries, kMonths, kShop, kSeriesNames,
                               kGuideMonths, KX_VARIANT_VERTICAL_BAR_DUAL_AXIS_SIDE_BY_SIDE);
  if (!graph) return 1;
  guide_second_axis(graph);
  /* The basket as a line on Y2: the riser kind 1 draws a bar chart's series as a line, and the axis word 1
   * stands it on Y2, each set through a data item object and the series. */
  const int16_t basket = 1;
  const uint16_t asLine = 1, onY2 = 1;
  int failed = SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, basket, KX_ALL,
                            KX_ATTR_SERIES_RISER_KIND, (void*)&asLine) != 1;
  failed |= SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, basket, KX_ALL, KX_ATTR_SERIES_AXIS,
                         (void*)&onY2) != 1;
  guide_series_lines(graph, kSeries);
  failed |= guide_write(graph, "orders_basket.png", 0);
  return failed | sizes_finish(graph, "orders_basket", 0);
}
