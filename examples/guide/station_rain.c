/* The monthly rainfall of four weather stations named in up to 31 characters, as a multi-bar chart of one
 * small bar chart a station, at the sizes of a report. Writes station_rain.png, and station_rain_800x600 and
 * station_rain_320x240 on each device. */
#include "sizes.h"

enum { kStations = 4, kMonths = 12 };

static const char* const kStationNames[kStations] = {
    "Braemar, Aberdeenshire (339 m)", "Keswick, Lake District (77 m)", "Cambridge, Botanic Garden (12m)",
    "Plymouth, Mount Batten (50 m)"};
/* Millimetres in 2023, a station a row. Cambridge's dry April read 0.4; its August gauge reading was lost,
 * and the 0 in its place is cleared below. */
static const double kRain[kStations * kMonths] = {
    98.2,  71.5,  69.8,  52.1, 60.4, 58.9, 62.3,  74.6,  75.1,  101.7, 95.3,  104.8,
    213.4, 155.8, 160.2, 88.7, 84.1, 90.6, 101.3, 118.9, 132.4, 198.6, 212.5, 230.1,
    44.6,  33.2,  36.8,  0.4,  45.9, 50.3, 48.1,  0.0,   49.7,  58.2,  53.6,  47.3,
    116.3, 86.4,  78.9,  62.5, 58.4, 54.7, 55.9,  69.1,  73.8,  109.2, 120.6, 124.3};

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph =
      guide_table("Rainfall by month, 2023 (mm)", kStations, kMonths, kRain, kStationNames, kGuideMonths);
  if (!graph) return 1;
  /* The lost reading: an empty cell draws no bar, where a 0 would read as a dry month. */
  _SetGraphRowColData(graph, 2, 7, NULL);
  /* No variant draws it: the multi-bar preset, then the data format of one value an item (0). Each chart is
   * titled with its station's name, broken within the chart's width and cut where the band above is full. */
  guide_special_preset(graph, KX_ENTRY_MULTI_BAR, 0);
  guide_look(graph, kStations);
  const int failed = guide_write(graph, "station_rain.png", 0);
  return failed | sizes_finish(graph, "station_rain", 0);
}
