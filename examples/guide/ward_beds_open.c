/* The beds open at two hospitals' acute medical wards over 2025 and 2026, from the bed return sent each
 * weekday, 522 returns a site, as steps on a scatter chart over day numbers with an axis of dates: a count
 * holds from one return to the next, over the weekend too, so the line moves only in steps. Winter escalation
 * opens extra bays from December into March; the second site sent no bed return for the ten weekdays from 10
 * August 2026, where its steps break. At the sizes of a report, a poster and a screen. Writes
 * ward_beds_open.png, and ward_beds_open_1600x1200, _800x600 and _320x240 on each device, on a white page and
 * on a clear one. */
#include <math.h>

#include "pages.h"

enum { kDays = 730, kReturns = 522, kSites = 2 };
static const char* const kSiteNames[kSites] = {"St Aldhelm's General, acute medical unit",
                                               "Queen Eleanor Community Hospital wards"};

/* The beds open on a day from 1 January 2025: a base, a winter bay of extra beds opened in steps of four, and
 * a few beds shut for staffing or infection control now and then. */
static double beds_open(int site, int day, unsigned* seed) {
  const double base = site ? 58.0 : 112.0, winterBeds = site ? 12.0 : 28.0;
  const double season = cos(2.0 * 3.14159265358979 * (day - 20) / 365.25); /* 1 in mid January */
  const double winter = season > 0.25 ? 4.0 * round(winterBeds * (season - 0.25) / 0.75 / 4.0) : 0.0;
  *seed = *seed * 1103515245u + 12345u;
  const int shut = (*seed >> 8 & 0xFF) < 18 ? (int)(*seed >> 16 & 7) : 0;
  return base + winter - shut;
}

int main(void) {
  if (!guide_start()) return 1;
  /* Two columns a point: (day number, beds open), one point a weekday. */
  static double points[kSites * 2 * kReturns];
  unsigned seed = 1948u;
  const double first = guide_day_number(2025, 1, 1);
  for (int s = 0; s < kSites; ++s)
    for (int d = 0, r = 0; d < kDays && r < kReturns; ++d) {
      const int weekday = guide_weekday(first + d);
      if (weekday == 0 || weekday == 6) continue;
      points[s * 2 * kReturns + 2 * r] = first + d;
      points[s * 2 * kReturns + 2 * r + 1] = beds_open(s, d, &seed);
      ++r;
    }
  GraphPtr graph = guide_chart("Acute medical beds open, weekday bed returns of 2025 and 2026", kSites,
                               2 * kReturns, points, kSiteNames, NULL, KX_VARIANT_XY_SCATTER);
  if (!graph) return 1;
  int failed = 0;
  /* The second site's returns from 10 August 2026 on, ten weekdays, were not sent: both columns of each point
   * empty. */
  const double gapFrom = guide_day_number(2026, 8, 10);
  for (int r = 0; r < kReturns; ++r)
    if (points[2 * kReturns + 2 * r] >= gapFrom && points[2 * kReturns + 2 * r] < gapFrom + 14) {
      failed |= _SetGraphRowColData(graph, 1, (int16_t)(2 * r), NULL) != 1;
      failed |= _SetGraphRowColData(graph, 1, (int16_t)(2 * r + 1), NULL) != 1;
    }
  /* Each series as steps in its colour, which break where a return is missing: the step line is drawn behind
   * the data and shows its break under markers alone (display mode 1), sized 0 so that no speck stands on a
   * point. A series that draws its own straight line would be drawn over the steps and bridge the gap. */
  guide_series_lines(graph, kSites);
  const uint16_t on = 1;
  for (int16_t s = 0; s < kSites; ++s) {
    const SeriesWordValue markersAlone = {s, 1};
    failed |= guide_set(graph, KX_OBJ_BACKGROUND, s, KX_ATTR_SERIES_DISPLAY_MODE, &markersAlone) != 1;
    failed |= SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, s, KX_ALL,
                           KX_ATTR_SERIES_STEP_LINE_BROKEN, (void*)&on) != 1;
  }
  const int16_t noMarkers = 0;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &noMarkers) != 1;
  /* Code 52 writes a tick as its month and year, "Jan 25"; over two years the ticks fall on the quarters. */
  const uint16_t monthAndYear = 52, excludeZero = 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_LABEL_FORMAT_CODE, &monthAndYear) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_EXCLUDE_ZERO, &excludeZero) != 1;
  guide_x_grid(graph);
  sizes_axis_titles(graph, "Day of the bed return", "Beds open");
  return failed | pages_finish(graph, "ward_beds_open", 0);
}
