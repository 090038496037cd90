/* Hit testing and selection: what lies under a pixel, and styling what was picked. Writes hit_test.png. */
#include <stdio.h>

#include "guide.h"

static GraphPtr make_chart(void) {
  GraphPtr graph = guide_pushed_graph(2, 3);
  if (!graph) return NULL;
  for (int16_t g = 0; g < 3; ++g) {
    SetGraphRowColData(graph, 0, g, 4.0 + g);
    SetGraphRowColData(graph, 1, g, 6.0 - g);
  }
  SetGraphSeriesLabel(graph, 0, "East");
  SetGraphSeriesLabel(graph, 1, "West");
  CreateRisers(graph, 2);
  ChangeGraphType(graph, KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE);
  ZR_PlaceDefaultElements(graph, 0x807F7F, 0, 640, 480);
  return graph;
}

/* A dry run on a device set up as an export's records what that export shows: with antialiasing, pies in the
 * oblique view. */
static DrawEnv* dry_run_smooth(GraphPtr graph) {
  DrawEnv* device = kx_AllocDevice(KX_DEVICE_BITMAP);
  if (!device) return NULL;
  if (kx_SetSize(device, 640, 480) != E00_OK || kx_SetAntialiasing(device, 1) != E00_OK ||
      DryRunTheGraph(device, graph, 1, 1, 1) != E00_OK) {
    kx_FreeDevice(device);
    return NULL;
  }
  return device;
}

/* A cairo device measures its texts on the surface that its begin makes: it is begun before its dry run and
 * ended once its hits are read. */
static DrawEnv* dry_run_cairo(GraphPtr graph) {
  DrawEnv* device = kx_AllocDevice(KX_DEVICE_CAIRO);
  if (!device) return NULL;
  if (kx_SetSize(device, 640, 480) != E00_OK || kx_DrawBegin(device) != E00_OK) {
    kx_FreeDevice(device);
    return NULL;
  }
  if (DryRunTheGraph(device, graph, 1, 1, 1) != E00_OK) {
    kx_DrawEnd(device);
    kx_FreeDevice(device);
    return NULL;
  }
  return device;
}

/* Asks a device that has drawn the graph what lies under the first bar's pixel again. */
static void find_again(DrawEnv* device, GraphPtr graph, const char* on) {
  Point bar = {100, 400};
  dvPoint(device, &bar);
  DetNodeRef ref;
  memset(&ref, 0, sizeof ref);
  printf("%s%s\n", FindDetNode(device, graph, &bar, &ref) == 1 ? "found again" : "nothing there", on);
}

int main(void) {
  if (InitQRVLIB() != E00_OK) return 1;
  GloSetDefaultFontName("LiberationSans-Regular.ttf");
  GraphPtr graph = make_chart();
  if (!graph) return 1;

  /* Detection lists come from a drawing: a dry run at the image's size records every shape, paints none. */
  DrawEnv* device = ZR_DryRunTheGraph(graph, 1, 1, 1, 640, 480);
  if (!device) return 1;
  Point at = {100, 400}; /* pixels from the top left of the image */
  dvPoint(device, &at);  /* to the graph's virtual units */
  DetNodeRef ref;
  memset(&ref, 0, sizeof ref);
  int status = 1;
  if (FindDetNode(device, graph, &at, &ref) == 1) {
    const DetNode* node = LockDetNodeRef(&ref);
    printf("object %u, series %d, group %d\n", (unsigned)node->objectID, node->seriesID, node->groupID);
    const int16_t series = node->seriesID;
    UnlockDetNodeRef(&ref);

    /* A selection list holds picked elements; an attribute set through it reaches each of them. */
    SelList* list = Select_AllocList();
    if (list && SelectDetNode(graph, NULL, list, &ref, 0)) {
      Select_AddSeriesRelatedObjects(graph, list, KX_OBJ_BAR, series, 0);
      const SeriesColorValue gold = {series, 0xE3E3, 0x9B9B, 0x3232};
      SetGraphAttrSL(graph, list, KX_ATTR_SERIES_COLOR, (void*)&gold);
      printf("%u items selected\n", (unsigned)Select_GetListInfo(list, KX_COUNT_ITEMS));
      status = 0;
    }
    if (list) Select_FreeList(list);
  } else {
    printf("nothing there\n");
  }
  kx_FreeDevice(device);

  if (status == 0 && ExportPNG_24_AA(graph, "hit_test.png", 640, 480, 0, NULL, 1) != E00_OK) status = 1;
  DrawEnv* smooth = status == 0 ? dry_run_smooth(graph) : NULL;
  if (smooth) {
    find_again(smooth, graph, "");
    kx_FreeDevice(smooth);
  } else {
    status = 1;
  }
  DrawEnv* on_cairo = status == 0 ? dry_run_cairo(graph) : NULL;
  if (on_cairo) {
    find_again(on_cairo, graph, " on cairo");
    kx_DrawEnd(on_cairo);
    kx_FreeDevice(on_cairo);
  } else {
    status = 1;
  }
  FreeGraphPtr(graph);
  FiniQRVLIB();
  return status;
}
