/* Plasma levels of an antibiotic after one 500 mg tablet, in four groups of kidney function, as lines over
 * the hours on a logarithmic value axis of three decades, at the sizes of a report. A sample below the
 * assay's lower limit of 0.02 ug/mL, and one that the lab could not read, are empty cells. Writes
 * plasma_levels.png, and plasma_levels_1600x1200, plasma_levels_800x600 and plasma_levels_320x240 on each
 * device. */
#include "sizes.h"

enum { kGroups = 4, kSamples = 15 };

static const char* const kGroupNames[kGroups] = {"Normal (CrCl over 80 mL/min)", "Mild (50 to 80)",
                                                 "Moderate (20 to 49)", "Severe (under 20)"};
/* Hours after the dose at which blood was drawn. */
static const double kHours[kSamples] = {0.25, 0.5, 1, 1.5, 2, 3, 4, 6, 8, 12, 24, 36, 48, 72, 96};
/* Median level of each group in ug/mL; 0 marks a sample below the limit or not read, which is left empty.
 * The worse the kidneys, the slower the drug is cleared: its half-life runs from 7 hours to 35. */
static const double kLevels[kGroups * kSamples] = {
    1.72, 2.77, 4.12, 4.21, 4.51, 4.16, 3.66, 3.18, 2.46, 1.74, 0.507, 0.155, 0.0492, 0,      0,
    1.83, 3.20, 4.77, 5.12, 5.16, 5.37, 4.51, 4.32, 3.49, 2.56, 1.06,  0.453, 0.201,  0.0322, 0,
    2.22, 3.69, 5.69, 6.26, 6.68, 7.03, 7.36, 6.81, 6.37, 5.92, 4.23,  3.01,  2.32,   1.21,   0.605,
    2.32, 4.05, 6.62, 7.82, 8.10, 9.36, 8.50, 8.58, 8.60, 7.39, 6.07,  0,     3.85,   2.42,   1.47,
};

int main(void) {
  if (!guide_start()) return 1;
  /* A scatter series a group, two columns a sample: (hours, level). */
  double pairs[kGroups * 2 * kSamples];
  for (int g = 0; g < kGroups; ++g)
    for (int k = 0; k < kSamples; ++k) {
      pairs[(g * kSamples + k) * 2] = kHours[k];
      pairs[(g * kSamples + k) * 2 + 1] = kLevels[g * kSamples + k];
    }
  GraphPtr graph = guide_chart("Antibiotic in plasma after one 500 mg tablet, by kidney function", kGroups,
                               2 * kSamples, pairs, kGroupNames, NULL, KX_VARIANT_XY_SCATTER);
  if (!graph) return 1;
  for (int16_t g = 0; g < kGroups; ++g)
    for (int16_t k = 0; k < kSamples; ++k)
      if (kLevels[g * kSamples + k] == 0) {
        _SetGraphRowColData(graph, g, (int16_t)(2 * k), NULL);
        _SetGraphRowColData(graph, g, (int16_t)(2 * k + 1), NULL);
      }
  guide_series_lines(graph, kGroups);
  const SeriesWordValue lineAndMarkers = {-11, 3};
  const int16_t markerSize = 200;
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_DISPLAY_MODE, &lineAndMarkers) != 1;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &markerSize);
  /* The word is set after the change of type; the axis spans the decades from 0.01 to 10 by itself. */
  const uint16_t logarithmic = 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LOGARITHMIC, &logarithmic) != 1;
  guide_log_minor_lines(graph);
  /* Four days after the dose, a tick every twelve hours; the samples fall between the ticks as well. */
  const RangeValue days = {1, {0, 0, 0}, 0.0, 96.0};
  const MajorStepValue halfDays = {1, {0, 0, 0}, 12.0};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_RANGE, &days) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_MAJOR_STEP, &halfDays) != 1;
  guide_x_grid(graph);
  sizes_axis_titles(graph, "Hours after the dose", "Plasma level (ug/mL, log scale)");
  failed |= guide_write(graph, "plasma_levels.png", 0);
  failed |= sizes_lay_out(graph, 1600, 1200, 0, 0) || sizes_export(graph, "plasma_levels", 1600, 1200);
  return failed | sizes_finish(graph, "plasma_levels", 0);
}
