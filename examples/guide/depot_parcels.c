/* Parcels sorted each month of 2026 at six regional depots of a carrier, in thousands, as 3D bars with cut
 * corners on a floor of depots by months: the series (depots) run into the depth, the months along the front.
 * The peak before Christmas doubles every depot's work; the new Eastgate hub opened in March, so January and
 * February are empty cells, and its first month sorted only a trial load. At the sizes of a report, a poster
 * and a screen. Writes depot_parcels.png, and depot_parcels_1600x1200, _800x600 and _320x240 on each device,
 * on a white page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kDepots = 6, kMonths = 12 };
static const char* const kDepotNames[kDepots] = {
    "Midlands Super Hub (Daventry)", "North West Depot, Warrington", "Scottish Central, Bellshill",
    "South West Depot, Avonmouth",   "London Gateway Cross-dock",    "Eastgate Hub, Peterborough (new)"};
/* Each depot's usual month, in thousands of parcels. */
static const double kUsual[kDepots] = {2140.0, 1320.0, 610.0, 780.0, 1650.0, 940.0};

int main(void) {
  if (!guide_start()) return 1;
  static double parcels[kDepots * kMonths];
  unsigned seed = 20260101u;
  for (int d = 0; d < kDepots; ++d)
    for (int m = 0; m < kMonths; ++m) {
      seed = seed * 1103515245u + 12345u;
      const double noise = ((double)(seed >> 16 & 0x7FFF) / 0x7FFF - 0.5) * 0.08;
      /* Quiet after New Year, a lift at Easter and the peak of November and December. */
      const double season = 1.0 - 0.12 * (m == 0) + 0.05 * (m == 3) + 0.35 * (m == 10) + 0.85 * (m == 11);
      parcels[d * kMonths + m] = round(kUsual[d] * (season + noise));
    }
  parcels[5 * kMonths + 2] = 18.0; /* Eastgate's trial month */
  GraphPtr graph = guide_chart("Parcels sorted by depot and month, 2026 (thousands)", kDepots, kMonths,
                               parcels, kDepotNames, kGuideMonths, KX_VARIANT_3D_RISER_CUT_CORNER_BARS);
  if (!graph) return 1;
  int failed = 0;
  for (int m = 0; m < 2; ++m) failed |= _SetGraphRowColData(graph, 5, (int16_t)m, NULL) != 1;
  /* The walls' value lines in grey, where a new graph draws them white; risers of six tenths of their cell.
   */
  guide_grey_wall_lines(graph);
  const int16_t riserSize[3] = {60, 60, 60};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_RISER3D_SIZE, riserSize) != 1;
  guide_3d_titles(graph, "Depot", "Month", "Parcels (thousands)");
  return failed | pages_finish(graph, "depot_parcels", 1);
}
