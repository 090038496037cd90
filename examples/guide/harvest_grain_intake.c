/* Grain taken in at five stores of a farmers' co-operative in each week of the 2026 harvest, in thousands of
 * tonnes, as 3D octagon risers on a floor of stores by weeks: the stores run into the depth, the weeks along
 * the front. Barley comes in first, wheat from August; rain stopped the combines in the week of 10 August.
 * The Fenside store's dryer failed in the fifth week, which it did not report, and Northwold opened late with
 * a first load of 0.4 thousand tonnes. At the sizes of a report, a poster and a screen. Writes
 * harvest_grain_intake.png, and harvest_grain_intake_WxH at 1600 x 1200, 800 x 600 and 320 x 240 on each
 * device, on a white page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kStores = 5, kWeeks = 10 };
static const char* const kStoreNames[kStores] = {
    "Fenside Grain Store, Chatteris", "Wolds Central Store, Driffield", "Marsh Lane Intake, Spalding",
    "Hundred Acre Store, Bury St Edmunds", "Northwold Store (opened July 2026)"};
static const char* const kWeekNames[kWeeks] = {"13 Jul", "20 Jul", "27 Jul", "3 Aug", "10 Aug",
                                               "17 Aug", "24 Aug", "31 Aug", "7 Sep", "14 Sep"};
/* Each store's intake in a full week, in thousands of tonnes. */
static const double kFullWeek[kStores] = {9.6, 7.2, 11.4, 5.8, 3.1};

int main(void) {
  if (!guide_start()) return 1;
  static double tonnes[kStores * kWeeks];
  unsigned seed = 20260713u;
  for (int s = 0; s < kStores; ++s)
    for (int w = 0; w < kWeeks; ++w) {
      seed = seed * 1103515245u + 12345u;
      const double noise = ((double)(seed >> 16 & 0x7FFF) / 0x7FFF - 0.5) * 0.16;
      const double harvest = exp(-pow((w - 4.5) / 2.6, 2)) * (w == 4 ? 0.25 : 1.0);
      tonnes[s * kWeeks + w] = round(kFullWeek[s] * (harvest + noise * harvest) * 10) / 10;
    }
  tonnes[4 * kWeeks + 0] = 0.4; /* Northwold's first load */
  GraphPtr graph = guide_chart("Grain intake by store and week, harvest 2026 (thousand tonnes)", kStores,
                               kWeeks, tonnes, kStoreNames, kWeekNames, KX_VARIANT_3D_RISER_OCTAGONS);
  if (!graph) return 1;
  int failed = _SetGraphRowColData(graph, 0, 4, NULL) != 1; /* Fenside's dryer failed: not reported */
  guide_grey_wall_lines(graph);
  const int16_t riserSize[3] = {60, 60, 60};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_RISER3D_SIZE, riserSize) != 1;
  guide_3d_titles(graph, "Store", "Week from", "Intake (kt)");
  return failed | pages_finish(graph, "harvest_grain_intake", 1);
}
