/* Airborne particles in a pharmaceutical filling room against the cleanliness class limits: particles per
 * cubic metre at or above each size, as a scatter chart whose two axes are both logarithmic, sizes from 0.1
 * to 5 micrometres and counts from 29 to ten million, at the sizes of a report. Writes cleanroom.png, and
 * cleanroom_800x600 and cleanroom_320x240 on each device. */
#include "sizes.h"

enum { kSeries = 3, kSizes = 6 };
static const char* const kNames[kSeries] = {"Class 7 limit", "Class 5 limit", "Filling room, 3 Dec 2026"};
static const double kMicrometres[kSizes] = {0.1, 0.2, 0.3, 0.5, 1.0, 5.0};
static const double kCounts[kSeries][kSizes] = {
    {10000000, 2370000, 1020000, 352000, 83200, 2930},
    {100000, 23700, 10200, 3520, 832, 29},
    {2140000, 531000, 219000, 78600, 15900, 412},
};
/* The limits in red and amber, the room's counts in blue. */
static const RGB16 kColors[kSeries] = {
    {0xC4C4, 0x5050, 0x4A4A}, {0xE3E3, 0x9B9B, 0x3232}, {0x3B3B, 0x6E6E, 0xA5A5}};

int main(void) {
  if (!guide_start()) return 1;
  /* A scatter's series is a run of (x, y) pairs: the size, then the count. */
  double points[kSeries * 2 * kSizes];
  for (int s = 0; s < kSeries; ++s)
    for (int i = 0; i < kSizes; ++i) {
      points[(s * kSizes + i) * 2] = kMicrometres[i];
      points[(s * kSizes + i) * 2 + 1] = kCounts[s][i];
    }
  GraphPtr graph = guide_chart("Airborne particles per cubic metre", kSeries, 2 * kSizes, points, kNames,
                               NULL, KX_VARIANT_XY_SCATTER);
  if (!graph) return 1;
  /* Both axes logarithmic, set after the change of type; the counts written with thousands separators. */
  int failed = 0;
  const uint16_t logarithmic = 1, grouped = 5;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_LOGARITHMIC, &logarithmic) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LOGARITHMIC, &logarithmic) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE, &grouped) != 1;
  guide_log_minor_lines(graph);
  guide_x_grid(graph);
  /* The limits as lines alone (display mode 2), the room's counts as a line with markers (3). */
  guide_series_lines(graph, kSeries);
  for (int16_t s = 0; s < kSeries; ++s) {
    const SeriesColorValue color = {s, kColors[s].red, kColors[s].green, kColors[s].blue};
    guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_COLOR, &color);
    guide_set(graph, KX_OBJ_SERIES_LINE, s, KX_ATTR_LINE_COLOR, &kColors[s]);
    const SeriesWordValue mode = {s, (uint16_t)(s == 2 ? 3 : 2)};
    failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_DISPLAY_MODE, &mode) != 1;
  }
  const int16_t markerSize = 500;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &markerSize);
  sizes_axis_titles(graph, "Particle size (micrometres, at or above)", "Particles per m3");
  failed |= guide_write(graph, "cleanroom.png", 0);
  return failed | sizes_finish(graph, "cleanroom", 0);
}
