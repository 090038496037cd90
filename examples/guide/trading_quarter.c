/* Candlesticks over a quarter: 63 trading days of a share, each body sized to its day's slot and each outline
 * and wick a pixel wide, on pages of 800 x 600 and 320 x 240 on the three devices. Writes trading_quarter.png
 * and trading_quarter_WxH.png, .cairo.png and .svg. */
#include "sizes.h"

enum { kDays = 63 };
static const char* const kShare[] = {"Harbour Lines plc"};

/* A body as wide as six tenths of its day's slot, and an outline a pixel wide on a picture of this height.
 * Bodies are widths along the frame, in the units of the plot frame's box; line widths are shares of the
 * picture's height, 32,766 units to its full height. Both follow the layout, so they are set after it. */
static void fit_candles(GraphPtr graph, int height) {
  Box frame;
  GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_PLOT_FRAME_BOX, &frame);
  const int16_t bodyWidth = (int16_t)(6 * (frame.right - frame.left) / (10 * kDays));
  const uint16_t onePixel = (uint16_t)((2 * KX_VIRTUAL_MAX + height / 2) / height);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_STOCK_BAR_WIDTH, &bodyWidth);
  guide_set(graph, KX_OBJ_STOCK_ITEM, 0, KX_ATTR_LINE_WIDTH, &onePixel);
}

int main(void) {
  if (!guide_start()) return 1;
  /* Four columns a day (high, low, open, close); the first trading day of each month carries its name. */
  static double prices[4 * kDays];
  static const char* labels[4 * kDays];
  static const int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  double close = 182.40;
  unsigned seed = 20250102u;
  for (int day = 0, month = 0, date = 1, named = -1; day < kDays; ++date) {
    if (date > kLengths[month]) date = 1, ++month;
    if (guide_weekday(guide_day_number(2025, month + 1, date)) % 6 == 0) continue; /* Sunday or Saturday */
    seed = seed * 1103515245u + 12345u;
    const double move = ((double)(seed >> 16 & 0x7FFF) / 0x7FFF - 0.49) * 4.2;
    const double open = close, shut = open + move, spread = 0.35 + (double)(seed >> 8 & 0xFF) / 200.0;
    double* item = prices + 4 * day;
    item[0] = (open > shut ? open : shut) + spread; /* high */
    item[1] = (open < shut ? open : shut) - spread; /* low */
    item[2] = open;
    item[3] = close = shut;
    labels[4 * day] = month != named ? kGuideMonths[month] : "";
    for (int k = 1; k < 4; ++k) labels[4 * day + k] = "";
    named = month;
    ++day;
  }
  GraphPtr graph = guide_table("Harbour Lines plc, daily candles, first quarter 2025", 1, 4 * kDays, prices,
                               kShare, labels);
  if (!graph) return 1;
  guide_special_preset(graph, KX_ENTRY_CANDLESTICK, 3);
  guide_look(graph, 1);
  const RangeValue range = {1, {0, 0, 0}, 175.0, 205.0};
  const RGB16 ink = {0x2020, 0x2020, 0x2020};
  const uint16_t opaque = 255;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &range);
  guide_set(graph, KX_OBJ_STOCK_ITEM, 0, KX_ATTR_LINE_COLOR, &ink);
  guide_set(graph, KX_OBJ_STOCK_ITEM, 0, KX_ATTR_LINE_OPACITY, &opaque);

  ZR_PlaceDefaultElements(graph, 0x807F7F, 0, 640, 480);
  fit_candles(graph, 480);
  int failed = guide_write(graph, "trading_quarter.png", 0);
  static const int kPages[2][2] = {{800, 600}, {320, 240}};
  for (int i = 0; i < 2; ++i) {
    const int width = kPages[i][0], height = kPages[i][1];
    failed |= sizes_lay_out(graph, width, height, 0, 0);
    fit_candles(graph, height);
    failed |= sizes_export(graph, "trading_quarter", width, height);
  }
  FreeGraphPtr(graph);
  FiniQRVLIB();
  return failed;
}
