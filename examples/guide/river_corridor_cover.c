/* The land cover of a river's corridor, the strip of 500 m each side of the channel, for each kilometre from
 * the source to the estuary, 140 km, as shares of the strip in percent areas on their side: moorland and
 * forest in the headwaters, farmland in the middle reaches and the town's built-up land near the estuary,
 * a row a kilometre, the source at the top. The survey's aerial photographs of km 61 to 64 were clouded over,
 * and those kilometres were not mapped: a percent area reads an empty cell as 0, so there every layer narrows
 * to nothing and the title says so. Writes river_corridor_cover.png, and river_corridor_cover_1600x1200,
 * _800x600 and _320x240 on each device, on the chart's page and a clear one. */
#include <math.h>

#include "pages.h"

enum { kCovers = 5, kKilometres = 140 };
static const char* const kCoverNames[kCovers] = {
    "Upland moor, heath and rough grazing", "Broadleaf and conifer woodland", "Arable and improved grassland",
    "Wetland, reedbed and open water", "Built-up land, roads and rail"};

/* The hectares of each cover in a kilometre's strip of 100 ha, from a smooth trend down the valley and the
 * patchwork of fields and woods. */
static void kilometre_cover(int km, double* hectares, unsigned* seed) {
  const double x = km / (kKilometres - 1.0);
  double weight[kCovers] = {exp(-pow(x / 0.18, 2.0)) * 8.0, 1.5 + 3.0 * exp(-pow((x - 0.3) / 0.15, 2.0)),
                            0.3 + 6.0 * exp(-pow((x - 0.6) / 0.22, 2.0)), 0.4 + 2.5 * pow(x, 6.0),
                            0.1 + 5.0 * pow(x, 8.0) + (km >= 48 && km <= 52 ? 1.5 : 0.0)};
  double total = 0.0;
  for (int c = 0; c < kCovers; ++c) {
    *seed = *seed * 1103515245u + 12345u;
    weight[c] *= 0.75 + 0.5 * ((*seed >> 8 & 0xFF) / 255.0);
    total += weight[c];
  }
  for (int c = 0; c < kCovers; ++c) hectares[c] = round(1000.0 * weight[c] / total) / 10.0;
}

int main(void) {
  if (!guide_start()) return 1;
  static double values[kCovers * kKilometres];
  unsigned seed = 1771u;
  for (int km = 0; km < kKilometres; ++km) {
    double hectares[kCovers];
    kilometre_cover(km, hectares, &seed);
    for (int c = 0; c < kCovers; ++c) values[c * kKilometres + km] = hectares[c];
  }
  GraphPtr graph =
      guide_chart("Land cover along the River Tarrant, share of the 1 km corridor (km 61-64 not mapped)",
                  kCovers, kKilometres, values, kCoverNames, NULL, KX_VARIANT_HORIZONTAL_AREA_PERCENT);
  if (!graph) return 1;
  int failed = 0;
  /* A group a kilometre, named by its distance from the source: the layout names as many as stand apart. */
  for (int16_t km = 0; km < kKilometres; ++km) {
    char name[16];
    snprintf(name, sizeof name, "%d", km);
    failed |= SetGraphGroupsLabel(graph, km, name) != 1;
  }
  for (int16_t c = 0; c < kCovers; ++c)
    for (int16_t km = 61; km <= 64; ++km) failed |= _SetGraphRowColData(graph, c, km, NULL) != 1;
  /* From the source down: moorland browns, woodland green, farmland yellow, wetland blue, built-up grey. */
  static const RGB16 kCoverColors[kCovers] = {{0xA6A6, 0x7B7B, 0x5C5C},
                                              {0x3A3A, 0x7D7D, 0x4444},
                                              {0xE8E8, 0xC9C9, 0x6A6A},
                                              {0x5B5B, 0x9B9B, 0xCBCB},
                                              {0x8A8A, 0x8A8A, 0x9090}};
  for (int16_t c = 0; c < kCovers; ++c) {
    const SeriesColorValue color = {c, kCoverColors[c].red, kCoverColors[c].green, kCoverColors[c].blue};
    failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_COLOR, &color) != 1;
  }
  sizes_axis_titles(graph, "Distance from the source (km)", "Share of the corridor");
  return failed | pages_finish(graph, "river_corridor_cover", 0);
}
