/* A year of daily candles of a small biotech share that lost nearly all its value: 252 trading days of 2026,
 * from 38.50 in January through a short squeeze to 131.20, past the scale's top, down to under a cent after
 * its phase III trial failed in June, over a logarithmic price axis of 0.001 to 100. Trading was
 * halted for three days after the trial's news, whose highs and lows are empty cells. Each body is sized to
 * six tenths of its day's slot after each layout. At the sizes of a report, a poster and a screen. Writes
 * biotech_share.png, and biotech_share_1600x1200, _800x600 and _320x240 on each device, on a white page and
 * on a clear one. */
#include <math.h>

#include "pages.h"

enum { kMostDays = 262 };
static const char* const kShare[] = {"Corvanta Therapeutics (NASDAQ: CRVT)"};
static double prices[4 * kMostDays];
static const char* labels[4 * kMostDays];
static int days;

/* The exchange's holidays of 2026 that fall on a weekday, as day numbers. */
static int is_holiday(double dayNumber) {
  static const int kHolidays[][2] = {{1, 1}, {1, 19}, {2, 16},  {4, 3},  {5, 25},
                                     {7, 3}, {9, 7},  {11, 26}, {12, 25}};
  for (int i = 0; i < GUIDE_COUNT(kHolidays); ++i)
    if (dayNumber == guide_day_number(2026, kHolidays[i][0], kHolidays[i][1])) return 1;
  return 0;
}

/* Four columns a day (high, low, open, close); each month's first trading day carries the month's name. */
static void make_prices(void) {
  static const int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  double close = 38.50;
  unsigned seed = 20260102u;
  for (int month = 0, date = 1, named = -1; month < 12 && days < kMostDays; ++date) {
    if (date > kLengths[month]) {
      date = 0, ++month;
      continue;
    }
    const double dayNumber = guide_day_number(2026, month + 1, date);
    if (guide_weekday(dayNumber) % 6 == 0 || is_holiday(dayNumber)) continue;
    seed = seed * 1103515245u + 12345u;
    const double noise = (double)(seed >> 16 & 0x7FFF) / 0x7FFF - 0.5;
    /* A slow bleed, a squeeze in the second week of January and a gap of 92 % on the trial's news. */
    double move = -0.012 + 0.09 * noise;
    if (days >= 5 && days <= 7) move = 0.38;
    if (days >= 8 && days <= 12) move = -0.21;
    if (days == 118) move = log(0.08);
    if (days > 121) move = -0.045 + 0.12 * noise;
    const double open = close, shut = open * exp(move);
    const double spread = 1.03 + 0.05 * (double)(seed >> 8 & 0xFF) / 255.0; /* a ratio */
    double* item = prices + 4 * days;
    item[0] = (open > shut ? open : shut) * spread; /* high */
    item[1] = (open < shut ? open : shut) / spread; /* low */
    item[2] = open;
    item[3] = close = shut;
    labels[4 * days] = month != named ? kGuideMonths[month] : "";
    for (int k = 1; k < 4; ++k) labels[4 * days + k] = "";
    named = month;
    ++days;
  }
  prices[4 * 7] = 131.20; /* the squeeze's intraday high */
}

/* A body six tenths of its day's slot and an outline a pixel wide on a page of this height: the body is a
 * width along the frame, and the frame follows the layout, so both are set after each layout. Answers 0, or 1
 * when a setting was not taken. */
static int fit_candles(GraphPtr graph, int height) {
  Box frame;
  if (GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_PLOT_FRAME_BOX,
                   &frame) != 1)
    return 1;
  const int16_t bodyWidth = (int16_t)(6 * (frame.right - frame.left) / (10 * days));
  const uint16_t onePixel = (uint16_t)((2 * KX_VIRTUAL_MAX + height / 2) / height);
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_STOCK_BAR_WIDTH, &bodyWidth) != 1;
  failed |= guide_set(graph, KX_OBJ_STOCK_ITEM, 0, KX_ATTR_LINE_WIDTH, &onePixel) != 1;
  return failed;
}

int main(void) {
  if (!guide_start()) return 1;
  make_prices();
  GraphPtr graph = guide_table("Corvanta Therapeutics, daily candles 2026 (USD, logarithmic)", 1,
                               (int16_t)(4 * days), prices, kShare, labels);
  if (!graph) return 1;
  guide_special_preset(graph, KX_ENTRY_CANDLESTICK, 3);
  guide_look(graph, 1);
  /* Trading halted after the trial's news: no high and no low, so the days are left out and keep their
   * slots. */
  int failed = 0;
  for (int day = 119; day <= 121; ++day) {
    failed |= _SetGraphRowColData(graph, 0, (int16_t)(4 * day), NULL) != 1;
    failed |= _SetGraphRowColData(graph, 0, (int16_t)(4 * day + 1), NULL) != 1;
  }
  /* Five decades, set after the change of type; the squeeze's high of 131.20 is pinned to the top. */
  const uint16_t logarithmic = 1, pinned = 1, opaque = 255;
  const RangeValue decades = {1, {0, 0, 0}, 0.001, 100.0};
  const RGB16 ink = {0x2020, 0x2020, 0x2020};
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LOGARITHMIC, &logarithmic) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &decades) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_OFF_SCALE_MODE, &pinned) != 1;
  failed |= guide_set(graph, KX_OBJ_STOCK_ITEM, 0, KX_ATTR_LINE_COLOR, &ink) != 1;
  failed |= guide_set(graph, KX_OBJ_STOCK_ITEM, 0, KX_ATTR_LINE_OPACITY, &opaque) != 1;
  guide_log_minor_lines(graph);
  const uint16_t noLegend = 0;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_LEGEND_FLAGS, &noLegend) != 1;
  sizes_axis_titles(graph, "Trading day", "Price (USD)");

  /* The pages from the largest down, each laid out for itself and its candles fitted to it; the guide's own
   * page of 640 x 480 between the second and the third. */
  for (int i = 0; i < 3; ++i) {
    const int width = kPagesSizes[i][0], height = kPagesSizes[i][1];
    if (sizes_lay_out_with(graph, width, height, 0x807F7F) || fit_candles(graph, height) ||
        sizes_export(graph, "biotech_share", width, height) ||
        pages_export_clear_all(graph, "biotech_share", width, height))
      failed = 1;
    if (i == 1) {
      SetGraphDocSize(graph, 16933, 12700); /* 640 x 480 pixels at 96 an inch, in 1/100 mm */
      KxResult result = ZR_PlaceDefaultElements(graph, 0x807F7F, 0, 640, 480);
      if (result == E00_OK && fit_candles(graph, 480)) result = E00_INVALID_PARAMETER;
      if (result == E00_OK) result = ExportPNG_24_AA(graph, "biotech_share.png", 640, 480, 0, NULL, 1);
      failed |= result != E00_OK;
    }
  }
  return guide_end(graph, failed);
}
