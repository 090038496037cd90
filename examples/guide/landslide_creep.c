/* Two years of a slow landslide above a railway cutting: the displacement that an in-place inclinometer reads
 * at 12 m depth each day, on the left scale, against the day's rain at the site's gauge, on the right, as a
 * scatter chart on two value axes over day numbers with an axis of dates, 730 days of 2025 and 2026. The
 * slope creeps in the wet winters and stands in the dry summers; the inclinometer's logger lost its battery
 * for 16 days in February 2026, where its line breaks; the storm of 87.4 mm on 3 November 2025 runs past the
 * rain scale's 60 mm and is pinned to the plot's top. At the sizes of a report, a poster and a screen. Writes
 * landslide_creep.png, and landslide_creep_1600x1200, _800x600 and _320x240 on each device, on a white page
 * and on a clear one. */
#include <math.h>

#include "pages.h"

enum { kDays = 730, kSeries = 2 };
static const char* const kSeriesNames[kSeries] = {
    "Displacement at 12\xC2\xA0"
    "m, inclinometer BH-3 (mm)",
    "Daily rainfall, Hollin Bank rain gauge (mm)"};

/* Two columns a point, (day number, value), a row a series: the displacement first, on Y1, then the rain,
 * on Y2. */
static double points[kSeries * 2 * kDays];

static void make_readings(double first) {
  unsigned seed = 20250101u;
  double moved = 0.0;
  for (int d = 0; d < kDays; ++d) {
    seed = seed * 1103515245u + 12345u;
    const double u = (double)(seed >> 16 & 0x7FFF) / 0x7FFF;
    seed = seed * 1103515245u + 12345u;
    const double v = (double)(seed >> 16 & 0x7FFF) / 0x7FFF;
    /* Wet from October to March: more rain days and heavier falls. */
    const double season = 0.5 + 0.5 * cos(2.0 * 3.14159265358979 * (d + 20) / 365.25);
    const double rain = u < 0.35 + 0.35 * season ? -log(1.0 - v * 0.999) * (2.5 + 6.0 * season) : 0.0;
    /* The slope moves with the rain of the weeks before, and not at all below a threshold. */
    moved += rain > 4.0 ? 0.006 * (rain - 4.0) * (0.4 + season) : 0.0;
    double* reading = points + 2 * d;
    reading[0] = first + d;
    reading[1] = moved;
    double* fall = points + 2 * (kDays + d);
    fall[0] = first + d;
    fall[1] = floor(rain * 5.0 + 0.5) / 5.0; /* the gauge tips every 0.2 mm */
  }
  points[2 * (kDays + 306) + 1] = 87.4; /* 3 November 2025 */
}

int main(void) {
  if (!guide_start()) return 1;
  const double first = guide_day_number(2025, 1, 1);
  make_readings(first);
  GraphPtr graph = guide_chart("Hollin Bank cutting: slope creep and rainfall, 2025 to 2026", kSeries,
                               2 * kDays, points, kSeriesNames, NULL, KX_VARIANT_DUAL_AXIS_XY_SCATTER);
  if (!graph) return 1;
  /* The logger was flat from 9 to 24 February 2026: its readings are empty, the day kept. */
  int failed = 0;
  for (int d = 404; d < 420; ++d) failed |= _SetGraphRowColData(graph, 0, (int16_t)(2 * d + 1), NULL) != 1;

  guide_second_axis(graph);
  failed |= guide_date_x_axis(graph, "MMM yyyy");
  guide_series_lines(graph, kSeries);
  /* The displacement as a line that breaks at the logger's gap: markers alone over the broken line behind
   * them (the series' own line, display modes 2 and 3, would bridge the gap), its markers of shape 0, which
   * draws none. The rain as markers alone. */
  const uint16_t on = 1, noShape = 0;
  const SeriesWordValue markersAlone = {-11, 1};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_DISPLAY_MODE, &markersAlone) != 1;
  failed |= SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, 0, KX_ALL,
                         KX_ATTR_SERIES_LINE_BEHIND_BROKEN, (void*)&on) != 1;
  failed |= guide_set(graph, KX_OBJ_DATA_MARKER, 0, KX_ATTR_SERIES_SHAPE, &noShape) != 1;
  const int16_t dots = 160;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &dots) != 1;

  /* The X axis finds its own ends, so that its ticks fall on the first of a month; a range given to it would
   * be divided into equal steps of days. The storm's marker is pinned to the rain scale's top. */
  const RangeValue rainScale = {1, {0, 0, 0}, 0.0, 60.0};
  const uint16_t pinned = 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_RANGE, &rainScale) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_OFF_SCALE_MODE, &pinned) != 1;

  const uint16_t shown = 1;
  SetGraphY1AxisTitle(graph, "Displacement (mm)");
  SetGraphY2AxisTitle(graph, "Rain (mm a day)");
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_TITLE_SHOWN, &shown) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_TITLE_SHOWN, &shown) != 1;
  return failed | pages_finish(graph, "landslide_creep", 0);
}
