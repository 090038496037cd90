/* E. coli in the weekly samples of six bathing waters over the 2026 season, one small bar chart a beach, on
 * a logarithmic count scale from 1 to 100,000 colony-forming units in 100 ml: most samples lie in the tens,
 * a storm overflow sends one beach's counts past the scale's end, and counts under 1, below the laboratory's
 * limit of detection, have no place on the axis. Two samples were not taken. Writes
 * bathing_water_ecoli.png, and bathing_water_ecoli_1600x1200, _800x600 and _320x240 on each device, on the
 * chart's page and a clear one. */
#include <math.h>

#include "pages.h"

enum { kBeaches = 6, kWeeks = 20 };

static const char* const kBeachNames[kBeaches] = {
    "Porthminster Beach, St Ives", "Sandbanks, Poole Harbour Entrance", "Saltburn-by-the-Sea, Pier Approach",
    "Tynemouth Longsands South",   "Weston-super-Mare Uphill Slipway",  "Bridlington North Beach"};

int main(void) {
  if (!guide_start()) return 1;
  /* Counts drawn from each beach's own log-normal spread about its median. */
  static const double kMedian[kBeaches] = {12.0, 30.0, 85.0, 20.0, 240.0, 45.0};
  double counts[kBeaches * kWeeks];
  unsigned seed = 5150u;
  for (int b = 0; b < kBeaches; ++b)
    for (int w = 0; w < kWeeks; ++w) {
      seed = seed * 1103515245u + 12345u;
      const double spread = ((seed >> 8 & 0xFFFF) / 65535.0 - 0.5) * 3.0;
      counts[b * kWeeks + w] = round(kMedian[b] * pow(10.0, spread * 0.8));
    }
  /* Weston's storm overflow after the rain of 24 July (week 11): 240,000, past the scale's 100,000. */
  counts[4 * kWeeks + 11] = 240000.0;
  /* Porthminster's clearest weeks: under the limit of detection, entered as half of it. */
  counts[0 * kWeeks + 3] = 0.5, counts[0 * kWeeks + 15] = 0.5;
  GraphPtr graph = guide_table("E. coli in bathing water samples, May to September 2026 (cfu/100 ml)",
                               kBeaches, kWeeks, counts, kBeachNames, NULL);
  if (!graph) return 1;
  int failed = 0;
  /* No sample was taken at Tynemouth in week 6 (a lifeguard strike) or at Bridlington in week 17. */
  failed |= _SetGraphRowColData(graph, 3, 6, NULL) != 1;
  failed |= _SetGraphRowColData(graph, 5, 17, NULL) != 1;
  /* Each week named by the day of its sample, from Tuesday 12 May. */
  const AdvFormatStruct dayMonth = guide_date_format("d MMM");
  for (int16_t w = 0; w < kWeeks; ++w) {
    char name[KX_FORMAT_VALUE_SIZE];
    failed |= FormatDate(guide_day_number(2026, 5, 12) + 7 * w, name, &dayMonth, 1033) == 0;
    failed |= SetGraphGroupsLabel(graph, w, name) != 1;
  }
  guide_special_preset(graph, KX_ENTRY_MULTI_BAR, 0);
  guide_look(graph, kBeaches);
  /* One scale of five decades for every beach, a count past its top cut at the frame, the thousands
   * separated; two charts a row give the beaches' names room. */
  const uint16_t logarithmic = 1, clipped = 2, separated = 5, perRow = 2;
  const RangeValue decades = {1, {0, 0, 0}, 1.0, 100000.0};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LOGARITHMIC, &logarithmic) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &decades) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &clipped) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE, &separated) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_PIES_PER_ROW, &perRow) != 1;
  return failed | pages_finish(graph, "bathing_water_ecoli", 0);
}
