/* The share of a web shop's checkout requests that failed, hour by hour over the 62 days from 1 November 2025
 * to 1 January 2026, 1,488 cells, as a spectral map of seven bands of a tenth of a percent, a row an hour of
 * the day and a column a day, at the sizes of a report, a poster and a screen. Writes checkout_errors.png,
 * and checkout_errors_1600x1200, _800x600 and _320x240 on each device, on a white page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kHours = 24, kDays = 62, kBands = 7 };

/* Seven bands from pale to deep, a tenth of a percent each. */
static const RGB16 kBandColors[kBands] = {
    {0xF7F7, 0xF4F4, 0xE1E1}, {0xF9F9, 0xE0E0, 0xA0A0}, {0xF5F5, 0xC0C0, 0x6A6A}, {0xEBEB, 0x9393, 0x4545},
    {0xD8D8, 0x6363, 0x3434}, {0xB1B1, 0x3434, 0x2F2F}, {0x7272, 0x1818, 0x2828}};

int main(void) {
  if (!guide_start()) return 1;
  /* Failures over requests: a floor of some 0.05 %, more at the evening peak, more again in the week of the
   * November sales when the payment provider throttled, and a slow climb towards Christmas. */
  static double share[kHours * kDays];
  for (int h = 0; h < kHours; ++h)
    for (int d = 0; d < kDays; ++d) {
      const double evening = exp(-pow((h - 20.0) / 2.5, 2));
      const double sales = d >= 27 && d <= 31 ? 2.6 * exp(-pow((h - 12.0) / 5.0, 2)) : 0.0;
      const double ripple = 0.5 + 0.5 * sin(0.9 * h + 1.7 * d);
      share[h * kDays + d] =
          0.0005 + 0.0011 * evening + 0.0015 * sales + 0.0012 * d / kDays + 0.0004 * ripple;
    }
  /* The provider's outage of 29 November at 14:00 failed a fifth of the requests, past the map's range. */
  share[14 * kDays + 28] = 0.214;
  GraphPtr graph = guide_chart("Failed checkout requests by hour, 1 Nov 2025 to 1 Jan 2026 (%)", kHours,
                               kDays, share, NULL, NULL, KX_VARIANT_SPECTRAL);
  if (!graph) return 1;
  for (int16_t h = 0; h < kHours; ++h) {
    char name[8];
    snprintf(name, sizeof name, "%02d:00", h);
    SetGraphSeriesLabel(graph, h, name);
  }
  /* Each column named by its day; the layout names every n-th that its room holds. */
  const AdvFormatStruct dayAndMonth = guide_date_format("d MMM");
  const double first = guide_day_number(2025, 11, 1);
  for (int16_t d = 0; d < kDays; ++d) {
    char name[KX_FORMAT_VALUE_SIZE];
    FormatDate(first + d, name, &dayAndMonth, 1033);
    SetGraphGroupsLabel(graph, d, name);
  }
  /* The log server lost three hours of 12 December: their cells stay unpainted. */
  for (int16_t h = 3; h < 6; ++h) _SetGraphRowColData(graph, h, 41, NULL);
  /* The scale steps at the bands' edges, written as percentages of one decimal. */
  int failed = guide_stepped_bands(graph, kBands, kBandColors, 0.0, 0.007, 0.001);
  const AdvFormatStruct percent = guide_format(KX_FORMAT_PERCENT, 1);
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT, &percent) != 1;
  SetGraphY1AxisTitle(graph, "Hour of the day (UTC)");
  return failed | pages_finish(graph, "checkout_errors", 0);
}
