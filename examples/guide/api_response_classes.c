/* Half a year of a public web API's traffic by response class, as daily mean requests a second, stacked as
 * areas on a logarithmic axis of seven decades: the server errors, a few a day, stand as thin a layer at the
 * foot as the successes at the top. A bot's flood on 3 June passed the axis's top of 100 a second and is cut
 * there; the redirect counter was lost for two days in April, and a stack reads such a cell as 0. Writes
 * api_response_classes.png, and api_response_classes_1600x1200, _800x600 and _320x240 on each device, on the
 * chart's page and a clear one. */
#include <math.h>

#include "pages.h"

enum { kClasses = 4, kDays = 182 };

int main(void) {
  if (!guide_start()) return 1;
  const double first = guide_day_number(2026, 1, 5);
  /* Series 0 is the bottom of the stack: the server errors, then client errors, redirects and successes. */
  static double rates[kClasses * kDays];
  for (int d = 0; d < kDays; ++d) {
    const int weekday = guide_weekday(first + d);
    const double week = weekday == 0 || weekday == 6 ? 0.62 : 1.0, growth = 1.0 + d / 260.0;
    const double wobble = 0.5 + 0.5 * sin(d * 1.93) * cos(d * 0.41);
    /* Server errors: a few hundred a day, and none at all on quiet days; two incidents. */
    double errors = 4e-4 * (0.2 + 2.5 * wobble * wobble) * week;
    if (d == 47) errors = 0.31;   /* a failed release on 21 February */
    if (d == 118) errors = 0.064; /* the database fail-over of 3 May */
    rates[0 * kDays + d] = errors;
    rates[1 * kDays + d] = (0.08 + 0.05 * wobble) * week * growth;
    rates[2 * kDays + d] = (0.6 + 0.3 * wobble) * week * growth;
    rates[3 * kDays + d] = (14.0 + 5.0 * wobble) * week * growth;
  }
  rates[0 * kDays + 90] = 3.2e-6; /* Easter Monday: a single error */
  rates[3 * kDays + 149] = 412.0; /* the bot's flood of 3 June */
  static const char* const kClassNames[kClasses] = {
      "Server errors (5xx)", "Client errors (4xx), incl. rate limits", "Redirects (3xx)", "Successful (2xx)"};
  GraphPtr graph = guide_chart("Requests a second by response class, daily means, public API, 2026", kClasses,
                               kDays, rates, kClassNames, NULL, KX_VARIANT_VERTICAL_AREA_STACKED);
  if (!graph) return 1;
  guide_name_month_firsts(graph, first, kDays);
  /* The redirect counter was lost on 13 and 14 April. */
  _SetGraphRowColData(graph, 2, 98, NULL);
  _SetGraphRowColData(graph, 2, 99, NULL);
  /* The axis turns logarithmic after the change of type. A stack counts from 0, so its automatic range would
   * start three decades below its top and leave the server errors off the scale: the range runs from 1e-5 to
   * 100, and the flood is cut at the top. */
  const uint16_t logarithmic = 1, clipped = 2;
  const RangeValue decades = {1, {0, 0, 0}, 1e-5, 100.0};
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LOGARITHMIC, &logarithmic) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &decades) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &clipped) != 1;
  guide_log_minor_lines(graph);
  sizes_axis_titles(graph, "Day (UTC)", "Requests a second");
  return failed | pages_finish(graph, "api_response_classes", 0);
}
