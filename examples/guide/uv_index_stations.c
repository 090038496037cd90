/* The weekly highest UV index at twelve monitoring stations through 2025, from the Canaries to Svalbard, a
 * row a station and a column a week, in seven bands of 1.5 as a spectral map. Writes uv_index_stations.png
 * and uv_index_stations_WxH on each device, on the chart's page and on a clear one, for the three pages of
 * pages.h. */
#include <math.h>

#include "pages.h"

enum { kStations = 12, kWeeks = 52, kBands = 7 };

/* The stations, south to north, and the latitude and height that set their summer's peak. */
static const char* const kStationNames[kStations] = {
    "Izana atmospheric observatory, Tenerife", "Lampedusa island climate station",
    "Athens Thissio solar radiation station",  "Madrid Ciudad Universitaria",
    "Sonnblick summit observatory (3106 m)",   "Hohenpeissenberg meteorological station",
    "Uccle royal meteorological institute",    "Reading University atmospheric observatory",
    "Lerwick observatory, Shetland Islands",   "Sodankyla Arctic space observatory",
    "Andoya space centre, Vesteralen",         "Longyearbyen airport, Svalbard"};
static const double kLatitudes[kStations] = {28.3, 35.5, 38.0, 40.5, 47.1, 47.8,
                                             50.8, 51.4, 60.1, 67.4, 69.3, 78.2};
static const double kSummerPeaks[kStations] = {12.6, 10.1, 9.6, 9.4, 11.2, 8.1, 7.2, 6.9, 5.2, 4.4, 4.0, 2.9};

/* The bands, low (green) to extreme (violet), each given one by one. */
static const RGB16 kBandColors[kBands] = {
    {0x4C4C, 0x9F9F, 0x5C5C}, {0xA6A6, 0xCFCF, 0x5B5B}, {0xF2F2, 0xDCDC, 0x4D4D}, {0xF4F4, 0xA8A8, 0x3C3C},
    {0xE2E2, 0x6363, 0x3838}, {0xB8B8, 0x2E2E, 0x4242}, {0x7B7B, 0x3D3D, 0x9696}};

int main(void) {
  if (!guide_start()) return 1;
  static double uv[kStations * kWeeks];
  unsigned seed = 20250106u;
  for (int s = 0; s < kStations; ++s)
    for (int w = 0; w < kWeeks; ++w) {
      /* The sun's noon height follows the season; the far north has weeks of polar night with no UV. */
      const double season = cos(2.0 * 3.14159265358979 * (w - 24.5) / 52.0);
      const double noonSun = 90.0 - kLatitudes[s] + 23.4 * season;
      seed = seed * 1103515245u + 12345u;
      const double cloud = 0.78 + 0.22 * (seed >> 8 & 0xFFFF) / 65536.0;
      /* The index grows with the sun's height, to the station's summer peak at its highest noon. */
      const double degree = 3.14159265358979 / 180.0, highestNoon = 90.0 - kLatitudes[s] + 23.4;
      const double height = noonSun <= 0.0 ? 0.0 : sin(noonSun * degree) / sin(highestNoon * degree);
      double value = kSummerPeaks[s] * pow(height, 2.4) * cloud;
      /* The top band stands for 9 and over: a higher week is brought into it, since a value past the range
       * would leave its cell unpainted. */
      if (value > 10.4) value = 10.4;
      uv[s * kWeeks + w] = value;
    }
  GraphPtr graph = guide_table("Weekly highest UV index, 2025 (top band 9 and over)", kStations, kWeeks, uv,
                               kStationNames, NULL);
  if (!graph) return 1;
  /* Each month's first week is named by its month; the other weeks stay unnamed. */
  const AdvFormatStruct month = guide_date_format("MMM");
  const double firstMonday = guide_day_number(2025, 1, 6);
  char previous[KX_FORMAT_VALUE_SIZE] = "";
  int failed = 0;
  for (int16_t w = 0; w < kWeeks; ++w) {
    char name[KX_FORMAT_VALUE_SIZE];
    failed |= FormatDate(firstMonday + 7 * w, name, &month, 1033) == 0;
    if (strcmp(name, previous) != 0) failed |= SetGraphGroupsLabel(graph, w, name) != 1;
    snprintf(previous, sizeof previous, "%s", name);
  }
  /* The Lerwick radiometer was away for calibration for five weeks of the spring, and Andoya's record of
   * August was lost: those cells stay unpainted. */
  for (int16_t w = 14; w <= 18; ++w) _SetGraphRowColData(graph, 8, w, NULL);
  for (int16_t w = 31; w <= 34; ++w) _SetGraphRowColData(graph, 10, w, NULL);
  ChangeGraphType(graph, KX_VARIANT_SPECTRAL);
  guide_look(graph, kStations);
  /* Seven bands of 1.5 from 0 to 10.5, the scale stepped at their edges. */
  failed |= guide_stepped_bands(graph, kBands, kBandColors, 0.0, 10.5, 1.5);
  failed |= guide_map_titles(graph, "Week of 2025", "Station");
  return failed | pages_finish(graph, "uv_index_stations", 0);
}
