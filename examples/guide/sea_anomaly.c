/* A sea's surface temperature against the mean of 1991 to 2020, month by month from 1990 to 2024, as a
 * spectral map of seven bands of half a degree from -1.0 to 2.5 in colours that run from blue through white
 * to red, at the sizes of a report. Writes sea_anomaly.png, and sea_anomaly_800x600 and sea_anomaly_320x240
 * on each device. */
#include <math.h>
#include <stdio.h>

#include "sizes.h"

enum { kYears = 35, kMonths = 12, kBands = 7 };

/* Colder than the mean in blues, near it in white, warmer in oranges and reds: band k is k half degrees
 * above -1.0. */
static const RGB16 kBandColors[kBands] = {
    {0x4444, 0x7777, 0xB4B4}, {0x9999, 0xBFBF, 0xDDDD}, {0xF4F4, 0xF4F4, 0xF0F0}, {0xFAFA, 0xD0D0, 0x9A9A},
    {0xF0F0, 0x9A9A, 0x5C5C}, {0xD5D5, 0x5252, 0x3A3A}, {0x9999, 0x1F1F, 0x2A2A}};

int main(void) {
  if (!guide_start()) return 1;
  static char yearNames[kYears][8];
  static const char* yearLabels[kYears];
  for (int y = 0; y < kYears; ++y) {
    snprintf(yearNames[y], sizeof yearNames[y], "%d", 1990 + y);
    yearLabels[y] = yearNames[y];
  }
  /* A warming of 0.035 degrees a year, warm summers that grow warmer, two marine heatwaves (the summers of
   * 2018 and 2023) and the small noise of a month's mean. */
  static double anomaly[kYears * kMonths];
  unsigned seed = 19900101u;
  for (int y = 0; y < kYears; ++y)
    for (int m = 0; m < kMonths; ++m) {
      seed = seed * 1103515245u + 12345u;
      const double noise = ((seed >> 8 & 0xFFFF) / 65536.0 - 0.5) * 0.7;
      const double summer = exp(-pow((m - 7) / 1.6, 2)) * 0.02 * y;
      const double heatwave = (y == 28 || y == 33) ? 1.6 * exp(-pow((m - 6.5) / 1.4, 2)) : 0.0;
      double value = -0.55 + 0.035 * y + summer + heatwave + noise;
      /* A value beyond the range would be left unpainted, as an empty cell is: bring it into the end
       * bands, whose names read "below -0.5" and "2.0 and over". */
      value = fmin(2.49, fmax(-0.99, value));
      anomaly[y * kMonths + m] = value;
    }
  GraphPtr graph = guide_table(
      "Sea surface temperature against 1991-2020 (\xC2\xB0"
      "C)",
      kYears, kMonths, anomaly, yearLabels, kGuideMonths);
  if (!graph) return 1;
  ChangeGraphType(graph, KX_VARIANT_SPECTRAL);
  guide_look(graph, kYears);
  /* Band k takes the colour of series k, and the graph has a look for each of its 35 rows. The range, -1.0
   * to 2.5 cut into seven bands, is the host's. */
  int failed = !guide_bands(graph, kBands, kBandColors, -1.0, 2.5);
  /* The band legend's scale writes one decimal: code 3. */
  const uint16_t oneDecimal = 3;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE, &oneDecimal);
  failed |= guide_write(graph, "sea_anomaly.png", 0);
  return failed | sizes_finish(graph, "sea_anomaly", 0);
}
