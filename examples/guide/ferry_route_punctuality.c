/* Sixteen ferry routes of the Channel, the Irish Sea and the North Sea in 2025: the share of each route's
 * sailings that arrived within 15 minutes of time, on the bottom scale, and the passengers it carried, on
 * the top scale, as absolute bars on their side on two value axes, the passengers' bar in front of the
 * share's across the same slot. The shares are fractions from 0 to 1 written as percentages; one operator
 * published no punctuality, and the busiest route's 11.9 million passengers pass the scale's 8 million and
 * are pinned there. At the sizes of a report. Writes ferry_route_punctuality.png and
 * ferry_route_punctuality_WxH on each device, on the chart's page and on a clear one. */
#include "pages.h"

enum { kSeries = 2, kRoutes = 16 };
static const char* const kSeriesNames[kSeries] = {"Sailings on time (within 15 minutes)",
                                                  "Passengers carried (millions)"};
static const char* const kRouteNames[kRoutes] = {"Dover - Calais",
                                                 "Dover - Dunkirk",
                                                 "Newhaven - Dieppe",
                                                 "Portsmouth - Caen (Ouistreham)",
                                                 "Portsmouth - St Malo",
                                                 "Poole - Cherbourg",
                                                 "Plymouth - Roscoff",
                                                 "Harwich - Hook of Holland",
                                                 "Hull - Rotterdam (Europoort)",
                                                 "Newcastle - Amsterdam (IJmuiden)",
                                                 "Holyhead - Dublin",
                                                 "Liverpool (Birkenhead) - Belfast",
                                                 "Cairnryan - Larne",
                                                 "Fishguard - Rosslare",
                                                 "Heysham - Douglas, Isle of Man",
                                                 "Aberdeen - Lerwick, Shetland (overnight)"};
/* The share on time, then the passengers in millions, a row a series: series 0 stands at the back, on Y1. */
static const double kValues[kSeries * kRoutes] = {
    0.83, 0.88, 0.79, 0.91, 0.86, 0.72, 0.81, 0.95, 0.77, 0.89, 0.74, 0.93, 0.96, 0.69, 0.90, 0.62,
    11.9, 2.6,  0.41, 0.88, 0.37, 0.21, 0.29, 0.63, 0.58, 0.52, 1.74, 0.66, 1.12, 0.32, 0.61, 0.14};

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph = guide_chart("Ferry routes in 2025: passengers and punctuality", kSeries, kRoutes, kValues,
                               kSeriesNames, kRouteNames, KX_VARIANT_HORIZONTAL_BAR_DUAL_AXIS_ABSOLUTE);
  if (!graph) return 1;
  guide_second_axis(graph);
  /* The Dover - Dunkirk operator published no punctuality for 2025. */
  int failed = _SetGraphRowColData(graph, 0, 1, NULL) != 1;
  /* The shares from 0% to 100%; passengers from 0 to 8 million, the busiest route pinned at the end. */
  failed |= guide_scale(graph, KX_ATTR_Y1_RANGE, KX_ATTR_Y1_MAJOR_STEP, 0.0, 1.0, 0.25);
  const AdvFormatStruct percent = guide_format(KX_FORMAT_PERCENT, 0);
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT, &percent) != 1;
  const uint16_t pinned = 1;
  failed |= guide_scale(graph, KX_ATTR_Y2_RANGE, KX_ATTR_Y2_MAJOR_STEP, 0.0, 8.0, 2.0);
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_OFF_SCALE_MODE, &pinned) != 1;
  /* The passengers' bars in front, a little translucent, so that the share's bar behind shows its end. */
  const uint16_t seeThrough = 210;
  failed |= SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, 1, KX_ALL, KX_ATTR_AREA_OPACITY,
                         (void*)&seeThrough) != 1;
  failed |= guide_value_titles(graph, "Sailings on time", "Passengers (millions)");
  return failed | pages_finish(graph, "ferry_route_punctuality", 0);
}
