/* Three years of monthly nitrate in a river basin's fourteen sampling sites, as a spectral map of seven bands
 * of 1.5 milligrams a litre, a row a site and a column a month, the months named on each January and July.
 * The upland springs read well under 1 mg/l, the arable tributaries pass 10 mg/l in the winters after a wet
 * autumn; the readings above the last band's end are brought into it, the months that a site was not sampled
 * (a closed road, a flood) are empty cells. At the sizes of a report, a poster and a screen. Writes
 * river_nitrate.png, and river_nitrate_1600x1200, _800x600 and _320x240 on each device, on a white page and
 * on a clear one. */
#include <math.h>

#include "pages.h"

enum { kSites = 14, kMonths = 36, kBands = 7 };

int main(void) {
  if (!guide_start()) return 1;
  static const char* const kSiteNames[kSites] = {"Afon Cerist spring below Pen y Bwlch",
                                                 "Holly Beck at Low Garth footbridge",
                                                 "River Lune at Killington New Bridge",
                                                 "Sprint at Bowston sewage works outfall",
                                                 "Crake Brook above the Mellor Farm drain",
                                                 "Crake Brook below the Mellor Farm drain",
                                                 "Wenning at Hornby Castle weir",
                                                 "Greta at Burton-in-Lonsdale ford",
                                                 "Keer at Capernwray railway viaduct",
                                                 "Bela at Beetham paper mill intake",
                                                 "Lune estuary at Glasson Dock sea lock",
                                                 "Conder at Galgate silk mill",
                                                 "Cocker at Cockerham Moss pumping station",
                                                 "Wyre at St Michael's on Wyre bridge"};
  /* Each site's mean level and its winter rise, in mg/l: the springs low, the farmed lowland high. */
  static const double kMean[kSites] = {0.35, 0.6, 1.9, 3.8, 4.6, 7.4, 3.1, 2.6, 5.2, 4.1, 2.9, 6.3, 8.2, 5.6};
  static const double kRise[kSites] = {0.1, 0.2, 0.8, 1.0, 1.8, 3.4, 1.2, 1.0, 2.2, 1.5, 1.0, 2.4, 3.6, 2.0};
  static double values[kSites * kMonths];
  unsigned seed = 20240101u;
  for (int s = 0; s < kSites; ++s)
    for (int m = 0; m < kMonths; ++m) {
      seed = seed * 1103515245u + 12345u;
      const double noise = ((seed >> 8 & 0xFFFF) / 65536.0 - 0.5) * 0.3;
      /* The highest in January and February, the second winter after the wettest autumn the highest. */
      const double winter = cos((m - 0.5) * 3.14159265 / 6.0) * (m >= 10 && m < 16 ? 1.4 : 1.0);
      double value = (kMean[s] + kRise[s] * winter) * (1.0 + noise);
      if (value > 10.5) value = 10.5; /* "10.5 and over": into the last band */
      values[s * kMonths + m] = round(value * 100.0) / 100.0;
    }
  GraphPtr graph = guide_chart("Nitrate at the basin's sampling sites, 2024 to 2026 (mg/l as NO3)", kSites,
                               kMonths, values, kSiteNames, NULL, KX_VARIANT_SPECTRAL);
  if (!graph) return 1;
  /* The months named on each January and July, "Jan 2024", "Jul 2024", ... */
  int failed = guide_name_months(graph, 2024, kMonths, 6, "MMM yyyy");
  /* Not sampled: the spring under snow in February 2025, the estuary in a flood in November 2025, the Greta
   * while its road was shut for three months of 2026. */
  failed |= _SetGraphRowColData(graph, 0, 13, NULL) != 1;
  failed |= _SetGraphRowColData(graph, 10, 22, NULL) != 1;
  for (int16_t m = 26; m < 29; ++m) failed |= _SetGraphRowColData(graph, 7, m, NULL) != 1;
  /* Seven bands of 1.5 mg/l from 0 to 10.5, the scale stepped at their edges, from a clear blue through
   * yellow to a deep brown past the drinking-water guide level. */
  static const RGB16 kBandColors[kBands] = {
      {0x2C2C, 0x7B7B, 0xB6B6}, {0x7B7B, 0xB8B8, 0xD8D8}, {0xC6C6, 0xE5E5, 0xC0C0}, {0xF6F6, 0xE8E8, 0x8C8C},
      {0xF2F2, 0xB0B0, 0x5454}, {0xD0D0, 0x6A6A, 0x2C2C}, {0x7A7A, 0x3030, 0x1A1A}};
  failed |= guide_stepped_bands(graph, kBands, kBandColors, 0.0, 10.5, 1.5);
  SetGraphY1AxisTitle(graph, "Sampling site");
  return failed | pages_finish(graph, "river_nitrate", 0);
}
