/* Sales of homes in one district over eighteen months: each sale a bubble at its date of completion and its
 * price, sized by its floor area, as a bubble chart over a date axis, with a balloon at the dearest sale that
 * follows its bubble from page to page, at the sizes of a report. Writes flat_sales.png, and
 * flat_sales_800x600 and flat_sales_320x240 on each device. */
#include "sizes.h"

enum { kSeries = 2, kSales = 8 };
static const char* const kKinds[kSeries] = {"Apartments", "Houses"};
/* year, month, day, price in EUR, floor area in m2 */
static const double kSalesOf[kSeries][kSales][5] = {
    {{2025, 1, 14, 218500, 46},
     {2025, 3, 3, 309000, 61},
     {2025, 5, 22, 187000, 38},
     {2025, 8, 8, 412500, 78},
     {2025, 10, 30, 356000, 66},
     {2026, 1, 19, 268000, 52},
     {2026, 4, 2, 498000, 91},
     {2026, 6, 11, 331500, 58}},
    {{2025, 2, 17, 742000, 148},
     {2025, 4, 28, 615000, 126},
     {2025, 7, 9, 1185000, 212},
     {2025, 9, 24, 868000, 164},
     {2025, 12, 5, 1450000, 238},
     {2026, 2, 26, 705000, 131},
     {2026, 5, 6, 959000, 176},
     {2026, 6, 24, 812000, 150}},
};

/* The balloon's rectangle for the page the graph is laid out for: the dearest sale's bubble is a data marker,
 * series 1, item 4, found after a dry run at the page's size. The balloon's body takes the upper left of its
 * rectangle and its tail the lower right corner, so the tail aims at the bubble's upper left and the body
 * stands above and left of it, in the room that the price scale leaves over the bubbles. The rectangle is 230
 * by 84 pixels on every page, in virtual units of that page, kept within the plot's frame, off its left
 * twentieth (clear of the price scale's labels) and its top twelfth. The body is the upper left 65 percent of
 * the rectangle each way: a rectangle kept off the plot's whole left quarter was 78 pixels wide at 480 x 360,
 * and its body too narrow for "238 m2, Dec 2025" at six points. Answers 0, or 1 when the bubble was not
 * found. */
static int note_box(GraphPtr graph, int width, int height, Rect* box) {
  Rect bubble;
  Box frame;
  if (sizes_marker_box(graph, width, height, 1, 4, &bubble, &frame)) return 1;
  const Point aim = {bubble.left + (bubble.right - bubble.left) / 6,
                     bubble.top - (bubble.top - bubble.bottom) / 6};
  const int32_t across = 230 * 2 * KX_VIRTUAL_MAX / width, up = 84 * 2 * KX_VIRTUAL_MAX / height;
  const int32_t leftmost = frame.left + (frame.right - frame.left) / 20; /* clear of the price scale */
  const int32_t highest = frame.top - (frame.top - frame.bottom) / 12;   /* clear of the title */
  const Rect noteBox = {aim.x - across < leftmost ? leftmost : aim.x - across,
                        aim.y + up > highest ? highest : aim.y + up, aim.x, aim.y};
  *box = noteBox;
  return 0;
}

int main(void) {
  if (!guide_start()) return 1;
  /* A bubble chart's item is three columns: the date as a day number, the price, the floor area. */
  double items[kSeries * 3 * kSales];
  for (int s = 0; s < kSeries; ++s)
    for (int i = 0; i < kSales; ++i) {
      const double* sale = kSalesOf[s][i];
      double* item = items + 3 * (s * kSales + i);
      item[0] = guide_day_number((int)sale[0], (int)sale[1], (int)sale[2]);
      item[1] = sale[3];
      item[2] = sale[4];
    }
  GraphPtr graph = guide_chart("Home sales in Nordhafen, 2025 to mid-2026", kSeries, 3 * kSales, items,
                               kKinds, NULL, KX_VARIANT_BUBBLE);
  if (!graph) return 1;
  int failed = 0;
  const uint16_t circle = 4;
  const int16_t largest = 1400;
  for (int16_t s = 0; s < kSeries; ++s)
    guide_set(graph, KX_OBJ_DATA_MARKER, s, KX_ATTR_SERIES_SHAPE, &circle);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &largest);
  /* The X axis reads day numbers as dates: code 52 writes "Jul 25". Prices with thousands separators. */
  const uint16_t monthAndYear = 52, grouped = 5;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_LABEL_FORMAT_CODE, &monthAndYear) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE, &grouped) != 1;
  guide_x_grid(graph);
  /* Each bubble labelled with its floor area: bit 16 is a bubble's size. */
  const uint16_t sizeLabels = 16, areaFormat = 5;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &sizeLabels) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FORMAT_CODE, &areaFormat) != 1;
  /* The price scale runs to 2.5 million, which leaves room over the bubbles for the balloon. */
  const RangeValue prices = {1, {0, 0, 0}, 0.0, 2500000.0};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &prices) != 1;
  sizes_axis_titles(graph, "Completion date", "Price (EUR); bubble: floor area (m2)");

  /* The balloon is made at the 640 x 480 page's bubble. Each page moves the bubble: the balloon follows it
   * there, and the 320 x 240 page leaves it out, as its plot has no room beside the bubble for three lines
   * of ten points. */
  return failed |
         sizes_finish_following(graph, "flat_sales", "Record:\nEUR 1.45m\n238 m2, Dec 2025", note_box);
}
