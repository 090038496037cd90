/* A district heat network's weekly heat through 2026, in MWh: what each plant fed into the network stacked
 * above the split, and what each class of customer took from it stacked below, as stacked areas on a split
 * plot of two bands on one scale of 0 to 3,000 MWh. The gap between the two stacks is the pipes' loss. The
 * heat pump's meter failed for two weeks in May, whose empty cells a stacked area reads as 0, and the cold
 * week of January passes the scale's top and is cut at the plot's edge. Writes district_heat_balance.png, and
 * district_heat_balance_WxH at 1600 x 1200, 800 x 600 and 320 x 240 on each device, on the chart's page and
 * on a clear one. */
#include <math.h>

#include "pages.h"

enum { kSeries = 6, kWeeks = 52 };
static const char* const kNames[kSeries] = {
    "Energy-from-waste plant, Riverside Road", "Water-source heat pump at the canal basin",
    "Gas peak boilers, Market Street station", "Homes and flats on the heat network",
    "Offices, shops and the civic centre",     "General hospital and the university campus"};

/* MWh a week: the waste plant's steady base, the heat pump next, the boilers only in the cold; the customers
 * take 88 % of what is fed in, the rest lost from the pipes. */
static double heat(int s, int w) {
  const double cold = 0.5 + 0.5 * cos((w - 3) * 6.283185307179586 / 52.0);
  const double snap = 900.0 * exp(-pow((w - 2) / 1.2, 2));
  const double noise = 1.0 + 0.05 * sin(s * 12.9898 + w * 78.233);
  const double fed[3] = {820.0, 260.0 + 420.0 * cold, 40.0 + 980.0 * pow(cold, 2.5) + snap};
  const double share[3] = {0.47, 0.21, 0.32};
  double v;
  if (s < 3) {
    v = fed[s];
  } else {
    v = 0.88 * (fed[0] + fed[1] + fed[2]) * share[s - 3];
  }
  return round(v * noise);
}

int main(void) {
  if (!guide_start()) return 1;
  static double values[kSeries * kWeeks];
  for (int s = 0; s < kSeries; ++s)
    for (int w = 0; w < kWeeks; ++w) values[s * kWeeks + w] = heat(s, w);
  GraphPtr graph = guide_table("District heat fed in and taken, by week, 2026 (MWh)", kSeries, kWeeks, values,
                               kNames, NULL);
  if (!graph) return 1;
  int failed = 0;
  /* The heat pump's meter failed in weeks 19 and 20. */
  for (int16_t w = 19; w <= 20; ++w) failed |= _SetGraphRowColData(graph, 1, w, NULL) != 1;
  failed |= guide_name_weeks(graph, guide_day_number(2025, 12, 29), kWeeks, 4);
  failed |= ChangeGraphType(graph, KX_VARIANT_VERTICAL_AREA_BIPOLAR_STACKED) != 1;
  guide_look(graph, kSeries);
  guide_second_band(graph);
  failed |= guide_split_halves(graph, 3000.0);
  failed |= guide_value_titles(graph, "Fed in (MWh)", "Taken (MWh)");
  return failed | pages_finish(graph, "district_heat_balance", 0);
}
