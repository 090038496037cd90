/* The activity of four nuclides in one tonne of spent reactor fuel from a day to a hundred thousand years
 * after it leaves the core, as lines with markers on a logarithmic value axis over ten decades, at the sizes
 * of a report. The store's instruments read from 100 becquerel on; iodine-131 is gone within a year, its
 * later cells are 0, which breaks its line. Writes spent_fuel.png, and spent_fuel_1600x1200,
 * spent_fuel_800x600 and spent_fuel_320x240 on each device. */
#include "sizes.h"

enum { kNuclides = 4, kTimes = 7 };

/* Half-lives of 8 days, 30 years, 24,100 years and 211,000 years. */
static const char* const kNuclideNames[kNuclides] = {"Iodine-131", "Caesium-137", "Plutonium-239",
                                                     "Technetium-99"};
static const char* const kTimeNames[kTimes] = {"1 day",       "1 year",       "10 years",     "100 years",
                                               "1,000 years", "10,000 years", "100,000 years"};
/* Becquerel per tonne of fuel. Iodine-131 on its first day stands above the axis's top of 1e17. */
static const double kActivity[kNuclides * kTimes] = {
    3.4e17, 6.1e3,  0.0,    0.0,    0.0,     0.0,    0.0,    /* I-131 */
    3.6e15, 3.5e15, 2.8e15, 3.6e14, 3.6e5,   0.0,    0.0,    /* Cs-137 */
    1.2e13, 1.2e13, 1.2e13, 1.2e13, 1.18e13, 9.9e12, 7.4e11, /* Pu-239 */
    5.3e11, 5.3e11, 5.3e11, 5.3e11, 5.3e11,  5.1e11, 3.9e11, /* Tc-99 */
};

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph = guide_chart("Activity of spent fuel after discharge, per tonne", kNuclides, kTimes,
                               kActivity, kNuclideNames, kTimeNames, KX_VARIANT_VERTICAL_LINE_ABSOLUTE);
  if (!graph) return 1;
  guide_series_lines(graph, kNuclides);
  const SeriesWordValue lineAndMarkers = {-11, 3};
  const int16_t markerSize = 220;
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_DISPLAY_MODE, &lineAndMarkers) != 1;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &markerSize);
  /* After the change of type: a logarithmic axis from 100 to 1e17, the first day's iodine cut at its top. */
  const uint16_t logarithmic = 1, clipped = 2, powers = 17;
  const RangeValue measured = {1, {0, 0, 0}, 100.0, 1e17};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LOGARITHMIC, &logarithmic) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &measured) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &clipped) != 1;
  /* Code 17 writes each power as 1E+04, short enough for fifteen decades at 320 x 240. */
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE, &powers) != 1;
  guide_log_minor_lines(graph);
  sizes_axis_titles(graph, "Time since discharge", "Activity (Bq, log scale)");
  failed |= guide_write(graph, "spent_fuel.png", 0);
  failed |= sizes_lay_out(graph, 1600, 1200, 0, 0) || sizes_export(graph, "spent_fuel", 1600, 1200);
  return failed | sizes_finish(graph, "spent_fuel", 0);
}
