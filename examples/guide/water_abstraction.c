/* A water company's abstraction from seven sources over a dry summer against each source's licence, as an
 * upright lipstick chart: each source's mean abstraction a bar, a narrower bar on to its licensed limit, and
 * the difference written at its end, at the sizes of a report, a poster and a screen. Writes
 * water_abstraction.png, and water_abstraction_1600x1200, _800x600 and _320x240 on each device, on a white
 * page and on a clear one. */
#include "pages.h"

enum { kSources = 7 };

static const char* const kMeasures[2] = {"Mean abstraction, July to August", "Licensed daily limit"};
static const char* const kSourceNames[kSources] = {
    "River Wenning intake at Bentham Mill", "Stainforth boreholes 1 to 4 (chalk)",
    "Lower Ribble gravel wells, east bank", "Cow Ark spring (gravity main)",
    "Hodder reservoir draw-off tower",      "Settle Road emergency borehole",
    "Greta river intake, trial licence"};
/* Megalitres a day: a row a measure, a column a source. Cow Ark's spring gives under one; the Ribble wells
 * ran over their licence in the heat; the trial intake has no licence figure yet, an empty cell. */
static const double kMegalitres[2 * kSources] = {38.6, 21.4, 14.9, 0.62, 46.3, 3.8,  6.25,
                                                 45.0, 24.0, 13.5, 0.90, 52.0, 10.0, 0.0};

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph = guide_table("Abstraction against licence, summer 2025 (Ml/d)", 2, kSources, kMegalitres,
                               kMeasures, kSourceNames);
  if (!graph) return 1;
  _SetGraphRowColData(graph, 1, kSources - 1, NULL); /* no licence figure: no lipstick */
  /* The upright lipstick has no variant: its preset, as guide_lipstick of guide.h sets it. Series 0 drawn as
   * bars; the lipstick runs from each bar's top to series 1's value in series 0's colour, and the licences
   * show as markers alone. */
  int failed = guide_lipstick(graph, KX_ENTRY_LIPSTICK);
  /* The pair's label reads abstraction less licence: a headroom is negative, an excess positive. */
  const uint16_t values = 1, twoDecimals = 4;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &values) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FORMAT_CODE, &twoDecimals) != 1;
  sizes_axis_titles(graph, "Source", "Megalitres a day");
  return failed | pages_finish(graph, "water_abstraction", 0);
}
