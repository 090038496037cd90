/* Data labels: three regions over four quarters, each bar labelled with its value where the layout puts
 * it. */
#include "../gallery.h"

static void set(GraphPtr graph, uint16_t object, uint16_t code, void* value) {
  SetGraphAttr(graph, 1, object, -3, -3, code, value);
}

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  GraphPtr graph = gallery_graph(&kRevenueByRegion, KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE);
  if (!graph) return gallery_finish(NULL, 1);
  uint16_t valueLabels = 1; /* the value alone */
  set(graph, KX_OBJ_BACKGROUND, KX_ATTR_DATA_LABEL_FLAGS, &valueLabels);
  /* The layout puts each label inside the end of its bar, where black text is hard to read on the dark
   * bars; placement 4, set after it, puts the labels beyond the ends, on the page. */
  if (gallery_lay_out(graph)) return gallery_finish(graph, 1);
  int16_t beyondTheEnd = 4;
  set(graph, KX_OBJ_BACKGROUND, KX_ATTR_Y1_DATA_LABEL_PLACEMENT, &beyondTheEnd);
  return gallery_finish(graph, gallery_write_laid_out(graph, "data-labels", argc, argv));
}
