/* Sea temperature against depth at three moorings, from the surface to 1,180 m in 60 steps of 20 m, as a line
 * chart on its side: the depths run down the left, the first at the top, and the temperature along the
 * bottom. The deep water of the northern moorings stays below a degree, the Arctic one's below 0; the
 * tropical mooring's warm layer above 40 m passes the axis's end of 25 degrees and is cut at the plot's edge,
 * and its sensor at 460 m failed. At the sizes of a report, a poster and a screen. Writes ocean_profile.png,
 * and ocean_profile_1600x1200, _800x600 and _320x240 on each device, on a white page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kMoorings = 3, kDepths = 60 };
static const char* const kMooringNames[kMoorings] = {"Mooring A, Fram Strait west (78.8 N)",
                                                     "Mooring B, Norwegian Sea basin (66 N)",
                                                     "Mooring C, tropical Atlantic (8 N, 38 W)"};
/* Each mooring's surface and deep temperature, the depth of its thermocline and how sharp it is. */
static const double kSurface[kMoorings] = {3.1, 9.8, 29.4}, kDeep[kMoorings] = {-0.82, -0.45, 4.6};
static const double kThermocline[kMoorings] = {60.0, 420.0, 150.0},
                    kSharpness[kMoorings] = {45.0, 160.0, 70.0};

int main(void) {
  if (!guide_start()) return 1;
  double temperatures[kMoorings * kDepths];
  for (int s = 0; s < kMoorings; ++s)
    for (int d = 0; d < kDepths; ++d) {
      /* An Atlantic layer warmer than the water above it at 250 m in the Fram Strait. */
      const double depth = 20.0 * d, atlantic = s == 0 ? 2.4 * exp(-pow((depth - 260.0) / 140.0, 2)) : 0.0;
      const double t =
          kDeep[s] + (kSurface[s] - kDeep[s]) / (1.0 + exp((depth - kThermocline[s]) / kSharpness[s]));
      temperatures[s * kDepths + d] = round((t + atlantic) * 100.0) / 100.0;
    }
  GraphPtr graph =
      guide_chart("Sea temperature by depth at three moorings, September 2025", kMoorings, kDepths,
                  temperatures, kMooringNames, NULL, KX_VARIANT_HORIZONTAL_LINE_ABSOLUTE);
  if (!graph) return 1;
  for (int16_t d = 0; d < kDepths; ++d) {
    char name[16];
    snprintf(name, sizeof name, "%d", 20 * d);
    SetGraphGroupsLabel(graph, d, name);
  }
  /* Mooring C's sensor at 460 m failed: an empty cell, where the line breaks. */
  int failed = _SetGraphRowColData(graph, 2, 23, NULL) != 1;
  failed |= guide_lines_and_markers(graph, kMoorings, 220);
  /* The temperature axis from -5 to 25 degrees by 5, a reading past it drawn where it falls and cut at the
   * plot's edge. A step counts from the range's start, so the range starts on a multiple of it. */
  const RangeValue degrees = {1, {0, 0, 0}, -5.0, 25.0};
  const uint16_t clipped = 2;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &degrees) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &clipped) != 1;
  const MajorStepValue fiveDegrees = {1, {0, 0, 0}, 5.0};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_MAJOR_STEP, &fiveDegrees) != 1;
  sizes_axis_titles(graph, "Depth (m)",
                    "Temperature (\xC2\xB0"
                    "C)");
  return failed | pages_finish(graph, "ocean_profile", 0);
}
