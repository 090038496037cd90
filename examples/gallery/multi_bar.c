/* Multi-bar: one small bar chart for each region's revenue over four quarters. */
#include "../gallery.h"

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  GraphPtr graph = gallery_graph(&kRevenueByRegion, KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE);
  if (!graph) return gallery_finish(NULL, 1);
  if (SetGraphPresetType(graph, 5, 23) == 0) return gallery_finish(graph, 1);
  uint16_t valuesPerItem = 0;
  SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_DATA_FORMAT, &valuesPerItem);
  return gallery_finish(graph, gallery_write(graph, "multi_bar", argc, argv));
}
