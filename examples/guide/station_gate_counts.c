/* Weekday entries and exits through the ticket gates of twenty-four stations of a city's metro in the
 * morning peak (07:00 to 10:00), in thousands, March 2025 in front of March 2026, as absolute bars on their
 * side on a split plot: entries on Y1, right of the split, exits on Y2, left of it, each year's bar standing
 * over the other's from one axis. The new line's interchange at Harbour Quay opened in September 2025; its
 * exits in 2026 run past the scale's end and are cut there; Old Market's gates were replaced in March 2025
 * and counted nothing, empty cells; the request stop at Fenwick Sidings sees a few hundred passengers. At the
 * sizes of a report, a poster and a screen. Writes station_gate_counts.png, and
 * station_gate_counts_1600x1200, _800x600 and _320x240 on each device, on a white page and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kSeries = 4, kStations = 24 };

/* A horizontal chart puts the first group at the top: the stations in line order from the northern end. */
static const char* const kStationNames[kStations] = {"Northfield Park and Ride",
                                                     "Fenwick Sidings (request stop)",
                                                     "Ashgrove Road",
                                                     "University Hospital and Medical School",
                                                     "St Catherine's",
                                                     "Botanic Gardens",
                                                     "Old Market",
                                                     "Civic Centre and Law Courts",
                                                     "Central (mainline interchange)",
                                                     "Harbour Quay (Line 3 interchange)",
                                                     "Cathedral Green",
                                                     "Exchange Square",
                                                     "Riverside Arena and Conference Centre",
                                                     "Marlow Street",
                                                     "Dockyard Gate",
                                                     "Southbank Business Park",
                                                     "Victoria Baths",
                                                     "Holloway Lane",
                                                     "Kingsbridge",
                                                     "Elm Tree Crossing",
                                                     "Brackenfield",
                                                     "Airport Terminal 1 and Terminal 2",
                                                     "Airport Cargo Centre",
                                                     "Southern Depot (staff only)"};
/* The first half of the series stands on Y1, the rest on Y2; in each band series 0 stands at the back, so
 * this year's larger counts go first and last year's stand in front of them. */
static const char* const kSeriesNames[kSeries] = {"Entries, March 2026", "Entries, March 2025",
                                                  "Exits, March 2026", "Exits, March 2025"};

/* Thousands through the gates at station t: homes at the ends, work in the middle. */
static double passengers(int s, int t) {
  const double centre = exp(-pow((t - 10.0) / 3.5, 2));
  const double homes = 0.9 * exp(-pow(t / 4.0, 2)) + 0.7 * exp(-pow((t - 19.0) / 3.0, 2));
  const double entries = 1.2 + 9.5 * homes + 2.5 * centre, exits = 0.8 + 2.0 * homes + 13.0 * centre;
  const double growth = s % 2 ? 1.0 : 1.06;
  const double value = (s < 2 ? entries : exits) * growth * (0.9 + 0.07 * ((t * 7 + s * 3) % 5));
  return floor(value * 100.0 + 0.5) / 100.0;
}

int main(void) {
  if (!guide_start()) return 1;
  static double counts[kSeries * kStations];
  for (int s = 0; s < kSeries; ++s)
    for (int t = 0; t < kStations; ++t) counts[s * kStations + t] = passengers(s, t);
  for (int s = 0; s < kSeries; ++s) {
    counts[s * kStations + 1] = s % 2 ? 0.27 : 0.31; /* the request stop */
    counts[s * kStations + 23] = 0.04;               /* staff alone */
  }
  counts[0 * kStations + 9] = 8.62; /* the interchange opened in September 2025 */
  counts[2 * kStations + 9] = 24.75;
  counts[1 * kStations + 9] = 2.10;
  counts[3 * kStations + 9] = 3.40;
  GraphPtr graph =
      guide_chart("Metro gate counts, weekday morning peak, March 2025 and 2026", kSeries, kStations, counts,
                  kSeriesNames, kStationNames, KX_VARIANT_HORIZONTAL_BAR_BIPOLAR_ABSOLUTE);
  if (!graph) return 1;
  /* Old Market's gates were being replaced in March 2025. */
  int failed = _SetGraphRowColData(graph, 1, 6, NULL) != 1;
  failed |= _SetGraphRowColData(graph, 3, 6, NULL) != 1;
  /* Half the width each; a new graph's Y2 runs leftward from the split, so the exits grow to the left. One
   * scale for both halves, a bar past its end cut at the plot's edge. */
  failed |= guide_split_halves(graph, 20.0);
  /* Entries in greens, exits in purples, last year's in the darker shade in front of this year's. */
  static const SeriesColorValue kColors[kSeries] = {{0, 0x9494, 0xCDCD, 0x8C8C},
                                                    {1, 0x2323, 0x6B6B, 0x2A2A},
                                                    {2, 0xC4C4, 0xAAAA, 0xDDDD},
                                                    {3, 0x5A5A, 0x3030, 0x8888}};
  failed |= guide_series_colors(graph, kColors, kSeries);
  sizes_axis_titles(graph, "Station", "Entries (thousands)");
  failed |= SetGraphY2AxisTitle(graph, "Exits (thousands)") != 1;
  const uint16_t shown = 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_TITLE_SHOWN, &shown) != 1;
  return failed | pages_finish(graph, "station_gate_counts", 0);
}
