/* How the staff of three sites came to work, from the spring travel survey: respondents by their main mode of
 * travel, a ring for each site with its number of respondents in the hole and each mode's share on its slice,
 * for a screen, a report and a poster. Writes commute_rings.png, and commute_rings_1600x1200, _800x600 and
 * _320x240 on each device, on a white page and on a clear one. */
#include "pages.h"

enum { kModes = 5, kSites = 3 };
static const char* const kModeNames[kModes] = {"Car alone", "Car share", "Bus or tram", "Bicycle", "On foot"};
static const char* const kSiteNames[kSites] = {"Head office", "Plant Süd", "Lab campus"};
/* respondents: a series (row) a mode, a group (column) a site */
static const double kRespondents[kModes * kSites] = {212, 388, 97, 64,  141, 22, 305, 57,
                                                     118, 139, 46, 161, 58,  12, 74};
static const RGB16 kColors[kModes] = {{0x6B6B, 0x6B6B, 0x7373},
                                      {0xA8A8, 0xA8A8, 0xB0B0},
                                      {0x3B3B, 0x6E6E, 0xA5A5},
                                      {0x5E5E, 0x9E9E, 0x6E6E},
                                      {0xE3E3, 0x9B9B, 0x3232}};

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph = guide_chart("Main way to work, spring survey 2026", kModes, kSites, kRespondents,
                               kModeNames, kSiteNames, KX_VARIANT_MULTIPLE_RING_PIES);
  if (!graph) return 1;
  for (int16_t m = 0; m < kModes; ++m) {
    const SeriesColorValue color = {m, kColors[m].red, kColors[m].green, kColors[m].blue};
    guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_COLOR, &color);
  }
  /* Flat rings of white shares, the respondents counted in the hole. */
  const int16_t total = 1;
  int failed = guide_ring_shares(graph);
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_PIE_TOTAL_SHOWN, &total) != 1;
  /* PDE_PIE lays the grid of rings out for the page: pies a row, and each pie's margins from its labels. */
  const uint32_t flags = 0x807F7F | PDE_PIE;
  return failed | pages_finish_with(graph, "commute_rings", flags);
}
