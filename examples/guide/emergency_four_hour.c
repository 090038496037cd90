/* The share of patients seen within four hours at the emergency departments of three hospitals, each week of
 * 2025 and 2026, as a scatter chart of lines over day numbers with an axis of dates: the shares are fractions
 * from 0 to 1, written as percentages. Winter pressure pulls all three down each January; the Northfield
 * site's figures for the six weeks after its records system failed in March 2026 were never published, where
 * its line breaks, and the week of the failure itself, 31%, lies below the scale's 50% and is cut at the
 * plot's foot. At the sizes of a report. Writes emergency_four_hour.png and emergency_four_hour_WxH on each
 * device, on the chart's page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kWeeks = 104, kSites = 3 };
static const char* const kSiteNames[kSites] = {"St Aldhelm's University Hospital, Westbury",
                                               "Northfield General Hospital",
                                               "Queen Mary Community Hospital (minor injuries)"};
/* Each site's level in summer and how far winter pulls it down. */
static const double kSummer[kSites] = {0.76, 0.71, 0.97};
static const double kWinterDip[kSites] = {0.14, 0.17, 0.04};

/* Two columns a point, (day number of the week's Monday, share), a row a site: the weeks from Monday
 * 6 January 2025, so that the automatic axis of dates starts at January 2025. */
static double points[kSites * 2 * kWeeks];

int main(void) {
  if (!guide_start()) return 1;
  const double firstMonday = guide_day_number(2025, 1, 6);
  unsigned seed = 20250106u;
  for (int s = 0; s < kSites; ++s)
    for (int w = 0; w < kWeeks; ++w) {
      seed = seed * 1103515245u + 12345u;
      const double noise = ((seed >> 8 & 0xFFFF) / 65536.0 - 0.5) * 0.04;
      const double winter = pow(0.5 + 0.5 * cos(2.0 * 3.14159265358979 * (w - 1.5) / 52.18), 3.0);
      double* point = points + 2 * (s * kWeeks + w);
      point[0] = firstMonday + 7 * w;
      point[1] = fmin(0.995, kSummer[s] - kWinterDip[s] * winter + noise);
    }
  points[2 * (1 * kWeeks + 62) + 1] = 0.31; /* Northfield, week of 9 March 2026 */
  GraphPtr graph = guide_chart("Emergency patients seen within four hours, weekly, 2025 to 2026", kSites,
                               2 * kWeeks, points, kSiteNames, NULL, KX_VARIANT_XY_SCATTER);
  if (!graph) return 1;
  /* Northfield published nothing for six weeks after the failure: the shares are empty, the weeks kept. */
  int failed = 0;
  for (int w = 63; w < 69; ++w) failed |= _SetGraphRowColData(graph, 1, (int16_t)(2 * w + 1), NULL) != 1;

  failed |= guide_date_x_axis(graph, "MMM yy");
  /* Lines that break at the gap: markers of no shape over the broken line behind them. */
  guide_series_lines(graph, kSites);
  failed |= guide_broken_lines(graph, kSites);
  const uint16_t noShape = 0;
  for (int16_t s = 0; s < kSites; ++s)
    failed |= guide_set(graph, KX_OBJ_DATA_MARKER, s, KX_ATTR_SERIES_SHAPE, &noShape) != 1;

  /* The shares from 50% to 100% by 10%; the failed week is cut at the foot (mode 2). */
  failed |= guide_scale(graph, KX_ATTR_Y1_RANGE, KX_ATTR_Y1_MAJOR_STEP, 0.5, 1.0, 0.1);
  const uint16_t cut = 2;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &cut) != 1;
  const AdvFormatStruct percent = guide_format(KX_FORMAT_PERCENT, 0);
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT, &percent) != 1;

  failed |= guide_value_titles(graph, "Seen within four hours", NULL);
  return failed | pages_finish(graph, "emergency_four_hour", 0);
}
