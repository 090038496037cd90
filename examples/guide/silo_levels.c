/* The grain in four silos of a farm cooperative against their reorder level, in tonnes, as upright bar gauges
 * with green, amber and red bands, at the sizes of a report, a poster and a screen. Writes silo_levels.png,
 * and silo_levels_1600x1200, _800x600 and _320x240 on each device, on a white page and on a clear one. */
#include "pages.h"

enum { kReadings = 2, kSilos = 4 };

int main(void) {
  if (!guide_start()) return 1;
  static const char* const kReadingNames[kReadings] = {"Grain in store (t)", "Reorder level (t)"};
  /* A row a reading, a column a silo. Silo 3 was overfilled to 1,040 t, past the scale's 1,000; silo 4, all
   * but empty, holds 0.8 t of screenings. */
  static const double kTonnes[kReadings * kSilos] = {612.5, 188.0, 1040.0, 0.8, 250.0, 250.0, 300.0, 150.0};
  /* A bar gauge prints no group label: the title says which gauge is which. */
  GraphPtr graph = guide_chart("Silos 1 to 4 from the left, tonnes on 3 April 2026", kReadings, kSilos,
                               kTonnes, kReadingNames, NULL, KX_VARIANT_GAUGE);
  if (!graph) return 1;
  const RangeValue scale = {1, {0, 0, 0}, 0.0, 1000.0};
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &scale) != 1;
  /* Red below 200 t, green to 900 t, amber to the top of the scale. */
  const double limits[3][2] = {{0.0, 200.0}, {200.0, 900.0}, {900.0, 1000.0}};
  const RGB16 colors[3] = {{0xD9D9, 0x3333, 0x2A2A}, {0x5E5E, 0x9E9E, 0x6E6E}, {0xE3E3, 0x9B9B, 0x3232}};
  failed |= guide_bar_gauges(graph, limits, colors);
  /* The reorder level as a marker on the track, so that it does not cover the grain's bar; four gauges a row.
   */
  const int16_t markers = 1, markerSize = 400, fourPerRow = 4;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_GAUGE_MARKER_POINTERS, &markers) != 1;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &markerSize);
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_PIES_PER_ROW, &fourPerRow) != 1;
  return failed | pages_finish(graph, "silo_levels", 0);
}
