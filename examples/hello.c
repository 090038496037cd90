/* The shortest way to a good bar chart: hello.png, 800 x 600 pixels. */
#include <kxsdk/kxsdk.h>
#include <string.h>

/* SetGraphAttr takes a non-const pointer, so the cast lets callers pass const arrays and the
   addresses of const locals. The value travels untyped: its size and layout must be the ones that
   the code expects. */
static void set(GraphPtr g, uint16_t object, uint16_t code, const uint16_t* value) {
  SetGraphAttr(g, 1, object, -3, -3, code, (void*)value);
}

int main(void) {
  InitQRVLIB();
  GloSetDefaultFontName("LiberationSans-Regular.ttf");

  GraphPtr g = AllocGraphPtr();
  /* 800 / 96 * 2540 gives 21167 and 600 / 96 * 2540 gives 15875. The layout and export calls below
     repeat the pixel size, so change all three together. */
  SetGraphDocSize(g, 21167, 15875); /* 800 x 600 pixels at 96 an inch, in 1/100 mm */

  const char* years[] = {"2023", "2024", "2025", "2026"};
  const double sales[][4] = {{12.0, 15.5, 19.2, 24.8}, {8.4, 9.1, 11.7, 12.3}};
  GraphDataInfo info;
  /* Clears the fields that are not set below, which would otherwise hold stack garbage. */
  memset(&info, 0, sizeof info);
  info.seriesCount = 2;
  info.groupCount = 4;
  info.sendFlag = 1;
  SetGraphDataInfo(g, &info);
  SetGraphSeriesLabel(g, 0, "Online");
  SetGraphSeriesLabel(g, 1, "In store");
  for (int year = 0; year < 4; ++year) {
    SetGraphGroupsLabel(g, (int16_t)year, years[year]);
    /* Series are the rows and years the columns, as in sales[s][year]. */
    for (int s = 0; s < 2; ++s) SetGraphRowColData(g, (int16_t)s, (int16_t)year, sales[s][year]);
  }
  SetGraphTitle(g, "Sales (million EUR)");
  CreateRisers(g, 2);
  ChangeGraphType(g, KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE);

  /* A series colour is four words: the series index, then red, green and blue. */
  const uint16_t blue[] = {0, 0x3B3B, 0x6E6E, 0xA5A5}, amber[] = {1, 0xE3E3, 0x9B9B, 0x3232};
  const uint16_t grey[] = {0xDCDC, 0xDCDC, 0xDCDC}, dark[] = {0x4040, 0x4040, 0x4040};
  const uint16_t gap = 40, off = 0;
  set(g, KX_OBJ_BACKGROUND, KX_ATTR_SERIES_COLOR, blue);
  set(g, KX_OBJ_BACKGROUND, KX_ATTR_SERIES_COLOR, amber);
  set(g, KX_OBJ_BACKGROUND, KX_ATTR_GROUP_GAP, &gap);
  set(g, KX_OBJ_Y1_MAJOR_GRID, KX_ATTR_LINE_COLOR, grey);
  set(g, KX_OBJ_Y1_AXIS_LINE, KX_ATTR_LINE_COLOR, dark);
  set(g, KX_OBJ_CATEGORY_AXIS_LINE, KX_ATTR_LINE_COLOR, dark);
  set(g, KX_OBJ_BACKGROUND, KX_ATTR_AUTOFIT_ALL, &off);
  set(g, KX_OBJ_BACKGROUND, KX_ATTR_SUBTITLE_SHOWN, &off);
  set(g, KX_OBJ_BACKGROUND, KX_ATTR_FOOTNOTE_SHOWN, &off);
  set(g, KX_OBJ_BACKGROUND, KX_ATTR_X_TITLE_SHOWN, &off);
  set(g, KX_OBJ_BACKGROUND, KX_ATTR_Y1_TITLE_SHOWN, &off);

  ZR_PlaceDefaultElements(g, 0x807F7F, 0, 800, 600); /* the guide's layout flags, legend on the right */
  KxResult result = ExportPNG_24_AA(g, "hello.png", 800, 600, 0, NULL, 1);

  /* The export's result is kept until the graph is freed and the library closed, so a failure
     cleans up too. */
  FreeGraphPtr(g);
  FiniQRVLIB();
  return result == 0 ? 0 : 1;
}
