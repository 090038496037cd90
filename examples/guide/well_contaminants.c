/* The lowest and highest concentration of ten substances found in a year's samples from the monitoring wells
 * around a closed landfill, each a bar from its lowest to its highest result on a logarithmic axis of
 * seventeen decades, from dioxin traces of femtograms a litre to road salt's grams, at the sizes of a report,
 * a poster and a screen. Writes well_contaminants.png, and well_contaminants_1600x1200, _800x600 and _320x240
 * on each device, on a white page and on a clear one. */
#include "pages.h"

enum { kSubstances = 10 };
static const char* const kNames[kSubstances] = {
    "2,3,7,8-Tetrachlorodibenzo-p-dioxin (TCDD)", "Benzo[a]pyrene and other PAH, sum of 16",
    "Perfluorooctanesulfonic acid (PFOS)",        "Mercury, total, by cold vapour AAS",
    "Vinyl chloride monomer (breakdown product)", "Trichloroethylene (TCE), dissolved phase",
    "Arsenic, total, in the unfiltered sample",   "Ammonium as nitrogen, filtered sample",
    "Nitrate as nitrogen (NO3-N), filtered",      "Chloride from road de-icing salt, total"};
/* Milligrams a litre, the lowest then the highest result of the year. The laboratory did not run vinyl
 * chloride this year (its cells stay empty), and the well beside the salt store gave 1,850 mg/L of chloride,
 * past the axis's top of 1,000. */
static const double kResults[kSubstances][2] = {
    {3.1e-14, 4.2e-13}, {2.0e-9, 7.9e-7}, {1.2e-7, 6.4e-6}, {2.3e-6, 1.1e-4}, {0, 0},
    {4.0e-5, 0.031},    {6.2e-4, 0.018},  {0.012, 0.86},    {0.41, 14.2},     {12.0, 1850.0}};

int main(void) {
  if (!guide_start()) return 1;
  /* A high-low chart reads two columns a substance, the high, then the low, and names the substance by the
   * label of its first column. */
  GraphPtr graph = guide_pushed_graph(1, 2 * kSubstances);
  if (!graph) return 1;
  SetGraphSeriesLabel(graph, 0, "Lowest to highest result, 2026");
  for (int16_t s = 0; s < kSubstances; ++s) {
    SetGraphGroupsLabel(graph, (int16_t)(2 * s), kNames[s]);
    if (kResults[s][1] <= 0) continue; /* not analysed: both cells stay empty */
    SetGraphRowColData(graph, 0, (int16_t)(2 * s), kResults[s][1]);
    SetGraphRowColData(graph, 0, (int16_t)(2 * s + 1), kResults[s][0]);
  }
  SetGraphTitle(graph, "Groundwater around the Hollins Moor landfill, 14 wells, 2026");
  CreateRisers(graph, 1);
  ChangeGraphType(graph, KX_VARIANT_HILO_STOCK);
  guide_look(graph, 1);
  int failed = 0;
  /* Logarithmic after the change of type; a fixed span from 1e-14 to 1,000 mg/L, the chloride above it cut
   * at the plot's top (mode 2) rather than left out. */
  const uint16_t logarithmic = 1, clipped = 2, noLegend = 0;
  const RangeValue span = {1, {0, 0, 0}, 1e-14, 1e3};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LOGARITHMIC, &logarithmic) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &span) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &clipped) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_LEGEND_FLAGS, &noLegend) != 1;
  const SeriesColorValue teal = {0, 0x2E2E, 0x7D7D, 0x8C8C};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_COLOR, &teal) != 1;
  guide_log_minor_lines(graph);
  sizes_axis_titles(graph, "Substance", "Concentration (mg/L)");
  return failed | pages_finish(graph, "well_contaminants", 0);
}
