/* Twelve metals in the bed sediment of an estuary at three sampling stations, the median of the 2026 cores in
 * milligrams a kilogram of dry sediment, as a radar of lines over logarithmic rings from 0.01 to 100,000:
 * iron at tens of thousands and mercury at hundredths share one chart. Cadmium was not analysed at the
 * harbour mouth, so its line breaks there; the mercury of the reference station is below 0.01, off the rings.
 * At the sizes of a report, a poster and a screen. Writes sediment_metals.png, and sediment_metals_1600x1200,
 * _800x600 and _320x240 on each device, on a white page and on a clear one. */
#include "pages.h"

enum { kStations = 3, kMetals = 12 };
static const char* const kStationNames[kStations] = {"Upper estuary at Kelham tidal weir",
                                                     "Shipyard basin, old dry dock No. 2",
                                                     "Harbour mouth reference (Sand Point)"};
static const char* const kMetalNames[kMetals] = {"Iron",     "Aluminium", "Manganese", "Zinc",
                                                 "Chromium", "Lead",      "Copper",    "Nickel",
                                                 "Arsenic",  "Cobalt",    "Cadmium",   "Mercury"};
/* mg/kg dry weight, a row a station. */
static const double kMedians[kStations * kMetals] = {
    38200.0, 51400.0, 712.0, 286.0,  74.5,  118.0, 52.3,  31.8, 14.2, 11.6, 0.84, 0.37,
    44900.0, 47300.0, 905.0, 1240.0, 212.0, 486.0, 611.0, 58.4, 29.7, 16.9, 4.61, 2.85,
    21600.0, 28900.0, 402.0, 71.2,   31.9,  22.4,  9.85,  14.7, 7.66, 5.12, 0.0,  0.0062};

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph = guide_chart("Metals in estuary bed sediment, 2026 medians (mg/kg dry weight)", kStations,
                               kMetals, kMedians, kStationNames, kMetalNames, KX_VARIANT_RADAR_LINE);
  if (!graph) return 1;
  /* Cadmium was not analysed at the harbour mouth. */
  int failed = _SetGraphRowColData(graph, 2, 10, NULL) != 1;
  guide_radial_lines(graph, KX_OBJ_CATEGORY_MAJOR_GRID, kStations);
  failed |= guide_lines_and_markers(graph, kStations, 300);
  /* Logarithmic rings, set after the change of type, over seven decades from 0.01: the reference station's
   * mercury of 0.0062 lies inside the innermost ring and is left out. Their labels stand in a column left of
   * the plot, where no station's line covers the inner decades. */
  failed |= guide_logarithmic_rings(graph, 0.01, 100000.0);
  const uint16_t thousands = 5;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE, &thousands) != 1;
  return failed | pages_finish(graph, "sediment_metals", 0);
}
