/* Prints what lies under a pixel of the gallery's bar chart: its object, series and group.
 *
 *   hit_test X Y    with X and Y in pixels from the top left of the 800 x 600 image (bars.png) */
#include <stdio.h>
#include <stdlib.h>

#include "gallery.h"

/* A few of the objects that a chart is made of; objects.h names them all. */
static const char* object_name(uint16_t object) {
  switch (object) {
    case KX_OBJ_BAR: return "bar";
    case KX_OBJ_DATA_ITEM: return "legend swatch";
    case KX_OBJ_LEGEND_TEXT: return "legend text";
    case KX_OBJ_LEGEND: return "legend";
    case KX_OBJ_TITLE: return "title";
    case KX_OBJ_CATEGORY_LABEL: return "category label";
    case KX_OBJ_Y1_LABEL: return "value label";
    case KX_OBJ_Y1_MAJOR_GRID: return "grid line";
    case KX_OBJ_PLOT_FRAME: return "plot frame";
    case KX_OBJ_BACKGROUND: return "background";
    default: return "chart element";
  }
}

static int hit_test(GraphPtr graph, int x, int y) {
  DrawEnv* device = ZR_DryRunTheGraph(graph, 1, 1, 1, GALLERY_WIDTH, GALLERY_HEIGHT);
  if (!device) {
    fprintf(stderr, "the graph could not be measured\n");
    return 1;
  }
  Point at = {x, y};
  dvPoint(device, &at); /* pixels to the graph's virtual units */
  DetNodeRef ref = {0};
  if (FindDetNode(device, graph, &at, &ref) != 1) {
    printf("nothing at %d, %d\n", x, y);
  } else {
    const DetNode* node = LockDetNodeRef(&ref);
    printf("%s at %d, %d: object %u, series %d, group %d\n", object_name(node->objectID), x, y,
           (unsigned)node->objectID, node->seriesID, node->groupID);
    UnlockDetNodeRef(&ref);
  }
  kx_FreeDevice(device);
  return 0;
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: %s X Y\n", argv[0]);
    return 2;
  }
  if (gallery_start()) return 1;
  GraphPtr graph = gallery_graph(&kRevenueByRegion, KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE);
  if (!graph) return gallery_finish(NULL, 1);
  int status = gallery_lay_out(graph);
  if (status == 0) status = hit_test(graph, atoi(argv[1]), atoi(argv[2]));
  return gallery_finish(graph, status);
}
