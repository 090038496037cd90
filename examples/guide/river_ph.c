/* The daily mean pH of a river at four monitoring stations through 2025, 1,460 days in all, as a spectral
 * map of seven bands of half a unit from 5.5 to 9.0, a row a station and a column a day, at the sizes of a
 * report, a poster and a screen. Writes river_ph.png, and river_ph_1600x1200, _800x600 and _320x240 on each
 * device, on a white page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kStations = 4, kDays = 365, kBands = 7 };

static const char* const kStationNames[kStations] = {
    "Upper moor outflow below Blackmere peat bog", "Millbridge gauging station (weir pool)",
    "Town reach downstream of the sewage works", "Tidal limit at Saltings lock, freshwater side"};
/* From an acid red through the greens of a sound river to the purple of strong alkalinity. */
static const RGB16 kBandColors[kBands] = {
    {0xB2B2, 0x1818, 0x2B2B}, {0xEFEF, 0x8A8A, 0x6262}, {0xFDFD, 0xDBDB, 0xC7C7}, {0xD9D9, 0xEFEF, 0xD3D3},
    {0x5A5A, 0xAEAE, 0x6161}, {0x8D8D, 0x6A6A, 0xB8B8}, {0x4040, 0x1F1F, 0x6B6B}};

/* pH on day d (0 is 1 January): each station's own level, a seasonal swing as the algae's growth takes up
 * carbon dioxide in summer, an acid flush at the moor in the snowmelt of March and a weekly wobble. */
static double ph(int station, int d) {
  static const double kLevel[kStations] = {5.9, 7.1, 7.5, 7.8}, kSwing[kStations] = {0.15, 0.45, 0.7, 0.5};
  const double season = -cos(2.0 * 3.14159265 * (d - 15) / 365.0);
  double value = kLevel[station] + kSwing[station] * season + 0.08 * sin(d * 0.9 + station);
  if (station == 0) value -= 0.55 * exp(-pow((d - 72.0) / 6.0, 2.0)); /* the snowmelt's acid flush */
  return round(value * 100.0) / 100.0;
}

int main(void) {
  if (!guide_start()) return 1;
  static double values[kStations * kDays];
  for (int s = 0; s < kStations; ++s)
    for (int d = 0; d < kDays; ++d) values[s * kDays + d] = ph(s, d);
  /* An algal bloom in the town reach pushed the pH to 9.2 for three days of late May, beyond the map's 9.0:
   * those cells are left unpainted. The moor's flush, below 5.5 at its worst, is left unpainted as well. */
  for (int d = 146; d < 149; ++d) values[2 * kDays + d] = 9.2;
  GraphPtr graph = guide_chart("Daily mean pH of the River Wend at four stations, 2025", kStations, kDays,
                               values, kStationNames, NULL, KX_VARIANT_SPECTRAL);
  if (!graph) return 1;
  /* Each month named on its first day, "Jan" to "Dec"; the other days have no name. */
  guide_name_month_firsts(graph, guide_day_number(2025, 1, 1), kDays);
  /* The sonde at Millbridge was fouled by weed from 4 to 15 August: twelve empty cells. */
  for (int16_t d = 215; d < 227; ++d) _SetGraphRowColData(graph, 1, d, NULL);
  /* Seven bands of half a unit from 5.5 to 9.0, the scale stepped at the bands' edges: four rows hold four
   * looks, so the graph is given one for each band first. */
  int failed = CreateRisers(graph, kBands) != E00_OK;
  failed |= guide_stepped_bands(graph, kBands, kBandColors, 5.5, 9.0, 0.5);
  sizes_axis_titles(graph, "Day of 2025", "Station");
  return failed | pages_finish(graph, "river_ph", 0);
}
