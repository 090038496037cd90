/* Legionella counts at 16 hot-water outlets of a hospital, sampled every week of 2026, in colony-forming
 * units a litre, as a spectral map in seven bands of a decade each from 1 to 10,000,000 on a logarithmic
 * scale, a row an outlet and a column a week, the columns named by the Monday of every fourth week. Most
 * samples stay in the low decades; a dead leg on the fourth floor grows past the top before it is flushed,
 * and "10 million and over" is brought into the last band. Samples below 1 cfu/L (none found) leave their
 * cells empty, as do the weeks a ward was closed. Writes legionella_outlets.png, and legionella_outlets_WxH
 * at 1600 x 1200, 800 x 600 and 320 x 240 on each device, on the chart's page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kOutlets = 16, kWeeks = 52 };
static const char* const kNames[kOutlets] = {
    "Ward 4B Dirty Utility Sluice Sink Tap", "Ward 4B Bay 3 Clinical Hand Wash Basin",
    "Ward 4C Assisted Bathroom Shower Head", "Maternity Birthing Pool Room 2 Mixer",
    "Outpatients Ground Floor Staff Shower", "Theatre 3 Scrub Trough Outlet East",
    "Theatre 3 Scrub Trough Outlet West",    "Renal Unit Dialysis Bay Hand Wash Basin",
    "Main Kitchen Pot Wash Hot Supply Tap",  "Plant Room 2 Calorifier Drain Valve",
    "Plant Room 2 Calorifier Return Loop",   "Endoscopy Decontamination Room Sink",
    "Children's Ward Parents' Room Shower",  "Estates Workshop Emergency Eye Wash",
    "Radiology Changing Cubicle 4 Shower",   "Mortuary Post Mortem Room Hose Reel"};

/* Each outlet's usual count, as a power of ten. */
static const double kUsual[kOutlets] = {1.2, 0.6, 2.1, 0.9, 1.7, 0.3, 0.4, 0.8,
                                        1.1, 3.2, 2.4, 0.7, 1.9, 2.8, 2.2, 1.5};

static double count(int o, int w) {
  const double summer = 0.8 * exp(-pow((w - 30) / 7.0, 2)); /* warm cold-water mains in July and August */
  const double noise = 0.45 * sin(o * 12.9898 + w * 78.233) + 0.25 * sin(o * 3.1 + w * 1.7);
  double decades = kUsual[o] + summer + noise;
  if (o == 2 && w >= 20 && w < 27) decades = 3.0 + 0.75 * (w - 20); /* the dead leg, flushed in week 27 */
  return pow(10.0, decades);
}

int main(void) {
  if (!guide_start()) return 1;
  static const RGB16 kBands[7] = {
      {0xE4E4, 0xF1F1, 0xE0E0}, {0xBFBF, 0xE0E0, 0xC4C4}, {0xF0F0, 0xE4E4, 0x9A9A}, {0xEDED, 0xB9B9, 0x6262},
      {0xD9D9, 0x7E7E, 0x3A3A}, {0xB0B0, 0x3E3E, 0x2A2A}, {0x6E6E, 0x1616, 0x2424}};
  const double kLow = 1.0, kHigh = 1e7;
  static double cfu[kOutlets * kWeeks];
  int over = 0;
  for (int o = 0; o < kOutlets; ++o)
    for (int w = 0; w < kWeeks; ++w) {
      double v = count(o, w);
      if (v >= kHigh) { /* 10 million and over: into the last band */
        v = 0.99 * kHigh;
        ++over;
      }
      cfu[o * kWeeks + w] = v;
    }
  GraphPtr graph = guide_chart("Legionella at hot-water outlets by week, 2026 (cfu/L)", kOutlets, kWeeks, cfu,
                               kNames, NULL, KX_VARIANT_SPECTRAL);
  if (!graph || over == 0) return 1;
  int failed = 0;
  /* Samples in which none were found, below the scale's 1 cfu/L, and a ward closed for refitting. */
  for (int o = 0; o < kOutlets; ++o)
    for (int w = 0; w < kWeeks; ++w)
      if (cfu[o * kWeeks + w] < kLow) failed |= _SetGraphRowColData(graph, (int16_t)o, (int16_t)w, NULL) != 1;
  for (int w = 36; w < 41; ++w) failed |= _SetGraphRowColData(graph, 12, (int16_t)w, NULL) != 1;
  failed |= guide_name_weeks(graph, guide_day_number(2025, 12, 29), kWeeks, 4);
  const uint16_t logarithmic = 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LOGARITHMIC, &logarithmic) != 1;
  failed |= guide_bands(graph, 7, kBands, kLow, kHigh) != 1;
  const AdvFormatStruct whole = guide_number_format(0, 3);
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT, &whole) != 1;
  SetGraphY1AxisTitle(graph, "Outlet");
  return failed | pages_finish(graph, "legionella_outlets", 0);
}
