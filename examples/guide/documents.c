/* Documents: saving a chart, loading it into another graph, and a look file that restyles a third.
 * Writes documents.ovc, documents.ovk and documents.png into the current folder. */
#include <stdio.h>

#include "guide.h"
#include "look_file.h"

static GraphPtr make_chart(const char* series, const double* values, int16_t variant) {
  static const char* const kMonths[3] = {"Jan", "Feb", "Mar"};
  GraphPtr graph = guide_pushed_graph(1, 3); /* a load reads data only into a graph that keeps its own */
  if (!graph) return NULL;
  /* The names are data: a whole document carries them, a look file leaves the graph's own. */
  SetGraphSeriesLabel(graph, 0, series);
  for (int16_t g = 0; g < 3; ++g) {
    SetGraphRowColData(graph, 0, g, values[g]);
    SetGraphGroupsLabel(graph, g, kMonths[g]);
  }
  CreateRisers(graph, 1);
  ChangeGraphType(graph, variant);
  /* A new series line is white (see Styling): give it the ink that a look file then carries. */
  uint16_t ink[3] = {0x1F1F, 0x4E4E, 0x7979}, width = 3 * 55;
  SetGraphAttr(graph, 1, KX_OBJ_SERIES_LINE, 0, KX_ALL, KX_ATTR_LINE_COLOR, ink);
  SetGraphAttr(graph, 1, KX_OBJ_SERIES_LINE, 0, KX_ALL, KX_ATTR_LINE_WIDTH, &width);
  return graph;
}

int main(void) {
  if (InitQRVLIB() != E00_OK) return 1;
  GloSetDefaultFontName("LiberationSans-Regular.ttf");
  const double first[3] = {3, 5, 4}, second[3] = {7, 2, 6};
  GraphPtr original = make_chart("Orders", first, KX_VARIANT_VERTICAL_LINE_ABSOLUTE);
  GraphPtr copy = make_chart("Returns", second, KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE);
  GraphPtr restyled = make_chart("Returns", second, KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE);
  if (!original || !copy || !restyled) return 1;
  SetGraphTitle(original, "Saved and loaded");
  SetGraphTitle(restyled, "Restyled by a look file");

  /* A whole document: type, looks, texts and data. The file is made in memory first, so a failed save leaves
   * an older file of the name as it was. */
  KxResult result = Save_TIFFGraph(original, KX_LOAD_WHOLE, 1, 1, "documents.ovc");
  /* A load writes what the document carries into the graph and leaves the rest. */
  if (result == E00_OK) result = Load_TIFFGraph(copy, KX_LOAD_WHOLE, "documents.ovc");
  /* The receiving graph needs no counts of its own: the load sets them from the document. */
  GraphPtr received = guide_pushed_graph(1, 1);
  if (!received) return 1;
  if (result == E00_OK) result = Load_TIFFGraph(received, KX_LOAD_WHOLE, "documents.ovc");
  GraphDataInfo counts;
  GetGraphDataInfo(received, &counts);

  /* A look file has everything but the data: loading it restyles a chart and keeps its values. Save_TIFFGraph
   * writes the data whatever its mask says, so a look file is saved through save_look_file (look_file.h). */
  if (result == E00_OK) result = save_look_file(original, "documents.ovk");
  if (result == E00_OK) result = Load_TIFFGraph(restyled, KX_LOAD_LOOK, "documents.ovk");

  double value = 0;
  char name[64] = "";
  GetGraphRowColData(copy, 0, 1, &value);
  GetGraphSeriesLabel(copy, 0, name);
  printf("loaded: %g (saved 5), series \"%s\", %d x %d; restyled keeps its data\n", value, name,
         counts.seriesCount, counts.groupCount);

  if (result == E00_OK) {
    ZR_PlaceDefaultElements(restyled, 0x807F7F, 0, 640, 480);
    result = ExportPNG_24_AA(restyled, "documents.png", 640, 480, 0, NULL, 1);
  }
  FreeGraphPtr(original);
  FreeGraphPtr(copy);
  FreeGraphPtr(restyled);
  FreeGraphPtr(received);
  FiniQRVLIB();
  const int whole =
      value == 5 && strcmp(name, "Orders") == 0 && counts.seriesCount == 1 && counts.groupCount == 3;
  return result == E00_OK && whole ? 0 : 1;
}
