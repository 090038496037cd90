/* A spring's daily pollen counts from a city's rooftop trap, twelve taxa over 122 days from March to June, as
 * a spectral map in seven bands of 50 grains a cubic metre. A count past the scale's 350 is brought into the
 * last band, which the title says; the trap's motor failed for four days in May, which stay unpainted, and
 * the grasses are not counted before April. Writes pollen_season.png, and pollen_season_1600x1200, _800x600
 * and _320x240 on each device, on the chart's page and a clear one. */
#include <math.h>

#include "pages.h"

enum { kTaxa = 12, kDays = 122, kBands = 7 };

static const char* const kTaxaNames[kTaxa] = {
    "Hazel (Corylus avellana)",     "Alder (Alnus glutinosa)",         "Yew and cypress family",
    "Willow (Salix spp.)",          "Ash (Fraxinus excelsior)",        "Birch (Betula pendula, B. pubescens)",
    "Plane (Platanus x hispanica)", "Oak (Quercus robur, Q. petraea)", "Pine (Pinus sylvestris)",
    "Dock and sorrel (Rumex spp.)", "Plantain (Plantago lanceolata)",  "Grasses (Poaceae), all species"};
/* Each taxon's peak day from 1 March, its width in days and its peak count. */
static const double kPeak[kTaxa][3] = {{4, 9, 95},    {12, 10, 180}, {22, 12, 260}, {30, 9, 70},
                                       {42, 8, 310},  {50, 7, 1450}, {56, 6, 420},  {68, 9, 240},
                                       {80, 10, 160}, {92, 12, 38},  {96, 14, 22},  {108, 11, 520}};

int main(void) {
  if (!guide_start()) return 1;
  const double first = guide_day_number(2026, 3, 1);
  static double counts[kTaxa * kDays];
  for (int t = 0; t < kTaxa; ++t)
    for (int d = 0; d < kDays; ++d) {
      /* Rain on about one day in four washes the air clean. */
      const double rain = sin(d * 2.71 + 0.3) > 0.55 ? 0.15 : 1.0;
      const double c = kPeak[t][2] * exp(-pow((d - kPeak[t][0]) / kPeak[t][1], 2)) * rain;
      counts[t * kDays + d] = c < 350.0 ? floor(c * 10.0 + 0.5) / 10.0 : 349.0; /* into the last band */
    }
  GraphPtr graph =
      guide_chart("Pollen grains per cubic metre, daily means, spring 2026 (last band: 300 and over)", kTaxa,
                  kDays, counts, kTaxaNames, NULL, KX_VARIANT_SPECTRAL);
  if (!graph) return 1;
  guide_name_month_firsts(graph, first, kDays);
  /* The grasses are counted from 1 April; the trap stood still from 11 to 14 May. */
  for (int d = 0; d < 31; ++d) _SetGraphRowColData(graph, kTaxa - 1, (int16_t)d, NULL);
  for (int t = 0; t < kTaxa; ++t)
    for (int d = 71; d <= 74; ++d) _SetGraphRowColData(graph, (int16_t)t, (int16_t)d, NULL);
  /* From the clean air's pale cream through yellow and orange to a deep purple, band by band. */
  static const RGB16 kBandColors[kBands] = {
      {0xF7F7, 0xF4F4, 0xE6E6}, {0xFBFB, 0xE3E3, 0x8C8C}, {0xF6F6, 0xB8B8, 0x4545}, {0xE6E6, 0x7A7A, 0x2828},
      {0xC4C4, 0x3D3D, 0x2B2B}, {0x8E8E, 0x1F1F, 0x4040}, {0x4A4A, 0x1414, 0x4F4F}};
  int failed = !guide_bands(graph, kBands, kBandColors, 0.0, 350.0);
  const MajorStepValue step = {1, {0, 0, 0}, 50.0};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_MAJOR_STEP, &step) != 1;
  SetGraphY1AxisTitle(graph, "Taxon");
  return failed | pages_finish(graph, "pollen_season", 0);
}
