/* Stock charts: high-low lines with open and close ticks, the same with the volume in a pane of its own, and
 * candlesticks. Writes stock.png, stock_volume.png and candlestick.png. */
#include "guide.h"

/* Each day is four columns: high, low, open, close. The first column of a day carries its label. */
static const char* const kShare[] = {"Northwind"};
static const char* const kDays[] = {"1 Jun", "", "", "", "2 Jun", "", "", "", "3 Jun", "", "", "",
                                    "4 Jun", "", "", "", "5 Jun", "", "", "", "8 Jun", "", "", ""};
static const double kPrices[24] = {48, 41, 43, 47, 52, 45, 47, 50, 55, 49, 54, 50,
                                   53, 44, 50, 45, 49, 42, 45, 48, 57, 47, 48, 56};

/* With a volume pane, five columns a day: high, low, open, close and the volume. */
static const char* const kTradeDays[] = {"1 Jun", "", "", "", "", "2 Jun", "", "", "", "",
                                         "3 Jun", "", "", "", "", "4 Jun", "", "", "", "",
                                         "5 Jun", "", "", "", "", "8 Jun", "", "", "", ""};
static const double kTrades[30] = {48, 41, 43, 47, 1.2, 52, 45, 47, 50, 1.8, 55, 49, 54, 50, 1.5,
                                   53, 44, 50, 45, 2.2, 49, 42, 45, 48, 1.4, 57, 47, 48, 56, 2.5};

int main(void) {
  if (!guide_start()) return 1;
  const RangeValue prices = {1, {0, 0, 0}, 40.0, 60.0};
  const RGB16 ink = {0x2020, 0x2020, 0x2020};
  const uint16_t width = 50, opaque = 255;

  /* The high-low variants read 2, 3 or 4 columns a day: high and low; with the open; with open and close. */
  GraphPtr stock = guide_chart("Northwind, high, low, open and close", 1, 24, kPrices, kShare, kDays,
                               KX_VARIANT_HILO_OPEN_CLOSE_STOCK);
  if (!stock) return 1;
  guide_series_lines(stock, 1);                /* the line and its ticks are the share's series line */
  const int16_t tickBars = 1, shortTicks = 70; /* the ticks reach across the group's slot less its gap */
  guide_set(stock, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_STOCK_STYLE, &tickBars);
  guide_set(stock, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_GROUP_GAP, &shortTicks);
  guide_set(stock, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &prices);
  int failed = guide_write(stock, "stock.png", 0);
  FreeGraphPtr(stock);

  /* A volume pane takes a fifth column a day. */
  GraphPtr traded = guide_chart("Northwind, with the volume traded (million)", 1, 30, kTrades, kShare,
                                kTradeDays, KX_VARIANT_HILO_OPEN_CLOSE_STOCK);
  if (!traded) return 1;
  guide_series_lines(traded, 1);
  guide_set(traded, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_STOCK_STYLE, &tickBars);
  guide_set(traded, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &prices);
  const uint16_t withVolume = 16, upward = 0, solid = 0;
  const StockPaneValue volume = {1, 3, "Volume"}; /* shown, as bars */
  const AxisPanesValue panes = {{{35, 100}, {0, 28}, {0, 0}, {0, 0}}, 0, 0, 0};
  const RGB16 bars = {0x9A9A, 0xAEAE, 0xC4C4};
  guide_set(traded, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_FORMAT, &withVolume);
  guide_set(traded, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_STOCK_PANE2, &volume);
  guide_set(traded, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y_AXIS_PANES, &panes);
  guide_set(traded, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y2_DESCENDING, &upward);
  guide_set(traded, KX_OBJ_STOCK_PANE2, KX_ALL, KX_ATTR_AREA_COLOR, &bars);
  guide_set(traded, KX_OBJ_STOCK_PANE2, KX_ALL, KX_ATTR_LINE_DASH, &solid);
  failed |= guide_write(traded, "stock_volume.png", 0);
  FreeGraphPtr(traded);

  /* Candlesticks have no variant: the candlestick preset, then the data format of open and close (3). */
  GraphPtr candles = guide_table("Northwind, candlesticks", 1, 24, kPrices, kShare, kDays);
  if (!candles) return 1;
  guide_special_preset(candles, KX_ENTRY_CANDLESTICK, 3);
  const int16_t bodyWidth = 900;
  guide_look(candles, 1);
  guide_set(candles, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_STOCK_BAR_WIDTH, &bodyWidth);
  /* A candle's outline and wick are the series' border, which starts transparent and is then drawn in the
   * body's colour. */
  guide_set(candles, KX_OBJ_STOCK_ITEM, 0, KX_ATTR_LINE_COLOR, &ink);
  guide_set(candles, KX_OBJ_STOCK_ITEM, 0, KX_ATTR_LINE_WIDTH, &width);
  guide_set(candles, KX_OBJ_STOCK_ITEM, 0, KX_ATTR_LINE_OPACITY, &opaque);
  guide_set(candles, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &prices);
  return failed | guide_finish(candles, "candlestick.png", 0);
}
