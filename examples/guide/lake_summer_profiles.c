/* Water temperature and dissolved oxygen down the water column of a stratified lake at its deepest point, on
 * three survey days of 2026, as lines on their side on a split plot: oxygen in the left band (0 to 14 mg/L),
 * temperature in the right one (0 to 25 deg C), a group a depth from the surface at the top to 40 m at the
 * bottom. Below the thermocline the August and September oxygen falls under 1 mg/L, and the probe's reading
 * at 38 m in September was lost. Writes lake_summer_profiles.png, and lake_summer_profiles_1600x1200,
 * _800x600 and _320x240 on each device, on a white page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kSurveys = 3, kSeries = 2 * kSurveys, kDepths = 21 };
static const char* const kNames[kSeries] = {"Temperature, 14 May 2026 (mixed after winter)",
                                            "Temperature, 6 August 2026 (stratified)",
                                            "Temperature, 22 September 2026 (late summer)",
                                            "Dissolved oxygen, 14 May 2026",
                                            "Dissolved oxygen, 6 August 2026",
                                            "Dissolved oxygen, 22 September 2026"};

/* A survey's surface temperature, thermocline depth and bottom oxygen. */
static const double kSurface[kSurveys] = {11.8, 21.4, 17.2}, kThermocline[kSurveys] = {6.0, 9.0, 13.0};
static const double kBottomOxygen[kSurveys] = {9.1, 0.62, 0.08};

int main(void) {
  if (!guide_start()) return 1;
  static double values[kSeries * kDepths];
  for (int s = 0; s < kSurveys; ++s)
    for (int d = 0; d < kDepths; ++d) {
      const double depth = 2.0 * d;
      const double mixed = 1.0 / (1.0 + exp((depth - kThermocline[s]) / 1.6)); /* 1 above, 0 below */
      const double temperature = 6.1 + (kSurface[s] - 6.1) * mixed;
      const double oxygen = kBottomOxygen[s] + (10.4 - kBottomOxygen[s]) * mixed - 0.02 * depth * (s == 0);
      values[s * kDepths + d] = round(temperature * 10) / 10;
      values[(kSurveys + s) * kDepths + d] = round(oxygen * 100) / 100;
    }
  GraphPtr graph = guide_table("Temperature and oxygen profiles, Wast Deep sampling buoy, 2026", kSeries,
                               kDepths, values, kNames, NULL);
  if (!graph) return 1;
  int failed = 0;
  for (int16_t d = 0; d < kDepths; ++d) {
    char name[16];
    snprintf(name, sizeof name, "%d", 2 * d);
    failed |= SetGraphGroupsLabel(graph, d, name) != 1;
  }
  /* The September reading at 38 m was lost: the oxygen line breaks there. */
  failed |= _SetGraphRowColData(graph, kSurveys + 2, 19, NULL) != 1;
  failed |= ChangeGraphType(graph, KX_VARIANT_HORIZONTAL_LINE_BIPOLAR_ABSOLUTE) != 1;
  guide_look(graph, kSeries);
  guide_second_band(graph);
  failed |= guide_lines_and_markers(graph, kSeries, 60);
  /* Temperature right of the split, on Y1; oxygen left of it, on Y2, read from the left edge toward the
   * split as the temperature reads from the split toward the right edge. */
  const int16_t halves = 50;
  const uint16_t upward = 0;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y_SPLIT_POSITION, &halves) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_DESCENDING, &upward) != 1;
  failed |= guide_scale(graph, KX_ATTR_Y1_RANGE, KX_ATTR_Y1_MAJOR_STEP, 0.0, 25.0, 5.0);
  failed |= guide_scale(graph, KX_ATTR_Y2_RANGE, KX_ATTR_Y2_MAJOR_STEP, 0.0, 14.0, 2.0);
  failed |= guide_value_titles(graph, "Temperature (deg C)", "Dissolved oxygen (mg/L)");
  const uint16_t shown = 1;
  failed |= SetGraphGroupsTitle(graph, "Depth below the surface (m)") != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_TITLE_SHOWN, &shown) != 1;
  return failed | pages_finish(graph, "lake_summer_profiles", 0);
}
