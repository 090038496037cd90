/* Styling through attributes: the whole graph, one object, one series, one item. Writes styling.png. */
#include "guide.h"

/* Every attribute is read and written through one road: (layer, object, series, group, code, value). */
static int16_t set(GraphPtr graph, uint16_t object, int16_t series, int16_t group, uint16_t code,
                   const void* value) {
  return SetGraphAttr(graph, KX_LAYER_GRAPH, object, series, group, code, (void*)value);
}

int main(void) {
  if (InitQRVLIB() != E00_OK) return 1;
  GloSetDefaultFontName("LiberationSans-Regular.ttf");
  GraphPtr graph = guide_pushed_graph(2, 3);
  if (!graph) return 1;
  const char* months[] = {"Jan", "Feb", "Mar"};
  for (int16_t g = 0; g < 3; ++g) {
    SetGraphGroupsLabel(graph, g, months[g]);
    SetGraphRowColData(graph, 0, g, 20.0 + 5 * g);
    SetGraphRowColData(graph, 1, g, 12.0 + 7 * g);
  }
  SetGraphSeriesLabel(graph, 0, "Plan");
  SetGraphSeriesLabel(graph, 1, "Actual");
  SetGraphTitle(graph, "Styled by attributes");
  CreateRisers(graph, 2);
  ChangeGraphType(graph, KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE);

  /* The graph as a whole: the object is the background, series and group are KX_ALL. Turn automatic font
   * sizing off first, or the layout sizes the texts again. */
  const uint16_t off = 0, gap = 50;
  set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_AUTOFIT_ALL, &off);
  set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_GROUP_GAP, &gap);
  set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_SUBTITLE_SHOWN, &off);
  set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_FOOTNOTE_SHOWN, &off);

  /* A series' colour travels with its index in the value; channels run from 0 to 65535. */
  const SeriesColorValue plan = {0, 0x9E9E, 0xBCBC, 0xDADA}, actual = {1, 0x2121, 0x6666, 0xACAC};
  set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_SERIES_COLOR, &plan);
  set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_SERIES_COLOR, &actual);

  /* One object: the title's font colour. */
  const RGB16 ink = {0x3030, 0x3030, 0x3030};
  set(graph, KX_OBJ_TITLE, KX_ALL, KX_ALL, KX_ATTR_FONT_COLOR, &ink);

  /* The layout gives the fonts of what it places the sizes of this record, in hundredths of a point, over
   * any size set before it: a title of 16 points. */
  LayoutFontSizes sizes;
  GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_LAYOUT_FONT_SIZES, &sizes);
  sizes.title = 1600;
  set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_LAYOUT_FONT_SIZES, &sizes);

  /* A look code on a bar with a series and a group styles the whole series. One item needs a highlight of
   * its own first: then its codes change that item alone. */
  const uint16_t on = 1;
  const RGB16 red = {0xD9D9, 0x3333, 0x2A2A};
  set(graph, KX_OBJ_BAR, 1, 2, KX_ATTR_ITEM_HIGHLIGHT, &on);
  set(graph, KX_OBJ_BAR, 1, 2, KX_ATTR_AREA_COLOR, &red);

  ZR_PlaceDefaultElements(graph, 0x807F7F, 0, 640, 480);
  const KxResult result = ExportPNG_24_AA(graph, "styling.png", 640, 480, 0, NULL, 1);

  /* Reading goes the same road; the answer is 1 when a handler took the code. */
  uint16_t points = 0;
  const int16_t found =
      GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_TITLE, KX_ALL, KX_ALL, KX_ATTR_FONT_POINT_SIZE, &points);
  FreeGraphPtr(graph);
  FiniQRVLIB();
  return result == E00_OK && found == 1 && points == sizes.title ? 0 : 1;
}
