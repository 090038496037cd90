/* The cherry blossom season of 2026 in ten cities from south to north: each city a bar from its first bloom
 * to the fall of its last petals, drawn as a high-low chart whose value axis reads dates, at the sizes of a
 * report. Writes blossom.png, and blossom_800x600 and blossom_320x240 on each device. */
#include "sizes.h"

enum { kCities = 10 };
static const char* const kCityNames[kCities] = {"Kagoshima", "Fukuoka", "Osaka",  "Kyoto",    "Tokyo",
                                                "Sendai",    "Nagano",  "Aomori", "Hakodate", "Sapporo"};
/* Month and day of the first bloom, then of the last petals' fall, in 2026. */
static const int kSeason[kCities][4] = {{3, 26, 4, 9}, {3, 22, 4, 5}, {3, 27, 4, 10}, {3, 28, 4, 11},
                                        {3, 24, 4, 7}, {4, 6, 4, 18}, {4, 10, 4, 22}, {4, 20, 5, 2},
                                        {4, 25, 5, 6}, {4, 30, 5, 10}};

int main(void) {
  if (!guide_start()) return 1;
  /* One series; a high-low chart reads two columns a city, the high (the last petals) and the low (the first
   * bloom), and names the city by the label of its first column. */
  GraphPtr graph = guide_pushed_graph(1, 2 * kCities);
  if (!graph) return 1;
  SetGraphSeriesLabel(graph, 0, "Bloom to petal fall");
  for (int16_t c = 0; c < kCities; ++c) {
    SetGraphRowColData(graph, 0, (int16_t)(2 * c), guide_day_number(2026, kSeason[c][2], kSeason[c][3]));
    SetGraphRowColData(graph, 0, (int16_t)(2 * c + 1), guide_day_number(2026, kSeason[c][0], kSeason[c][1]));
    SetGraphGroupsLabel(graph, (int16_t)(2 * c), kCityNames[c]);
  }
  SetGraphTitle(graph, "Cherry blossom 2026, south to north");
  CreateRisers(graph, 1);
  ChangeGraphType(graph, KX_VARIANT_HILO_STOCK);
  guide_look(graph, 1);
  int failed = 0;
  const SeriesColorValue pink = {0, 0xD6D6, 0x5F5F, 0x8A8A};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_COLOR, &pink) != 1;
  /* The value axis reads the day numbers as dates, day and month: the season lies within one spring. A date
   * axis is not stretched to 0, as a stock chart's price axis is. */
  const AdvFormatStruct dayAndMonth = guide_date_format("d MMM");
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT, &dayAndMonth) != 1;
  /* One series wants no legend. */
  const uint16_t noLegend = 0;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_LEGEND_FLAGS, &noLegend) != 1;
  sizes_axis_titles(graph, "City", "Date in 2026");
  failed |= guide_write(graph, "blossom.png", 0);
  return failed | sizes_finish(graph, "blossom", 0);
}
