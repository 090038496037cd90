/* A container port's year by trade lane, in thousand TEU a month, as stacked bars on a split plot: the
 * imports stand on Y1 above the split and the exports hang from it on Y2 below, on one scale. A legend beside
 * the plot lists the series in one column from the last to the first, as every upright stacked chart's does;
 * below the plot it lists them in rows from the first, the imports first and then the exports, each band's
 * lanes from the split outward. Writes container_lanes.png with the legend below, container_lanes_beside.png
 * with it beside the plot, both at 640 x 480, and container_lanes_1600x1200, _800x600 and _320x240 on each
 * device, the legend below. */
#include <math.h>

#include "sizes.h"

enum { kLanes = 3, kMonths = 12 };

static const int kPages[3][2] = {{1600, 1200}, {800, 600}, {320, 240}};

int main(void) {
  if (!guide_start()) return 1;
  static const char* const kNames[2 * kLanes] = {"Imports: Far East",      "Imports: Mediterranean",
                                                 "Imports: Baltic feeder", "Exports: Far East",
                                                 "Exports: Mediterranean", "Exports: Baltic feeder"};
  static const char* const kMonthNames[kMonths] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  /* Series 0 to 2 stand on Y1, the first half, and 3 to 5 on Y2. */
  static const double kBase[2 * kLanes] = {118.0, 46.0, 12.0, 84.0, 39.0, 9.0};
  static double teu[2 * kLanes * kMonths];
  for (int s = 0; s < 2 * kLanes; ++s)
    for (int m = 0; m < kMonths; ++m) {
      double v = kBase[s] * (1.0 + 0.12 * sin((m - 2) * 3.14159265 / 6.0));
      if (s % kLanes == 2 && (m <= 1 || m == 11)) v *= 0.3; /* ice on the Baltic */
      teu[s * kMonths + m] = floor(v * 10.0 + 0.5) / 10.0;
    }
  GraphPtr graph = guide_chart("Container throughput by trade lane, 2026, thousand TEU a month", 2 * kLanes,
                               kMonths, teu, kNames, kMonthNames, KX_VARIANT_VERTICAL_BAR_BIPOLAR_STACKED);
  if (!graph) return 1;
  /* Half the height each, one range for both; a new graph's Y2 runs downward, so the exports hang from the
   * split. */
  const int16_t halves = 50;
  const RangeValue thousands = {1, {0, 0, 0}, 0.0, 200.0};
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y_SPLIT_POSITION, &halves) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &thousands) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_RANGE, &thousands) != 1;
  const RGB16 dark = {0x4040, 0x4040, 0x4040};
  guide_set(graph, KX_OBJ_Y2_AXIS_LINE, KX_ALL, KX_ATTR_LINE_COLOR, &dark);

  /* Beside the plot, in one column: the exports' Baltic feeder first, the imports' Far East last. */
  SetGraphDocSize(graph, 16933, 12700); /* 640 x 480 pixels at 96 an inch, in 1/100 mm */
  failed |= ZR_PlaceDefaultElements(graph, 0x807F7F, 0, 640, 480) != E00_OK;
  failed |= ExportPNG_24_AA(graph, "container_lanes_beside.png", 640, 480, 0, NULL, 1) != E00_OK;

  for (int i = 0; i < 3; ++i) {
    const int width = kPages[i][0], height = kPages[i][1];
    SetGraphDocSize(graph, (width * 2540 + 48) / 96, (height * 2540 + 48) / 96);
    failed |= ZR_PlaceDefaultElements(graph, 0x807F7F, 2, (uint16_t)width, (uint16_t)height) != E00_OK;
    failed |= sizes_export(graph, "container_lanes", width, height);
  }
  SetGraphDocSize(graph, 16933, 12700);
  /* The legend below the plot, in rows: the imports first, then the exports, each from the split outward. */
  const uint16_t below = 2;
  KxResult result = ZR_PlaceDefaultElements(graph, 0x807F7F, below, 640, 480);
  if (result == E00_OK) result = ExportPNG_24_AA(graph, "container_lanes.png", 640, 480, 0, NULL, 1);
  return guide_end(graph, failed | (result != E00_OK));
}
