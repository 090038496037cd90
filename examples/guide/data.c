/* Data, pushed into a graph and pulled from the host through callbacks, and the layout of a scatter chart.
 * Writes data_pushed.png, data_pulled.png and data_scatter.png into the current folder. */
#include <stdio.h>

#include "guide.h"

static const char* const kRegions[] = {"North", "South"};
static const char* const kQuarters[] = {"Q1", "Q2", "Q3", "Q4"};
static const double kRevenue[2][4] = {{42.5, 48.1, 51.7, 58.3}, {21.8, 26.4, 30.1, 36.9}};

static int export_png(GraphPtr graph, const char* path) {
  ZR_PlaceDefaultElements(graph, 0x807F7F, 0, 640, 480);
  return ExportPNG_24_AA(graph, path, 640, 480, 0, NULL, 1) == E00_OK ? 0 : 1;
}

static GraphPtr pushed_chart(void) {
  GraphPtr graph = guide_pushed_graph(2, 4);
  if (!graph) return NULL;
  for (int16_t s = 0; s < 2; ++s) {
    SetGraphSeriesLabel(graph, s, kRegions[s]);
    for (int16_t g = 0; g < 4; ++g) SetGraphRowColData(graph, s, g, kRevenue[s][g]);
  }
  for (int16_t g = 0; g < 4; ++g) SetGraphGroupsLabel(graph, g, kQuarters[g]);
  SetGraphTitle(graph, "Pushed");
  CreateRisers(graph, 2);
  ChangeGraphType(graph, KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE);
  return graph;
}

/* Pulling: the graph asks the host for each value and text while it lays out and draws. Each callback
 * answers nonzero when it gave what was asked for. */
static int16_t give_value(uint16_t series, uint16_t group, double* value, void* user) {
  const double(*table)[4] = (const double(*)[4])user;
  if (series >= 2 || group >= 4) return 0;
  *value = table[series][group];
  return 1;
}

static int16_t give_label(uint16_t group, uint16_t series, char* text, uint16_t size, void* user) {
  (void)user;
  if (group != KX_NO_INDEX && group < 4)
    snprintf(text, size, "%s", kQuarters[group]);
  else if (series != KX_NO_INDEX && series < 2)
    snprintf(text, size, "%s", kRegions[series]);
  else
    return 0;
  return 1;
}

static int16_t give_string(uint16_t id, char* text, uint16_t size, void* user) {
  (void)user;
  if (id != KX_STRING_TITLE) return 0;
  snprintf(text, size, "Pulled");
  return 1;
}

static GraphPtr pulled_chart(void) {
  GraphPtr graph = AllocGraphPtr();
  if (!graph) return NULL;
  SetGraphDocSize(graph, 16933, 12700);
  GraphDataInfo info;
  memset(&info, 0, sizeof info);
  info.getValue = give_value;
  info.getLabel = give_label;
  info.getString = give_string;
  info.userData = (void*)kRevenue;
  info.nPages = 1;
  info.seriesCount = 2;
  info.groupCount = 4;
  info.sendFlag = 0; /* pulled */
  SetGraphDataInfo(graph, &info);
  CreateRisers(graph, 2);
  ChangeGraphType(graph, KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE);
  return graph;
}

/* A scatter chart reads each item as two columns, (x, y): four points are eight columns. */
static GraphPtr scatter_chart(void) {
  static const double kPairs[8] = {1.0, 2.0, 2.0, 3.5, 3.0, 3.1, 4.0, 5.2};
  GraphPtr graph = guide_pushed_graph(1, 8);
  if (!graph) return NULL;
  for (int16_t column = 0; column < 8; ++column) SetGraphRowColData(graph, 0, column, kPairs[column]);
  SetGraphSeriesLabel(graph, 0, "Samples");
  SetGraphTitle(graph, "Scatter");
  CreateRisers(graph, 1);
  ChangeGraphType(graph, KX_VARIANT_XY_SCATTER);
  /* A new scatter chart joins its points with the series line, which is white: draw the markers alone
   * (display mode 1), at a size that shows (in virtual units). */
  const SeriesWordValue markers = {0, 1};
  const int16_t markerSize = 450;
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, 0, KX_ALL, KX_ATTR_SERIES_DISPLAY_MODE,
               (void*)&markers);
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_MARKER_SIZE,
               (void*)&markerSize);
  return graph;
}

int main(void) {
  if (InitQRVLIB() != E00_OK) return 1;
  GloSetDefaultFontName("LiberationSans-Regular.ttf");
  int failed = 0;
  GraphPtr graphs[3] = {pushed_chart(), pulled_chart(), scatter_chart()};
  const char* paths[3] = {"data_pushed.png", "data_pulled.png", "data_scatter.png"};
  for (int i = 0; i < 3; ++i) {
    failed |= !graphs[i] || export_png(graphs[i], paths[i]);
    if (graphs[i]) FreeGraphPtr(graphs[i]);
  }
  FiniQRVLIB();
  return failed;
}
