/* A year of weekly helium leak checks on six vacuum chambers of an accelerator, as lines on a logarithmic
 * value axis from 1e-13 to 1e-5 mbar l/s, at the three pages of pages.h on each device. A chamber vented for
 * work has no reading that week; a seal that failed in week 31 leaked past the axis's top. Writes
 * chamber_leaks.png, and chamber_leaks_1600x1200, chamber_leaks_800x600 and chamber_leaks_320x240 on each
 * device, on the chart's page and a clear one. */
#include <math.h>

#include "pages.h"

enum { kChambers = 6, kWeeks = 52 };

static const char* const kChamberNames[kChambers] = {
    "Injector gun and buncher vacuum vessel",    "Booster ring straight section 3 chamber",
    "Beamline 4 front-end sector valve chamber", "Undulator U27 in-vacuum gap chamber",
    "Cryomodule 2 insulating vacuum vessel",     "Transfer line diagnostics crossing"};
/* Each chamber's usual leak rate, in mbar l/s: the in-vacuum undulator sits below the detector's 1e-12. */
static const double kBaseline[kChambers] = {2.0e-9, 6.5e-10, 4.0e-11, 3.0e-13, 8.0e-8, 1.5e-10};

int main(void) {
  if (!guide_start()) return 1;
  static double rates[kChambers * kWeeks];
  unsigned seed = 20260105u;
  for (int c = 0; c < kChambers; ++c)
    for (int w = 0; w < kWeeks; ++w) {
      seed = seed * 1103515245u + 12345u;
      const double noise = ((seed >> 8 & 0xFFFF) / 65536.0 - 0.5) * 0.6; /* in decades */
      rates[c * kWeeks + w] = kBaseline[c] * pow(10.0, noise + 0.25 * sin(w / 8.0 + c));
    }
  /* The booster chamber's flange seal failed in week 31 and was remade in week 33. */
  rates[1 * kWeeks + 30] = 4.2e-4;
  rates[1 * kWeeks + 31] = 3.1e-6;
  rates[1 * kWeeks + 32] = 9.0e-9;
  GraphPtr graph =
      guide_chart("Helium leak rate of the accelerator's vacuum chambers, weekly checks of 2026", kChambers,
                  kWeeks, rates, kChamberNames, NULL, KX_VARIANT_VERTICAL_LINE_ABSOLUTE);
  if (!graph) return 1;
  /* Each week is named by its Monday. */
  int failed = 0;
  const AdvFormatStruct dayAndMonth = guide_date_format("d MMM");
  const double firstMonday = guide_day_number(2026, 1, 5);
  for (int16_t w = 0; w < kWeeks; ++w) {
    char name[KX_FORMAT_VALUE_SIZE];
    failed |= FormatDate(firstMonday + 7 * w, name, &dayAndMonth, 1033) == 0;
    SetGraphGroupsLabel(graph, w, name);
  }
  /* The cryomodule was warmed up in weeks 24 to 27 and the undulator opened in week 40: no readings. */
  for (int16_t w = 23; w < 27; ++w) failed |= _SetGraphRowColData(graph, 4, w, NULL) != 1;
  failed |= _SetGraphRowColData(graph, 3, 39, NULL) != 1;
  failed |= guide_lines_and_markers(graph, kChambers, 160);
  /* The word is set after the change of type; the range fixes the checks' scale, and the failed seal's
   * reading past its top is drawn where it falls, cut at the plot's edge. */
  const uint16_t logarithmic = 1, clipped = 2;
  const RangeValue scale = {1, {0, 0, 0}, 1e-13, 1e-5};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LOGARITHMIC, &logarithmic) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &scale) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &clipped) != 1;
  /* A scientific record of no decimals writes the powers "1e-13" to "1e-05". */
  const AdvFormatStruct powers = guide_format(KX_FORMAT_SCIENTIFIC, 0);
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT, &powers) != 1;
  guide_log_minor_lines(graph);
  sizes_axis_titles(graph, "Week of check (Monday)", "Leak rate (mbar l/s)");
  return failed | pages_finish(graph, "chamber_leaks", 0);
}
