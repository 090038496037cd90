/* The helium leak rates of four vacuum chambers' door seals against the rate at which a seal is changed, in
 * mbar litres a second, as upright bar gauges on a scale of 0 to 1e-10, its labels written with a power of
 * ten. Writes leak_rates.png, and leak_rates_1600x1200, _800x600 and _320x240 on each device, on a white page
 * and on a clear one. */
#include "pages.h"

enum { kReadings = 2, kChambers = 4 };

int main(void) {
  if (!guide_start()) return 1;
  static const char* const kReadingNames[kReadings] = {"Leak rate (mbar l/s)", "Seal change (mbar l/s)"};
  /* A row a reading, a column a chamber. Chamber 3's seal leaks past the change rate. */
  static const double kRates[kReadings * kChambers] = {1.8e-11, 4.2e-11, 7.9e-11, 0.6e-11,
                                                       5e-11,   5e-11,   5e-11,   5e-11};
  GraphPtr graph = guide_chart("Door seals of chambers 1 to 4 from the left, helium leak test", kReadings,
                               kChambers, kRates, kReadingNames, NULL, KX_VARIANT_GAUGE);
  if (!graph) return 1;
  const RangeValue scale = {1, {0, 0, 0}, 0.0, 1e-10};
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &scale) != 1;
  /* Green while a seal holds, amber as it nears the change rate, red past it. */
  const double limits[3][2] = {{0.0, 3e-11}, {3e-11, 5e-11}, {5e-11, 1e-10}};
  const RGB16 colors[3] = {{0x5E5E, 0x9E9E, 0x6E6E}, {0xE3E3, 0x9B9B, 0x3232}, {0xD9D9, 0x3333, 0x2A2A}};
  failed |= guide_bar_gauges(graph, limits, colors);
  const int16_t markers = 1, markerSize = 400, fourPerRow = 4;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_GAUGE_MARKER_POINTERS, &markers) != 1;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &markerSize);
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_PIES_PER_ROW, &fourPerRow) != 1;
  /* In full, "0.00000000001" is too wide to stand beside a gauge of the row below 1600 x 1200; with a power
   * of ten and no decimals the labels read "1e-11" and stand at every size. */
  const AdvFormatStruct powers = guide_format(KX_FORMAT_SCIENTIFIC, 0);
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT, &powers) != 1;
  return failed | pages_finish(graph, "leak_rates", 0);
}
