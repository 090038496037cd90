/* Three bacterial cultures counted every hour for twelve hours, as lines on a logarithmic value axis that
 * spans five decades, from a quarter of a million cells to three billion a millilitre, at the sizes of a
 * report. Writes culture_growth.png, and culture_growth_800x600 and culture_growth_320x240 on each device. */
#include <math.h>

#include "sizes.h"

enum { kCultures = 3, kHours = 13 };

static const char* const kCultureNames[kCultures] = {
    "E. coli K-12, rich broth 37 C", "E. coli K-12, minimal salts", "B. subtilis 168, broth 30 C"};
static const char* const kHourNames[kHours] = {"0", "1", "2", "3",  "4",  "5", "6",
                                               "7", "8", "9", "10", "11", "12"};

int main(void) {
  if (!guide_start()) return 1;
  /* Cells a millilitre, the mean of three plates: each culture waits, grows at its own pace and levels off
   * as its broth runs out, a logistic curve over the logarithm of the count that is halfway at kMiddle. */
  static const double kStart[kCultures] = {2.6e5, 3.1e5, 1.8e5}, kTop[kCultures] = {3.2e9, 8.5e8, 1.9e9},
                      kPace[kCultures] = {0.95, 0.55, 0.7}, kMiddle[kCultures] = {4.5, 7.0, 6.0};
  static double counts[kCultures * kHours];
  for (int c = 0; c < kCultures; ++c) {
    const double first = 1.0 / (1.0 + exp(kPace[c] * kMiddle[c]));
    for (int h = 0; h < kHours; ++h) {
      const double share = (1.0 / (1.0 + exp(-kPace[c] * (h - kMiddle[c]))) - first) / (1.0 - first);
      const double scatter = 1.0 + 0.03 * ((c * 5 + h * 3) % 7 - 3);
      counts[c * kHours + h] = kStart[c] * pow(kTop[c] / kStart[c], share) * scatter;
    }
  }
  GraphPtr graph = guide_chart("Viable cells a millilitre, hourly plate counts", kCultures, kHours, counts,
                               kCultureNames, kHourNames, KX_VARIANT_VERTICAL_LINE_ABSOLUTE);
  if (!graph) return 1;
  /* The plates of the minimal-salts culture at six hours were spoilt: an empty cell, where its line breaks.
   */
  _SetGraphRowColData(graph, 1, 6, NULL);
  guide_series_lines(graph, kCultures);
  const int16_t markerSize = 160;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &markerSize);

  /* The word is set after the change of type, which may turn it off again. */
  const uint16_t logarithmic = 1;
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LOGARITHMIC, &logarithmic) != 1;
  guide_log_minor_lines(graph);
  /* The powers of ten in scientific form ("1E+09"), where the general format would write ten digits. */
  const uint16_t scientific = 17;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE, &scientific);
  sizes_axis_titles(graph, "Hours after inoculation", "Cells per mL");
  failed |= guide_write(graph, "culture_growth.png", 0);
  return failed | sizes_finish(graph, "culture_growth", 0);
}
