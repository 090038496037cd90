/* Candlesticks of one share over eight days: a body between the open and the close, hollow on the days it
 * rose and filled on the days it fell, with wicks to the high and the low. */
#include "../gallery.h"

/* Each day takes four columns: high, low, open and close. */
static const char* const kShare[] = {"Northwind"};
static const char* const kDays[] = {"1 Jun", "", "", "", "2 Jun",  "", "", "", "3 Jun", "", "", "",
                                    "4 Jun", "", "", "", "5 Jun",  "", "", "", "8 Jun", "", "", "",
                                    "9 Jun", "", "", "", "10 Jun", "", "", ""};
static const double kPrices[][GALLERY_MAX_GROUPS] = {
    {48, 41, 43, 47, 52, 45, 47, 50, 55, 49, 54, 50, 53, 44, 50, 45,
     49, 42, 45, 48, 57, 47, 48, 56, 58, 51, 56, 53, 56, 50, 53, 53},
};
static const GallerySheet kSheet = {
    "Northwind, first eight trading days of June", 1, 32, kShare, kDays, kPrices};

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  GraphPtr graph = gallery_graph(&kSheet, KX_VARIANT_HILO_OPEN_CLOSE_STOCK);
  if (!graph) return gallery_finish(NULL, 1);
  uint16_t withClose = 3;
  int16_t bodyWidth = 900;
  if (SetGraphPresetType(graph, 5, 21) != 1) return gallery_finish(graph, 1);
  SetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_DATA_FORMAT, &withClose);
  SetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_STOCK_BAR_WIDTH, &bodyWidth);
  /* The candles' outlines and wicks are the series' border, which a new graph leaves transparent and the
   * chart then draws in the body's colour. */
  uint16_t edge[3] = {0x2020, 0x2020, 0x2020}, width = 40, opaque = 255;
  SetGraphAttr(graph, 1, KX_OBJ_STOCK_ITEM, 0, -3, KX_ATTR_LINE_COLOR, edge);
  SetGraphAttr(graph, 1, KX_OBJ_STOCK_ITEM, 0, -3, KX_ATTR_LINE_WIDTH, &width);
  SetGraphAttr(graph, 1, KX_OBJ_STOCK_ITEM, 0, -3, KX_ATTR_LINE_OPACITY, &opaque);
  RangeValue prices = {1, {0, 0, 0}, 40, 60};
  SetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_Y1_RANGE, &prices);
  return gallery_finish(graph, gallery_write(graph, "candlestick", argc, argv));
}
