/* Two ultra-high vacuum chambers pumped down from the air over two days, with a bake-out, as lines with
 * markers on a logarithmic value axis of sixteen decades, from 1e-13 to 1,000 mbar, at the sizes of a report,
 * a poster and a screen. Writes vacuum_pumpdown.png, and vacuum_pumpdown_1600x1200, _800x600 and _320x240 on
 * each device, on a white page and on a clear one. */
#include "pages.h"

enum { kChambers = 2, kReadings = 25 };

static const char* const kChamberNames[kChambers] = {"Beamline chamber A, cold cathode gauge",
                                                     "Sample prep chamber B, ion gauge"};
/* A reading every two hours from the start of pumping, in mbar. The air at the start, 1,013 mbar, stands
 * above the axis's top of 1,000; chamber B's gauge was swapped at hour 22, an empty cell. The bake-out from
 * hour 8 to 30 lifts the pressure before it falls to the low 1e-12 and below. */
static const double kPressures[kChambers * kReadings] = {
    1013.0,  2.1e-2,  4.4e-5,  6.0e-7,  3.1e-6,  4.8e-6,  3.9e-6,  2.2e-6,  1.6e-6,  9.8e-7,
    6.1e-7,  4.0e-7,  2.8e-7,  1.9e-7,  1.3e-7,  7.5e-8,  5.2e-10, 9.1e-11, 3.6e-11, 1.7e-11,
    9.9e-12, 6.2e-12, 4.4e-12, 3.5e-12, 2.9e-12, 1013.0,  8.7e-3,  9.3e-6,  2.4e-7,  1.2e-6,
    2.0e-6,  1.5e-6,  8.8e-7,  5.4e-7,  3.3e-7,  2.0e-7,  0.0,     9.4e-8,  6.0e-8,  3.8e-8,
    2.1e-8,  7.7e-11, 1.2e-11, 4.1e-12, 1.9e-12, 1.1e-12, 8.0e-13, 6.4e-13, 5.6e-13, 5.1e-13};

int main(void) {
  if (!guide_start()) return 1;
  char hours[kReadings][8];
  const char* hourNames[kReadings];
  for (int h = 0; h < kReadings; ++h) {
    snprintf(hours[h], sizeof hours[h], "%d", 2 * h);
    hourNames[h] = hours[h];
  }
  GraphPtr graph = guide_chart("Pump-down and bake-out of two UHV chambers, March 2026", kChambers, kReadings,
                               kPressures, kChamberNames, hourNames, KX_VARIANT_VERTICAL_LINE_ABSOLUTE);
  if (!graph) return 1;
  _SetGraphRowColData(graph, 1, 11, NULL); /* the gauge being swapped: no reading */
  guide_series_lines(graph, kChambers);
  const SeriesWordValue lineAndMarkers = {-11, 3};
  const int16_t markerSize = 220;
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_DISPLAY_MODE, &lineAndMarkers) != 1;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &markerSize);
  /* After the change of type: sixteen decades, the air beyond the top drawn where it falls, cut there. */
  const uint16_t logarithmic = 1, clipped = 2, scientific = 17;
  const RangeValue gauges = {1, {0, 0, 0}, 1e-13, 1e3};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LOGARITHMIC, &logarithmic) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &gauges) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &clipped) != 1;
  /* Code 17 writes the powers as 1E-13 ... 1E+03. */
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE, &scientific) != 1;
  guide_log_minor_lines(graph);
  sizes_axis_titles(graph, "Hours from the start of pumping", "Pressure (mbar, log scale)");
  return failed | pages_finish(graph, "vacuum_pumpdown", 0);
}
