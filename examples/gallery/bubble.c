/* Bubble: price, rating and sales of the models of three makers: each model a bubble at (price, rating)
 * sized by its sales, over quadrant lines that split the plot in four. */
#include "../gallery.h"
#include "../house_style.h"

static const char* const kMakers[] = {"Alder", "Birch", "Cedar"};
static const char* const kItems[] = {"", "", "", "", "", "", "", "", "", "", "", ""};
static const double kModels[][GALLERY_MAX_GROUPS] = {
    {220, 3.1, 40, 340, 3.8, 25, 480, 4.4, 12, 610, 4.6, 6},
    {180, 2.6, 55, 290, 3.4, 38, 420, 4.0, 20, 560, 4.1, 9},
    {250, 3.6, 30, 390, 4.2, 22, 520, 4.7, 15, 700, 4.9, 4},
};

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  const GallerySheet sheet = {"Price ($), rating and units sold (k)", 3, 12, kMakers, kItems, kModels};
  GraphPtr graph = gallery_graph(&sheet, KX_VARIANT_BUBBLE);
  if (!graph) return gallery_finish(NULL, 1);
  house_style_lines(graph, sheet.seriesCount);
  /* On a bubble chart the marker size is the largest half-size, the smallest a fifth of it. */
  int16_t largest = 1800;
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_MARKER_SIZE, &largest);
  for (int16_t s = 0; s < sheet.seriesCount; ++s) {
    uint16_t ellipse = 4;
    SetGraphAttr(graph, 1, KX_OBJ_DATA_MARKER, s, -3, KX_ATTR_SERIES_SHAPE, &ellipse);
  }
  uint16_t grey[3] = {30000, 30000, 30000}, width = 20;
  SetGraphAttr(graph, 1, KX_OBJ_QUADRANT_LINE, -3, -3, KX_ATTR_LINE_COLOR, grey);
  SetGraphAttr(graph, 1, KX_OBJ_QUADRANT_LINE, -3, -3, KX_ATTR_LINE_WIDTH, &width);
  int16_t two = 2;
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_QUADRANT_ROWS, &two);
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_QUADRANT_COLUMNS, &two);
  int16_t half = 50;
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_QUADRANT_ROW_SPLIT, &half);
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_QUADRANT_COLUMN_SPLIT, &half);
  RangeValue prices = {1, {0, 0, 0}, 100.0, 800.0};
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_X_RANGE, &prices);
  RangeValue ratings = {1, {0, 0, 0}, 2.0, 5.0};
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_Y1_RANGE, &ratings);
  return gallery_finish(graph, gallery_write(graph, "bubble", argc, argv));
}
