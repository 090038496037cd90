/* The mean delay of nine bus routes by hour of a working day, named in up to 40 characters, as a spectral map
 * of seven bands of two minutes with each cell's value, at the sizes of a report, a poster and a screen.
 * Writes bus_delays.png, and bus_delays_1600x1200, _800x600 and _320x240 on each device, on a white page and
 * on a clear one. */
#include <math.h>

#include "pages.h"

enum { kRoutes = 9, kHours = 18, kBands = 7 };

static const char* const kRouteNames[kRoutes] = {
    "1 Harbour Front - University Hospital", "4 Central Station - Airport Terminal 2",
    "7 Old Town Circle (clockwise)",         "9 Riverside Park - Northgate Retail",
    "12 Eastfield Estate - City Hall",       "15 Science Park - Central Station",
    "22 Night Line, Westbank - Old Town",    "31 Ring Road Orbital (anticlockwise)",
    "40 Express: Airport - Business Quarter"};
/* From green at no delay through yellow to a dark red at 12 to 14 minutes. */
static const RGB16 kBandColors[kBands] = {
    {0x1A1A, 0x9898, 0x5050}, {0x9191, 0xCFCF, 0x6060}, {0xD9D9, 0xEFEF, 0x8B8B}, {0xFEFE, 0xE0E0, 0x8B8B},
    {0xFCFC, 0x8D8D, 0x5959}, {0xD7D7, 0x3030, 0x2727}, {0x7F7F, 0x0000, 0x0000}};

int main(void) {
  if (!guide_start()) return 1;
  char hours[kHours][4];
  const char* hourNames[kHours];
  for (int h = 0; h < kHours; ++h) {
    snprintf(hours[h], sizeof hours[h], "%02d", h + 5);
    hourNames[h] = hours[h];
  }
  /* Minutes late, the mean of the hour's departures: the morning and evening peaks, wider on the routes
   * through the centre; the early hours run a few tenths of a minute late. */
  static double minutes[kRoutes * kHours];
  for (int r = 0; r < kRoutes; ++r)
    for (int h = 0; h < kHours; ++h) {
      const double clock = h + 5.0, weight = 0.5 + 0.12 * ((r * 5) % 9);
      const double peaks =
          9.0 * exp(-pow((clock - 8.0) / 1.2, 2.0)) + 10.0 * exp(-pow((clock - 17.5) / 1.5, 2.0));
      minutes[r * kHours + h] = round((0.2 + weight * peaks + 0.3 * ((r + h) % 3)) * 10.0) / 10.0;
    }
  /* A closure of the ring road at five left route 31 17.5 minutes late, beyond the map's 14: its cell is left
   * unpainted. */
  minutes[7 * kHours + 12] = 17.5;
  GraphPtr graph = guide_chart("Mean delay by route and hour, Tuesday 10 March 2026 (minutes)", kRoutes,
                               kHours, minutes, kRouteNames, hourNames, KX_VARIANT_SPECTRAL);
  if (!graph) return 1;
  /* The night line does not run in the morning rush's first hour: no departures, an empty cell. */
  _SetGraphRowColData(graph, 6, 2, NULL);
  /* Seven bands of two minutes from 0 to 14, one colour each; nine rows hold the seven looks. */
  int failed = guide_stepped_bands(graph, kBands, kBandColors, 0.0, 14.0, 2.0);
  /* Each cell's value, with one decimal (code 3, as a number with a decimal). */
  const uint16_t values = 1, oneDecimal = 3;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &values) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FORMAT_CODE, &oneDecimal) != 1;
  sizes_axis_titles(graph, "Hour of departure", "Route");
  return failed | pages_finish(graph, "bus_delays", 0);
}
