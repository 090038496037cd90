/* A mobile network's monthly data traffic by radio technology over four years, as the running share of
 * each as percent lines: the lines stack, each standing at its own share plus those below it, so that the
 * top one meets 100%. 2G fades to under a terabyte and is switched off in October 2026, 3G follows in
 * 2027's spring, 5G takes over. The operator's report of August 2025 gave no figure for calls over Wi-Fi.
 * At the sizes of a report, a poster and a screen. Writes network_traffic_mix.png, and
 * network_traffic_mix_1600x1200, _800x600 and _320x240 on each device, on a white page and on a clear
 * one. */
#include <math.h>

#include "pages.h"

enum { kTechnologies = 5, kMonths = 48 };

static const char* const kTechnologyNames[kTechnologies] = {
    "GSM and EDGE (2G), voice and SMS fallback", "UMTS and HSPA+ (3G), legacy data",
    "LTE and LTE-Advanced (4G)", "5G non-standalone and standalone",
    "Voice and data over home Wi-Fi calling"};

/* Terabytes a month of technology t in month m from January 2024: 2G and 3G decay to their switch-off,
 * 4G grows and then gives way to 5G, which grows fastest. */
static double terabytes(int t, int m) {
  switch (t) {
    case 0: return m >= 33 ? 0.0 : 3.2 * exp(-0.11 * m);    /* off in October 2026 */
    case 1: return m >= 40 ? 0.0 : 2100.0 * exp(-0.07 * m); /* off in May 2027 */
    case 2: return 38000.0 * (1.0 + 0.012 * m) * (1.0 - 0.45 / (1.0 + exp(-(m - 30) / 6.0)));
    case 3: return 4200.0 * exp(0.055 * m) * (1.0 + 0.04 * sin(m * 0.9));
    default: return 2600.0 + 40.0 * m + 300.0 * (m % 12 == 11); /* December at home */
  }
}

int main(void) {
  if (!guide_start()) return 1;
  static double traffic[kTechnologies * kMonths];
  for (int m = 0; m < kMonths; ++m)
    for (int t = 0; t < kTechnologies; ++t) traffic[t * kMonths + m] = terabytes(t, m);
  GraphPtr graph =
      guide_chart("Mobile data traffic by radio technology, share of each month's terabytes", kTechnologies,
                  kMonths, traffic, kTechnologyNames, NULL, KX_VARIANT_VERTICAL_LINE_PERCENT);
  if (!graph) return 1;
  int failed = guide_name_months(graph, 2024, kMonths, 1, "MMM yy");
  failed |= _SetGraphRowColData(graph, 4, 19, NULL) != 1; /* not reported */
  failed |= guide_lines_and_markers(graph, kTechnologies, 0);
  /* Lines alone: 48 months of markers crowd a small page. */
  const SeriesWordValue linesAlone = {-11, 2};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_DISPLAY_MODE, &linesAlone) != 1;
  sizes_axis_titles(graph, "Month", "Share of the month's traffic");
  return failed | pages_finish(graph, "network_traffic_mix", 0);
}
