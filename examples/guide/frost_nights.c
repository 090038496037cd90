/* How likely a night frost is at 24 weather stations on each day from 1 September to 31 December, the share
 * of the 30 autumns from 1996 to 2025 with a frost on that night, as a spectral map of seven bands of a
 * tenth, a row a station and a column a day, 2,928 cells. The two mountain stations pass the scale's end of
 * 0.7 in December and leave those cells unpainted, and one station's record of 1 October is lost. At the
 * sizes of a report, a poster and a screen. Writes frost_nights.png, and frost_nights_1600x1200, _800x600 and
 * _320x240 on each device, on a white page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kStations = 24, kDays = 122, kBands = 7 };
static const char* const kStationNames[kStations] = {
    "Harwick Point lighthouse (12 m)",     "Saltmere airfield, met enclosure",
    "Brackley Sands coastguard station",   "Kellow town centre roof gauge",
    "Ormsby Abbey gardens (38 m)",         "Linnet Vale agricultural college",
    "Thornbury reservoir dam crest",       "Great Aske water treatment works",
    "Fenwick Moss peat research plot",     "Pendle Cross motorway services",
    "Hollins Green sewage works",          "Marden Hill radio mast (212 m)",
    "Cawston Forest frost hollow site",    "Wyre Valley orchard trial station",
    "Dunmere estate walled garden",        "Redmire racecourse paddock",
    "Scarth Nick quarry weighbridge",      "Upper Teesdale hill farm (390 m)",
    "Brough Fell reservoir lodge (455 m)", "Catterick moor firing range gate",
    "Kielder Burn forest cabin (301 m)",   "Alston Moor lead mine museum",
    "Cross Fell summit hut (847 m)",       "Great Dun Fell radar dome (848 m)"};

/* The share of autumns with a frost: a curve that rises from September into December, later and lower at the
 * coast and earlier and higher on the fells, and the scatter of thirty years. */
static double frost_share(int station, int day, unsigned* seed) {
  const double exposure = 0.15 + 0.85 * station / (kStations - 1.0);
  const double onset = 95.0 - 70.0 * exposure, rise = 22.0 - 6.0 * exposure;
  const double top = 0.28 + 0.46 * pow(exposure, 4.0);
  const double curve = top / (1.0 + exp(-(day - onset) / rise));
  *seed = *seed * 1103515245u + 12345u;
  const double noise = ((*seed >> 8 & 0xFF) / 256.0 - 0.5) * 0.09;
  const double share = round((curve + noise) * 30.0) / 30.0; /* a count of autumns out of thirty */
  return share < 0.0 ? 0.0 : share;
}

int main(void) {
  if (!guide_start()) return 1;
  static double shares[kStations * kDays];
  unsigned seed = 2025u;
  for (int s = 0; s < kStations; ++s)
    for (int d = 0; d < kDays; ++d) shares[s * kDays + d] = frost_share(s, d, &seed);
  GraphPtr graph = guide_chart("Share of autumns 1996 to 2025 with a night frost, by station and day",
                               kStations, kDays, shares, kStationNames, NULL, KX_VARIANT_SPECTRAL);
  if (!graph) return 1;
  /* Only the first of each month is named, as the month: the other days' columns stand unnamed. */
  guide_name_month_firsts(graph, guide_day_number(2025, 9, 1), kDays);
  /* Linnet Vale's register for the night of 1 October was lost. */
  int failed = _SetGraphRowColData(graph, 5, 30, NULL) != 1;
  /* Seven bands of a tenth from 0 to 0.7, a frost in seven autumns of ten at the top: from a pale yellow
   * through green to a dark blue, and the scale stepped at the bands' edges. A share above 0.7, on the two
   * highest fells in December, leaves its cell unpainted. */
  static const RGB16 kBandColors[kBands] = {
      {0xFFFF, 0xF8F8, 0xD0D0}, {0xE0E0, 0xF0F0, 0xB4B4}, {0xB0B0, 0xDCDC, 0xA8A8}, {0x7878, 0xC4C4, 0xB0B0},
      {0x4848, 0xA0A0, 0xC0C0}, {0x2C2C, 0x7070, 0xACAC}, {0x1C1C, 0x3C3C, 0x8080}};
  failed |= guide_stepped_bands(graph, kBands, kBandColors, 0.0, 0.7, 0.1);
  sizes_axis_titles(graph, "Night of the year, 1 September to 31 December", "Weather station");
  return failed | pages_finish(graph, "frost_nights", 0);
}
