/* Storage of twelve supply reservoirs of a water company over 2026, read each fortnight, in percent of usable
 * capacity, as a spectral map of seven bands of 15 %, each band given its own colour. The upland reservoirs
 * spill over their crests in the wet winter and the lowland ones are drawn down through a dry summer; one
 * reservoir was drained for dam works and read below 1 %, and one was not read for three fortnights while its
 * gauge board was replaced. At the sizes of a report, a poster and a screen. Writes reservoir_fortnights.png,
 * and reservoir_fortnights_1600x1200, _800x600 and _320x240 on each device, on a white page and on a clear
 * one.
 */
#include <math.h>

#include "pages.h"

enum { kReservoirs = 12, kFortnights = 26, kBands = 7 };
static const char* const kReservoirNames[kReservoirs] = {"Upper Brackenwater Reservoir",
                                                         "Lower Brackenwater Reservoir",
                                                         "Hollinsclough Moor impounding reservoir",
                                                         "Carrick Fell Reservoir (north basin)",
                                                         "Carrick Fell Reservoir (south basin)",
                                                         "Wythenby pumped storage reservoir",
                                                         "Oakhanger lowland bunded reservoir",
                                                         "Marsh Lane raw water storage lagoon",
                                                         "Saint Brannock's Water",
                                                         "Ravensdale Reservoir",
                                                         "Eastmoor Service Reservoir No. 2",
                                                         "Kestle Valley Reservoir"};
/* How full each reservoir starts the year, how far summer draws it down, and whether it is upland (fed by
 * the hills, spilling in winter). */
static const double kWinterLevel[kReservoirs] = {103, 99, 106, 101, 97, 88, 84, 79, 95, 102, 91, 98};
static const double kDrawDown[kReservoirs] = {38, 44, 30, 41, 52, 35, 61, 70, 47, 33, 28, 55};
static const RGB16 kBandColors[kBands] = {
    {0xA5A5, 0x2828, 0x3232}, {0xD9D9, 0x5A5A, 0x4848}, {0xF0F0, 0x9595, 0x5A5A}, {0xF9F9, 0xD8D8, 0x8F8F},
    {0xC6C6, 0xE0E0, 0xEBEB}, {0x6F6F, 0xA8A8, 0xD0D0}, {0x2B2B, 0x5C5C, 0x9A9A}};

static double storage(int r, int f, unsigned* seed) {
  const double summer = exp(-pow((f - 16.5) / 5.5, 2)); /* lowest in early September */
  *seed = *seed * 1103515245u + 12345u;
  const double noise = ((*seed >> 16 & 0xFF) / 255.0 - 0.5) * 4.0;
  return kWinterLevel[r] - kDrawDown[r] * summer + noise;
}

int main(void) {
  if (!guide_start()) return 1;
  /* The last band means "90 % and over": a spilling reservoir, above 100 %, is brought into it, and the map
   * writes no values, so no cell reads a number it was not given. */
  const double top = 15.0 * kBands;
  double values[kReservoirs * kFortnights];
  unsigned seed = 2026u;
  for (int r = 0; r < kReservoirs; ++r)
    for (int f = 0; f < kFortnights; ++f) {
      double v = storage(r, f, &seed);
      if (r == 5 && f >= 18 && f <= 22) v = 0.35 + 0.1 * (f - 18); /* drained for works on the dam */
      values[r * kFortnights + f] = v > top ? top : v;
    }
  /* Each fortnight is named by its first day, "5 Jan", the first reading on Monday 5 January. */
  static char names[kFortnights][KX_FORMAT_VALUE_SIZE];
  const char* fortnightNames[kFortnights];
  const AdvFormatStruct dayMonth = guide_date_format("d MMM");
  const double first = guide_day_number(2026, 1, 5);
  for (int f = 0; f < kFortnights; ++f) {
    FormatDate(first + 14.0 * f, names[f], &dayMonth, 1033);
    fortnightNames[f] = names[f];
  }
  GraphPtr graph =
      guide_chart("Reservoir storage, fortnightly readings of 2026 (% of usable capacity)", kReservoirs,
                  kFortnights, values, kReservoirNames, fortnightNames, KX_VARIANT_SPECTRAL);
  if (!graph) return 1;
  int failed = 0;
  /* Kestle Valley's gauge board was replaced in April: three readings missing. */
  for (int16_t f = 7; f < 10; ++f) failed |= _SetGraphRowColData(graph, 11, f, NULL) != 1;
  /* Seven bands of 15 % from 0 to 105 %, a colour each from red (nearly empty) to blue (full), the scale
   * stepped at the bands' edges. Twelve rows give the graph enough series looks for the seven colours. */
  failed |= guide_stepped_bands(graph, kBands, kBandColors, 0.0, top, 15.0);
  sizes_axis_titles(graph, "Fortnight from", "Reservoir");
  return failed | pages_finish(graph, "reservoir_fortnights", 0);
}
