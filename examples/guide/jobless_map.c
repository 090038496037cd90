/* Unemployment rates of thirteen regions over twelve quarters in seven bands of one point each, as a
 * spectral map, at the sizes of a report. Writes jobless_map.png, and jobless_map_800x600 and
 * jobless_map_320x240 on each device. */
#include "sizes.h"

static const char* const kRegions[13] = {"Auvergne-Rhone-Alpes",
                                         "Bourgogne-Franche-Comte",
                                         "Brittany",
                                         "Centre-Val de Loire",
                                         "Corsica",
                                         "Grand Est",
                                         "Hauts-de-France",
                                         "Ile-de-France",
                                         "Normandy",
                                         "Nouvelle-Aquitaine",
                                         "Occitania",
                                         "Pays de la Loire",
                                         "Provence-Alpes-Cote d'Azur"};
static const char* const kQuarters[12] = {"Q1 22", "Q2 22", "Q3 22", "Q4 22", "Q1 23", "Q2 23",
                                          "Q3 23", "Q4 23", "Q1 24", "Q2 24", "Q3 24", "Q4 24"};
/* Percent of the labour force; Corsica's third quarter of 2023 was not published (a missing cell). */
static const double kRates[13 * 12] = {
    6.3, 6.1, 6.2, 6.3, 6.3, 6.4, 6.5, 6.6, 6.6, 6.5, 6.6, 6.7,  /* Auvergne */
    6.5, 6.3, 6.4, 6.5, 6.4, 6.6, 6.7, 6.8, 6.7, 6.6, 6.8, 6.9,  /* Bourgogne */
    5.9, 5.8, 5.9, 5.9, 5.8, 6.0, 6.1, 6.2, 6.1, 6.0, 6.1, 6.2,  /* Brittany */
    6.8, 6.7, 6.8, 6.9, 6.8, 7.0, 7.1, 7.2, 7.1, 7.0, 7.2, 7.3,  /* Centre */
    7.2, 7.0, 6.9, 7.3, 7.4, 7.1, 0.0, 7.6, 7.8, 7.5, 7.4, 7.9,  /* Corsica */
    7.5, 7.3, 7.4, 7.5, 7.4, 7.6, 7.8, 7.9, 7.8, 7.7, 7.9, 8.0,  /* Grand Est */
    9.6, 9.4, 9.4, 9.5, 9.3, 9.5, 9.7, 9.9, 9.8, 9.6, 9.8, 10.1, /* Hauts-de-France */
    7.1, 6.9, 7.0, 7.1, 7.0, 7.1, 7.3, 7.4, 7.3, 7.2, 7.4, 7.5,  /* Ile-de-France */
    7.2, 7.0, 7.1, 7.2, 7.0, 7.2, 7.4, 7.5, 7.4, 7.3, 7.5, 7.6,  /* Normandy */
    6.6, 6.4, 6.5, 6.6, 6.5, 6.7, 6.8, 6.9, 6.8, 6.7, 6.9, 7.0,  /* Nouvelle-Aquitaine */
    9.4, 9.2, 9.2, 9.3, 9.1, 9.3, 9.5, 9.6, 9.5, 9.3, 9.5, 9.7,  /* Occitania */
    5.8, 5.6, 5.7, 5.8, 5.6, 5.8, 6.0, 6.1, 6.0, 5.9, 6.1, 6.2,  /* Pays de la Loire */
    8.7, 8.5, 8.5, 8.6, 8.4, 8.6, 8.8, 8.9, 8.8, 8.7, 8.9, 9.1}; /* Provence */

/* Seven bands of one point from 4 % to 11 %: greens through yellow to reds, each its own colour. */
static const RGB16 kBandColors[7] = {
    {0x1A1A, 0x9898, 0x5050}, {0x9191, 0xCFCF, 0x6060}, {0xD9D9, 0xEFEF, 0x8B8B}, {0xFEFE, 0xE0E0, 0x8B8B},
    {0xFCFC, 0x8D8D, 0x5959}, {0xD7D7, 0x3030, 0x2727}, {0x8080, 0x0000, 0x2626}};

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph = guide_chart("Unemployment rate by region (%)", 13, 12, kRates, kRegions, kQuarters,
                               KX_VARIANT_SPECTRAL);
  if (!graph) return 1;
  _SetGraphRowColData(graph, 4, 6, NULL); /* not published */
  const int16_t bands = 7;
  const RangeValue percent = {1, {0, 0, 0}, 4.0, 11.0};
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_COLOR_COUNT, &bands);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &percent);
  for (int16_t band = 0; band < bands; ++band) {
    const RGB16 c = kBandColors[band];
    const SeriesColorValue color = {band, c.red, c.green, c.blue};
    if (guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_COLOR, &color) != 1) return 1;
  }
  const int failed = guide_write(graph, "jobless_map.png", 0);
  return failed | sizes_finish(graph, "jobless_map", 0);
}
