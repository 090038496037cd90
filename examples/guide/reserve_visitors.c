/* Visitors counted at the gates of six nature reserves in each month of 2026, in thousands, as 3D pyramid
 * risers on a floor of reserves by months: the reserves run down the left, the months along the right. The
 * coastal reserves peak in August, the woodland one in May's bluebells and October's colours; Saltmarsh
 * Point was shut in February and March for avian influenza (no counts), and the heronry's counter logged
 * 0.3 thousand in its quietest month. At the sizes of a report, a poster and a screen. Writes
 * reserve_visitors.png, and reserve_visitors_WxH at 1600 x 1200, 800 x 600 and 320 x 240 on each device, on
 * the chart's page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kReserves = 6, kMonths = 12 };
static const char* const kReserveNames[kReserves] = {"Saltmarsh Point National Nature Reserve",
                                                     "Hartley Woods and Bluebell Valley",
                                                     "Kingsmere Wetland Centre",
                                                     "Black Tor Moorland Reserve",
                                                     "Upper Wye Meadows (hay meadows)",
                                                     "Ashby Heronry and Carr"};

/* A reserve's busiest month's visitors, in thousands, and how its year runs: a summer peak, or spring and
 * autumn peaks in the woods. */
static const double kPeak[kReserves] = {24.5, 18.0, 31.2, 9.4, 6.8, 2.6};

static double visitors(int r, int m) {
  const double summer = exp(-pow((m - 7) / 2.0, 2));
  const double woods = 0.9 * exp(-pow((m - 4) / 0.9, 2)) + 0.7 * exp(-pow((m - 9) / 0.9, 2)) + 0.15;
  const double shape = r == 1 ? woods : 0.12 + 0.88 * summer;
  const double noise = 0.05 * sin(r * 4.1 + m * 2.3);
  return round(kPeak[r] * shape * (1.0 + noise) * 10) / 10;
}

int main(void) {
  if (!guide_start()) return 1;
  static double thousands[kReserves * kMonths];
  for (int r = 0; r < kReserves; ++r)
    for (int m = 0; m < kMonths; ++m) thousands[r * kMonths + m] = visitors(r, m);
  thousands[5 * kMonths + 0] = 0.3; /* the heronry in January */
  GraphPtr graph = guide_chart("Visitors by reserve and month, 2026 (thousands)", kReserves, kMonths,
                               thousands, kReserveNames, kGuideMonths, KX_VARIANT_3D_RISER_PYRAMIDS);
  if (!graph) return 1;
  /* Saltmarsh Point shut for avian influenza in February and March. */
  int failed = _SetGraphRowColData(graph, 0, 1, NULL) != 1;
  failed |= _SetGraphRowColData(graph, 0, 2, NULL) != 1;
  guide_grey_wall_lines(graph);
  const int16_t riserSize[3] = {80, 80, 80};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_RISER3D_SIZE, riserSize) != 1;
  guide_3d_titles(graph, "Reserve", "Month", "Visitors (thousands)");
  return failed | pages_finish(graph, "reserve_visitors", 1);
}
