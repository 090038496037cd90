/* A stock chart of two shares over six days: a line from low to high with ticks at the open and the close in
 * the upper pane, and the volume traded as bars in a pane of its own below. */
#include "../gallery.h"
#include "../house_style.h"

/* Each day takes five columns: high, low, open, close and the volume. */
static const char* const kShares[] = {"Northwind", "Contoso"};
static const char* const kDays[] = {"Mon", "", "", "",    "",    "Tue", "", "", "", "",    "Wed",
                                    "",    "", "", "",    "Thu", "",    "", "", "", "Fri", "",
                                    "",    "", "", "Sat", "",    "",    "", "", ""};
static const double kPrices[][GALLERY_MAX_GROUPS] = {
    {48, 41, 43, 47, 12, 52, 45, 47, 50, 18, 55, 49, 50, 51, 15,
     53, 44, 51, 45, 22, 49, 42, 45, 48, 14, 57, 47, 48, 56, 25},
    {31, 26, 30, 27, 8,  29, 24, 27, 25, 10, 28, 22, 25, 27, 9,
     33, 26, 27, 32, 13, 35, 30, 32, 34, 11, 34, 29, 34, 30, 7},
};
static const GallerySheet kSheet = {"Share prices and volume", 2, 30, kShares, kDays, kPrices};

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  GraphPtr graph = gallery_graph(&kSheet, KX_VARIANT_HILO_OPEN_CLOSE_STOCK);
  if (!graph) return gallery_finish(NULL, 1);
  uint16_t withPane2 = 16, upwards = 0;
  SetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_DATA_FORMAT, &withPane2);
  SetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_Y2_DESCENDING, &upwards);
  StockPaneValue volume = {1, 3, "Volume"};
  SetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_STOCK_PANE2, &volume);
  AxisPanesValue panes = {{{35, 100}, {0, 28}, {0, 0}, {0, 0}}, 0, 0, 0};
  SetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_Y_AXIS_PANES, &panes);
  int16_t tickBars = 1;
  SetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_STOCK_STYLE, &tickBars);
  /* The ticks are drawn with each share's series line. */
  uint16_t lineWidth = 60, opaque = 255;
  for (int16_t s = 0; s < 2; ++s) {
    SetGraphAttr(graph, 1, KX_OBJ_SERIES_LINE, s, -3, KX_ATTR_LINE_COLOR, (void*)kHousePalette[s]);
    SetGraphAttr(graph, 1, KX_OBJ_SERIES_LINE, s, -3, KX_ATTR_LINE_WIDTH, &lineWidth);
    SetGraphAttr(graph, 1, KX_OBJ_SERIES_LINE, s, -3, KX_ATTR_LINE_OPACITY, &opaque);
  }
  uint16_t fill[3] = {0x9A9A, 0xAEAE, 0xC4C4}, edge[3] = {0x4040, 0x4040, 0x4040}, width = 20;
  SetGraphAttr(graph, 1, KX_OBJ_STOCK_PANE2, -3, -3, KX_ATTR_AREA_COLOR, fill);
  SetGraphAttr(graph, 1, KX_OBJ_STOCK_PANE2, -3, -3, KX_ATTR_LINE_COLOR, edge);
  SetGraphAttr(graph, 1, KX_OBJ_STOCK_PANE2, -3, -3, KX_ATTR_LINE_WIDTH, &width);
  /* A pane's outline starts dashed. Both shares' volumes stand in the one pane with its one look, the
   * second share's bar in front of the first's. */
  uint16_t solid = 0;
  SetGraphAttr(graph, 1, KX_OBJ_STOCK_PANE2, -3, -3, KX_ATTR_LINE_DASH, &solid);
  /* Shorter ticks, and prices on a scale of their own. */
  uint16_t gap = 70;
  SetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_GROUP_GAP, &gap);
  RangeValue prices = {1, {0, 0, 0}, 20, 60};
  SetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_Y1_RANGE, &prices);
  return gallery_finish(graph, gallery_write(graph, "stock", argc, argv));
}
