/* Multiple pies: the revenue of three regions in each quarter, one pie a quarter. */
#include "../gallery.h"
#include "../house_style.h"

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  GraphPtr graph = gallery_graph(&kRevenueByRegion, KX_VARIANT_MULTIPLE_PIES);
  if (!graph) return gallery_finish(NULL, 1);
  int16_t flat = 0;
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_PIE_DEPTH, &flat);
  return gallery_finish(graph, gallery_write(graph, "multi-pie", argc, argv));
}
