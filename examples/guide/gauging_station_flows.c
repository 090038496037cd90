/* The monthly mean flow at twenty-two river gauging stations of a water authority over the two water years
 * from October 2024 to September 2026, 528 cells, each as a percent of the station's long-term mean for that
 * month, as a spectral map of seven bands of 25 % from 0 % to 175 %, a row a station and a column a month.
 * The drought of summer 2025 takes every river down; the floods of January 2026 run past the scale's top on
 * the northern rivers and are shown in the top band, "150 % and over"; Brampton Weir was out of service for
 * three months after its intake silted up, empty cells; the ephemeral Winterbourne stood dry in August 2025,
 * 0.4 % of its mean. At the sizes of a report, a poster and a screen. Writes gauging_station_flows.png, and
 * gauging_station_flows_1600x1200, _800x600 and _320x240 on each device, on a white page and on a clear one.
 */
#include <math.h>

#include "pages.h"

enum { kStations = 22, kMonths = 24, kBands = 7 };
static const char* const kStationNames[kStations] = {"River Aln at Hawkhill",
                                                     "River Coquet at Morwick",
                                                     "River Wansbeck at Mitford",
                                                     "North Tyne at Reaverhill",
                                                     "River Derwent at Eddys Bridge",
                                                     "River Wear at Chester-le-Street",
                                                     "River Tees at Broken Scar",
                                                     "River Swale at Crakehill Topcliffe",
                                                     "River Ure at Westwick Lock",
                                                     "River Nidd at Skip Bridge",
                                                     "River Wharfe at Flint Mill Weir",
                                                     "River Aire at Armley",
                                                     "River Calder at Elland",
                                                     "River Don at Doncaster",
                                                     "Brampton Weir (River Rother)",
                                                     "River Trent at Colwick",
                                                     "River Soar at Pillings Lock",
                                                     "River Witham at Claypole Mill",
                                                     "River Nene at Wansford",
                                                     "Great Ouse at Bedford (Cardington)",
                                                     "River Lark at Temple",
                                                     "Winterbourne at Ashbury (ephemeral)"};

/* Seven bands of 25 %: browns for the driest months, pale for the usual, blues for the wettest. */
static const RGB16 kBandColors[kBands] = {
    {0x8C8C, 0x5151, 0x0A0A}, {0xBFBF, 0x8181, 0x2D2D}, {0xDFDF, 0xC2C2, 0x7D7D}, {0xF0F0, 0xEDED, 0xD8D8},
    {0x9C9C, 0xCBCB, 0xE0E0}, {0x4B4B, 0x8F8F, 0xC4C4}, {0x1C1C, 0x4B4B, 0x8B8B}};

int main(void) {
  if (!guide_start()) return 1;
  static double flows[kStations * kMonths];
  static char monthNames[kMonths][KX_FORMAT_VALUE_SIZE];
  static const char* labels[kMonths];
  const AdvFormatStruct monthAndYear = guide_date_format("MMM yy");
  unsigned seed = 20241001u;
  for (int m = 0; m < kMonths; ++m) {
    const int month = (9 + m) % 12, year = 2024 + (9 + m) / 12;
    if (!FormatDate(guide_day_number(year, month + 1, 1), monthNames[m], &monthAndYear, 2057)) {
      FiniQRVLIB();
      return 1;
    }
    labels[m] = monthNames[m];
    /* The drought peaks in August 2025 (month 10), the floods in January 2026 (month 15). */
    const double drought = 70.0 * exp(-pow((m - 10.0) / 2.6, 2));
    const double flood = 120.0 * exp(-pow((m - 15.0) / 0.9, 2));
    for (int s = 0; s < kStations; ++s) {
      seed = seed * 1103515245u + 12345u;
      const double noise = ((double)(seed >> 16 & 0x7FFF) / 0x7FFF - 0.5) * 30.0;
      const double north = 1.0 - s / (double)kStations; /* the floods hit the northern rivers hardest */
      const double share = 100.0 - drought * (0.7 + 0.4 * (1.0 - north)) + flood * north * 1.4 + noise;
      const double held = share < 3.0 ? 3.0 + 0.1 * s : share;
      /* The top band reads "150 and over": a flood month past the scale is brought into it, since a value
       * beyond the range would leave its cell blank, as a missing month's. */
      flows[s * kMonths + m] = round((held > 174.9 ? 174.9 : held) * 10.0) / 10.0;
    }
  }
  flows[21 * kMonths + 10] = 0.4; /* the Winterbourne dry in August 2025 */
  GraphPtr graph = guide_chart("River flow, % of the month's long-term mean, Oct 2024 to Sep 2026", kStations,
                               kMonths, flows, kStationNames, labels, KX_VARIANT_SPECTRAL);
  if (!graph) return 1;
  /* Brampton Weir was out of service from May to July 2025. */
  int failed = 0;
  for (int m = 7; m <= 9; ++m) failed |= _SetGraphRowColData(graph, 14, (int16_t)m, NULL) != 1;
  /* Seven bands of 25 %, the scale stepped at their edges; the rows' looks hold the bands' colours. */
  failed |= guide_stepped_bands(graph, kBands, kBandColors, 0.0, 175.0, 25.0);
  /* The band legend with the wettest months at its top. */
  const uint16_t highestFirst = 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_DESCENDING, &highestFirst) != 1;
  SetGraphY1AxisTitle(graph, "Gauging station");
  return failed | pages_finish(graph, "gauging_station_flows", 0);
}
