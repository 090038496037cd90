/* Nitrate in five groundwater boreholes of a farmed chalk catchment over 2025 and 2026, in mg/l as NO3, the
 * shallow wells sampled weekly and the deep ones fortnightly, 104 sampling days, as a scatter chart over day
 * numbers with an axis of dates. The shallow wells rise after each winter's leaching and fall through the
 * summer; Home Farm's well ran dry from August to October 2025, where its line breaks; the slurry spill of
 * 9 March 2026 took Lower Barton to 112 mg/l, past the scale's 80, pinned to the plot's top; the confined
 * borehole under the clay stays below 1 mg/l. At the sizes of a report, a poster and a screen. Writes
 * farm_well_nitrate.png, and farm_well_nitrate_1600x1200, _800x600 and _320x240 on each device, on a white
 * page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kWells = 5, kWeeks = 104 };
static const char* const kWellNames[kWells] = {
    "Home Farm shallow well (6 m)", "Lower Barton dairy borehole (18 m)",
    "Ridgeway public supply borehole (45 m)", "Chilcombe Down observation borehole (60 m)",
    "Sutton Moor confined borehole (under clay, 92 m)"};
/* Each well's level in mg/l, the swing of its seasons and whether it is sampled only every second week. */
static const double kLevel[kWells] = {38.0, 44.0, 29.0, 21.0, 0.45},
                    kSwing[kWells] = {16.0, 12.0, 5.0, 2.5, 0.1};
static const int kFortnightly[kWells] = {0, 0, 1, 1, 1};

/* Two columns a point, (day number, nitrate), a row a well; a well not sampled that week is an empty point.
 */
static double points[kWells * 2 * kWeeks];

int main(void) {
  if (!guide_start()) return 1;
  const double first = guide_day_number(2025, 1, 6); /* the first Monday of 2025 */
  unsigned seed = 20250106u;
  for (int w = 0; w < kWells; ++w)
    for (int k = 0; k < kWeeks; ++k) {
      seed = seed * 1103515245u + 12345u;
      const double noise = ((double)(seed >> 16 & 0x7FFF) / 0x7FFF - 0.5);
      /* The deep wells lag the shallow ones by their travel time: three months at 45 m, five at 60 m. */
      const double lag = w < 2 ? 0.0 : 13.0 + 8.0 * (w - 2);
      const double season = cos(2.0 * 3.14159265358979 * (k - 8.0 - lag) / 52.18);
      const double value = kLevel[w] * (1.0 + 0.0006 * k) + kSwing[w] * (season + 0.5 * noise);
      /* A fortnightly well's samples fill the first half of its row, one every second week; the rest of
       * the row is empty, so that its line runs from sample to sample. */
      if (kFortnightly[w] && k % 2) continue;
      const int at = kFortnightly[w] ? k / 2 : k;
      double* point = points + 2 * (w * kWeeks + at);
      point[0] = first + 7.0 * k + (w % 2); /* the Lower Barton round is on Tuesdays */
      point[1] = w == 4 ? round(value * 100.0) / 100.0 : round(value * 10.0) / 10.0;
    }
  points[2 * (1 * kWeeks + 61) + 1] = 112.0; /* the slurry spill, week of 9 March 2026 */
  GraphPtr graph = guide_chart("Nitrate in five Barton boreholes, 2025-26 (mg/l NO3)", kWells, 2 * kWeeks,
                               points, kWellNames, NULL, KX_VARIANT_XY_SCATTER);
  if (!graph) return 1;
  int failed = 0;
  /* The fortnightly wells' rows end half way; Home Farm was dry from August to October 2025. */
  for (int w = 0; w < kWells; ++w)
    for (int k = 0; k < kWeeks; ++k)
      if ((kFortnightly[w] && k >= kWeeks / 2) || (w == 0 && k >= 30 && k <= 42)) {
        failed |= _SetGraphRowColData(graph, (int16_t)w, (int16_t)(2 * k), NULL) != 1;
        failed |= _SetGraphRowColData(graph, (int16_t)w, (int16_t)(2 * k + 1), NULL) != 1;
      }
  failed |= guide_date_x_axis(graph, "MMM yy");
  /* Markers over lines that break where a well was dry; the spill pinned to the scale's top. */
  failed |= guide_broken_lines_with_markers(graph, kWells, 220);
  const RangeValue scale = {1, {0, 0, 0}, 0.0, 80.0};
  const uint16_t pinned = 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &scale) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &pinned) != 1;
  sizes_axis_titles(graph, "Sampling day", "Nitrate (mg/l NO3)");
  return failed | pages_finish(graph, "farm_well_nitrate", 0);
}
