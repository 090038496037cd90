/* Reverse leakage current of three diodes against junction temperature, on a logarithmic value axis that
 * spans eight decades, at the sizes of a report. Writes diode_leakage.png, and diode_leakage_800x600 and
 * diode_leakage_320x240 on each device. */
#include "sizes.h"

/* Amperes at 5 V reverse; the Schottky part was not measured at -25 degrees (a missing cell). */
static const char* const kTemperatures[10] = {"-25", "0",   "25",  "50",  "75",
                                              "100", "125", "150", "175", "200"};
static const char* const kParts[3] = {"Silicon signal diode", "Schottky barrier diode",
                                      "Silicon carbide diode"};
static const double kAmperes[3 * 10] = {
    4.1e-12, 2.6e-11, 1.8e-10, 1.1e-9,  6.3e-9,  3.2e-8,  1.4e-7,  5.5e-7,  1.9e-6,  5.8e-6,
    0.0,     3.2e-7,  2.9e-6,  2.1e-5,  1.3e-4,  7.0e-4,  3.1e-3,  1.2e-2,  4.0e-2,  0.11,
    2.2e-14, 6.0e-14, 1.7e-13, 4.9e-13, 1.5e-12, 4.8e-12, 1.6e-11, 5.2e-11, 1.6e-10, 4.7e-10};

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph = guide_chart("Reverse leakage at 5 V", 3, 10, kAmperes, kParts, kTemperatures,
                               KX_VARIANT_VERTICAL_LINE_ABSOLUTE);
  if (!graph) return 1;
  _SetGraphRowColData(graph, 1, 0, NULL); /* not measured: an empty cell */
  guide_series_lines(graph, 3);
  const int16_t markers = 250;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &markers);
  const uint16_t logarithmic = 1;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LOGARITHMIC, &logarithmic);
  const uint16_t scientific = 17;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE, &scientific);
  sizes_axis_titles(graph, "Junction temperature (degrees C)", "Leakage current (A)");
  const int failed = guide_write(graph, "diode_leakage.png", 0);
  return failed | sizes_finish(graph, "diode_leakage", 0);
}
