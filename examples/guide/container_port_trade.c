/* Three years of a container port's monthly throughput by trade lane, in thousand TEU, as stacked bars on a
 * split plot: the imports stand on Y1 above the split, the exports hang from it on Y2 below, both on one
 * scale so that the two halves compare. The Baltic feeder carries under a thousand TEU in winter; the
 * Mediterranean lane's exports of March 2025 were not published, and the imports of January 2026, when the
 * ships held back by a strike came in, pass the scale's top and are cut there. Writes
 * container_port_trade.png, and container_port_trade_1600x1200, _800x600 and _320x240 on each device, on the
 * chart's page and a clear one. */
#include <math.h>

#include "pages.h"

enum { kLanes = 3, kMonths = 36 };

int main(void) {
  if (!guide_start()) return 1;
  static const char* const kSeries[2 * kLanes] = {
      "Imports: Far East - North Europe via Suez",      "Imports: Mediterranean and West Africa loop",
      "Imports: Baltic feeder, St Petersburg - Gdansk", "Exports: Far East - North Europe via Suez",
      "Exports: Mediterranean and West Africa loop",    "Exports: Baltic feeder, St Petersburg - Gdansk"};
  /* Series 0 to 2 stand on Y1, the first half; 3 to 5 on Y2. */
  static const double kBase[2 * kLanes] = {118.0, 46.0, 6.5, 84.0, 39.0, 4.0};
  static double teu[2 * kLanes * kMonths];
  for (int s = 0; s < 2 * kLanes; ++s)
    for (int m = 0; m < kMonths; ++m) {
      const double season = 1.0 + 0.12 * sin((m % 12 - 2) * 3.14159265 / 6.0);
      const double wobble = 1.0 + 0.06 * sin(m * 1.7 + s) * cos(m * 0.6);
      double v = kBase[s] * season * wobble * (1.0 + 0.015 * m);
      if (s % kLanes == 2 && (m % 12 <= 1 || m % 12 == 11)) v *= 0.11; /* ice on the Baltic */
      if (m == 24 && s < kLanes) v *= 1.9;                             /* January 2026, after the strike */
      if (m == 23 && s < kLanes) v *= 0.35;                            /* December 2025, the strike */
      teu[s * kMonths + m] = floor(v * 10.0 + 0.5) / 10.0;
    }
  GraphPtr graph =
      guide_chart("Container throughput by trade lane, thousand TEU a month, imports above, exports below",
                  2 * kLanes, kMonths, teu, kSeries, NULL, KX_VARIANT_VERTICAL_BAR_BIPOLAR_STACKED);
  if (!graph) return 1;
  /* Each month named "Jan 24" on its group. */
  int failed = guide_name_months(graph, 2024, kMonths, 1, "MMM yy");
  _SetGraphRowColData(graph, kLanes + 1, 14, NULL); /* not published */
  /* Half the height each; a new graph's Y2 runs downward, so the exports grow down from the split. One range
   * for both halves, the January surge cut at its top. */
  failed |= guide_split_halves(graph, 250.0);
  return failed | pages_finish(graph, "container_port_trade", 0);
}
